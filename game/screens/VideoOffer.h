#pragma once
// The rewarded-video offer of the choice screens: a panel with pages, page 0 holding the "VideoBtn" button (with
// its "Image") and a "NotReady" note. Shown on one page; on page 0 the button takes presses only while a
// rewarded video is ready, and otherwise its image is dimmed and the note says so.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The image alpha of a video button while no video is ready.
inline constexpr float kVideoUnreadyAlpha = 0.25f;

void ShowVideoOffer(engine::SceneObject* panel, const std::vector<engine::Ref<engine::SceneObject>>& pages, int page);
