/*
 * Runs the world list and the level list as two pagers, 0 and 1, that slide past each other.
 * ShowPanel loads the stored progress and sizes a pager, whose fill callback then has
 * DrawWorldPage or DrawLevelPage build the cells. The cells carry their world or level number in a
 * BtnManager. The drawing relies on selectedWorld, selectedLevel and maxLevelReached, so ShowPanel
 * sets these before SetUpPanel. While a slide runs, slideBusy is above zero and further slides are
 * dropped.
 */
#include "game/screens/LevelSceneController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/StrictParse.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/play/PlayerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/VideoOffer.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/uikit/TavikPanelMaker.h"

using engine::Settings;
using engine::text::Format;

namespace {

// Where the cells of a page sit, from the page's centre.
constexpr float kWorldTop = 90.0f, kWorldPitch = 175.0f;
constexpr int kLevelColumns = 4;
constexpr float kLevelPitch = 180.0f, kLevelLeft = -270.0f, kLevelTop = 130.0f;
constexpr float kLockedAlpha = 0.1f, kLockedFadeSeconds = 0.5f;
// The entry slid in starts this far right of its resting place and both lists move back by kSlideDistance.
constexpr float kSlideEntry = 1536.0f;

void SetChildText(engine::SceneObject& cell, const char* child, const std::string& text) {
    if (engine::SceneObject* o = cell.FindChild(child))
        if (auto* label = o->GetComponent<engine::ui::TextLabel>()) label->text = text;
}

void SetChildScale(engine::SceneObject& cell, const char* child, glm::vec3 scale) {
    if (engine::SceneObject* o = cell.FindChild(child)) o->transform().SetLocalScale(scale);
}

// Colours repeat down the list: with three colours, row 5 takes index 2. An empty list leaves the
// template's own colour, and also avoids a division by zero.
void Tint(engine::SceneObject& cell, const std::vector<glm::vec4>& colors, long long row) {
    if (colors.empty()) return;
    if (auto* image = cell.GetComponent<engine::ui::Image>())
        image->color = colors[static_cast<std::size_t>(row % static_cast<long long>(colors.size()))];
}

void Place(engine::SceneObject& cell, glm::vec2 position) {
    if (auto* rect = cell.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(position);
}

// Values outside the int range stop at its ends instead of wrapping round.
int Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// The first controller stays. A later one destroys its own object and returns before it touches
// Instance or the installed LevelChoice.
void LevelSceneController::Awake() {
    if (LevelSceneController* other = Instance.Get(); other && other != this && !other->IsDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    LevelChoice::Set(this);
}

void LevelSceneController::OnDestroy() {
    // A duplicate turned away in Awake never installed itself, so its end must not take the
    // surviving screen out. For the installed one this brings the absent screen back before the
    // pointer dangles.
    if (&LevelChoice::Current() == this) LevelChoice::Set(nullptr);
}

void LevelSceneController::Start() {
    // 1. to 3. no banner, the coin total, no video offer
    GlobalHelper::HideBanner();
    // Adding zero leaves the total alone and just writes it to the label.
    ChangeCoins(0);
    if (auto* offer = videoOfferPanel.Get()) offer->SetActive(false);
    // 4. the lists' fill callbacks
    if (auto* worlds = Pager(0))
        worlds->onFillCell = [this](int page, std::array<engine::SceneObject*, 2> o) { DrawWorldPage(page, o); };
    if (auto* levels = Pager(1))
        levels->onFillCell = [this](int page, std::array<engine::SceneObject*, 2> o) { DrawLevelPage(page, o); };
    // 5. the world list
    ShowPanel(0);
    // 6. a typed level number
    if (auto* field = levelNumberField.Get())
        field->onEndEdit.AddListener(*this, [this](const std::string& text) { OnLevelNumberEntered(text); });
}

TavikPanelMaker* LevelSceneController::Pager(int index) const {
    if (index < 0 || index >= static_cast<int>(pagers.size())) return nullptr;
    return pagers[static_cast<std::size_t>(index)].Get();
}

// Mode 0 prepares the world list, mode 1 the level list of selectedWorld; another value just
// changes currentPanel. The progress fields are refreshed even when the pager is missing, since
// other methods read them.
void LevelSceneController::ShowPanel(int mode) {
    currentPanel = mode;
    if (mode == 0) {
        TavikPanelMaker* worlds = Pager(0);
        if (worlds) worlds->ClearCells();
        selectedWorld = Settings::GetInt(PlayerController::kWorldKey, 0);
        maxWorld = Settings::GetInt(PlayerController::kWorldMaxKey, 0);
        // The flag is written the first time the world list is shown; later calls find it set and
        // skip the save.
        if (Settings::GetInt(kHelpLevelUsedKey, 0) <= 0) {
            Settings::SetInt(kHelpLevelUsedKey, 1);
            Settings::Save();
        }
        if (!worlds) return;
        // The world after the highest one reached is open too, but never one beyond the game's worlds.
        worlds->itemCount =
            Clamp(std::min<long long>(static_cast<long long>(maxWorld) + 1, GlobalGameHelper::highestWorldIndex));
        worlds->selectedItem = selectedWorld;
        worlds->inputEnabled = true;
        worlds->cellCount = 0;
        worlds->SetUpPanel();
    } else if (mode == 1) {
        TavikPanelMaker* levels = Pager(1);
        if (levels) levels->ClearCells();
        LevelRecord record = GlobalHelper::LoadLevelRecord(selectedWorld);
        // A record of zeros becomes current level 1 and highest level 1. The second line keeps the
        // highest level from falling below the current one, which would draw the current level as
        // locked.
        record[0] = std::max(record[0], 1);
        record[1] = std::max(record[1], record[0]);
        selectedLevel = record[0];
        maxLevelReached = record[1];
        levelRecordCount = record[2];
        if (auto* header = levelHeaderText.Get()) header->text = Format("{0:D2}-{1:D3}", selectedWorld, selectedLevel);
        if (!levels) return;
        // The list reaches one level past the highest reached. The cap is tested first, so the
        // minimum fills up short lists only when the cap has not been exceeded.
        long long last = static_cast<long long>(maxLevelReached) + 1;
        if (last > GlobalGameHelper::levelCap)
            last = GlobalGameHelper::levelCap;
        else if (last < kMinimumLevelItems)
            last = kMinimumLevelItems;
        levels->itemCount = Clamp(last);
        levels->selectedItem = selectedLevel;
        levels->inputEnabled = true;
        levels->cellCount = 0;
        levels->SetUpPanel();
    }
}

// Fills one page with cells made from the world template. It may end early at the last open world,
// leaving the rest of the page empty.
void LevelSceneController::DrawWorldPage(int page, std::array<engine::SceneObject*, 2> pageObjects) {
    TavikPanelMaker* worlds = Pager(0);
    engine::SceneObject* parent = pageObjects[0];
    if (!worlds || !parent) return;
    const int n = std::max(1, worlds->itemsPerCell);
    const float top = worlds->cellHeight * 0.5f - kWorldTop;
    for (int i = 0; i < n; ++i) {
        // Numbers run on across pages from 0: with 5 cells a page, page 1 and i 2 give world 7.
        long long o = static_cast<long long>(page) * n + i;
        if (o > worlds->itemCount) break;
        const int world = static_cast<int>(o);
        engine::SceneObject* cell = worldButtonTemplate.Instantiate(parent);
        if (!cell) return;
        Place(*cell, {0.0f, top - kWorldPitch * static_cast<float>(i)});
        Tint(*cell, buttonColors, i);
        const Qarv::GamePackerWorld* entry = worldConfig ? worldConfig->GetWorld(world) : nullptr;
        SetChildText(*cell, "Title", entry ? entry->GetDisplayName(kWorldNamePrefix) : std::string());
        const bool hasLevels = HasLevelList(world);
        if (auto* numbers = cell->GetComponent<BtnManager>()) {
            numbers->buttonArg = world;
            // A world without a level list has nothing to slide to, so its button is changed to
            // start the world directly.
            if (!hasLevels) numbers->buttonId = AsInt(LevelSceneButton::PlayWorld);
        }
        // Must follow Tint, which would otherwise paint over the colour marking the selected
        // world.
        if (world == selectedWorld)
            if (auto* image = cell->GetComponent<engine::ui::Image>()) image->color = currentWorldColor;
        if (hasLevels) {
            // Each world's own record is read here, as the level fields describe just the one
            // selected. An unplayed world 3 with a zero record shows 03-01.
            int current = std::max(GlobalHelper::LoadLevelRecord(world)[0], 1);
            SetChildText(*cell, "Text", Format("{0:D2}-{1:D2}", world, current));
        } else {
            SetChildText(*cell, "Text", Format("{0:D2}", world));
            if (engine::SceneObject* badge = cell->FindChild("Unlocked"))
                if (auto* image = badge->GetComponent<engine::ui::Image>()) image->sprite = kArcadeSprite;
        }
        SetChildScale(*cell, "Unlocked", glm::vec3(1.0f));
    }
}

// Fills one page with a grid of level cells. The page ends at the world's level count, not at the
// pager's itemCount, and levels above maxLevelReached are drawn locked.
void LevelSceneController::DrawLevelPage(int page, std::array<engine::SceneObject*, 2> pageObjects) {
    TavikPanelMaker* levels = Pager(1);
    engine::SceneObject* parent = pageObjects[0];
    if (!levels || !parent) return;
    const int n = std::max(1, levels->itemsPerCell);
    const long long count = LevelCountOf(selectedWorld);
    const float top = levels->cellHeight * 0.5f - kLevelTop;
    for (int i = 0; i < n; ++i) {
        // Levels start at 1, hence the added one: with 20 cells a page, page 2 and i 0 give level
        // 41.
        long long level = static_cast<long long>(page) * n + i + 1;
        if (level > count) break;
        engine::SceneObject* cell = levelButtonTemplate.Instantiate(parent);
        if (!cell) return;
        const int row = i / kLevelColumns;
        // Cell 5 falls in column 1 of row 1, so x is 180 - 270 = -90 and y is one pitch below the
        // top.
        Place(*cell, {static_cast<float>(i % kLevelColumns) * kLevelPitch + kLevelLeft,
                      top - static_cast<float>(row) * kLevelPitch});
        Tint(*cell, buttonColors, row);
        auto* numbers = cell->GetComponent<BtnManager>();
        auto* image = cell->GetComponent<engine::ui::Image>();
        if (level <= maxLevelReached) {
            if (numbers) numbers->buttonArg = static_cast<int>(level);
            SetChildText(*cell, "Text", std::to_string(level));
            if (level == selectedLevel && image) image->color = currentLevelColor;
            continue;
        }
        // A locked cell gets the Locked id as well as a disabled button, and its buttonArg is left
        // as the template has it. Its number is scaled to nothing and the lock scaled up in its
        // place.
        if (numbers) numbers->buttonId = AsInt(LevelSceneButton::Locked);
        if (auto* b = cell->GetComponent<engine::ui::Button>()) b->SetEnabled(false);
        SetChildScale(*cell, "Text", glm::vec3(0.0f));
        SetChildScale(*cell, "Locked", {1.0f, 1.0f, 0.0f});
        if (image) engine::tween::Fade(*image, kLockedAlpha, kLockedFadeSeconds);
    }
}

// Prepares the wanted list, then moves both lists to the left, whichever way the player is going.
void LevelSceneController::SlideToPanel(int mode) {
    if (slideBusy > 0) return;  // a slide is running: this request is dropped
    // Tested before slideBusy is raised; an unknown mode would otherwise block later slides
    // without starting one.
    if (mode != 0 && mode != 1) return;
    slideBusy = 2;
    TavikPanelMaker* worlds = Pager(0);
    TavikPanelMaker* levels = Pager(1);
    if (mode == 1) {
        // The world is read back from the settings first because ShowPanel(1) loads the record of
        // selectedWorld without refreshing it.
        selectedWorld = Settings::GetInt(PlayerController::kWorldKey, 0);
        ShowPanel(1);
        // ShowPanel turns input on for the list it prepares but leaves the other alone, so the
        // outgoing list is switched off here.
        if (worlds) worlds->inputEnabled = false;
    } else {
        if (worlds) worlds->inputEnabled = true;
        if (levels) levels->inputEnabled = false;
        selectedWorld = Settings::GetInt(PlayerController::kWorldKey, 0);
        ShowPanel(0);
    }
    currentPanel = mode;
    SlidePager(mode, true);
    SlidePager(1 - mode, false);
    if (auto* image = backgroundImage.Get()) {
        // An earlier fade still running would compete with the new one for the same colour.
        engine::tween::Kill(*image);
        if (TavikPanelMaker* target = Pager(mode)) engine::tween::Color(*image, target->backgroundColor, kSlideSeconds);
    }
}

// Moves one list and its companion object. The target is first put at the entry position on the
// right; the outgoing list starts from where it stands.
void LevelSceneController::SlidePager(int index, bool target) {
    TavikPanelMaker* pager = Pager(index);
    // The list slides as a whole: the object that carries it, its viewport and cells with it.
    engine::SceneObject* root = pager ? &pager->gameObject() : nullptr;
    engine::SceneObject* companion = index < static_cast<int>(pagerCompanions.size())
                                         ? pagerCompanions[static_cast<std::size_t>(index)].Get()
                                         : nullptr;
    for (engine::SceneObject* o : {root, companion}) {
        if (!o) {
            // A missing piece never holds the screen: its share of the slide is done at once.
            slideBusy = std::max(0, slideBusy - 1);
            continue;
        }
        // Ends any older movement before the position is set, so that it cannot pull the object
        // away again.
        engine::tween::Kill(*o);
        if (target)
            if (auto* rect = o->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({kSlideEntry, 0});
        // The move is relative, so the same distance serves for the list coming in and the one
        // going out.
        engine::tween::MoveLocalX(*o, -kSlideDistance, kSlideSeconds).SetRelative().OnComplete([this] {
            slideBusy = std::max(0, slideBusy - 1);
        });
    }
}

bool LevelSceneController::LevelPagerMoving() const {
    TavikPanelMaker* levels = Pager(1);
    // A running slide counts as movement too, so a press on a cell while the lists change places
    // is no choice either.
    return slideBusy > 0 || (levels && levels->IsMoving());
}

// Rebuilds the world list through Instance while keeping its scroll position. The height of the
// content is noted before and after, and the difference scrolled back: 350 before and 0 after
// scrolls by 350.
void LevelSceneController::RefreshCurrentPanel() {
    LevelSceneController* self = Instance.Get();
    TavikPanelMaker* worlds = self ? self->Pager(0) : nullptr;
    if (!worlds || !worlds->frontContent) return;
    float before = worlds->frontContent->transform().LocalPosition().y;
    self->ShowPanel(0);
    float after = worlds->frontContent->transform().LocalPosition().y;
    worlds->ScrollBy(before - after);
}

// Text that is no number is ignored; other input is brought into the playable range. With level 12
// the highest reached, 40 becomes 12 and -3 becomes 1. It relies on ShowPanel(1) having loaded the
// record of selectedWorld, whose highest level and count are written back.
void LevelSceneController::OnLevelNumberEntered(const std::string& text) {
    std::optional<std::int64_t> typed = engine::text::ParseInt64(text);
    if (!typed) return;
    long long n = *typed;
    long long highest = std::min<long long>(maxLevelReached, LevelCountOf(selectedWorld));
    if (n >= highest) n = highest;
    // Comes after the upper limit, so that a world with a level count of 0 still gives level 1.
    if (n <= 0) n = 1;
    selectedLevel = static_cast<int>(n);
    engine::log::Info("level {} typed: world {} level {}", text, selectedWorld, selectedLevel);
    // Saved before the scene switch, so the choice is already stored when the main scene loads.
    GlobalHelper::SaveLevelRecord(selectedWorld, selectedLevel, maxLevelReached, levelRecordCount, 1);
    BtnManager::LoadSceneByName(BtnManager::kMainScene);
}

void LevelSceneController::ChangeCoins(int n) {
    GlobalHelper::AddCoins(n);
    // The total is read back after the change rather than worked out here. It is padded to four
    // digits: 50 shows as 0050.
    if (auto* label = coinsText.Get()) label->text = Format("{0:D4}", GlobalHelper::GetCoins());
}

void LevelSceneController::ShowVideoButton(int page) { ShowVideoOffer(videoOfferPanel.Get(), videoOfferPages, page); }

void LevelSceneController::HideVideoButton() {
    if (auto* offer = videoOfferPanel.Get()) offer->SetActive(false);
}

// Only a configured arcade world has no level list. A world missing from the configuration, or a
// missing configuration, counts as having one.
bool LevelSceneController::HasLevelList(int world) const {
    const Qarv::GamePackerWorldConfig* config = worldConfig.Get();
    const Qarv::GamePackerWorld* entry = config ? config->GetWorld(world) : nullptr;
    return !entry || !entry->isArcadeMode;
}

int LevelSceneController::LevelCountOf(int world) const {
    const Qarv::GamePackerWorldConfig* config = worldConfig.Get();
    const Qarv::GamePackerWorld* entry = config ? config->GetWorld(world) : nullptr;
    // Without an entry the general cap stands in, so an unconfigured world can still be paged
    // through.
    return entry ? entry->GetMaxLevel() : GlobalGameHelper::levelCap;
}
