// GameSmashCoin: building the course segment by segment from the round's seed text.
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RotateHomeObj.h"
#include "game/state/GlobalHelper.h"

namespace Qarv {
namespace {

// The shortest decimal text that reads back as the same float, with a point: 3, 8.5, 14.
std::string ShortestText(float value) {
    // The 64 characters are more than the shortest text of a float needs, so "0" is only the
    // fallback for a reported conversion error.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// No more segments than this are built in one call, whatever the camera did.
constexpr int kMaxSegmentsPerCall = 64;

// A missing object, renderer or material leaves the look as it is, so callers may pass a null
// child.
void SetMaterial(engine::SceneObject* object, int colour) {
    auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    std::string path = GameSmashCoin::kColorPrefix + std::to_string(colour);
    if (auto material = engine::Resources::LoadMaterial(path)) renderer->sharedMaterial = material;
}

}  // namespace

// Seed "abc" at z 8.5 gives "abc ID 8.5". A segment's draws hang on this text, so changing its
// format changes the course that a seed gives.
std::string GameSmashCoin::SegmentKey(const std::string& seed, float z) { return seed + " ID " + ShortestText(z); }

// Without a controller or camera this gives 0, and the course is built and culled as if the camera
// stood at the origin.
float GameSmashCoin::CameraZ() const {
    PlayerController* pc = Controller();
    engine::SceneObject* camera = pc ? pc->followCamera.Get() : nullptr;
    return camera ? camera->transform().Position().z : 0.0f;
}

void GameSmashCoin::SpawnSegments() {
    if (!configOk_) return;
    float cameraZ = CameraZ();
    // With spawnAhead 40, the camera at 10 and a spacing of 8, segments are added until
    // nextSegmentZ reaches 50 or more. The position moves on even when BuildSegment gives up, so a
    // bad template cannot hold the loop at one place.
    for (int built = 0; nextSegmentZ - cameraZ < spawnAhead && built < kMaxSegmentsPerCall; ++built) {
        std::string key = SegmentKey(seedText, nextSegmentZ);
        // An arcade course differs every round; two players race the same one.
        if (IsArcade() && !InVersus()) key += " " + ShortestText(engine::Random::Value());
        BuildSegment(key);
        nextSegmentZ += segmentSpacing;
    }
}

void GameSmashCoin::BuildSegment(const std::string& key) {
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    if (!cnf) return;
    // Each property draws from the segment key plus its own suffix, so a new property with a new
    // suffix leaves the others alone. The suffixes, spaces included, are part of the seed: editing
    // one changes that property in existing courses.
    auto seededInt = [&](const char* suffix, int a, int b) {
        return GlobalHelper::SeededInt(key + suffix, a, b, kSeedSteps);
    };
    auto seededValue = [&](const char* suffix, float a, float b) {
        return GlobalHelper::SeededValue(key + suffix, a, b, kSeedSteps);
    };

    engine::SceneObject* root = cnf->segmentTemplate.Instantiate(boardRoot.Get());
    MapManager* map = root ? root->GetComponent<MapManager>() : nullptr;
    engine::SceneObject* ring = map ? map->segment.Get() : nullptr;
    engine::SceneObject* holder = map ? map->Point(0) : nullptr;
    // The copy is destroyed here because it is not yet in segments, where the culling below could
    // find it.
    if (!map || !ring || !holder) {
        engine::log::Error("runner mode: the segment template lacks its ring or the ring's holder");
        if (root) engine::Destroy(root);
        return;
    }
    engine::SceneObject* ringMesh = ring->ChildCount() > 0 ? ring->Child(0) : nullptr;

    // Mesh and colour of the ring.
    int set = mixWorldMeshes ? seededInt(" mMeshWorldId ", 0, static_cast<int>(meshSets.size()) - 1) : 0;
    int mesh = seededInt(" MeshId", 0, kMeshesPerSet - 1);
    // An empty meshSets turns the range above into 0 to -1, so set is checked before it serves as
    // an index.
    if (set >= 0 && set < static_cast<int>(meshSets.size())) {
        if (auto& shared = meshSets[static_cast<std::size_t>(set)][static_cast<std::size_t>(mesh)]) {
            // The collider sits on the ring and the filter on its first child; both take the same
            // mesh so that the shape hit matches the shape seen.
            if (auto* collider = ring->GetComponent<engine::MeshCollider>()) collider->sharedMesh = shared;
            if (auto* filter = ringMesh ? ringMesh->GetComponent<engine::MeshFilter>() : nullptr)
                filter->sharedMesh = shared;
        }
    }
    SetMaterial(ringMesh, seededInt(" mRingColorId", 2, 9));

    // Size, spin and place.
    float scale = seededValue(" RingScale", 3.0f, 4.5f);
    glm::vec3 ringScale = ring->transform().LocalScale();
    ring->transform().SetLocalScale({scale, ringScale.y, scale});
    glm::vec3 ringPos = ring->transform().LocalPosition();
    // For a centred mesh one unit tall this puts the underside at -0.5: height 1 gives y 0, height
    // 3 gives y 1.
    ring->transform().SetLocalPosition({ringPos.x, ringScale.y * 0.5f - 0.5f, ringPos.z});
    float speed = seededValue(" mMapRoater", 45.0f, 135.0f);
    // The parity of the rounded speed picks the direction without another draw: 90.2 rounds to 90,
    // even, and spins at -90.2, while 91.3 keeps its sign.
    if (auto* rotator = ring->GetComponent<RotateHomeObj>())
        rotator->spinSpeed.y = static_cast<long>(std::lround(speed)) % 2 == 0 ? -speed : speed;
    // With no segment in the list the ring is centred. Otherwise a wider ring gets less room, so
    // that half its scale still fits inside 5 on either side: scale 3 allows -3.5 to 3.5, scale 4
    // allows -3 to 3.
    float ringX = segments.empty() ? 0.0f : seededValue(" mRingPos", scale * 0.5f - 5.0f, 5.0f - scale * 0.5f);
    // The colour is drawn again here, so suffix and range must stay equal to those used for the
    // material above, or the hash would describe another ring.
    MixCourseHash(fmt::format("{} {} {} {} {} {} {}", set, mesh, seededInt(" mRingColorId", 2, 9), scale, speed, ringX,
                              nextSegmentZ));
    glm::vec3 holderPos = holder->transform().LocalPosition();
    holder->transform().SetLocalPosition({ringX, holderPos.y, nextSegmentZ});

    // The ring's growth step when hit.
    BlockManager* ringBlock = ring->GetComponent<BlockManager>();
    if (ringBlock) {
        // Only mesh 0 can change this to -1, when its draw is below 5.
        ringBlock->subType = 1;
        if (mesh == 0) ringBlock->subType = seededValue(" mRingManager.itemSubType ", 0.0f, 10.0f) < 5.0f ? -1 : 1;
    }

    // A prop in place of the coin.
    if (!cnf->propTemplates.empty() && seededValue(" draw props", 0.0f, 10.0f) < cnf->propChance) {
        // The draw runs from 0 to 10, so a propChance of 3 lets draws below 3 through.
        if (holder->ChildCount() > 1) engine::Destroy(holder->Child(1));
        int prop = seededInt(" props Id ", 0, static_cast<int>(cnf->propTemplates.size()) - 1);
        engine::SceneObject* propObject = cnf->propTemplates[static_cast<std::size_t>(prop)].Instantiate(holder);
        BlockManager* propBlock = propObject ? propObject->GetComponentInChildren<BlockManager>() : nullptr;
        if (propBlock && ringBlock) {
            propBlock->partner = ringBlock;
            ringBlock->partner = propBlock;
        }
    }

    // The deadly object, never in the first three segments of a build, and then on the open side of the ring.
    if (engine::SceneObject* deadly = map->Point(1)) {
        if ((status == -1 && segments.size() < 3) || seededValue(" mSkullPosSetActive", 0.0f, 10.0f) < 5.0f) {
            deadly->SetActive(false);
        } else {
            // One unit stays free between ring and object. A ring at -1 with scale 3 gives 1.5 to
            // 4; a ring at 2 with scale 4 gives -4 to -1.
            float lo = ringX + scale * 0.5f + 1.0f, hi = 4.0f;
            if (ringX > 0.0f) {
                lo = -4.0f;
                hi = ringX - scale * 0.5f - 1.0f;
            }
            float x = seededValue(" mSkullPos", lo, hi);
            glm::vec3 p = deadly->transform().LocalPosition();
            deadly->transform().SetLocalPosition({x, p.y, nextSegmentZ});
            int colour = seededInt(" mSkullColorId", 2, 9);
            // Colour 8 keeps the deadly object's own look.
            if (colour != 8) SetMaterial(deadly->ChildCount() > 0 ? deadly->Child(0) : nullptr, colour);
        }
    }

    // Segments far behind the camera go.
    float cameraZ = CameraZ();
    // Walking from the back keeps the indexes still to be visited valid after an erase. Entries
    // whose segment is already gone are dropped too.
    for (std::size_t i = segments.size(); i-- > 0;) {
        MapManager* old = segments[i].Get();
        engine::SceneObject* oldHolder = old ? old->Point(0) : nullptr;
        if (oldHolder && oldHolder->transform().LocalPosition().z >= cameraZ - kCullDistance) continue;
        if (old) engine::Destroy(&old->gameObject());
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Added last, so the tests on segments above count only earlier segments and the culling
    // cannot take the new one.
    segments.push_back(map);
}

}  // namespace Qarv
