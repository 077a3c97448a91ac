#pragma once
// A clip an animator plays on its own object: keys of a local offset, turn and scale over the clip's length,
// laid over the object's rest placement. Between two keys the pose is interpolated (positions and scales
// linearly, turns the short way); before the first key and after the last the end keys hold. A looping clip
// starts again at its length, a clip that does not loop holds its last pose.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine {

struct AnimationKey {
    float time = 0.0f;             // seconds into the clip
    glm::vec3 offset{0.0f};        // added to the rest position
    glm::vec3 eulerDegrees{0.0f};  // turned after the rest rotation, about the object's own axes
    glm::vec3 scale{1.0f};         // times the rest scale
};

// A pose relative to the rest placement.
struct AnimationPose {
    glm::vec3 offset{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // `a` at weight 0, `b` at weight 1.
    static AnimationPose Blend(const AnimationPose& a, const AnimationPose& b, float weight);
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationKey> keys;  // in increasing time

    // The pose `seconds` into the clip; the rest pose for a clip without keys.
    AnimationPose Sample(float seconds) const;
};

}  // namespace engine
