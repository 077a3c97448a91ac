/*
 * Holds the one store screen in use as a plain pointer and answers with a logging substitute while
 * that pointer is null.
 */
#include "game/screens/StoreScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

AbsentStoreScreen absent;
StoreScreen* installed = nullptr;

}  // namespace

void AbsentStoreScreen::MarkButtonDone(engine::SceneObject& button, bool) {
    engine::log::Warn("store screen not available: mark {} done", button.Name());
}

StoreScreen& StoreScreen::Current() { return installed ? *installed : absent; }

void StoreScreen::Set(StoreScreen* screen) { installed = screen; }
