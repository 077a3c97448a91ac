#pragma once
// The sticks the game ships and the owned list kept under "StickUnlocked". A stick exists when its id is below
// the stick count and its figure template ("3rd/Stick/Stick_" + id) is there; only existing sticks are sold,
// selected, counted as owned and priced. The owned list is text of the ",0,3," form: every id between commas.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StickCatalog {
public:
    // The figure template of a stick id.
    static std::string TemplatePath(int id);
    // 0 <= id < stickCount and its figure template is registered.
    static bool Exists(int id);
    // The highest existing id below the stick count; -1 when no stick exists.
    static int LastStickId();

    // The owned ids of a stored list, read strictly: an entry that is no plain decimal id of an existing stick is
    // dropped (with a log line unless `quiet`), a repeated id is kept once, the order of first appearance stays.
    static std::vector<int> ReadOwned(std::string_view stored, bool quiet = false);
    // The ",0,3," form of `ids`; "," for none, so that appending "5," gives ",5,".
    static std::string OwnedText(const std::vector<int>& ids);
    // ReadOwned, then OwnedText: the stored list as it is saved next.
    static std::string NormalizeOwned(std::string_view stored) { return OwnedText(ReadOwned(stored)); }
    // Whether `list` holds `id` between commas.
    static bool Contains(std::string_view list, int id);

    // The price of the first existing stick that `ownedList` does not hold; nothing when every one is owned.
    static std::optional<int> NextStickPrice(std::string_view ownedList);
};
