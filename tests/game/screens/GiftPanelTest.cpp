// The login days and the gifts over an injected clock and time zone: the calendar, the stored texts, the claims
// that pay once, and the ways the panel opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePacker.h"
#include "game/play/RoundServices.h"
#include "game/screens/VipController.h"
#include "game/state/LoginCalendar.h"
#include "game/state/StateFixture.h"

using engine::Settings;
using QarvVip::LocalDate;
using QarvVip::VipBtn;
using QarvVip::VipController;

namespace {

// Local time in a zone of its own for the test's lifetime, so local dates do not depend on the machine.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

// Seconds since 1970 of a local date and time.
std::int64_t Local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d, tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

TEST(LoginCalendar, DaysInARowCountCalendarDays) {
    ScopedZone zone("Europe/Berlin");
    struct Case {
        const char* what;
        LocalDate last, today;
        int stored, expected;
    };
    for (const Case& c : {Case{"same day", {2026, 3, 10}, {2026, 3, 10}, 4, 4},
                          {"next day", {2026, 3, 10}, {2026, 3, 11}, 4, 5},
                          {"a day skipped", {2026, 3, 10}, {2026, 3, 12}, 4, 0},
                          {"the turn of a year", {2026, 12, 31}, {2027, 1, 1}, 2, 3},
                          {"a year later, same day of the year", {2026, 3, 10}, {2027, 3, 10}, 4, 0},
                          {"the clock set back", {2026, 3, 10}, {2026, 3, 9}, 4, 0},
                          {"28 February to 1 March", {2028, 2, 28}, {2028, 2, 29}, 1, 2},
                          {"across 2038", {2038, 1, 18}, {2038, 1, 19}, 9, 10},
                          {"the first start ever", {2008, 5, 1}, {2026, 3, 10}, 0, 0}})
        EXPECT_EQ(QarvVip::NextLoginDays(c.stored, c.last, c.today), c.expected) << c.what;
    // 2038-01-19 03:14:08 UTC is past a 32-bit second count; the date still reads.
    EXPECT_EQ(QarvVip::DateKey(QarvVip::LocalDateOf(std::int64_t{2147483648})), 20380119);
    EXPECT_EQ(QarvVip::DaysBetween({1970, 1, 1}, {2100, 1, 1}), 47482);
}

TEST(LoginCalendar, StoredTimesUseTheInvariantFormAndReadBack) {
    ScopedZone zone("America/New_York");
    struct Case {
        std::int64_t t;
        const char* text;
    };
    for (auto [t, text] : {Case{Local(2008, 5, 1, 8, 30, 52), "5/1/2008 8:30:52 AM"},
                           {Local(2026, 12, 31, 0, 5, 9), "12/31/2026 12:05:09 AM"},
                           {Local(2026, 7, 4, 12, 0, 0), "7/4/2026 12:00:00 PM"},
                           {Local(2040, 2, 29, 23, 59, 59), "2/29/2040 11:59:59 PM"}}) {
        EXPECT_EQ(QarvVip::FormatLoginTime(t), text);
        EXPECT_EQ(QarvVip::ParseLoginTime(text), t) << text;
    }
    for (const char* bad : {"", "5/1/2008", "5/1/2008 8:30:52", "13/1/2008 8:30:52 AM", "2/30/2026 8:00:00 AM",
                            "5/1/2008 0:30:52 AM", "5-1-2008 8:30:52 AM", "5/1/2008 8:30:52 am", "x/1/2008 1:00:00 PM"})
        EXPECT_FALSE(QarvVip::ParseLoginTime(bad)) << bad;
}

class Gifts : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        SetNow(Local(2026, 3, 10, 9));
    }
    void TearDown() override {
        StateTest::TearDown();
        engine::platform::Clock::SetSource({});
    }
    void SetNow(std::int64_t t) {
        now = t;
        engine::platform::Clock::SetSource([this] { return std::chrono::system_clock::from_time_t(now); });
    }
    // A run of the game at `t`: a fresh controller with its two claim buttons, started.
    VipController& Start(std::int64_t t) {
        engine::Engine::Reset();
        ResetGameState();
        SetNow(t);
        auto& o = engine::CreateObject("Vip");
        auto& vip = o.AddComponent<VipController>();
        vip.dailyGiftCoins = {5, 10, 15, 20, 30};
        vip.weeklyGiftCoins = 50;
        vip.dailyGiftButton = &Button(o, VipBtn::kDailyClaim);
        vip.weeklyGiftButton = &Button(o, VipBtn::kWeeklyClaim);
        auto& panel = engine::CreateObject("GiftPanel", &o);
        panel.SetActive(false);
        vip.panels = {&panel};
        Frames(1);
        return vip;
    }
    static VipBtn& Button(engine::SceneObject& parent, int action) {
        auto& o = engine::CreateObject("Btn", &parent);
        o.AddComponent<engine::ui::Button>();
        auto& b = o.AddComponent<VipBtn>();
        b.action = action;
        b.soundMode = 0;
        o.SetActive(false);
        return b;
    }
    static bool Shown(const engine::Ref<VipBtn>& b) { return b->gameObject().ActiveSelf(); }
    static void Press(const engine::Ref<VipBtn>& b) { b->OnClick(); }

    std::int64_t now = 0;
};

TEST_F(Gifts, TheDailyGiftGrowsWithTheDaysInARowAndIsPaidOncePerDay) {
    VipController* vip = &Start(Local(2026, 3, 10, 21));  // the first start: no day in a row yet
    EXPECT_EQ(vip->loginDays, 0);
    EXPECT_EQ(vip->DueDailyEntry(), -1);
    struct Day {
        int day, expectedDays, coins;
    };
    int total = 0;
    for (auto [day, expectedDays, coins] :
         {Day{11, 1, 5}, {12, 2, 10}, {13, 3, 15}, {14, 4, 20}, {15, 5, 30}, {16, 6, 30}, {17, 7, 30}}) {
        vip = &Start(Local(2026, 3, day, 8));
        EXPECT_EQ(vip->loginDays, expectedDays) << day;
        ASSERT_TRUE(vip->RefreshGiftButtons());
        ASSERT_TRUE(Shown(vip->dailyGiftButton));
        Press(vip->dailyGiftButton);
        Press(vip->dailyGiftButton);  // a second press of a button already claimed pays nothing
        total += coins;
        EXPECT_EQ(GlobalHelper::GetCoins(), total) << day;
        EXPECT_FALSE(Shown(vip->dailyGiftButton));
        EXPECT_EQ(Settings::GetInt(VipController::kLastFreeGiftKey, -1), 20260300 + day);
        // Another start on the same day offers it no more.
        vip = &Start(Local(2026, 3, day, 23));
        EXPECT_EQ(vip->DueDailyEntry(), -1) << day;
    }
    // A day left out starts the count again; the gift waits for the next day in a row.
    vip = &Start(Local(2026, 3, 19, 8));
    EXPECT_EQ(vip->loginDays, 0);
    EXPECT_EQ(vip->DueDailyEntry(), -1);
    EXPECT_EQ(Settings::GetString(VipController::kLoginLastTimeKey, ""), "3/19/2026 8:00:00 AM");
}

TEST_F(Gifts, AClaimRechecksFromWhatIsStored) {
    VipController* vip = &Start(Local(2026, 3, 10));
    vip = &Start(Local(2026, 3, 11));
    ASSERT_TRUE(vip->RefreshGiftButtons());
    // Claimed meanwhile by another way (the stored day says so): the button pays nothing and goes.
    Settings::SetInt(VipController::kLastFreeGiftKey, 20260311);
    Press(vip->dailyGiftButton);
    EXPECT_EQ(GlobalHelper::GetCoins(), 0);
    EXPECT_FALSE(Shown(vip->dailyGiftButton));
}

TEST_F(Gifts, TheWeeklyGiftKeepsItsRhythmOrStartsAnewAfterALongAbsence) {
    const std::int64_t t0 = Local(2026, 3, 10);
    VipController* vip = &Start(t0);
    EXPECT_EQ(vip->DueWeeklySlot(), t0);  // never claimed: due at once, from now
    Press(vip->weeklyGiftButton);
    Press(vip->weeklyGiftButton);
    EXPECT_EQ(GlobalHelper::GetCoins(), 50);
    EXPECT_EQ(Settings::GetString(VipController::kLastVipGiftKey, ""), std::to_string(t0));
    struct Case {
        std::int64_t after;  // since the last slot
        std::int64_t slot;   // what a claim stores; -1 not due
    };
    const std::int64_t week = VipController::kWeek;
    for (auto [after, slot] : {Case{week, -1},
                               {week + 1, t0 + week},
                               {8 * 86400, t0 + week},
                               {2 * week, t0 + week},
                               {20 * 86400, t0 + 20 * 86400}}) {
        SetNow(t0 + after);
        EXPECT_EQ(vip->DueWeeklySlot(), slot) << after;
    }
    // An older int value still reads; a slot past 2038 is kept whole.
    Settings::Delete(VipController::kLastVipGiftKey);
    Settings::SetInt(VipController::kLastVipGiftKey, static_cast<int>(t0));
    SetNow(t0 + 8 * 86400);
    EXPECT_EQ(vip->DueWeeklySlot(), t0 + week);
    const std::int64_t late = std::int64_t{2147483647} + 1000;
    Settings::SetString(VipController::kLastVipGiftKey, std::to_string(late));
    SetNow(late + week + 10);
    EXPECT_EQ(vip->DueWeeklySlot(), late + week);
}

TEST_F(Gifts, TheModesAndTheRoundStartOpenThePanel) {
    VipController* vip = &Start(Local(2026, 3, 10));
    engine::SceneObject& panel = *vip->panels[0];
    // A paid action without the coins.
    ASSERT_TRUE(Qarv::GamePacker::showGiftPanel);
    Qarv::GamePacker::showGiftPanel();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(Shown(vip->weeklyGiftButton));  // opening refreshes the buttons
    panel.SetActive(false);
    // The once-per-run check: its true answer opens the panel; later answers are false.
    EXPECT_TRUE(Qarv::RoundServices::GiftDue());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(Qarv::RoundServices::GiftDue());
    // Gone with its object, it leaves no hook behind.
    engine::Destroy(&vip->gameObject());
    Frames(1);
    EXPECT_FALSE(Qarv::GamePacker::showGiftPanel);
    EXPECT_FALSE(Qarv::RoundServices::giftDue);
    EXPECT_EQ(GiftPanel::Current(), nullptr);
}

}  // namespace
