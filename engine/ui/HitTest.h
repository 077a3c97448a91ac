#pragma once
// The UI hit test: which raycast-target graphic is under a screen point. Only drawn graphics count (see
// DrawList.h), with raycastTarget set, inside every mask above them; the topmost in draw order wins. A graphic's
// colour plays no part: a fully transparent image still catches the pointer.
#include <glm/glm.hpp>

#include <vector>

namespace engine::ui {

class Graphic;

// The topmost raycast target under the point, or nullptr.
Graphic* Raycast(glm::vec2 screenPoint);
// Every raycast target under the point, topmost first.
std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);

}  // namespace engine::ui
