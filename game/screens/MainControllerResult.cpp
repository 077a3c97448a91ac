// MainController: the result panel and the continue offer.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/MainController.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/I18N.h"
#include "game/uikit/ImageRectMove.h"

using engine::text::Format;
namespace tween = engine::tween;

namespace {

// Fills and animates the result panel and the continue offer that can come before it.
// ShowContinueOffer() dresses two buttons by whether a video is ready and the round can go on, and
// starts a countdown on the ring; EndContinueOffer() stops that countdown and moves on to the
// result. ShowResult() writes either the arcade scores or the level's outcome from
// PlayerController and ScoreManager. The two panels are tied by lastPanelKind, which must still
// name the previous panel while ShowResult() runs, since that is how a new result is told from one
// shown again.
std::string Translate(const std::string& key, const std::vector<std::string>& params = {}) {
    auto* i18n = Velmar::I18N::Instance();
    // Without a translation table the key itself becomes the text, so a label is never left
    // without a value.
    return i18n ? i18n->GetText(key, params) : key;
}

// The line under a level result's title says how the round went: the level cleared, or how many points were
// still to go. An arcade result (no target) has its scores instead, and no line.
std::string LevelResultLine(bool won, int score) {
    if (won) return Translate("^level_cleared", {std::to_string(PlayerController::level)});
    if (PlayerController::targetScore <= 0) return {};
    // With a target of 50 and a score of 42 the line gets "8"; a score above the target in a round
    // that was not won gives "0", not a negative number.
    return Translate("^points_left", {std::to_string(std::max(PlayerController::targetScore - score, 0))});
}

// The button on the parent of one of the offer's images, with its dispatch numbers and its icon.
struct OfferButton {
    // Each pointer is looked up on its own and may stay null, so users test the one they need.
    engine::ui::Button* button = nullptr;
    BtnManager* numbers = nullptr;
    engine::ui::Image* icon = nullptr;   // the child "Image"
    engine::ui::Image* plate = nullptr;  // the button's own image

    // An absent image, or one without a parent, leaves all four pointers null, and Set() then does
    // nothing.
    explicit OfferButton(engine::ui::Image* inside) {
        engine::SceneObject* holder = inside ? inside->gameObject().Parent() : nullptr;
        if (!holder) return;
        button = holder->GetComponent<engine::ui::Button>();
        numbers = holder->GetComponent<BtnManager>();
        plate = holder->GetComponent<engine::ui::Image>();
        if (auto* child = holder->FindChild("Image")) icon = child->GetComponent<engine::ui::Image>();
    }
    void Set(MainSceneButton id, const char* sprite) {
        if (numbers) numbers->buttonId = AsInt(id);
        if (icon) icon->sprite = sprite;
    }
};

}  // namespace

// The hop is relative to where the button stands, so the button is put back at its home first;
// otherwise showing the panel again in the middle of a hop would shift the whole movement. With
// jump false the button just rests at home.
void MainController::StartEndlessJump(engine::SceneObject& button, const glm::vec3& home, bool jump, float power) {
    tween::Complete(button);
    button.transform().SetLocalPosition(home);
    // A hop in place for ever draws the eye to the button.
    if (jump) tween::JumpLocal(button, glm::vec3(0.0f), power, 1, 1.0f).SetRelative().SetLoops(-1);
}

void MainController::ShowResult() {
    auto* pc = PlayerController::Instance.Get();
    auto* scores = ScoreManager::Instance.Get();
    bool arcade = pc && pc->currentWorld && pc->currentWorld->isArcadeMode;
    bool won = pc && pc->roundWon == 1;

    int score = scores ? scores->GetScore() : 0;
    // Alpha starts at 0 because the texts are faded in from transparent; an arcade result keeps
    // the white, a level result takes the win or lose colour below.
    glm::vec4 tint(1.0f, 1.0f, 1.0f, 0.0f);
    if (auto* caption = resultCaption.Get()) {
        // An earlier level result may have switched the caption off, so it is switched on before
        // the mode decides again.
        caption->gameObject().SetActive(true);
        caption->text = arcade ? std::string() : LevelResultLine(won, score);
    }
    if (auto* group = arcadeResultGroup.Get()) group->SetActive(arcade);
    if (!arcade) {
        auto* mode = Qarv::GamePacker::currentMode.Get();
        // Without a current mode the level part counts as shown.
        bool levelPart = mode ? mode->showLevelResult : true;
        // The stars are the prize of a cleared level; a lost round earns none.
        if (auto* group = levelResultGroup.Get()) group->SetActive(levelPart && won);
        if (!levelPart)
            if (auto* caption = resultCaption.Get()) caption->gameObject().SetActive(false);
        tint = won ? winColor : loseColor;
        tint.a = 0.0f;
    } else if (auto* group = levelResultGroup.Get()) {
        group->SetActive(false);
    }
    // An index of -1 is outside the theme colours, which asks for a random colour other than the
    // current one.
    TweenThemeColor(-1, 3.0f);
    ApplyPanelLayout(kResultKind);
    if (auto* caption = resultCaption.Get()) {
        // A fade left from an earlier showing is stopped first, or it would go on changing the
        // alpha that is reset here.
        tween::Kill(*caption);
        caption->color = tint;
        tween::Fade(*caption, 1.0f, 1.5f).SetDelay(0.5f);
    }

    int levelBest = scores ? scores->GetLevelBest() : 0;
    int highScore = scores ? scores->GetHighScore() : 0;
    if (arcade) {
        std::string high = Format("{0:D3}", highScore);
        std::string best = Format("{0:D3}", levelBest);
        auto& race = Qarv::VersusRace::Current();
        // In a connected versus session the two score labels show the room's rounds and wins
        // instead. The record line below still compares the player's own scores.
        if (pc && pc->versusMode > 0 && race.SessionConnected() == 1) {
            high = Format("{0:D3}", race.RoomRounds());
            best = Format("{0:D3}", race.RoomWins());
        }
        if (auto* l = highScoreLabel.Get()) l->text = high;
        if (auto* l = levelBestLabel.Get()) l->text = best;
        if (auto* l = recordLabel.Get()) {
            // With a level best of 20 and a high score of 50, a score of 60 gives "^high_score",
            // 30 gives "^high_score_now", and 20 clears the line because a tie is no record.
            if (score > levelBest)
                l->text = Translate(score > highScore ? "^high_score" : "^high_score_now");
            else
                l->text.clear();
        }
    } else if (auto* title = resultTitle.Get()) {
        tween::Kill(*title);
        title->color = tint;
        tween::Fade(*title, 1.0f, 1.5f);
        title->text = engine::text::ToUpperInvariant(Translate(won ? "^success" : "^game_over"));
    }

    // Once per result: showing the same result again counts nothing twice.
    if (lastPanelKind != kResultKind) {
        if (arcade && score > levelBest) {
            bool perWorld = scores && scores->perWorldHighScore;
            // Scores go under the world's own index only when high scores are kept per world;
            // otherwise they all go under 0.
            Qarv::RoundServices::ReportScore(perWorld ? PlayerController::world : 0, score);
        }
        // The cycle is read before CountPlay() runs, so the early case is judged by the state
        // before this play is counted.
        bool early = GlobalHelper::interstitialCycle == -1 ? earlyInterstitial : false;
        // The pop-up check also comes before CountPlay(), so its schedule works with the play
        // counter as it stood before this result.
        Qarv::RoundServices::CheckRatePopups();
        GlobalHelper::CountPlay();
        int period = TavikGlobalConfig::InterstitialPeriod();
        // An early interstitial skips only the cycle test. With a period of 3 the play counter
        // must be at least 4 in either case, and without the early case the cycle must also have
        // reached 3.
        if (GlobalHelper::GetAdDisabled() <= 0 && period < GlobalHelper::GetPlayTimes() &&
            (early || GlobalHelper::interstitialCycle >= period))
            GlobalHelper::ShowInterstitialIfReady();
        if (auto* mover = resultMover.Get(); arcade && mover && mover->duration > 0.0f) mover->RestartMove();
    }
    if (startReady < 1) CallAfter(kRearmSeconds, [this] { RearmStart(); });
    // The help button hops only when the level help may still be offered; 1 (used) and -1 (not
    // available) leave it still.
    if (auto* b = helpButton.Get()) StartEndlessJump(*b, helpButtonHome, UseLevelHelpOnce() == 0, 50.0f);
    if (auto* b = unlockHintButton.Get()) {
        engine::SceneObject* holder = b->Parent();
        if (auto* slide = holder ? holder->GetComponent<Qarv::ImageEffect::ImageRectMove>() : nullptr)
            slide->RestartMove();
        // The hint button hops only when the coins cover the price of the next stick.
        StartEndlessJump(*b, unlockHintButtonHome, GlobalHelper::GetCoins() >= PlayerController::nextStickPrice, 30.0f);
    }
    engine::log::Info("result panel: {} score {} coins {}", arcade ? "arcade" : (won ? "won" : "lost"), score,
                      GlobalHelper::GetCoins());
}

void MainController::ShowContinueOffer() {
    SetPanelState(kHudPanel);
    SetPanelState(kContinueOfferPanel);
    if (auto* offer = Panel(kContinueOfferPanel)) {
        // A slide still running is stopped before the panel is set off to the left, so that two
        // moves do not pull at the same position.
        tween::Kill(*offer);
        offer->transform().SetLocalPosition({-1024.0f, 0.0f, 0.0f});
        tween::MoveLocalX(*offer, 0.0f, 0.5f).SetEase(tween::Ease::OutBack);
    }
    engine::ui::Image* ring = offerRing.Get();
    if (ring) ring->fillAmount = 1.0f;
    OfferButton first(ring);
    OfferButton second(offerSecondImage.Get());
    first.Set(MainSceneButton::ContinueByAdvert, kAdvertOfferSprite);
    second.Set(MainSceneButton::ContinueByCoins, kCoinOfferSprite);

    auto* pc = PlayerController::Instance.Get();
    bool video = GlobalHelper::IsRewardedVideoReady();
    // The second button is the coin continue and is on only when the round can be continued and a
    // video is ready. With a video but no possible continue, the first button stays the advert and
    // the second is greyed out.
    bool secondOn = pc && pc->CanContinueRound() && video;
    if (second.button) second.button->SetEnabled(secondOn);
    if (second.plate) second.plate->color = secondOn ? offerEnabledColor : offerDisabledColor;
    if (auto* tintImage = offerTintImage.Get())
        tintImage->color = secondOn ? offerTintEnabledColor : offerTintDisabledColor;
    if (!secondOn && !video) {
        // Without a video the first button offers the coin continue; the disabled second shows the advert.
        first.Set(MainSceneButton::ContinueByCoins, kCoinOfferSprite);
        // Only the picture changes; the button keeps its coin id, which has no effect while it is
        // disabled.
        if (second.icon) second.icon->sprite = kAdvertOfferSprite;
    }
    if (ring) {
        tween::Kill(*ring);
        // A countdown left from an earlier offer would end this one too soon, so it is stopped
        // before the new one starts. The ring drains evenly over the same kOfferSeconds, so it is
        // empty when the time is up. Without a ring no countdown starts.
        ring->StopAllRoutines();
        ring->StartRoutine(StartOfferCountdown());
        tween::FillAmount(*ring, 0.0f, kOfferSeconds).SetEase(tween::Ease::Linear);
    }
    engine::log::Info("continue offer: {}", video ? "advert or coins" : "coins only");
}

void MainController::EndContinueOffer() {
    // A call that comes after another panel has been opened is ignored, so a late countdown cannot
    // replace that panel with the result.
    if (lastPanelKind != kContinueOfferKind) return;
    if (auto* ring = offerRing.Get()) ring->StopAllRoutines();
    if (auto* image = offerSecondImage.Get()) image->StopAllRoutines();
    auto& sounds = Qarv::RoundSounds::Current();
    if (sounds.SoundState() == 0 && sounds.MusicMode() == 2) sounds.StopMusic();
    // lastPanelKind still names the offer at this point, so the result that follows is counted as
    // a new one.
    ShowPanel(kResultKind);
}
