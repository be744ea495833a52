// Where a popup's panel goes while a medium rectangle covers the bottom of the screen: on a
// phone-shaped screen the ad above the banner leaves the upper half to the panel.
#include "game/ui/ad_clearance.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/input_module.h"
#include "game/ui/popup_all_character.h"
#include "game/ui/scene_controller.h"
#include "game/ui/sdk_ad_screen.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

constexpr Rect kScreen{0, 0, 1080, 1920};
constexpr float kMrecTop = 240 + 750;  // 80 points above the bottom, 250 points tall
constexpr float kCeiling = 1920 - AdClearance::kTopClearance;

struct Case {
    const char* what;
    AdClearance::Panel panel;
    bool clearsTheAd;  // else it shrinks only as far as its texts allow
};

TEST(AdClearance, ThePanelRisesAndShrinksClearOfTheAdAsFarAsItsTextsAllow) {
    const Case cases[] = {
        {"the end of a level, big texts", {0, 1150, 0.6f}, true},
        {"a short panel", {0, 700, 1}, true},
        {"a tall panel of small texts", {0, 1500, 1}, false},
    };
    for (const Case& c : cases) {
        const AdClearance::Placement p = AdClearance::PlacementFor(kScreen, c.panel, kMrecTop);
        const float half = c.panel.height * p.scale * 0.5f;
        const float centre = 960 + c.panel.offset * p.scale + p.rise;
        EXPECT_LE(p.scale, 1.0f) << c.what;
        EXPECT_GE(p.scale, c.panel.smallestScale) << c.what;
        EXPECT_GT(p.rise, 0) << c.what;
        EXPECT_LE(centre + half, kCeiling + 1e-3f)
            << c.what << ": its top stays under the counters";
        if (c.clearsTheAd) {
            EXPECT_GE(centre - half, kMrecTop + AdClearance::kMargin - 1e-3f) << c.what;
        } else {
            EXPECT_EQ(p.scale, 1.0f) << c.what;
        }
    }
}

TEST(AdClearance, APanelTheAdDoesNotReachOrAlreadyRaisedStaysWhereItIs) {
    EXPECT_EQ(AdClearance::PlacementFor(kScreen, {0, 1150, 0.6f}, 0).rise, 0.0f) << "no ad";
    const AdClearance::Placement high =
        AdClearance::PlacementFor(kScreen, {300, 1300, 1}, kMrecTop);
    EXPECT_EQ(high.scale, 1.0f);
    EXPECT_EQ(high.rise, 0.0f) << "a panel laid out above the counters' line keeps its place";
}

// In the game: the roster over the medium rectangle it asks for. On a portrait phone the ad is
// under the panel, which rises; in a landscape window the ad stands in the bottom-left corner,
// beside the panel, which stays where it is.
struct Window {
    const char* name;
    int width, height;  // pixels
    bool adUnderThePanel;
};

void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

class AdBesideOrUnder : public ::testing::TestWithParam<Window> {};

TEST_P(AdBesideOrUnder, OnlyAnAdUnderThePanelMovesIt) {
    GameHarness game;
    game.world().GetModule<InputModule>()->SetScreenSize(GetParam().width, GetParam().height);
    game.OpenMain();
    game.RunSeconds(1.5f);

    SceneController::ins()->ShowPopupAllCharacter();
    game.RunSeconds(1);

    const Rect screen = ReferenceScreenRect();
    ASSERT_GT(SdkAdScreen::TryGet()->LowerAdsTop(screen), screen.y) << "the ad is up";
    PopupAllCharacter* roster = SceneController::ins()->current_popupAllCharacter.Get();
    ASSERT_NE(roster, nullptr);
    const float rise = roster->transform()
                           .Find("Fit")
                           ->gameObject()
                           .GetComponent<RectTransform>()
                           ->anchoredPosition.y;
    if (GetParam().adUnderThePanel)
        EXPECT_GT(rise, 100);
    else
        EXPECT_EQ(rise, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, AdBesideOrUnder,
                         ::testing::Values(Window{"Portrait", 1080, 1920, true},
                                           Window{"Landscape", 1280, 720, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
