#pragma once
// The game-wide camera functions (GlobalGameHelper) reach the scene's main camera through this lens. A scene with
// a main camera installs it when it is built.
class CameraLens;

// The lens of the engine's main camera, or nullptr while the scene has none. The pointer is valid until the next
// call; callers use it at once.
CameraLens* FindMainCameraLens();
// Points GlobalGameHelper::mainCameraLens at FindMainCameraLens.
void InstallMainCameraLens();
