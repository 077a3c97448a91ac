/*
 * Serves configuration values from the registered component, or from built-in defaults while there
 * is none, and picks texts by language. Awake registers the component and Start applies its sleep
 * time-out.
 */
#include "game/state/TavikGlobalConfig.h"

#include "engine/platform/ScreenSleep.h"
#include "game/state/CurrentGameLanguage.h"
#include "game/state/KeepFirstInstance.h"

// The reference points into the component while one is registered, so do not keep it past that
// component's life.
const TavikGlobalConfigValues& TavikGlobalConfig::Current() {
    static const TavikGlobalConfigValues defaults;
    if (auto* config = Instance.Get()) return *config;
    return defaults;
}

std::string TavikGlobalConfig::LocalizedText(const std::vector<TavikLanguageStrings>& entries,
                                             const std::string& fallback) {
    return LocalizedText(entries, fallback, Velmar::CurrentGameLanguage());
}

std::string TavikGlobalConfig::LocalizedText(const std::vector<TavikLanguageStrings>& entries,
                                             const std::string& fallback, Velmar::GameLanguage language) {
    // The first match wins, even when its txt is empty; the fallback serves only a language with
    // no entry.
    for (const auto& entry : entries)
        if (entry.language == language) return entry.txt;
    return fallback;
}

void TavikGlobalConfig::Awake() { ClaimFirstInstance(Instance, *this); }

void TavikGlobalConfig::Start() {
    if (sleepTimeout != 0) engine::platform::ScreenSleep::SetTimeout(sleepTimeout);
}

void TavikGlobalConfig::Update() { ReclaimEmptyInstance(Instance, *this); }
