/*
 * Checks the popup openers of SceneController in a started game: which counters they raise, which
 * ads they ask for, and that the opened popup ends up in front. The opener table runs one shared
 * test body over a scene controller whose mode flags come from the case, and a second table
 * follows the delayed ad request of the end-level and lose popups. Single tests cover reuse of a
 * popup, the handing on of arguments and the close button. The last part sets the session count
 * and the last shown hour in the save record, then checks when the offline-earning popup may
 * appear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/max_manager.h"
#include "game/ui/brick.h"
#include "game/ui/gold.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/popup_lose.h"
#include "game/ui/popup_new_character.h"
#include "game/ui/popup_offline_earning.h"
#include "game/ui/popup_setting.h"
#include "tests/game/ui/popups_fixture.h"

namespace legion::test {
namespace {

// ---- what every opener does -------------------------------------------------------------------

enum class Above { Off, On, Keep };
// What an opener does to the ads at once. None touches neither flag, HideMrecThenBanner takes the
// MREC down and puts the banner up, and the other two leave both on show; the Twice variant also
// brings both back about 2 s later.
enum class Ads { None, BannerAndMrec, BannerAndMrecTwice, HideMrecThenBanner };

struct OpenerCase {
    const char* popup;
    std::function<void(SceneController&)> open;
    // The state expected of each counter canvas's overrideSorting after the opener has run.
    Above gold, brick;
    Ads ads = Ads::None;
    bool bossMode = false;
    bool levelBonus = false;
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.popup;
}

// Keep passes the earlier value through, so before = true gives true and before = false gives
// false; On and Off ignore it.
bool Expected(Above rule, bool before) {
    return rule == Above::Keep ? before : rule == Above::On;
}

class Openers : public MainSceneTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(Openers, ShowThePopupWithItsCountersAndAds) {
    const OpenerCase& c = GetParam();
    const int openedBefore = Count("popup", c.popup);  // the first start's language question
    controller->isBossMode = c.bossMode;
    controller->isLevelBonus = c.levelBonus;
    Canvas* gold = controller->gold->canvas.Get();
    Canvas* brick = controller->brick->canvas.Get();
    MaxManager* max = MaxManager::ins();

    // Opening from both starting values is what tells Keep apart from the others: an opener that
    // sets the flag to On would pass for Keep if it were tried only with before = true.
    for (bool before : {false, true}) {
        gold->overrideSorting = brick->overrideSorting = before;
        // The banner starts off and the MREC on, so a banner request and an MREC hide each change
        // a flag. The reset on each pass keeps the first opening from answering for the second.
        max->isBannerShowing = false;
        max->mrecShown = true;

        c.open(*controller);

        EXPECT_EQ(gold->overrideSorting, Expected(c.gold, before)) << "gold, before " << before;
        EXPECT_EQ(brick->overrideSorting, Expected(c.brick, before)) << "bricks, before " << before;
        EXPECT_EQ(max->isBannerShowing, c.ads != Ads::None);
        EXPECT_EQ(max->mrecShown, c.ads != Ads::HideMrecThenBanner);
    }

    // The loop above opened the popup twice, and each opening is recorded even when the popup
    // object is reused.
    EXPECT_EQ(Count("popup", c.popup), openedBefore + 2);
    Transform& popups = controller->canvasPopup->transform();
    ASSERT_GT(popups.childCount(), 0);
    // The last child of the popup canvas is the one in front; the assertion before it keeps the
    // index from becoming -1.
    GameObject& front = popups.GetChild(popups.childCount() - 1)->gameObject();
    EXPECT_EQ(front.name(), c.popup);
    EXPECT_TRUE(front.activeSelf());
    EXPECT_TRUE(front.GetComponent<PopupBase>()->isShowing);

    // With both flags cleared, only a later request can set them again. The wait of 2.1 s runs
    // just past the 2 s delay, so popups without a second request must still read false here.
    max->isBannerShowing = max->mrecShown = false;
    game.RunSeconds(2.1);
    const bool again = c.ads == Ads::BannerAndMrecTwice;
    EXPECT_EQ(max->isBannerShowing, again);
    EXPECT_EQ(max->mrecShown, again);
}

// Turns an opener without parameters into the callable that a case holds. Openers that take
// arguments need a lambda of their own in the table.
auto Call(void (SceneController::*opener)()) {
    return [opener](SceneController& sc) { (sc.*opener)(); };
}

// Popups listed twice differ in their brick rule: with the boss-mode or level-bonus flag set, the
// brick counter keeps its state instead of being forced, while the gold rule stays the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, Openers,
    ::testing::Values(
        OpenerCase{"PopupEndLevel", [](SceneController& sc) { sc.ShowPopupEndLevel(true); },
                   Above::Off, Above::Off, Ads::BannerAndMrecTwice},
        OpenerCase{"PopupEndLevel", [](SceneController& sc) { sc.ShowPopupEndLevel(false); },
                   Above::Off, Above::Keep, Ads::BannerAndMrecTwice, false, true},
        OpenerCase{"PopupAllCharacter", Call(&SceneController::ShowPopupAllCharacter), Above::On,
                   Above::On},
        OpenerCase{"PopupAllCharacter", Call(&SceneController::ShowPopupAllCharacter), Above::On,
                   Above::Keep, Ads::None, true},
        OpenerCase{"PopupNewCharacter",
                   [](SceneController& sc) { sc.ShowPopupNewCharacter(SoldierType::Range, 4); },
                   Above::On, Above::On, Ads::BannerAndMrec},
        OpenerCase{"PopupLuckySpin", Call(&SceneController::ShowPopupLuckySpin), Above::Off,
                   Above::Off, Ads::BannerAndMrec},
        OpenerCase{"PopupLuckyBox", Call(&SceneController::ShowPopupLuckyBox), Above::Off,
                   Above::Off, Ads::HideMrecThenBanner},
        OpenerCase{"PopupLuckyBox", Call(&SceneController::ShowPopupLuckyBox), Above::Off,
                   Above::Keep, Ads::HideMrecThenBanner, true},
        OpenerCase{"PopupSetting", Call(&SceneController::ShowPopupSetting), Above::On, Above::On},
        OpenerCase{"PopupLanguage", Call(&SceneController::ShowPopupLanguage), Above::On,
                   Above::On},
        OpenerCase{"PopupLose", Call(&SceneController::ShowPopupLose), Above::On, Above::On,
                   Ads::BannerAndMrecTwice},
        OpenerCase{"PopupExtraCoin", Call(&SceneController::ShowPopupExtraCoin), Above::Off,
                   Above::Off},
        OpenerCase{"PopupNoInternet", Call(&SceneController::ShowPopupNoInternet), Above::On,
                   Above::On},
        OpenerCase{"PopupLevelRise", Call(&SceneController::ShowPopupLevelRise), Above::Off,
                   Above::On},
        OpenerCase{"PopupRateGame", Call(&SceneController::ShowPopupRateGame), Above::On,
                   Above::On},
        OpenerCase{"PopupCheat", Call(&SceneController::ShowPopupCheat), Above::On, Above::On},
        OpenerCase{"PopupDailyChallenge", Call(&SceneController::ShowPopupDailyChallenge),
                   Above::On, Above::On, Ads::BannerAndMrec},
        OpenerCase{"PopupDailyMission", Call(&SceneController::ShowPopupDailyMission), Above::On,
                   Above::Off},
        OpenerCase{"PopupRewardCollection",
                   [](SceneController& sc) { sc.ShowPopupRewardCollection(2); }, Above::Keep,
                   Above::Keep},
        OpenerCase{"PopupClaimBrick", [](SceneController& sc) { sc.ShowPopupClaimBrick(3); },
                   Above::Keep, Above::Keep},
        OpenerCase{"PopupPlayVideo", Call(&SceneController::ShowPopupPlayVideo), Above::Keep,
                   Above::Keep},
        OpenerCase{"PopupBossMode", Call(&SceneController::ShowPopupBossMode), Above::Off,
                   Above::Keep},
        OpenerCase{"PopupExample", Call(&SceneController::ShowPopupExample), Above::Keep,
                   Above::Keep}),
    [](const auto& info) {
        // Test names must be unique within a suite, so the flag is added for the popups that
        // appear twice: PopupLuckyBox and PopupLuckyBoxInBossMode, for instance.
        return std::string(info.param.popup) + (info.param.bossMode     ? "InBossMode"
                                                : info.param.levelBonus ? "InMergeChallenge"
                                                                        : "");
    });

// The end-level and lose popups ask for the banner and the MREC once more 2 s after opening; that
// second request belongs to them only while they are still the popup in front.
struct AdsAgainCase {
    const char* name;
    std::function<void(SceneController&)> open;
    // Runs half a second after open, well before the second request is due, and has to leave the
    // MREC hidden.
    std::function<void(SceneController&)> meanwhile;
    bool mrecAgain;
};

void PrintTo(const AdsAgainCase& c, std::ostream* os) {
    *os << c.name;
}

class AdsAgain : public MainSceneTest, public ::testing::WithParamInterface<AdsAgainCase> {};

TEST_P(AdsAgain, OnlyWhileTheAskingPopupIsInFront) {
    const AdsAgainCase& c = GetParam();
    MaxManager* max = MaxManager::ins();
    c.open(*controller);
    game.RunSeconds(0.5);
    c.meanwhile(*controller);  // each of these takes the MREC down
    // If the MREC were still up here, finding it up at the end would not prove that it was asked
    // for again.
    ASSERT_FALSE(max->mrecShown);
    // Together with the 0.5 s above this makes 2.5 s since opening, past the 2 s at which the
    // second request comes.
    game.RunSeconds(2.0);
    EXPECT_EQ(max->mrecShown, c.mrecAgain);
}

auto OpenEndLevel = [](SceneController& sc) { sc.ShowPopupEndLevel(true); };
auto OpenLose = [](SceneController& sc) { sc.ShowPopupLose(); };

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsAgain,
    ::testing::Values(
        AdsAgainCase{"EndLevelLeftAlone", OpenEndLevel,
                     [](SceneController&) { MaxManager::ins()->HideMRECsAds(); }, true},
        AdsAgainCase{"EndLevelUnderALuckyBox", OpenEndLevel,
                     Call(&SceneController::ShowPopupLuckyBox), false},
        AdsAgainCase{"EndLevelClosedForALuckyBox", OpenEndLevel,
                     [](SceneController& sc) {
                         // The box opens first, so the end-level popup closes while it is already
                         // covered; neither step may let its pending request bring the MREC back
                         // over the box.
                         sc.ShowPopupLuckyBox();
                         sc.current_popupEndLevel->Close();
                     },
                     false},
        AdsAgainCase{"EndLevelClosed", OpenEndLevel,
                     [](SceneController& sc) { sc.current_popupEndLevel->Close(); }, false},
        AdsAgainCase{"LoseUnderALuckyBox", OpenLose, Call(&SceneController::ShowPopupLuckyBox),
                     false},
        AdsAgainCase{"LoseLeftAlone", OpenLose,
                     [](SceneController&) { MaxManager::ins()->HideMRECsAds(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSceneTest, OpeningAgainReusesTheOnePopupAndBringsItToTheFront) {
    controller->ShowPopupSetting();
    PopupSetting* first = controller->current_popupSetting.Get();
    controller->ShowPopupLose();

    controller->ShowPopupSetting();

    EXPECT_EQ(controller->current_popupSetting.Get(), first);
    Transform& popups = controller->canvasPopup->transform();
    int settings = 0;
    for (Transform* child : popups.children())
        settings += child->gameObject().name() == "PopupSetting";
    // One child but two recorded openings: the second call reused the object and moved it behind
    // its siblings in child order, which is the front on screen.
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(popups.GetChild(popups.childCount() - 1), &first->transform());
    EXPECT_EQ(Count("popup", "PopupSetting"), 2);
}

TEST_F(MainSceneTest, OpenersHandTheirArgumentsToThePopup) {
    controller->ShowPopupNewCharacter(SoldierType::Range, 5);
    controller->ShowPopupEndLevel(false);

    PopupNewCharacter* character = controller->current_popupNewCharacter.Get();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->type, SoldierType::Range);
    EXPECT_EQ(character->id, 5);
    // The victory flag is read from the recorded opening event, not from the popup itself.
    const RecordedEvent* end = game.Find("popup", "PopupEndLevel");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->fields["isVictory"], false);
}

TEST_F(MainSceneTest, CloseButtonClosesWithTheClickSound) {
    controller->ShowPopupLose();
    PopupLose* popup = controller->current_popupLose.Get();
    game.RunSeconds(1);
    const AudioSource* click = SoundManager::ins()->Effect(SoundEffect::ClickButton)->audioSource();
    // Taken as a baseline because the sound may have played before; only the difference of one
    // counts.
    const auto clicksBefore = click->playCount();
    Button* close = nullptr;
    for (Transform* t : popup->tableTransform->transform().children())
        if (t->gameObject().name() == "Btn_Close")
            close = t->gameObject().GetComponent<Button>();
    ASSERT_TRUE(close);

    close->Click();

    EXPECT_FALSE(popup->isShowing);
    EXPECT_EQ(click->playCount(), clicksBefore + 1);
    // Longer than the 0.2 s closing shrink, after which the popup object is deactivated. isShowing
    // is already false right after the click.
    game.RunSeconds(0.25);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

// ---- the offline-earning guard ----------------------------------------------------------------

struct OfflineCase {
    const char* name;
    int totalSession;
    // Subtracted from the current hour to give the saved one, so a negative value puts the last
    // showing in the future, as after a clock set back.
    int hoursSinceLastShow;
    bool shown;
};

void PrintTo(const OfflineCase& c, std::ostream* os) {
    *os << c.name;
}

class OfflineEarningGuard : public MainSceneTest,
                            public ::testing::WithParamInterface<OfflineCase> {};

// The popup needs at least two sessions and at least one whole hour number since the last showing:
// 2 sessions and 1 hour pass, while 1 session, 0 hours or -3 hours do not. A showing saves the
// current hour, which is what refuses the second call; a refusal leaves the saved hour as it was.
TEST_P(OfflineEarningGuard, ShowsAtMostOncePerHourAfterTwoSessions) {
    const OfflineCase& c = GetParam();
    const int hour = Clock::HourNumber();
    save->totalSession = c.totalSession;
    save->timeLastOfflineEarningShow = hour - c.hoursSinceLastShow;
    std::vector<std::string> logs;
    auto listener =
        Logging::AddListener([&](LogLevel, const std::string& m) { logs.push_back(m); });

    controller->ShowPopupOfflineEarning();
    controller->ShowPopupOfflineEarning();  // the same clock hour
    listener.Reset();

    EXPECT_EQ(Count("popup", "PopupOfflineEarning"), c.shown ? 1 : 0);
    EXPECT_EQ(save->timeLastOfflineEarningShow, c.shown ? hour : hour - c.hoursSinceLastShow);
    ASSERT_FALSE(logs.empty());
    // The logged number is the hours since the last showing, whatever its label says. Only the
    // first entry is compared, since after a showing the second call would work from a difference
    // of 0.
    EXPECT_EQ(logs.front(), "timeNow: " + std::to_string(c.hoursSinceLastShow));
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineEarningGuard,
                         ::testing::Values(OfflineCase{"FirstSession", 0, 5, false},
                                           OfflineCase{"SecondSession", 1, 5, false},
                                           OfflineCase{"SameHour", 2, 0, false},
                                           OfflineCase{"ClockWentBack", 4, -3, false},
                                           OfflineCase{"NextHour", 2, 1, true},
                                           OfflineCase{"DaysLater", 9, 50, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSceneTest, OfflineEarningShowsAgainInTheNextClockHour) {
    save->totalSession = 3;
    save->timeLastOfflineEarningShow = Clock::HourNumber() - 1;
    controller->ShowPopupOfflineEarning();
    controller->current_popupOfflineEarning->Close();

    // 3600 s raises the hour number by one, so the difference from the hour saved by the first
    // showing is 1 again and the guard lets the popup through.
    Clock::Advance(3600);
    controller->ShowPopupOfflineEarning();

    EXPECT_EQ(Count("popup", "PopupOfflineEarning"), 2);
}

}  // namespace
}  // namespace legion::test
