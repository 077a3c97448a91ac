#pragma once
// What the buttons of "StoreScene" ask of the store screen: the "done" look of a button whose action has run.
// The screen implements this and installs itself with Set; until one is installed the absent screen logs the
// request as not available and changes nothing.
namespace engine {
class SceneObject;
}

class StoreScreen {
public:
    virtual ~StoreScreen() = default;

    // Gives `button` the look of a finished action (with `done`, the done sprite).
    virtual void MarkButtonDone(engine::SceneObject& button, bool done) = 0;

    // The screen in use; never null.
    static StoreScreen& Current();
    // Installs a screen the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(StoreScreen* screen);
};

class AbsentStoreScreen final : public StoreScreen {
public:
    void MarkButtonDone(engine::SceneObject& button, bool done) override;
};
