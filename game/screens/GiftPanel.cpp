/*
 * Holds the installed gift panel as a plain pointer, never deleting it.
 */
#include "game/screens/GiftPanel.h"

namespace {
GiftPanel* installed = nullptr;
}  // namespace

GiftPanel* GiftPanel::Current() { return installed; }

void GiftPanel::Set(GiftPanel* panel) { installed = panel; }
