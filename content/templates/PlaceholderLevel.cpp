/*
 * Registers a template whose root carries the game mode and has the gates as children, all placed
 * by arithmetic on their index.
 */
#include "content/templates/PlaceholderLevel.h"

#include <memory>

#include "content/SceneBuilder.h"
#include "content/templates/PlaceholderMode.h"
#include "engine/core/Template.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"

namespace content {
namespace {

// Counting starts at 1, so the gates stand from z = 6 to z = 40 * 6 = 240 and none is at the
// origin.
constexpr int kGateCount = 40;
constexpr float kGateSpacing = 6.0f;

void AddMesh(Node node, std::shared_ptr<engine::Mesh> mesh, glm::vec4 color) {
    node.Add<engine::MeshFilter>(std::move(mesh));
    node.Add<engine::MeshRenderer>(std::make_shared<engine::Material>(node->Name(),
                                                                      engine::Color(color.r, color.g, color.b, color.a)));
}

}  // namespace

void RegisterPlaceholderLevel() {
    engine::Templates::Register(kPlaceholderLevelTemplate, [](engine::SceneObject& root) {
        Node level(root);
        auto& mode = level.Add<PlaceholderMode>();
        mode.modeName = "Placeholder";
        // One mesh serves all the gates; AddMesh makes a separate material for each, so a gate can
        // have its own colour.
        auto ring = engine::MeshBuilder::RingArc(1.6f, 1.9f, 0.25f);
        for (int i = 1; i <= kGateCount; ++i) {
            // Rings stand upright across the lane, every other one a little to the side.
            float x = (i % 2 == 0) ? 0.6f : -0.6f;
            Node gate = level.Child("Gate", {x, 1.3f, static_cast<float>(i) * kGateSpacing}).Rotated({90, 0, 0});
            // Gates 5, 10, 15 and so on get the accent colour, 8 of the 40.
            AddMesh(gate, ring, i % 5 == 0 ? Rgb(0xFFC94D) : Rgb(0xF2F2F2));
        }
    });
}

}  // namespace content
