#include "content/templates/StickerTemplates.h"

#include <cmath>

#include "content/templates/StickTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/media/Animator.h"
#include "engine/text/Format.h"
#include "game/screens/AppleStickerController.h"

namespace content {
namespace {

constexpr float kFigureHeight = 1.3f;  // a figure with its head, in its own units
constexpr float kTwoPi = 6.2831853f;

int MoveOf(const engine::Animator& a) {
    for (std::size_t i = 0; i < kStickerMoves.size(); ++i)
        if (a.IsInState(kStickerMoves[i])) return static_cast<int>(i);
    int n = a.GetInteger("animation");
    int count = static_cast<int>(kStickerMoves.size());
    return ((n % count) + count) % count;
}

void BuildSticker(engine::SceneObject& root, int id) {
    // The figure's feet sit half its height below the sticker's origin, so the sticker is centred on its cell.
    auto& figure = engine::CreateObject("Figure", &root);
    BuildStickFigure(figure, id);
    auto& motion = root.AddComponent<StickerMotion>();
    float scale = motion.height / kFigureHeight;
    figure.transform().SetLocalScale(glm::vec3(scale));
    figure.transform().SetLocalPosition({0.0f, -motion.height / 2.0f, 0.0f});
}

}  // namespace

void StickerMotion::Start() {
    animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    // Figures side by side start their moves at different moments.
    time_ = 0.37f * static_cast<float>(gameObject().SiblingIndex() % 7);
}

void StickerMotion::Update() {
    auto* figure = gameObject().FindChild("Figure");
    if (!figure) return;
    time_ += engine::Time::DeltaTime();
    float base = -height / 2.0f;
    glm::vec3 position(0.0f, base, 0.0f);
    // Turned to face the camera, a little to one side so the figure reads as solid.
    glm::vec3 angles(0.0f, 160.0f, 0.0f);
    switch (animator_ ? MoveOf(*animator_) : 0) {
        case 0: position.y += 0.03f * height * std::sin(time_ * kTwoPi * 0.5f); break;
        case 1: angles.z = 12.0f * std::sin(time_ * kTwoPi * 0.6f); break;
        case 2: position.y += 0.12f * height * std::fabs(std::sin(time_ * kTwoPi * 0.7f)); break;
        default: angles.y += std::fmod(time_ * 120.0f, 360.0f); break;
    }
    figure->transform().SetLocalPosition(position);
    figure->transform().SetLocalEulerAngles(angles);
}

void RegisterStickerTemplates() {
    for (int id = 0; id < kStickerModelCount; ++id)
        engine::Templates::Register(AppleStickerController::kModelPrefix + engine::text::Format("{0:D2}", id),
                                    [id](engine::SceneObject& root) { BuildSticker(root, id); });
}

}  // namespace content
