#pragma once
// The world-unlock credits: a stored total that every finished round adds to and the world choice spends.
namespace WorldUnlockCredits {

inline constexpr const char* kKey = "WorldUnlockCredits";

// Adds `amount` to the stored total and saves at once. A stored total that is no number counts as 0. Returns
// false (nothing waits on it).
bool Add(float amount);

}  // namespace WorldUnlockCredits
