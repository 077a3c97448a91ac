#pragma once
// One glyph of a glyph font. As a record in a font's list it says which character it draws, how large the
// character is and which template builds it; on the root of that template's objects it names the renderers the
// font tints. It does nothing at run time.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class MeshRenderer;
}

namespace Qarv {

class TavikPrefabFontChar : public engine::Component {
public:
    char16_t character = u' ';
    // Width, height and depth of the character; an axis at 0 or below takes the font's default.
    glm::vec3 size{0.0f};
    // `size` with the font's defaults filled in, set when the font builds its table.
    glm::vec3 effectiveSize{0.0f};
    // Builds the character's objects; its root carries a TavikPrefabFontChar of its own.
    engine::Template glyphTemplate;
    engine::Ref<engine::MeshRenderer> mainRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> extraRenderers;
    bool acceptsMaterial = true;  // the font's material replaces the main renderer's
    bool tintChildren = true;     // ... and the extra renderers' too
};

}  // namespace Qarv
