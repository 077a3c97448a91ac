#pragma once
// The runner mode. The player's figure is a physics block (the runner) that spins about its vertical axis and
// never drops below its lowest speed; each tap pushes it the way it faces. The course runs along +z and is built
// ahead of the camera from the round's seed text, one segment at a time: a spinning ring (an obstacle) with an
// item or a prop inside, and sometimes a deadly object beside it. A level always builds the same course; an
// arcade round adds a random part to every segment's key, so it differs each time.
//
// Points: one per unit of z the runner gains and 100 per item. A level round is won at 50 x level + 500 points
// (the round controller decides the win); an arcade round has no target and marks where the runner passes the
// world's best and the high score. Touching the deadly object ends the round.
//
// The level root and every segment root sit at the origin with identity rotation and unit scale: effect places
// and the culling of old segments are read from local positions.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/play/GamePacker.h"

class BlockManager;
class MapManager;

namespace engine {
class Mesh;
}

namespace Qarv {

class GameSmashCoinCnf;

class GameSmashCoin : public GamePacker {
public:
    static constexpr int kMeshSetCount = 6;
    static constexpr int kMeshesPerSet = 3;
    static constexpr int kSeedSteps = 100000;
    static constexpr const char* kMeshPrefix = "3rd/Meshs/World_";
    static constexpr const char* kColorPrefix = "3rd/Color/Color_";
    static constexpr float kFirstSegmentZ = 3.0f;
    static constexpr float kDefaultSegmentSpacing = 5.5f;
    // Segments whose ring lies this far behind the camera are removed.
    static constexpr float kCullDistance = 30.0f;
    static constexpr float kPowerSeconds = 15.0f;
    static constexpr float kSlowSeconds = 10.0f;
    static constexpr float kTapCooldown = 0.5f;
    static constexpr float kTapSpin = 0.2f;
    static constexpr float kRunnerMaxSpin = 5.0f;
    static constexpr int kItemPoints = 100;
    static constexpr const char* kHelpKey = "^help_0";

    using MeshSet = std::array<std::shared_ptr<engine::Mesh>, kMeshesPerSet>;

    float laneHalfWidth = 6.5f;
    float segmentSpacing = kDefaultSegmentSpacing;
    float nextSegmentZ = kFirstSegmentZ;
    float spawnAhead = 25.0f;
    std::vector<engine::Ref<MapManager>> segments;  // live segments, oldest first
    std::vector<MeshSet> meshSets;
    engine::Ref<BlockManager> runner;
    glm::vec2 speedSquares{0.0f};
    float scoredZ = 0.0f;
    float slowTimer = 0.0f;
    std::array<int, 3> markerShown{0, 0, 0};
    bool mixWorldMeshes = false;  // every set, as in world 0 and in two-player play
    // A digest of the course built so far (each segment's mesh, colour, size, spin and place): two devices that
    // race the same seed log the same one.
    std::uint32_t courseHash = 0;

    void Start() override;
    void Update() override;

    void OnRestart() override;
    void OnContinue() override;
    void OnBlockCollision(BlockManager* own, BlockManager* other, bool isTrigger,
                          const engine::Collision* contact) override;
    // Nothing is bought with the paid action here, so it never spends coins.
    bool TryPaidAction(ControlButton& button) override;
    void OnBlocksParted(BlockManager*, BlockManager*, int) override {}

    // Builds segments while the next one lies less than spawnAhead ahead of the camera, and removes old ones.
    void SpawnSegments();
    void PlaceRecordMarkers();
    void SpawnMarker(int marker, float z);
    void ShowHelp(int step);
    // -1 advances one step. The help reads its text until step 2, where it closes and is recorded as seen.
    void SetHelpStep(int step);
    engine::Routine BuildRoutine();

    // The key text of the segment at `z`: the seed text, " ID " and z in its shortest decimal form.
    static std::string SegmentKey(const std::string& seedText, float z);
    // The unit vector of v; zero for a zero (or not finite) vector.
    static glm::vec3 SafeUnit(const glm::vec3& v);
    // The runner's velocity after one frame of the speed rule: raised to the lowest speed, cut to the highest,
    // else slowed by a tenth per second. Always finite.
    static glm::vec3 ClampSpeed(const glm::vec3& v, const glm::vec2& speedRange, const glm::vec2& squares, float dt);
    // The points a round of `level` must reach: 50 x level + 500, held in the int range.
    static int TargetFor(int level);

private:
    // Checks the tuning when the mode starts; false (with a log line) when the course cannot be built at all.
    bool CheckConfig();
    // Loads the mesh sets the rings choose from: all of them when mixWorldMeshes, else the world's own.
    void LoadMeshSets();
    void MixCourseHash(const std::string& part);
    bool IsArcade() const;
    bool InVersus() const;
    const engine::Template* Effect(int slot) const;
    void Tap(BlockManager& block);
    void RunnerStep(BlockManager& block, float dt);
    void Collect(BlockManager& block, BlockManager& item);
    void HitObstacle(BlockManager& block, BlockManager& obstacle);
    void HitDeadly(BlockManager& block, BlockManager& deadly);
    void PlaceEffect(const engine::Template& effect, const glm::vec3& localPosition);
    float CameraZ() const;
    void BuildSegment(const std::string& key);

    bool configOk_ = false;
};

}  // namespace Qarv
