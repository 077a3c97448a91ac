#pragma once
// The scene script of "StoreScene": the coin total, the "done" look of a button whose action has run, and the
// layout by platform: outside the Apple side the Apple-only object is hidden and its stand-in takes its place.
// While it is the instance it is the StoreScreen the scene's buttons reach. The cloud buttons only run with a
// signed-in games service; without one the screen says so in `cloudNote`.
// Class-wide state sits in StoreSceneCtrollerStatics; ResetStatics puts it back to its initial values.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/screens/StoreScreen.h"

namespace engine::ui {
class TextLabel;
}

class StoreSceneCtroller;

struct StoreSceneCtrollerStatics {
    engine::Ref<StoreSceneCtroller> Instance;

    bool operator==(const StoreSceneCtrollerStatics&) const = default;
};

class StoreSceneCtroller : public engine::Component, public StoreScreen {
    static inline StoreSceneCtrollerStatics statics_;

public:
    static constexpr const char* kSceneName = "StoreScene";
    static constexpr const char* kDoneSprite = "Qarv/Images/Btn/Btn_Done";
    static constexpr float kOffAlpha = 0.35f;  // a cloud button that cannot run

    static inline engine::Ref<StoreSceneCtroller>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = StoreSceneCtrollerStatics{}; }
    // The class-wide state as one value, to compare with a fresh StoreSceneCtrollerStatics.
    static const StoreSceneCtrollerStatics& Statics() { return statics_; }

    // --- set in the scene ---
    engine::Ref<engine::ui::TextLabel> coinsText;  // optional
    engine::Ref<engine::SceneObject> appleOnlyObject;
    engine::Ref<engine::SceneObject> standInObject;
    // The two cloud buttons, and the note that stands in for them while no signed-in games service is there:
    // then they are dimmed and take no press.
    std::vector<engine::Ref<engine::SceneObject>> cloudButtons;
    engine::Ref<engine::SceneObject> cloudNote;

    // A second copy destroys its own object; the first becomes the instance and the screen in use.
    void Awake() override;
    // Hides the banner, shows the total and lays the buttons out for the platform.
    void Start() override;
    // Takes the instance over once it has gone.
    void Update() override;
    void OnDestroy() override;

    // Adds `n` coins (negative spends) and writes the total "{0:D4}" when the instance has a coin label.
    static void ChangeCoins(int n);
    // Stops the tweens of the button, fades its image in over 0.1 s and, with `done`, gives it the done sprite.
    static void MarkDone(engine::SceneObject& button, bool done);
    void MarkButtonDone(engine::SceneObject& button, bool done) override { MarkDone(button, done); }
    // A signed-in games service: the cloud buttons can run.
    static bool CloudReachable();
};
