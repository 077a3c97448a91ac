/*
 * Spawns fading copies of a picture that slide back onto it while the picture itself fades in.
 * Start decides whether to play, PlayEchoes picks the kind of picture, and Echo creates the copies
 * through CopyPicture and hands their motion to tweens. Nothing here runs per frame: each delay,
 * slide and removal is scheduled while Echo runs. Because of that, the timings of fade, slide and
 * removal have to agree with one another in advance.
 */
#include "game/uikit/SpriteShake.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/uikit/ImageEffectMath.h"

namespace tween = engine::tween;

namespace Qarv::ImageEffect {
namespace {

// Takes over the layout only; Echo sets position, rotation and scale afterwards. An object without
// a rectangle gives a copy without one.
void CopyRect(const engine::SceneObject& from, engine::SceneObject& to) {
    auto* rect = from.GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    auto& copy = to.AddComponent<engine::ui::RectTransform>();
    copy.anchorMin = rect->anchorMin;
    copy.anchorMax = rect->anchorMax;
    copy.pivot = rect->pivot;
    copy.sizeDelta = rect->sizeDelta;
}

// The picture's image or sprite on a new object beside it, placed as it is and drawn just behind it. Returns the
// copied picture's colour target, or nullptr when the object has no picture of that kind.
template <class Picture>
Picture* CopyPicture(engine::SceneObject& of, engine::SceneObject*& copyOut);

// The template argument is deduced from the return type. The colour is left out on purpose of the
// copying, since Echo sets it, and copyOut is written only on success.
template <>
engine::ui::Image* CopyPicture(engine::SceneObject& of, engine::SceneObject*& copyOut) {
    auto* image = of.GetComponent<engine::ui::Image>();
    if (!image) return nullptr;
    auto& copy = engine::CreateObject(of.Name() + "Echo", of.Parent());
    CopyRect(of, copy);
    auto& echo = copy.AddComponent<engine::ui::Image>();
    echo.sprite = image->sprite;
    echo.fillAmount = image->fillAmount;
    echo.fillMethod = image->fillMethod;
    echo.fillOrigin = image->fillOrigin;
    echo.fillClockwise = image->fillClockwise;
    echo.preserveAspect = image->preserveAspect;
    echo.raycastTarget = false;  // an echo never takes a press meant for what lies under it
    copyOut = &copy;
    return &echo;
}

template <>
engine::ui::SpriteRenderer* CopyPicture(engine::SceneObject& of, engine::SceneObject*& copyOut) {
    auto* sprite = of.GetComponent<engine::ui::SpriteRenderer>();
    if (!sprite) return nullptr;
    auto& copy = engine::CreateObject(of.Name() + "Echo", of.Parent());
    CopyRect(of, copy);
    auto& echo = copy.AddComponent<engine::ui::SpriteRenderer>();
    echo.sprite = sprite->sprite;
    echo.size = sprite->size;
    echo.flipX = sprite->flipX;
    echo.flipY = sprite->flipY;
    // Sprites are ordered by sortingOrder, so one less puts the copy behind the original.
    echo.sortingOrder = sprite->sortingOrder - 1;
    copyOut = &copy;
    return &echo;
}

}  // namespace

// PlayEchoes called directly skips both of these tests.
void SpriteShake::Start() {
    if (spread != glm::vec3(0.0f) && ImageEffectMath::PlaysAtStart(playCount)) PlayEchoes();
}

// onImage has to match the component on the object; with the other kind Echo finds no picture and
// returns without doing anything.
void SpriteShake::PlayEchoes() {
    if (onImage)
        Echo<engine::ui::Image>();
    else
        Echo<engine::ui::SpriteRenderer>();
}

template <class Picture>
void SpriteShake::Echo() {
    auto& picture = gameObject();
    auto* own = picture.GetComponent<Picture>();
    if (!own) return;
    glm::vec4 color = own->color;
    // Each run overwrites pictureScale with the object's current scale, so a value set beforehand
    // has no effect.
    pictureScale = picture.transform().LocalScale();
    glm::vec3 home = picture.transform().LocalPosition();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < copiesPerRow; ++c) {
            engine::SceneObject* copy = nullptr;
            Picture* echo = CopyPicture<Picture>(picture, copy);
            // With the default spread of (10, 16, 0), row 1 puts its two copies at +10 and -10
            // sideways and 32 up.
            float side =
                copiesPerRow == 2 ? (c == 0 ? spread.x : -spread.x) : engine::Random::Range(-spread.x, spread.x);
            // The index is read again for each copy, as inserting the previous one may have
            // shifted the picture.
            copy->SetSiblingIndex(picture.SiblingIndex());
            copy->transform().SetLocalRotation(picture.transform().LocalRotation());
            copy->transform().SetLocalPosition(home + glm::vec3(side, spread.y * static_cast<float>(r + 1), spread.z));
            copy->transform().SetLocalScale(pictureScale * copyScaleFactor);
            echo->color = glm::vec4(glm::vec3(color), 0.0f);
            // The slide starts one rowDelay after the row's fade. With the defaults row 0 fades
            // from 0 s and slides from 1.2 s to 2.7 s; row 1 fades from 1.2 s and slides from 2.4
            // s to 3.9 s.
            float back = static_cast<float>(r + 1) * rowDelay;
            tween::MoveLocal(*copy, home, copyDuration).SetDelay(back).SetEase(tween::Ease::Linear);
            tween::Scale(*copy, pictureScale, copyDuration).SetDelay(back).SetEase(tween::Ease::Linear);
            tween::Fade(*echo, copyAlpha, copyDuration)
                .SetDelay(static_cast<float>(r) * rowDelay)
                .SetEase(tween::Ease::Linear);
            // By default the rows go at 3.0 s and 4.5 s, after their slides end. That order holds
            // while rowDelay is no longer than copyDuration; a longer rowDelay would remove copies
            // in mid-slide.
            engine::Eng().DestroyAfter(copy, static_cast<float>(r + 2) * copyDuration);
        }
    }
    // The fade ends at full alpha, whatever alpha the picture had before.
    own->color.a = 0.0f;
    tween::Fade(*own, 1.0f, fadeInTime);
}

}  // namespace Qarv::ImageEffect
