#pragma once
// The platform's back key (Escape on the desktop). A press of it presses the back or close button of whatever is
// on top, through that button, so it does exactly what a tap on the button does: the top-most button in sight
// whose BtnManager the scene marked as `backKey`. In sight means a finger could reach it: it is drawn, it takes
// presses, and the UI hit test at its centre lands on it, not on something laid over it. Where no such button is
// in sight (the home menu, the loading screen) the key does nothing; while a text field is being edited the key
// only ends the edit.
//
// One instance, kept across scene loads like the other managers (a copy arriving with a later scene removes
// itself). Class-wide state sits in BackKeyStatics.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BackKey;
class BtnManager;

struct BackKeyStatics {
    engine::Ref<BackKey> Instance;

    bool operator==(const BackKeyStatics&) const = default;
};

class BackKey : public engine::Component {
    static inline BackKeyStatics statics_;

public:
    static inline engine::Ref<BackKey>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = BackKeyStatics{}; }
    // The class-wide state as one value, to compare with a fresh BackKeyStatics.
    static const BackKeyStatics& Statics() { return statics_; }

    void Awake() override;
    void Update() override;

    // The button the back key would press now, or nullptr.
    static BtnManager* TopBackButton();
    // Presses TopBackButton; false, with a log line, when there is none.
    static bool Press();
};
