#pragma once
// The long-lived holder of the game's global state: the progress file and its checks, the coin total and its
// multiplier, the play counter, the advert state, and the small shared utilities every subsystem calls (text
// hashes, seeded draws, time, pointer checks). It is a component on an object that survives scene loads, but most
// of its state is class-wide, so the operations below work before and after the component exists.
//
// Everything class-wide sits in GlobalHelperStatics; ResetStatics puts all of it back to its initial values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdvertService.h"
#include "game/state/LevelProgressFile.h"
#include "game/state/LevelRecord.h"
#include "game/state/XxHash32.h"

class GlobalHelper;

struct GlobalHelperStatics {
    engine::Ref<GlobalHelper> Instance;
    std::string levelFilePath = "TavikLevelData.txt";  // the full path once the start-up (or a first record) ran
    int rewardKind = 0;
    int playTimes = -1;          // cache of "playTimes"; -1 = not read yet
    int interstitialCycle = -1;  // rounds since the last interstitial; -1 = no round counted in this run
    int coins = -1;              // cache of "COINS"; -1 = not read yet
    int adDisabled = 0;          // cache of "adDisabled"; above 0 = no adverts
    int adNetworkAnswers = 0;    // callbacks received from the advertising network
    int bannerLoaded = 0;        // 1 once the banner reported "loaded"
    bool bannerHidden = true;
    engine::platform::BannerOptions bannerOptions;
    std::vector<engine::Ref<engine::SceneObject>> sharedObjects;
    int screenshotCounter = 0;
    int screenshotRequest = -1;
    bool rewardedListening = false;  // the rewarded-video listener is registered
    int rewardedShown = 0;           // rewarded videos shown in this run
    bool rewardPending = false;      // the last shown video has not paid or answered yet
    LevelProgressFile levelFile;

    bool operator==(const GlobalHelperStatics&) const = default;
};

class GlobalHelper : public engine::Component {
    static inline GlobalHelperStatics statics_;

public:
    // Stored settings owned here (ints, default 0).
    static constexpr const char* kCoinsKey = "COINS";
    static constexpr const char* kPlayTimesKey = "playTimes";
    static constexpr const char* kAdDisabledKey = "adDisabled";
    // Stored records when the progress file is not used: this prefix and the world number.
    static constexpr const char* kStoredRecordPrefix = "DATA:LEVEL:";
    static constexpr const char* kLevelFileName = "TavikLevelData.txt";
    // The record salt when no instance sets its own; it checks every stored record, so it never changes.
    static constexpr const char* kDefaultRecordSalt = "t4vk9q2";
    // The message window's button label when the caller gives none.
    static constexpr const char* kDefaultPopupButtonText = "O.O";

    // --- class-wide state (names as the rest of the game reads them) ---
    static inline engine::Ref<GlobalHelper>& Instance = statics_.Instance;
    static inline std::string& levelFilePath = statics_.levelFilePath;
    static inline int& rewardKind = statics_.rewardKind;
    static inline int& playTimes = statics_.playTimes;
    static inline int& interstitialCycle = statics_.interstitialCycle;
    static inline int& coins = statics_.coins;
    static inline int& adDisabled = statics_.adDisabled;
    static inline int& adNetworkAnswers = statics_.adNetworkAnswers;
    static inline int& bannerLoaded = statics_.bannerLoaded;
    static inline bool& bannerHidden = statics_.bannerHidden;
    static inline engine::platform::BannerOptions& bannerOptions = statics_.bannerOptions;
    static inline std::vector<engine::Ref<engine::SceneObject>>& sharedObjects = statics_.sharedObjects;
    static inline int& screenshotCounter = statics_.screenshotCounter;
    static inline int& screenshotRequest = statics_.screenshotRequest;
    static inline bool& rewardedListening = statics_.rewardedListening;
    static inline int& rewardedShown = statics_.rewardedShown;
    static inline bool& rewardPending = statics_.rewardPending;
    // The shared hasher: XXH32 with seed 0. It keeps no state, so it never needs resetting.
    static inline const XxHash32 hasher{0};

    // Every class-wide value back to its initial value (tests; a fresh run of the game).
    static void ResetStatics();
    // The class-wide state as one value, to compare with a fresh GlobalHelperStatics.
    static const GlobalHelperStatics& Statics() { return statics_; }

    // --- values set on the component in the scene ---
    bool useLevelFile = true;                     // records in the progress file; false: in the stored settings
    std::string recordSalt = kDefaultRecordSalt;  // mixed into the check field of stored records
    std::string popupButtonText = kDefaultPopupButtonText;
    std::string publisherId = "5f2d8c0e9a7b4316be0c1d2e3f405162";
    bool interstitialCycleOn = true;
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    bool adsEnabled = true;
    bool bannerAtBottom = true;
    int coinMultiplier = 1;  // multiplies coin gains; forced to 1 unless the game is ad-free

    void Awake() override;
    // The start-up: progress-file path, progress check, ad-free flag and multiplier, counters, adverts.
    void Start() override;
    void Update() override;

    // --- coins and counters (every change is stored and saved at once) ---
    static int GetCoins();
    // n = 0 does nothing. Positive gains are multiplied by the instance's coinMultiplier when it is above 1;
    // negative n spends with no lower bound (callers check the price). The total saturates at the int range.
    static void AddCoins(int n);
    static int GetPlayTimes();
    // One more finished round. The first count of a run phases the interstitial cycle by the play counter.
    static void CountPlay();
    static int GetAdDisabled() { return adDisabled; }
    // True on the Apple side, phone or desktop.
    static bool IsApplePlatform();

    // --- shared utilities ---
    static std::uint32_t HashString(std::string_view text) { return hasher.HashText(text); }
    // A value of [min(a,b), max(a,b)] fixed by the key; `steps` sub-steps per unit choose it (the spread over the
    // range follows the hash). min(a,b) when steps make the range empty.
    static int SeededInt(std::string_view key, int a, int b, int steps);
    // A value of [min(a,b), max(a,b)) in steps of 1/steps, fixed by the key. min(a,b) when the range is empty.
    static float SeededValue(std::string_view key, float a, float b, int steps);
    // `count` draws from [min, max] without repeats while count <= range (values repeat, range-periodically, only
    // beyond). With a key the draw is the same on every device; without, it uses the engine's random source.
    // Empty for count <= 0 or max < min.
    static std::vector<int> PickDistinct(int min, int max, int count, std::optional<std::string_view> key = {});
    static std::vector<int> RandomArray(int min, int max, int count) { return RandomArrayByKey(min, max, count, {}); }
    // `count` values from [min, max], each round of `range` values without repeats.
    static std::vector<int> RandomArrayByKey(int min, int max, int count, std::optional<std::string_view> key);
    // previous < min: uniform in [min, max]; otherwise uniform in [min, max] without previous (when previous lies
    // in the range). min when max <= min.
    static int RandomRangeExcept(int previous, int max, int min);
    // Whole seconds since 1970-01-01 00:00 UTC, from the platform clock.
    static std::int64_t UnixTimeSeconds();
    // x into [0, period); then direction -1 turns a positive result into x - period, direction 1 a negative one
    // into x + period.
    static float WrapToPeriod(float x, float period, int direction);
    // The mouse pointer or any current touch is over a user-interface element.
    static bool IsPointerOverUI();
    static std::vector<engine::Ref<engine::SceneObject>> CopyObjectList(
        const std::vector<engine::Ref<engine::SceneObject>>& list) {
        return list;
    }

    // --- level progress records ---
    // The world's record, never missing: (1, 1, 0) for a world without one.
    static LevelRecord LoadLevelRecord(int world);
    // Writes the record. In the file form the file and its digest are updated only when rehash is 1; with 0 the
    // change waits in memory for the closing UpdateLevelDataHash of its batch. In the stored form rehash is
    // ignored and the store is saved at once. False when nothing durable was written.
    static bool SaveLevelRecord(int world, int current, int highest, int counter, int rehash);
    // Brings the progress to the file with its digest (the closing step of a batch of saves without rehash).
    static bool UpdateLevelDataHash();
    // See LevelProgressFile::Verify.
    static bool VerifyLevelData(int clearOnMismatch);
    // Creates the progress file or checks it; the start-up calls it once.
    static void EnsureLevelFile();
    // The three-character check field of a stored record text.
    static std::string RecordCheck(std::string_view text);
    static std::string Md5Hex(std::string_view text);
    // The progress file object, opened (with EnsureLevelFile) when first needed.
    static LevelProgressFile& LevelFile();

    // --- adverts: the start-up and the banner ---
    static void ShowBanner();
    static void HideBanner();
    static void HideBannerNow();
    // Shows an interstitial when the network has answered and one is available, then fetches the next; with
    // interstitials (or adverts) switched off it only restarts the cycle.
    static void ShowInterstitialIfReady();
    // True in the development tools; elsewhere whether the service has a rewarded video and its listener is
    // registered (a video nobody listens to could never pay).
    static bool IsRewardedVideoReady();
    // Shows a rewarded video that pays reward `kind` (see AdRewards), the sound muted while it plays. Nothing when
    // no video is ready; in the development tools it pays at once. False when no video was shown; a video that was
    // ready but could not be shown ends at once as an incomplete one.
    static bool ShowRewardedVideo(int kind);
    // The end of a shown video (1 complete, 0 incomplete): the sound back, the cycle restarted on a complete
    // video, the reward by scene and kind (once per shown video), and the next video fetched.
    static void GrantAdReward(int result);
    static void OnAdNetworkEvent(std::string_view event, std::string_view network);
    static void OnBannerEvent(std::string_view event, std::string_view network);
    static void OnInterstitialEvent(std::string_view event, std::string_view network);
    static void OnRewardedAdEvent(std::string_view event, std::string_view network);
    // Seconds a closed video may still report its result before it counts as incomplete.
    static constexpr float kResultGraceSeconds = 0.5f;

    // --- the message window ---
    // Shows the message window over the active scene: the title in its title bar (none or empty: no title bar),
    // the message, and its one button, labelled `buttonLabel` (none or empty: popupButtonText) and given
    // `buttonId`; the button closes the window. Returns the window, or nullptr (the message is logged) when the
    // window template is missing.
    static engine::SceneObject* ShowMessageWindow(const std::string& message, const std::optional<std::string>& title,
                                                  const std::optional<std::string>& buttonLabel, int buttonId);
    static engine::SceneObject* ShowMessage(const std::string& message);

private:
    static std::string FullLevelFilePath();
    static const std::string& ActiveRecordSalt();
    static bool UsesLevelFile();
    void StartAdverts();
    // Mutes both sound sources for an advert, or gives them back as the sound switch has them.
    static void MuteForAdvert(bool mute);
};
