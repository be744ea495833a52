// The small popups of the main screen: the offline gift, the rate request, the settings, the
// no-internet notice, the promotional videos and the developer menu's number fields.
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "game/ui/popup_cheat.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/popup_offline_earning.h"
#include "game/ui/popup_play_video.h"
#include "game/ui/popup_rate_game.h"
#include "game/ui/popup_setting.h"
#include "tests/game/ui/meta_fixture.h"

namespace legion::test {
namespace {

// No time away is set anywhere here, so the rise from 400 to 6500 can come only from the 6 melee
// and 4 ranger purchases.
TEST(OfflineGift, GrowsWithTheSoldiersBoughtNotWithTheTimeAway) {
    GameSave save(20000, 0);
    EXPECT_EQ(PopupOfflineEarning::GoldReward(save), 400);

    save.countBuyMeleeGold = 6;
    save.countBuyRangerGold = 4;
    EXPECT_EQ(PopupOfflineEarning::GoldReward(save), 6500);
}

// The text must be a number from its first to its last character, with an optional sign. A leading
// space, a fraction, trailing letters or a sign alone give no value, and neither does 99999999999,
// which is too large for a 32-bit int.
TEST(CheatNumbers, OnlyAWholeNumberCounts) {
    EXPECT_EQ(PopupCheat::WholeNumber("12"), 12);
    EXPECT_EQ(PopupCheat::WholeNumber("+3"), 3);
    EXPECT_EQ(PopupCheat::WholeNumber("-4"), -4);
    for (const char* bad : {"", "1.5", "12a", " 7", "+", "99999999999"})
        EXPECT_FALSE(PopupCheat::WholeNumber(bad)) << bad;
}

class SmallPopupsTest : public MetaSceneTest {
  protected:
    // The popups are opened from a main scene that has come to rest, so the base set-up and
    // SettleOpening come first. The opener then records links instead of handing them to the
    // system, and reports success.
    void SetUp() override {
        MetaSceneTest::SetUp();
        SettleOpening();
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture and is held by the static Application, so it must be
    // removed before the fixture is destroyed. The offline flag is reset here too, since a failed
    // assertion can end a test while it is still set.
    void TearDown() override {
        Application::SetUrlOpener({});
        Application::SetOffline(false);
    }
    // Lets the popup appear and finish opening before a test presses its buttons. The slot is
    // taken by reference and read after the frames have run, so a popup created during them is
    // found.
    template <class P>
    P* Shown(Weak<P>& slot) {
        game.RunSeconds(0.9);
        return slot.Get();
    }
    std::vector<std::string> opened;
};

TEST_F(SmallPopupsTest, FiveStarsOpensTheStorePageAndEveryAnswerIsFinal) {
    controller->ShowPopupRateGame();
    PopupRateGame* rate = Shown(controller->current_popupRateGame);

    rate->Btn_5Stars();

    ASSERT_EQ(opened.size(), 1u);
    // A search with rfind at position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("com.legion.army"), std::string::npos);
    EXPECT_EQ(save->starRate, 5);
    EXPECT_EQ(game.StoredRecord()["starRate"], 5);  // saved at once

    // Closing the popup and giving fewer stars must both be recorded as 0. Each round first puts
    // back -1, so that a 0 left by the round before cannot pass for a new answer.
    for (bool closeButton : {false, true}) {
        save->starRate = -1;
        // Gives the previous popup time to close before the next one is requested.
        game.RunSeconds(0.5);
        controller->ShowPopupRateGame();
        rate = Shown(controller->current_popupRateGame);
        if (closeButton) {
            // Goes through the event system rather than calling the handler, so the button must
            // really be reachable by a tap.
            ASSERT_EQ(EventSystem::Current()->TapObject("Btn_Close"), "");
            game.RunFrames(2);
        } else
            rate->Btn_Below5Stars();
        EXPECT_EQ(save->starRate, 0) << (closeButton ? "close button" : "fewer stars");
        EXPECT_FALSE(rate->isShowing);
    }
    // Still the one link from the five-star answer: the other two answers open no page.
    EXPECT_EQ(opened.size(), 1u);
}

// Each press jumps between two fixed volumes, 80 and 0, and the on and off objects follow the
// volume.
TEST_F(SmallPopupsTest, MusicAndSoundSwitchBetweenEightyAndNothing) {
    controller->ShowPopupSetting();
    PopupSetting* settings = Shown(controller->current_popupSetting);
    // The presses below are judged from this starting volume; from 0 the first one would switch
    // the music on.
    ASSERT_EQ(save->volumeMusic, 80);

    settings->Btn_Music();
    EXPECT_EQ(save->volumeMusic, 0);
    EXPECT_TRUE(Active(settings->obj_MusicOff));
    settings->Btn_Music();
    EXPECT_EQ(save->volumeMusic, 80);
    settings->Btn_Sound();
    EXPECT_EQ(save->volumeSound, 0);
    EXPECT_TRUE(Active(settings->obj_SoundOff));
    EXPECT_FALSE(Active(settings->obj_SoundOn));
}

TEST_F(SmallPopupsTest, ClosingTheSettingsUndoesTheLanguageConfirmingKeepsIt) {
    GameManager* gm = GameManager::ins();
    const SystemLanguage start = gm->language;
    controller->ShowPopupSetting();
    PopupSetting* settings = Shown(controller->current_popupSetting);
    // Picks an entry that differs from the current language: index 0, or index 1 when entry 0 is
    // the current one.
    const int other = settings->listLanguage[0] == start ? 1 : 0;
    ASSERT_GT(settings->listLanguage.size(), 1u);

    settings->dropdownLanguage->SetValue(other);
    // The choice takes effect as soon as the dropdown changes, before it is confirmed; that is why
    // Close has something to undo.
    EXPECT_EQ(gm->language, settings->listLanguage[static_cast<std::size_t>(other)]);
    settings->Close();
    game.RunSeconds(0.5);
    EXPECT_EQ(gm->language, start);

    controller->ShowPopupSetting();
    // Fetched again, because the popup was closed and shown anew since the pointer was taken.
    settings = Shown(controller->current_popupSetting);
    settings->dropdownLanguage->SetValue(other);
    settings->Btn_Confirm();
    game.RunSeconds(0.5);
    EXPECT_EQ(gm->language, settings->listLanguage[static_cast<std::size_t>(other)]);
    // The save keeps the language by name, not by its enum value.
    EXPECT_EQ(save->language, SystemLanguageName(gm->language));

    // The empty last option changes nothing.
    settings->OnChangeLanguage(static_cast<int>(settings->listLanguage.size()));
    // The index passed above is one past the last language, so the handler must not use it to read
    // listLanguage.
    EXPECT_EQ(gm->language, settings->listLanguage[static_cast<std::size_t>(other)]);
}

TEST_F(SmallPopupsTest, NoInternetStaysUntilTheDeviceIsOnline) {
    Application::SetOffline(true);
    controller->ShowPopupNoInternet();
    PopupNoInternet* notice = Shown(controller->current_popupNoInternet);

    // Pressing OK checks the connection again: offline it leaves the notice up, online it closes
    // it.
    notice->Btn_OK();
    EXPECT_TRUE(notice->isShowing);
    Application::SetOffline(false);
    notice->Btn_OK();
    EXPECT_FALSE(notice->isShowing);
}

TEST_F(SmallPopupsTest, TheCloseVideoButtonClosesOnTheSecondPressOnly) {
    GameManager::ins()->isCheat = true;  // the interstitial finishes at once
    controller->ShowPopupPlayVideo();
    PopupPlayVideo* videos = Shown(controller->current_popupPlayVideo);
    ASSERT_FALSE(videos->videoButtons.empty());

    videos->PlayVideo(0);
    game.RunSeconds(0.5);
    EXPECT_TRUE(Active(videos->obj_RawImg_Video));
    // The first press only raises cappingCloseVideo from 0 to 1 and the clip plays on. The second
    // press closes the clip and sets the counter back to 0, so the next clip needs two presses
    // again.
    videos->Btn_CloseVideo();
    EXPECT_TRUE(videos->isPlaying());
    EXPECT_EQ(save->cappingCloseVideo, 1);
    videos->Btn_CloseVideo();

    EXPECT_FALSE(videos->isPlaying());
    EXPECT_FALSE(Active(videos->obj_RawImg_Video));
    EXPECT_EQ(save->cappingCloseVideo, 0);
}

TEST_F(SmallPopupsTest, WatchingAClipToItsEndPaysTenThousandGold) {
    GameManager::ins()->isCheat = true;
    controller->ShowPopupPlayVideo();
    PopupPlayVideo* videos = Shown(controller->current_popupPlayVideo);
    // Taken before the clip starts, so the check below measures the reward alone, whatever gold
    // the save began with.
    const int gold = save->gold;

    videos->PlayVideo(0);
    // The clip's own length plus 3 s of slack for starting and for paying out.
    game.RunSeconds(videos->videosSource[0].seconds + 3);

    EXPECT_EQ(save->gold, gold + PopupPlayVideo::kRewardGold);
    EXPECT_FALSE(Active(videos->obj_RawImg_Video));
}

}  // namespace
}  // namespace legion::test
