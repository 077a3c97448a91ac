#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "PhysicsScene.h"
#include "engine/media/MeshBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

class Spin : public Component {
public:
    void Update() override { transform().Rotate({0.0f, 90.0f * Time::DeltaTime(), 0.0f}); }
};

// FNV-1a over the exact bytes of every body's pose and velocity.
struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    void Add(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof(T));
    }
};

// A pile of mixed bodies dropped on a floor around a spinning ring, stepped 500 times.
std::uint64_t RunScene(float* spread) {
    Engine::Reset();
    StaticBox("floor", {0, -0.5f, 0}, {30, 1, 30});
    SceneObject& ring = CreateObject("ring");
    ring.transform().SetPosition({0, 0.5f, 0});
    ring.transform().SetLocalScale({3, 1, 3});
    ring.AddComponent<MeshCollider>(MeshBuilder::RingArc(1.5f, 1.7f, 1.0f, 300.0f));
    ring.AddComponent<Spin>();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 36; ++i) {
        SceneObject& o = CreateObject("body" + std::to_string(i));
        o.transform().SetPosition({static_cast<float>(i % 6) - 2.5f, 2.0f + static_cast<float>(i / 6) * 1.2f,
                                   static_cast<float>((i * 7) % 5) - 2.0f});
        o.transform().SetEulerAngles({static_cast<float>(i * 13), static_cast<float>(i * 29), 0.0f});
        switch (i % 3) {
            case 0: o.AddComponent<BoxCollider>(glm::vec3(0.8f)); break;
            case 1: o.AddComponent<SphereCollider>(0.4f); break;
            default: o.AddComponent<CapsuleCollider>(0.3f, 1.2f, i % 2); break;
        }
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(0.5f + static_cast<float>(i % 4));
        rb.SetVelocity({static_cast<float>(i % 5) - 2.0f, 0.0f, static_cast<float>(i % 3) - 1.0f});
        bodies.push_back(&rb);
    }
    Engine::Get().Run(500, Time::kFixedDeltaTime);
    StateHash hash;
    float maxDistance = 0.0f;
    for (Rigidbody* rb : bodies) {
        glm::vec3 p = rb->Position(), v = rb->Velocity(), w = rb->AngularVelocity();
        glm::quat q = rb->Rotation();
        hash.Add(p);
        hash.Add(q);
        hash.Add(v);
        hash.Add(w);
        maxDistance = std::max(maxDistance, glm::length(glm::vec2(p.x, p.z)));
    }
    *spread = maxDistance;
    return hash.h;
}

// Set in the second process: it only runs the scene and prints the state it reached.
constexpr const char* kChildVariable = "TAVIK_PHYSICS_STATE_ONLY";

std::string StateLine(std::uint64_t hash) { return fmt::format("physics state {:016x}", hash); }

// This test again in a new process, which prints the state it reached; everything the process printed.
std::string RunInASecondProcess() {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command =
        fmt::format("{}=1 '{}' --gtest_filter=PhysicsDeterminism.* 2>&1", kChildVariable, self.string());
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

using PhysicsDeterminism = PhysicsTest;

TEST_F(PhysicsDeterminism, TheSameSceneStepsToTheSameStateEveryRun) {
    float spreadA = 0.0f, spreadB = 0.0f;
    std::uint64_t a = RunScene(&spreadA);
    if (std::getenv(kChildVariable)) {
        std::printf("%s\n", StateLine(a).c_str());
        return;
    }
    std::uint64_t b = RunScene(&spreadB);
    Engine::Reset();
    EXPECT_EQ(a, b);
    EXPECT_GT(spreadA, 3.0f) << "the bodies were thrown about, so the hash covers a real simulation";
    // A second process has other addresses and a fresh allocator: a result that leans on either differs there.
    std::string other = RunInASecondProcess();
    EXPECT_NE(other.find(StateLine(a)), std::string::npos) << "this process: " << StateLine(a) << "\n" << other;
}

}  // namespace
