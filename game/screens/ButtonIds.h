#pragma once
// The numbers a scene sets on a BtnManager, named once for the scenes, the dispatch and the tests. The values are
// the numbers themselves: the scenes store them on the component as ints, so AsInt gives the number for a name
// and AsName reads a stored number back as a name; nothing else converts.
#include <type_traits>

// targetCode: 1 to 5 switch scenes; 6 to 99 do nothing; the two below remove an object; any other value lets
// the button act by its scene and buttonId.
enum class TargetCode : int {
    None = 0,
    MainScene = 1,
    StickScene = 2,
    LevelScene = 3,
    StoreScene = 4,
    IntroScene = 5,
    FirstInert = 6,
    LastInert = 99,
    DestroyParent = -100,
    DestroySelf = -99,
};

// panelKind of a main-scene button that closes an overlay onto what it covered, beside the panel kinds of
// RoundPanels.
constexpr int kCloseOverlayPanelKind = 100;

enum class MainSceneButton : int {
    Home = 1,
    Play = 2,
    Overlay = 10,
    Leaderboards = 11,
    Share = 12,
    StorePage = 13,
    SoundSwitch = 15,
    NoContinue = 20,
    ContinueByAdvert = 21,
    ContinueByCoins = 22,
    RulesToLobby = 47,
    HideHelp = 48,
    Next = 49,
    Hint = 50,
    HintsForCoins = 51,
    HintsByAdvert = 52,
    Restart = 79,
    Spare = 80,
    VersusLobby = 98,
    LeaveRace = 99,
    QuickMatch = 100,
    NameEntry = 101,
    CreateRoom = 102,
    JoinRoom = 103,
    ShareRoomInvite = 104,
    StartMatch = 105,
    CloseLanguages = 599,
    FirstLanguage = 600,  // 600 + i chooses language i of the translation file
    LastLanguage = 700,
};

enum class IntroSceneButton : int {
    FirstLink = 2,
    SoundCredits = 3,
    StorePage = 13,
};

enum class StickSceneButton : int {
    VideoForCoins = 10,
    CloseVideoOffer = 11,
    Buy = 99,      // buys the shown stick
    Select = 100,  // this and every higher id selects the shown stick
};

enum class StoreSceneButton : int {
    MergeCloud = 2,
    PushCloud = 3,
    Link = 10,  // buttonArg 0: the second configured link, else the third
};

enum class LevelSceneButton : int {
    Locked = 0,
    BackToWorlds = 1,
    VideoForCoins = 10,
    OpenWorld = 50,
    PlayWorld = 51,
    PlayLevel = 60,
};

template <class Name>
requires std::is_enum_v<Name>
constexpr int AsInt(Name name) { return static_cast<int>(name); }

template <class Name>
requires std::is_enum_v<Name>
constexpr Name AsName(int number) { return static_cast<Name>(number); }
