#include "game/play/RoundPanels.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Qarv {
namespace {

AbsentRoundPanels absent;
RoundPanels* installed = nullptr;
bool owned = false;
std::weak_ptr<char> ownerAlive;

void NotAvailable(const std::string& what) { engine::log::Warn("in-level panels not available: {}", what); }

}  // namespace

void AbsentRoundPanels::ShowPanel(int kind) { NotAvailable(fmt::format("panel kind {}", kind)); }
void AbsentRoundPanels::SetPanelState(int index) { NotAvailable(fmt::format("show panel {}", index)); }
void AbsentRoundPanels::HidePanels(int index) { NotAvailable(fmt::format("hide panel {}", index)); }
void AbsentRoundPanels::HidePanels() { NotAvailable("hide the panels"); }
void AbsentRoundPanels::ApplyPanelLayout(int kind) { NotAvailable(fmt::format("layout of kind {}", kind)); }
void AbsentRoundPanels::AddCoins(int amount) { NotAvailable(fmt::format("coins {:+}", amount)); }
void AbsentRoundPanels::TweenThemeColor(int index, float) { NotAvailable(fmt::format("theme colour {}", index)); }

// Panels set with an owner count as gone once its alive token expires; without an owner only
// another Set removes them.
bool RoundPanels::Installed() { return installed && !(owned && ownerAlive.expired()); }

RoundPanels& RoundPanels::Current() { return Installed() ? *installed : absent; }

void RoundPanels::Set(RoundPanels* panels, const engine::Object* owner) {
    installed = panels;
    owned = panels && owner;
    // A weak pointer, so watching the owner does not prolong the token's life.
    ownerAlive = owned ? std::weak_ptr<char>(owner->AliveToken()) : std::weak_ptr<char>();
}

}  // namespace Qarv
