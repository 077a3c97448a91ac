/*
 * Runs one table of global service hooks through the same two phases. With no hook set, two calls
 * must log two "not available" lines; with a recorder set, one call must reach it once and log
 * none. Hooks are static, so they are reset before each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/net/ClassWideState.h"
#include "game/play/RoundServices.h"

namespace {

using Qarv::RoundServices;

class RoundServicesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetClassWideState(); }
    void TearDown() override { ResetClassWideState(); }
};

// Each call a round makes: how to install a recorder for it, how to make it, and what its absence says.
struct ServiceCase {
    const char* name;
    // The installed recorder keeps a reference to calls, so it must not run after that counter's
    // loop pass has ended.
    std::function<void(int& calls)> install;
    std::function<void()> call;
    const char* absent;
};

// The gift row's call serves both phases: without a hook the answer must be false, while the
// recorder returns true because its count is 1 after the increment.
const ServiceCase kServices[] = {
    {"gift check", [](int& n) { RoundServices::giftDue = [&n] { return ++n > 0; }; },
     [] { EXPECT_EQ(RoundServices::GiftDue(), RoundServices::giftDue != nullptr); }, "gifts not available"},
    {"rate-us pop-ups", [](int& n) { RoundServices::checkRatePopups = [&n] { ++n; }; },
     [] { RoundServices::CheckRatePopups(); }, "rate-us pop-ups not available"},
};

int NotAvailableLines(const engine::log::ScopedLogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.find("not available") != std::string::npos;
    return n;
}

TEST_F(RoundServicesTest, AnAbsentServiceSaysSoOnEveryCallAndAnInstalledOneIsCalledQuietly) {
    for (const ServiceCase& s : kServices) {
        RoundServices::Reset();
        {
            engine::log::ScopedLogCapture log;
            s.call();
            s.call();
            EXPECT_TRUE(log.Contains(s.absent)) << s.name;
            EXPECT_EQ(NotAvailableLines(log), 2) << s.name;
        }
        int calls = 0;
        s.install(calls);
        engine::log::ScopedLogCapture log;
        s.call();
        EXPECT_EQ(calls, 1) << s.name;
        EXPECT_EQ(NotAvailableLines(log), 0) << s.name;
    }
}

}  // namespace
