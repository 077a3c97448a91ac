#include "game/screens/LoadSceneManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/platform/ScreenSnapshot.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GamePacker.h"
#include "game/screens/BtnManager.h"
#include "game/state/KeepFirstInstance.h"

namespace {

// The width of the reference canvas the loading screen is laid out on; the captured screen is as tall as the
// screen's aspect makes it at that width.
constexpr float kReferenceWidth = 1024.0f;

}  // namespace

void LoadSceneManager::LoadTimer::Restart() {
    startedAt_ = engine::Time::UnscaledNow();
    running_ = true;
}

void LoadSceneManager::LoadTimer::Stop() {
    if (!running_) return;
    stoppedAt_ = engine::Time::UnscaledNow();
    running_ = false;
}

double LoadSceneManager::LoadTimer::ElapsedMs() const {
    double end = running_ ? engine::Time::UnscaledNow() : stoppedAt_;
    return (end - startedAt_) * 1000.0;
}

void LoadSceneManager::Awake() {
    if (!ClaimFirstInstance(Instance, *this)) return;
    // A game mode that reloads the main scene goes the way every button does.
    Qarv::GamePacker::loadScene = [](const std::string& sceneName) { BtnManager::LoadSceneByName(sceneName); };
}

void LoadSceneManager::Start() { LoadScene(defaultScene); }

void LoadSceneManager::LoadScene(const std::string& sceneName, int) {
    if (isLoading) {
        engine::log::Info("loading screen: {} is still loading; {} ignored", loadingScene_, sceneName);
        return;
    }
    gameObject().SetActive(true);
    isLoading = true;
    loadingScene_ = sceneName;
    if (engine::SceneObject* panel = loadingPanel.Get()) {
        panel->SetActive(true);
        ShowPercent(0);
        ShowFill(0.0f);
        engine::tween::Kill(*panel);
        panel->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    if (!StartRoutine(LoadSceneRoutine(sceneName))) {
        engine::log::Error("loading screen: cannot run the load of {}", sceneName);
        EndLoad(sceneName, false);
    }
}

engine::Routine LoadSceneManager::LoadSceneRoutine(std::string sceneName) {
    loadTimer.Restart();
    engine::log::Info("loading screen: loading {}", sceneName);
    std::shared_ptr<engine::SceneLoad> load = engine::Eng().LoadSceneInBackground(sceneName);
    if (!load) {
        // Unknown, or another load of the engine's is still under way: the player stays where they are.
        engine::log::Error("loading screen: {} cannot be loaded", sceneName);
        if (engine::SceneObject* panel = loadingPanel.Get()) panel->SetActive(false);
        EndLoad(sceneName, false);
        co_return;
    }
    load->allowActivation = true;

    // The engine moves the progress once per frame, at the frame's end, so one reading per frame sees it all.
    // What the bar last showed: the waiting phase counts from 0 again, and a bar that ran back from where the
    // loading left it would read as a load that lost ground, so it holds there until the count passes it.
    float shownFill = 0.0f;
    int shownPercent = 0;
    while (!load->done && load->progress < kProgressCeiling) {
        shownFill = load->progress / kProgressCeiling;
        shownPercent = LoadingPercent(load->progress);
        ShowFill(shownFill);
        ShowPercent(shownPercent);
        co_await engine::NextFrame{};
    }

    bool withPanel = static_cast<bool>(loadingPanel);
    if (!withPanel) {
        StartLoadScreenCapture();
    } else {
        double minimumEnd = minLoadMs;
        double loadEnd = loadTimer.ElapsedMs();
        if (loadCount == 0) minimumEnd = loadEnd + firstLoadExtraMs;
        while (loadTimer.ElapsedMs() < minimumEnd) {
            double elapsed = loadTimer.ElapsedMs();
            ShowPercent(std::max(shownPercent, WaitingPercent(elapsed, minimumEnd)));
            ShowFill(std::max(shownFill, static_cast<float>(elapsed / minimumEnd)));
            co_await engine::NextFrame{};
        }
    }
    // The new scene becomes active at the end of the frame in which the load reached its ceiling; until then the
    // load is not over, so no second load may start and nothing reports it finished.
    while (!load->done) co_await engine::NextFrame{};
    if (withPanel) {
        ShowPercent(100);
        ShowFill(1.0f);
        // The full bar is drawn once before the panel goes, so every load is seen to reach its end.
        co_await engine::NextFrame{};
        if (engine::SceneObject* panel = loadingPanel.Get()) panel->SetActive(false);
    }
    EndLoad(sceneName, true);
}

void LoadSceneManager::EndLoad(const std::string& sceneName, bool loaded) {
    if (loaded) loadCount += 1;
    isLoading = false;
    loadTimer.Stop();
    if (!loaded) return;
    if (engine::SceneObject* hide = loadedHide.Get()) hide->SetActive(false);
    engine::log::Info("loading screen: {} loaded after {:.0f} ms", sceneName, loadTimer.ElapsedMs());
}

int LoadSceneManager::LoadingPercent(float progress) { return std::max(0, static_cast<int>(progress * 100.0f - 1.0f)); }

int LoadSceneManager::WaitingPercent(double elapsedMs, double minimumEndMs) {
    return static_cast<int>(std::floor(elapsedMs / minimumEndMs * 100.0));
}

void LoadSceneManager::ShowPercent(int percent) {
    if (engine::ui::TextLabel* label = percentText.Get()) label->text = fmt::format("{}%", percent);
}

void LoadSceneManager::ShowFill(float amount) {
    if (engine::ui::Image* image = fillImage.Get()) image->fillAmount = amount;
}

void LoadSceneManager::StartLoadScreenCapture() {
    LoadSceneManager* self = Instance.Get();
    if (!self) {
        engine::log::Warn("loading screen: no loading screen to capture the screen with");
        return;
    }
    engine::Ref<LoadSceneManager> owner(self);
    self->StartRoutine(self->CaptureLoadScreenRoutine(&self->gameObject(), engine::Template(),
                                                      [owner](engine::SceneObject& screenImage) {
                                                          if (LoadSceneManager* m = owner.Get())
                                                              m->SlideOutLoadScreen(screenImage);
                                                      }));
}

engine::Routine LoadSceneManager::CaptureLoadScreenRoutine(engine::Ref<engine::SceneObject> parent,
                                                           engine::Template screenTemplate,
                                                           std::function<void(engine::SceneObject&)> callback) {
    // The frame is read once it has been drawn, before the scene switch at the frame's end shows the next one.
    co_await engine::EndOfFrame{};
    std::optional<std::string> sprite =
        engine::platform::ScreenSnapshots().Capture(engine::Screen::Width(), engine::Screen::Height());

    engine::SceneObject* screenImage =
        screenTemplate.IsSet() ? screenTemplate.Instantiate() : engine::Templates::Instantiate(kLoadScreenImage);
    if (!screenImage) {
        screenImage = &engine::CreateObject("LoadScreenImage");
        auto& rect = screenImage->AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.sizeDelta = {0.0f, 0.0f};
        screenImage->AddComponent<engine::ui::Image>().raycastTarget = false;
    }
    engine::ui::Image* image = screenImage->GetComponent<engine::ui::Image>();
    if (!image) image = &screenImage->AddComponent<engine::ui::Image>();
    if (sprite) {
        image->sprite = *sprite;
        CallAfter(kCaptureLifetime, [name = *sprite] { engine::platform::ScreenSnapshots().Release(name); });
    }
    if (engine::SceneObject* p = parent.Get()) screenImage->SetParent(p, engine::ParentMode::KeepLocal);
    if (callback) callback(*screenImage);
}

void LoadSceneManager::SlideOutLoadScreen(engine::SceneObject& screenImage) {
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    if (engine::Camera* camera = engine::Camera::Main()) {
        width = static_cast<float>(camera->PixelWidth());
        height = static_cast<float>(camera->PixelHeight());
    }
    float top = (width > 0.0f ? height / width : 1.0f) * kReferenceWidth + 10.0f;
    engine::tween::MoveLocalY(screenImage, top, kSlideOutSeconds);
    engine::Eng().DestroyAfter(&screenImage, kSlideOutSeconds);
}
