#pragma once
// The gift panel's canvas: the VipController with its panel (the coins, the login day, the daily gifts by day, the
// daily and weekly claim buttons, a rewarded video for coins and a close button), drawn over every scene. Every
// scene carries one; the first is kept across scene loads and later ones remove themselves.
namespace content {

inline constexpr const char* kVipCanvasTemplate = "QarvVip/Prefabs/VipCanvas";
// Over the scenes' canvases (0) and under the earned-coins pop-ups of a claim.
inline constexpr int kVipCanvasSortOrder = 30;

// The gifts, set here as the scenes would: coins of the daily gift by login day (the last holds for every later
// day) and of the weekly gift.
inline constexpr int kDailyGiftCoins[] = {5, 10, 15, 20, 30};
inline constexpr int kWeeklyGiftCoins = 50;

void RegisterVipCanvas();

}  // namespace content
