// The consent step as a player meets it: no ad is asked for before the form is answered, a
// returning player's ads start with no wait, and the settings' privacy-options button shows
// where the consent rules offer the form and opens it.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "game/services/ads_manager.h"
#include "game/services/ggmba_ump.h"
#include "game/ui/popup_setting.h"
#include "game/ui/scene_controller.h"
#include "tests/game/services/services_fixture.h"

namespace legion::test {
namespace {

const ConsentFormView* Form(ServicesGame& s) {
    return s.game->env().consent().ShowingForm();
}

TEST(ConsentForm, NoAdIsRequestedBeforeThePlayerAnswersIt) {
    ServicesGame s(HarnessOptions().Region(ConsentRegion::EEA).Ads("app_open.fill=0,consent=none"));
    s.game->Start();

    ASSERT_TRUE(s.game->RunUntil([&] { return Form(s) != nullptr; }, 10));
    s.game->RunSeconds(20);  // a player who reads it for a while

    EXPECT_EQ(Form(s)->kind, ConsentFormKind::Consent);
    EXPECT_TRUE(s.Ads("request").empty());
    EXPECT_EQ(Time::timeScale(), 0);  // the game waits behind the form
    EXPECT_FALSE(s.game->Saw("consent", ""));

    ASSERT_TRUE(ggmba_UMP::ins()->Answer(ConsentChoice::Accept));
    s.game->RunSeconds(2);

    EXPECT_TRUE(s.Logged("Load 2"));
    EXPECT_FALSE(s.Ads("request", "interstitial").empty());
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(s.game->RunUntil([&] { return s.game->Saw("scene", "Main"); }, 15));
}

// A player who consented before: the check finds the consent at once and starts the ad services
// in the very frame it runs, so the game clock never stands still for a whole frame.
TEST(ConsentForm, AReturningPlayersAdsStartInTheFrameOfTheCheck) {
    TempDir dir;
    {
        ServicesGame first(HarnessOptions().In(dir.path()).Region(ConsentRegion::EEA));
        first.game->Start();
        ASSERT_TRUE(first.game->RunUntil([&] { return ggmba_UMP::ins()->isDone; }, 15));
        ASSERT_TRUE(first.Logged("Load 2"));
        first.game->Quit();
    }

    ServicesGame again(HarnessOptions().In(dir.path()).Region(ConsentRegion::EEA));
    again.game->Start();
    bool stoppedForAFrame = false;
    for (int frame = 0; frame < 600 && !again.Logged("Load 1"); ++frame) {
        again.game->RunFrames(1);
        stoppedForAFrame |= Time::timeScale() == 0;
    }

    ASSERT_TRUE(again.Logged("Load 1"));
    EXPECT_TRUE(AdsManager::ins()->initialized());
    EXPECT_TRUE(ggmba_UMP::ins()->isDone);
    EXPECT_FALSE(stoppedForAFrame);
    EXPECT_FALSE(again.Logged("Load 2"));
    again.game->RunSeconds(3);
    EXPECT_EQ(Form(again), nullptr);  // no form for someone who answered it
}

struct PrivacyCase {
    const char* name;
    ConsentRegion region;
    bool offered;  // the consent rules of the region offer the privacy-options form
};

void PrintTo(const PrivacyCase& c, std::ostream* os) {
    *os << c.name;
}

class PrivacyButton : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(PrivacyButton, ShowsWhereTheFormIsOfferedAndOpensIt) {
    const PrivacyCase& c = GetParam();
    ServicesGame s(HarnessOptions().Region(c.region));
    s.game->OpenMain();
    s.game->RunSeconds(3);
    SceneController* sc = SceneController::ins();

    sc->ShowPopupSetting();
    s.game->RunFrames(2);

    PopupSetting* settings = sc->current_popupSetting.Get();
    ASSERT_NE(settings, nullptr);
    Button* button = settings->ump_Button.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().activeInHierarchy(), c.offered);
    if (!c.offered)
        return;

    EXPECT_EQ(EventSystem::Current()->TapObject("ump_Button"), "");
    s.game->RunFrames(2);

    ASSERT_NE(Form(s), nullptr);
    EXPECT_EQ(Form(s)->kind, ConsentFormKind::PrivacyOptions);
    EXPECT_TRUE(s.Logged("Showing privacy options form."));
    s.game->RunSeconds(2);  // the stand-in's simulated player answers it
    EXPECT_EQ(Form(s), nullptr);
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyButton,
                         ::testing::Values(PrivacyCase{"EEA", ConsentRegion::EEA, true},
                                           PrivacyCase{"California", ConsentRegion::USCalifornia,
                                                       true},
                                           PrivacyCase{"Elsewhere", ConsentRegion::Other, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
