#pragma once
// A clean engine and localization for each test: no held I18N instance, no event handlers, settings in memory,
// and a process locale the test chooses (English unless it says otherwise).
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/net/ClassWideState.h"
#include "game/uikit/I18N.h"
#include "game/uikit/TextResources.h"
#include "support/EngineFixture.h"

// Sets the locale variables for its lifetime and puts the old values back.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* lcAll, const char* lcMessages = nullptr, const char* lang = nullptr) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            saved_.emplace_back(kNames[i], old ? std::optional<std::string>(old) : std::nullopt);
            if (values[i])
                ::setenv(kNames[i], values[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    ~ScopedLocale() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class I18NTest : public EngineTest {
protected:
    static constexpr const char* kResource = "test/translations";

    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
    }
    void TearDown() override {
        ResetClassWideState();
        Velmar::TextResources::Unregister(kResource);
        EngineTest::TearDown();
    }

    // An I18N component in the active scene reading `file`; nothing is read until the instance is asked for.
    Velmar::I18N& Place(std::string file) {
        Velmar::TextResources::RegisterText(kResource, std::move(file));
        auto& i18n = engine::CreateObject("I18N").AddComponent<Velmar::I18N>();
        i18n._languageFile = kResource;
        return i18n;
    }
    // The live instance over `file`, with its language chosen.
    Velmar::I18N& Load(std::string file) {
        Place(std::move(file));
        Velmar::I18N* i18n = Velmar::I18N::Instance();
        EXPECT_NE(i18n, nullptr);
        return *i18n;
    }

    ScopedLocale locale{"C"};
};
