#pragma once
// The four links of a piece (up, right, down, left) with the pattern it must match. A link above 0 is active
// and turns that direction's rotator on; a piece is complete when exactly `required` links are active.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Qarv {
class RotateHomeObj;
}

namespace QarvPuzzle {

class TileLinker : public engine::Component {
public:
    std::array<int, 4> links{0, 0, 0, 0};
    std::array<int, 4> pattern{0, 0, 0, 0};
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<engine::Ref<Qarv::RotateHomeObj>> rotators;  // one per direction, where the piece has one
    int required = 0;
    int activeCount = 0;
    int index = -1;

    // Stores the link of `direction` (0 up to 3 left), switches its rotator on exactly when the value is above 0,
    // recounts the active links and answers whether at least `required` are active. A direction outside 0..3
    // changes nothing.
    bool SetLink(int direction, int value);
    bool IsComplete() const { return required == activeCount; }
    bool SamePattern(const TileLinker& other) const { return required == other.required && pattern == other.pattern; }
};

}  // namespace QarvPuzzle
