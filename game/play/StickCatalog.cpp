/*
 * Turns the stored text of owned sticks into ids and back, and works out which sticks exist and
 * what the next one costs. Reading passes each entry through Exists, so the result depends on the
 * stick count and the registered templates as well as on the text.
 */
#include "game/play/StickCatalog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/play/PlayerController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/LevelRecord.h"

std::string StickCatalog::TemplatePath(int id) { return PlayerController::kStickTemplatePrefix + std::to_string(id); }

bool StickCatalog::Exists(int id) {
    return id >= 0 && id < GlobalGameHelper::stickCount && engine::Templates::Has(TemplatePath(id));
}

int StickCatalog::LastStickId() {
    // Counts down because templates may be missing: with a count of 5 and no template for 4, the
    // answer is 3 if that one exists.
    for (int id = GlobalGameHelper::stickCount - 1; id >= 0; --id)
        if (Exists(id)) return id;
    return -1;
}

std::vector<int> StickCatalog::ReadOwned(std::string_view stored, bool quiet) {
    std::vector<int> ids;
    for (std::string_view entry : SplitAtCommas(stored)) {
        if (entry.empty()) continue;  // the commas around the list
        // Only the plain decimal form: the list is searched for ",id,", so "07" would never match stick 7.
        std::optional<int> id = ParseStrictInt32(entry);
        if (!id || std::to_string(*id) != entry || !Exists(*id)) {
            if (!quiet) engine::log::Warn("owned sticks: entry '{}' is no stick of the game; dropped", entry);
            continue;
        }
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    return ids;
}

std::string StickCatalog::OwnedText(const std::vector<int>& ids) {
    std::string text = ",";
    for (int id : ids) text += std::to_string(id) + ",";
    return text;
}

bool StickCatalog::Contains(std::string_view list, int id) {
    // The commas on both sides keep 3 from matching inside ",13,".
    return list.find("," + std::to_string(id) + ",") != std::string_view::npos;
}

std::optional<int> StickCatalog::NextStickPrice(std::string_view ownedList) {
    std::vector<int> owned = ReadOwned(ownedList, true);
    int last = LastStickId();
    for (int id = 0; id <= last; ++id) {
        // The lowest unowned id sets the price, not the cheapest: ",0,3," leads to stick 1 if it
        // exists.
        if (!Exists(id) || std::find(owned.begin(), owned.end(), id) != owned.end()) continue;
        return GlobalGameHelper::StickPrice(id);
    }
    return std::nullopt;
}
