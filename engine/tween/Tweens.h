#pragma once
// Everything game code needs for tweens, in one include.
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/ValueTweens.h"
