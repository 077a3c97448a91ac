#pragma once
// Colours written as text in rich-text tags: a name ("black", "red", ...) or "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" in hexadecimal. Components are 0 to 1.
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace engine::text {

// Names: aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime, magenta, maroon,
// navy, olive, orange, purple, red, silver, teal, white, yellow (lower case only). Anything else is nullopt.
std::optional<glm::vec4> ParseColorText(std::string_view s);

}  // namespace engine::text
