#pragma once
// The loading screen. One instance lives for the whole process (kept across scene loads; a copy that arrives
// with a later scene removes itself at once). A scene change asked of it shows the loading panel with a
// percentage and a fill bar, loads the target scene in the background and keeps the panel up until a minimum
// time has passed; its last frame shows "100%" and a full bar. Without a loading panel it lays a capture of the
// screen over the new scene instead and slides it away. The scene that holds the component loads `defaultScene`
// as soon as the component starts.
//
//   LoadSceneManager::Instance->LoadScene("StickScene");
//
// Only one load runs at a time: a second request while one is loading is ignored with a log line, so a double
// tap on a button starts one load. Every widget it drives is optional and checked before use. A target the
// engine cannot load is reported and ends the load at once, panel hidden, in the scene that asked.
//
// Times are taken on the engine's unscaled clock, so a paused game (time scale 0) still finishes its load and a
// headless run at a fixed step loads in the same frames every time. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class LoadSceneManager;

struct LoadSceneManagerStatics {
    engine::Ref<LoadSceneManager> Instance;

    bool operator==(const LoadSceneManagerStatics&) const = default;
};

class LoadSceneManager : public engine::Component {
    static inline LoadSceneManagerStatics statics_;

public:
    // A stopwatch with millisecond readings on the engine's unscaled clock.
    class LoadTimer {
    public:
        void Restart();
        void Stop();
        bool IsRunning() const { return running_; }
        // Milliseconds from the last Restart to now, or to the Stop.
        double ElapsedMs() const;

    private:
        double startedAt_ = 0;
        double stoppedAt_ = 0;
        bool running_ = false;
    };

    static inline engine::Ref<LoadSceneManager>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = LoadSceneManagerStatics{}; }
    // The class-wide state as one value, to compare with a fresh LoadSceneManagerStatics.
    static const LoadSceneManagerStatics& Statics() { return statics_; }

    // The template laid over the new scene when there is no loading panel (a bare image object stands in for it
    // when it is missing).
    static constexpr const char* kLoadScreenImage = "Qarv/Prefabs/LoadScreenImage";
    // A background load reports at most this progress until it activates the scene.
    static constexpr float kProgressCeiling = 0.9f;
    // Seconds a captured screen is kept, and the time it takes to slide away.
    static constexpr float kCaptureLifetime = 3.1f;
    static constexpr float kSlideOutSeconds = 1.0f;

    // --- set in the scene ---
    std::string defaultScene = "MainScene";
    engine::Ref<engine::ui::TextLabel> percentText;
    engine::Ref<engine::ui::Image> fillImage;       // fill amount 0 to 1
    engine::Ref<engine::SceneObject> loadingPanel;  // none: the screen capture takes over
    engine::Ref<engine::SceneObject> loadedHide;    // deactivated at the end of every load
    float minLoadMs = 0.0f;                         // the panel stays up this long for every load but the first
    float firstLoadExtraMs = 0.0f;                  // the first load: this long after the scene has loaded

    // --- run time ---
    bool isLoading = false;
    int loadCount = 0;  // loads finished since the process started
    LoadTimer loadTimer;

    void Awake() override;
    void Start() override;

    // Shows the panel and loads `sceneName` in the background. The second argument is not used. Ignored, with a
    // log line, while a load is running.
    void LoadScene(const std::string& sceneName, int unused = 0);

    // The percentage shown while loading at `progress` (0 to the ceiling): progress x 100 - 1, the fraction
    // dropped, and never below 0.
    static int LoadingPercent(float progress);
    // The percentage counted while the panel waits out its minimum time: the share of it passed, rounded down.
    // The bar shows it once it passes what the loading phase left on the bar, so it never runs back.
    static int WaitingPercent(double elapsedMs, double minimumEndMs);

    // Captures the screen onto an image under the instance's own object and slides it away (nothing without an
    // instance).
    static void StartLoadScreenCapture();
    // Moves the captured screen up out of sight and destroys it.
    void SlideOutLoadScreen(engine::SceneObject& screenImage);

private:
    engine::Routine LoadSceneRoutine(std::string sceneName);
    engine::Routine CaptureLoadScreenRoutine(engine::Ref<engine::SceneObject> parent, engine::Template screenTemplate,
                                             std::function<void(engine::SceneObject&)> callback);
    // The bookkeeping at the end of a load; `loaded` is false when the target could not be loaded at all.
    void EndLoad(const std::string& sceneName, bool loaded);
    void ShowPercent(int percent);
    void ShowFill(float amount);

    std::string loadingScene_;  // the target of the running load, for the log
};
