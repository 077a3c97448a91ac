#pragma once
// The course's colour materials "3rd/Color/Color_2" to "3rd/Color/Color_9", which segments pick for their rings
// and deadly objects.
namespace content {

inline constexpr int kFirstColor = 2;
inline constexpr int kLastColor = 9;

void RegisterColorMaterials();

}  // namespace content
