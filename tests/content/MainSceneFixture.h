#pragma once
// The game's own "MainScene" with its real content, in a fresh data folder: all of the game's class-wide state
// cleared, the content registered, nothing loaded until Boot.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "game/net/NetOverrides.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/MainController.h"
#include "game/state/StateFixture.h"
#include "game/uikit/I18N.h"
#include "support/LoopbackPorts.h"

class MainSceneTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        content::RegisterAll();
        // The texts in the tests are the English ones, whatever the machine's language.
        engine::Settings::SetString("game_language", "EN");
        // A lobby opened by a test waits on a silent service from a port of its own: test processes run side by
        // side, and one port for all of them would leave every lobby but one failing to bind.
        net::SetNetOverrides({net::HostPort{"127.0.0.1", roomService_.Port()}, tests::FreeUdpPort()});
    }
    void Boot() {
        ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
        Frames(1);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }
    // A press and release in the middle of the lane, away from every button.
    void Tap() {
        glm::vec2 at{270.0f, 380.0f};
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        engine::ui::SimulatedInput::Release(at);
        Frames(1);
    }
    // A press and release on the middle of the element, as a finger would do it.
    void PressOn(engine::SceneObject& object) {
        glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*object.GetComponent<engine::ui::RectTransform>());
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        engine::ui::SimulatedInput::Release(at);
        Frames(1);
    }
    tests::SilentUdpService roomService_;
    PlayerController& Pc() { return *PlayerController::Instance; }
    MainController& Mc() { return *MainController::Instance; }
    bool PanelOn(int index) { return Mc().panels[static_cast<std::size_t>(index)]->ActiveSelf(); }
};
