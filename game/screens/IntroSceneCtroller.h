#pragma once
// The scene script of "IntroScene". It marks the scene and acts on nothing: the intro's buttons and its loading
// screen do the work.
#include "engine/core/Component.h"

class IntroSceneCtroller : public engine::Component {};
