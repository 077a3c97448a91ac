#ifdef TAVIK_HAS_DESKTOP
// Every screen of the game, captured from the real binary in windows of three shapes, shows its buttons where the
// engine lays them out: inside the window, clear of each other, each one's own colour showing at its edges, and
// no text broken inside a word.
//
// A walk through the screens is played here first, in the test process, frame by frame as the driver plays it:
// the taps go where the buttons are at that moment, and at each screen the laid-out draw list is kept with the
// frame number. The same taps, written as an input script, then drive the binary in an offscreen window that
// captures those frames; both play the same frames from the same stored settings, so each picture shows the state
// the layout was read from. TAVIK_KEEP_CAPTURES=DIR keeps the pictures there to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "CapturedPicture.h"
#include "content/WindowShapeFixture.h"
#include "content/scenes/IntroScene.h"
#include "engine/core/InputScript.h"
#include "engine/core/Time.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/RasterizerMeasure.h"
#include "engine/desktop/TextLayout.h"
#include "engine/desktop/TextRasterizer.h"
#include "engine/desktop/UiPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LayoutFaults.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

constexpr double kDt = 0.016667;
constexpr unsigned kSeed = 1234;  // the test fixture's seed of the engine's random source
constexpr long kPhysicsCycleFrames = 6;
const std::filesystem::path kLossScript =
    std::filesystem::path(__FILE__).parent_path() / "data" / "runner_loss_world0_level1.txt";

// A point of a plain, opaque element where nothing else is drawn over it, and the colour it must show there.
struct Sample {
    std::string element;
    glm::vec2 at;  // screen pixels, origin bottom-left
    glm::vec4 color;
};

// One screen as the layout had it at a frame.
struct Screenshot {
    std::string screen;
    long frame = 0;
    std::vector<std::string> faults;
    std::vector<std::string> buttons;
    std::vector<Sample> samples;
};

// Points just inside the middle of each edge. A point covered by anything drawn later is left out, except by a
// caption that fills its own button: its letters sit in the middle.
std::vector<Sample> SamplesOf(const std::vector<engine::ui::DrawItem>& items) {
    std::vector<Sample> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item.image || !item.image->sprite.empty() || item.image->ClampedFill() < 1.0f || item.clipped) continue;
        if (item.color.a < 0.99f) continue;
        const engine::ui::Rect& r = item.screenRect;
        glm::vec2 size = r.Size();
        if (size.x < 24 || size.y < 24) continue;
        glm::vec2 c = r.Center();
        glm::vec2 inset = glm::max(size * 0.05f, glm::vec2(4.0f));
        const engine::SceneObject& mine = item.graphic->gameObject();
        for (glm::vec2 p : {glm::vec2(c.x, r.max.y - inset.y), glm::vec2(c.x, r.min.y + inset.y),
                            glm::vec2(r.min.x + inset.x, c.y), glm::vec2(r.max.x - inset.x, c.y)}) {
            bool covered = false;
            for (std::size_t j = i + 1; j < items.size() && !covered; ++j) {
                const auto& later = items[j];
                if (later.color.a <= 0.02f || !later.screenRect.Contains(p)) continue;
                if (later.label && later.label->text.empty()) continue;
                bool ownCaption = later.label && later.graphic->gameObject().Parent() == &mine &&
                                  glm::all(glm::lessThan(glm::abs(later.screenRect.Size() - size), glm::vec2(1.0f)));
                covered = !ownCaption;
            }
            if (!covered) out.push_back({layout_check::PathOf(mine), p, item.color});
        }
    }
    return out;
}

// Texts the renderer would break inside a word: every word of a label (in a script that puts spaces between its
// words) must come out whole in one piece of the label's layout, in the game's fonts at the size drawn.
std::vector<std::string> CutWords(const layout_check::LayoutCheck& check) {
    static engine::desktop::FontLibrary fonts;
    static int loaded = fonts.Load();
    static engine::desktop::TextRasterizer rasterizer(fonts);
    if (loaded == 0) return {"no fonts to lay texts out with"};
    std::vector<std::string> faults;
    engine::desktop::RasterizerMeasure measure(rasterizer);
    for (const auto& shown : check.Elements()) {
        const engine::ui::DrawItem& item = *shown.item;
        if (!item.label || shown.covered) continue;
        engine::desktop::TextLayoutRequest request;
        request.width = item.screenRect.Size().x;
        request.height = item.screenRect.Size().y;
        request.lineSpacing = item.label->lineSpacing;
        request.alignment = item.label->alignment;
        std::string words;
        for (const auto& run : item.label->Runs()) {
            request.runs.push_back({run.text, engine::desktop::LabelPixelSize(run.fontSize, item.pixelScale)});
            words += run.text + " ";
        }
        auto layout = engine::desktop::LayOutText(request, measure);
        std::istringstream split(words);
        for (std::string word; split >> word;) {
            if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }))
                continue;  // Chinese, Japanese and Korean text may break between any two characters
            bool whole = std::any_of(layout.pieces.begin(), layout.pieces.end(),
                                     [&](const auto& piece) { return piece.text.find(word) != std::string::npos; });
            if (!whole)
                faults.push_back(fmt::format("{}: '{}' is broken across lines at {} px in {:.0f} px",
                                             layout_check::PathOf(shown.Object()), word, request.runs.front().pixelSize,
                                             request.width));
        }
    }
    return faults;
}

// The walk through the screens in the test process, writing its taps as an input script as it goes.
class Walk {
public:
    // The steps the driver takes: input due by the end of the frame, then the frame.
    void Step() {
        for (auto& player : players_) player.Feed(engine::Time::UnscaledNow() + kDt, engine::Screen::Height());
        engine::Engine::Get().Step(static_cast<float>(kDt));
        ++frame_;
    }
    void StepFor(double seconds) {
        for (long n = std::lround(seconds / kDt); n > 0; --n) Step();
    }
    long Frame() const { return frame_; }

    // A tap at a screen point in the next frame, pushed through a script player as the driver's would be.
    void TapAt(glm::vec2 at) {
        int x = static_cast<int>(std::lround(at.x));
        int y = static_cast<int>(std::lround(static_cast<float>(engine::Screen::Height()) - at.y));
        std::string line = fmt::format("{:.4f} tap {} {}\n", (static_cast<double>(frame_) + 0.5) * kDt, x, y);
        script_ += line;
        auto entries = engine::ParseInputScript(line, nullptr);
        ASSERT_TRUE(entries) << line;
        players_.emplace_back(std::move(*entries));
    }
    // A tap in the middle of a button of the main scene's canvas, which must be the element a press there reaches.
    void TapButton(const std::string& path) {
        engine::SceneObject* button = engine::Engine::Get().FindObject("Canvas")->Find(path);
        ASSERT_NE(button, nullptr) << path;
        glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*button->GetComponent<engine::ui::RectTransform>());
        engine::ui::Graphic* hit = engine::ui::Raycast(at);
        ASSERT_TRUE(hit && hit->gameObject().IsChildOf(*button)) << path << " is not reached by a press";
        TapAt(at);
        pressed_.push_back(button->Name());
    }
    // The screen as laid out after this frame.
    void Keep(const std::string& screen) {
        layout_check::LayoutCheck check;
        std::vector<std::string> faults = check.Faults();
        for (auto& cut : CutWords(check)) faults.push_back(std::move(cut));
        shots_.push_back(
            {screen, frame_, std::move(faults), check.Buttons(), SamplesOf(engine::ui::CollectDrawList())});
    }

    const std::string& Script() const { return script_; }
    const std::vector<Screenshot>& Shots() const { return shots_; }
    const std::vector<std::string>& Pressed() const { return pressed_; }

private:
    long frame_ = 0;
    std::string script_ = "# a walk through the screens\n";
    std::vector<engine::InputScriptPlayer> players_;
    std::vector<Screenshot> shots_;
    std::vector<std::string> pressed_;
};

class ScreenCapture : public WindowShapeTest {
protected:
    // The stored settings the walk starts from, in the test's store and in a copy for the binary's data folder.
    void StartFrom(const std::vector<std::pair<std::string, int>>& values, const TempDir& binaryData) {
        for (const auto& [key, value] : values) engine::Settings::SetInt(key, value);
        engine::Settings::SetString("StickUnlocked", ",0,1,");
        ASSERT_TRUE(engine::Settings::Save());
        engine::Settings::Close();
        std::filesystem::copy_file(SettingsFile(), binaryData / "settings.db");
        ASSERT_TRUE(engine::Settings::Open(SettingsFile()));
    }

    // A point of the play field for this window: on the middle line, where a press reaches no element.
    static glm::vec2 FieldPoint() {
        auto w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
        for (float down = 0.60f; down < 0.80f; down += 0.01f) {
            glm::vec2 at{w * 0.5f, h * (1.0f - down)};
            if (!engine::ui::Raycast(at)) return at;
        }
        ADD_FAILURE() << "no free point on the play field";
        return {w * 0.5f, h * 0.35f};
    }

    // Plays the walk's script in the binary, capturing the kept frames, and compares every picture with the
    // layout of its frame.
    void ExpectCapturesMatch(const Walk& walk, const TempDir& data, const std::string& extra) {
        std::ofstream(data / "input.txt") << walk.Script();
        std::string captures;
        for (const auto& shot : walk.Shots())
            captures += fmt::format(" --capture {}:{}", shot.frame, (data / Png(shot)).string());
        long frames = walk.Frame() + 2;
        // The walk in this process has no advert service, so neither has the binary.
        auto r = RunWindowed(fmt::format("--window {}x{} --frames {} --fixed-dt {} --seed {} --data-dir {} --input {} "
                                         "--no-adverts",
                                         Shape().width, Shape().height, frames, kDt, kSeed, data.Path().string(),
                                         (data / "input.txt").string()) +
                             extra + captures);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_FALSE(r.Has("[error]")) << r.output;
        std::size_t from = 0;
        for (const auto& name : walk.Pressed()) {
            std::size_t at = r.output.find("button " + name + " pressed", from);
            ASSERT_NE(at, std::string::npos) << Shape() << ": the binary did not see " << name << " pressed, in order\n"
                                             << r.output;
            from = at;
        }
        const char* keep = std::getenv("TAVIK_KEEP_CAPTURES");
        for (const auto& shot : walk.Shots()) {
            std::string where =
                fmt::format("{}x{}, {} (frame {})", Shape().width, Shape().height, shot.screen, shot.frame);
            for (const auto& fault : shot.faults) ADD_FAILURE() << where << ": " << fault;
            CapturedPicture picture(data / Png(shot));
            ASSERT_TRUE(picture.IsValid()) << where << ": " << IMG_GetError();
            EXPECT_EQ(picture.Width(), Shape().width) << where;
            EXPECT_EQ(picture.Height(), Shape().height) << where;
            EXPECT_FALSE(shot.samples.empty()) << where;
            // Each element shows its colour at most of its points: a letter of a caption may reach one of them.
            std::map<std::string, std::pair<int, int>> seen;  // element: points matching, points looked at
            std::map<std::string, std::string> misses;
            for (const auto& s : shot.samples) {
                glm::ivec4 got = picture.At(static_cast<int>(s.at.x), static_cast<int>(s.at.y));
                glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(s.color) * 255.0f));
                glm::ivec3 off = glm::abs(glm::ivec3(got) - want);
                auto& [matching, looked] = seen[s.element];
                ++looked;
                if (std::max({off.r, off.g, off.b}) <= 12)
                    ++matching;
                else
                    misses[s.element] += fmt::format(" ({:.0f},{:.0f}) shows ({},{},{}) for ({},{},{})", s.at.x, s.at.y,
                                                     got.r, got.g, got.b, want.r, want.g, want.b);
            }
            for (const auto& [element, count] : seen)
                EXPECT_GE(2 * count.first, count.second) << where << ": " << element << misses[element];
            if (keep)
                std::filesystem::copy_file(data / Png(shot), std::filesystem::path(keep) / Png(shot),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
    static std::string Png(const Screenshot& shot) {
        std::string name = shot.screen;
        std::replace(name.begin(), name.end(), ' ', '-');
        return fmt::format("{}x{}-{}.png", Shape().width, Shape().height, name);
    }
};

TEST_P(ScreenCapture, TheLoadingScreen) {
    ASSERT_TRUE(E().LoadSceneNow(content::kIntroScene));
    Walk walk;
    walk.StepFor(0.2);
    ASSERT_TRUE(LoadSceneManager::Instance && LoadSceneManager::Instance->isLoading);
    walk.Keep("loading screen");
    TempDir data;
    ExpectCapturesMatch(walk, data, fmt::format(" --scene {}", content::kIntroScene));
}

TEST_P(ScreenCapture, EveryScreenOnTheWayThroughALostRound) {
    TempDir data;
    // Enough plays, coins and characters for the continue offer.
    StartFrom({{"playTimes", 10}, {"COINS", 100}}, data);
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Walk walk;
    walk.StepFor(0.6);
    walk.Keep("home menu");
    walk.TapButton("HomePanel/BtnSettings");
    walk.StepFor(0.6);  // it grows in
    walk.Keep("settings overlay");
    walk.TapButton("OverlayPanel/Card/BtnLanguage");
    walk.StepFor(0.6);
    walk.Keep("language list");
    walk.TapButton("LanguagePanel/Card/BtnClose");
    walk.StepFor(0.2);

    // The recorded losing round: the play button, then the taps on the field. Moved by whole cycles of six frames
    // (five physics steps), they meet the course as it was recorded.
    std::ifstream in(kLossScript);
    ASSERT_TRUE(in) << kLossScript;
    const long shift = (walk.Frame() / kPhysicsCycleFrames + 1) * kPhysicsCycleFrames;
    int taps = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        long frame = static_cast<long>(std::ceil(std::stod(line) / kDt)) + shift;
        while (walk.Frame() + 1 < frame) walk.Step();
        if (taps++ == 0) {
            walk.TapButton("HomePanel/BtnPlay");
            walk.StepFor(0.05);
            ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
            walk.Keep("round with its help card");
        } else {
            walk.TapAt(FieldPoint());
            if (taps == 3) {
                walk.Step();
                ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
                walk.Keep("round in progress");
            }
        }
    }
    for (int i = 0; i < 600 && !PanelOn(MainController::kContinueOfferPanel); ++i) walk.Step();
    ASSERT_TRUE(PanelOn(MainController::kContinueOfferPanel)) << "the recorded round no longer ends in an offer";
    walk.StepFor(0.6);  // it slides in
    walk.Keep("continue offer");
    walk.TapButton("ContinueOffer/Card/BtnNoThanks");
    walk.StepFor(0.6);
    ASSERT_TRUE(PanelOn(MainController::kResultPanel));
    walk.Keep("result panel");
    ExpectCapturesMatch(walk, data, fmt::format(" --scene {}", content::kMainScene));
}

// The phone's shape and two landscape windows; the layout test in tests/content goes through more shapes.
INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreenCapture,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{960, 540}, WindowShape{1280, 720}),
                         ShapeName);

}  // namespace
#endif
