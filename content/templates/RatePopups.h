#pragma once
// The pop-ups after a round: one asks for a rating in the store, the other shows the game's page of more games.
// Each is a dimmed card with its title, its text, a button that follows the link and one that closes it.
namespace content {

inline constexpr const char* kRatePopupTemplate = "Qarv/Prefabs/RatePopup";
inline constexpr const char* kMoreGamesPopupTemplate = "Qarv/Prefabs/MoreGamesPopup";

void RegisterRatePopups();

}  // namespace content
