#pragma once
// The picture the loading screen lays over a new scene when it has no loading panel: a full-screen image that
// receives the capture of the last frame and slides away.
namespace content {

// Registers LoadSceneManager::kLoadScreenImage.
void RegisterLoadScreenImage();

}  // namespace content
