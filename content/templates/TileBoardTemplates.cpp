// The tile board's templates. A cell is one unit square (the grid scales it to its cell size):
//
//   _TileList_Info_N   TileInfo, box collider (the pick's target)
//     Face             the tile's slab
//     Marker           a thin frame, shown while the round controller shows cell markers
//     Number           the cell's number, lying on the slab
//
// The level content holds the mode and its grid on one object, as the mode expects.
#include <memory>

#include "content/templates/GlyphFont.h"
#include "content/templates/TileBoardTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/GamePackerMoc.h"
#include "game/play/TileInfo.h"
#include "game/play/TileMaker.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;

// --- the board's values ---------------------------------------------------------------------------------------
constexpr int kColumns = 4;
constexpr int kRows = 4;
// The board fills most of the lane's width, from just ahead of the runner's start up the screen.
const glm::vec3 kArea{8.0f, 0.0f, 8.0f};
const glm::vec3 kCorner{0.0f, -0.45f, 1.5f};
constexpr float kMaxCellSize = 2.5f;
constexpr float kSlab = 0.9f;  // the slab's edge in a unit cell; the rest is the gap to the next
// The number lies on the slab, half a cell high, and fits the slab's width.
const glm::vec3 kNumberTilt{90.0f, 0.0f, 0.0f};
constexpr float kNumberScale = 0.5f;
const GlyphFontStyle kNumberGlyphs{
    .color = {0.35f, 0.22f, 0.1f, 1.0f}, .spacing = 0.08f, .maxSize = {1.6f, 0.0f, 0.0f}};

struct TileLooks {
    std::shared_ptr<engine::Mesh> slab = engine::MeshBuilder::Box({kSlab, 0.15f, kSlab});
    std::shared_ptr<engine::Material> slabPaint =
        std::make_shared<engine::Material>("TileFace", Color{0.93f, 0.80f, 0.52f});
    std::shared_ptr<engine::Mesh> frame = engine::MeshBuilder::Box({0.98f, 0.05f, 0.98f});
    std::shared_ptr<engine::Material> framePaint =
        std::make_shared<engine::Material>("TileMarker", Color{0.2f, 0.9f, 0.5f});
};

const TileLooks& Looks() {
    static const TileLooks looks;
    return looks;
}

SceneObject& Visual(SceneObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                    const std::shared_ptr<engine::Material>& material) {
    SceneObject& o = engine::CreateObject(name, &parent);
    o.AddComponent<engine::MeshFilter>(mesh);
    o.AddComponent<engine::MeshRenderer>(material);
    return o;
}

void BuildCell(SceneObject& root) {
    auto& info = root.AddComponent<QarvPuzzle::TileInfo>();
    root.AddComponent<engine::BoxCollider>(glm::vec3(kSlab, 0.15f, kSlab));
    Visual(root, "Face", Looks().slab, Looks().slabPaint);
    SceneObject& marker = Visual(root, "Marker", Looks().frame, Looks().framePaint);
    marker.transform().SetLocalPosition({0.0f, -0.06f, 0.0f});
    info.marker = &marker;
    Node number = Node(root).Child("Number", {0.0f, 0.08f, 0.0f}).Rotated(kNumberTilt);
    auto& glyphs = AddGlyphFont(number, kNumberGlyphs);
    glyphs.baseScale = glm::vec3(kNumberScale);
    info.numberLabel = &glyphs;
}

void BuildLevel(SceneObject& root) {
    SceneObject& o = engine::CreateObject("TileBoard", &root);
    auto& grid = o.AddComponent<QarvPuzzle::TileMaker>();
    grid.width = kColumns;
    grid.height = kRows;
    grid.areaSize = kArea;
    grid.origin = kCorner;
    grid.maxCellSize = kMaxCellSize;
    grid.cellTemplate = kTileCellTemplate;
    auto& mode = o.AddComponent<Qarv::GamePackerMoc>();
    mode.modeName = "TileBoard";
    mode.helpCode = 2;  // the board has no help of its own
    mode.seedSuffix = " tiles";
}

}  // namespace

void RegisterTileBoardTemplates() {
    engine::Templates::Register(kTileBoardLevelTemplate, BuildLevel);
    engine::Templates::Register(kTileCellTemplate, BuildCell);
}

}  // namespace content
