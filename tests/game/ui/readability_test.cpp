// Every screen and popup, laid out for a portrait phone and a landscape window, keeps the rules
// that make it readable and usable:
// - every text is at least 28 reference units tall (the 1080 × 1920 reference);
// - every text stands out from what is behind it by a contrast of at least 3:1 (its outline when
//   it has one; otherwise the images behind it, and where they let the 3D view through, the
//   worse of a white and a black view);
// - no text overflows its box;
// - no button a player can press lies outside the window, nor, on a phone with a notch and a
//   home indicator, outside its safe area;
// - no button of a popup lies under a medium rectangle on show (taps there reach the ad, and the
//   player does not see the button).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_module.h"
#include "engine/render/rich_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_base.h"
#include "game/ui/scene_controller.h"
#include "game/ui/sdk_ad_screen.h"
#include "tests/support/game_harness.h"
#include "tests/support/text_fit.h"

namespace legion::test {
namespace {

constexpr float kMinTextSize = 28;  // reference units
constexpr double kMinContrast = 3.0;

struct Orientation {
    const char* name;
    int width, height;  // pixels
    SafeInsets insets;  // pixels off each edge
};

void PrintTo(const Orientation& o, std::ostream* os) {
    *os << o.name << " " << o.width << "x" << o.height;
}

double Linear(float c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

bool Shows(const GameObject& object) {
    return object.activeInHierarchy() && !object.destroyRequested() &&
           CanvasGroup::EffectiveAlpha(object.transform()) > 0.01f;
}

// The plain images behind a text, nearest first: those of its parents.
std::vector<Color> Backgrounds(const Text& text) {
    std::vector<Color> layers;
    for (const Transform* t = text.transform().parent(); t; t = t->parent()) {
        const auto* image = t->gameObject().GetComponent<Image>();
        if (!image || !image->enabled() || image->picture || image->icon || image->color.a <= 0)
            continue;
        layers.push_back(image->color);
        if (image->color.a >= 0.99f)
            break;
    }
    return layers;
}

// The lowest contrast between the text's colours and what is behind them.
double WorstContrast(const Text& text) {
    std::vector<Color> colours;
    for (const RichTextRun& run : ParseRichText(text.text, text.color))
        if (!StripRichText(run.text).empty() || !run.text.empty())
            colours.push_back(run.color);
    std::vector<Color> grounds;
    if (text.outlineWidth >= 2 && text.outlineColor.a >= 0.5f) {
        grounds.push_back(text.outlineColor.WithAlpha(1));
    } else {
        const std::vector<Color> layers = Backgrounds(text);
        const bool opaque = !layers.empty() && layers.back().a >= 0.99f;
        // Where the images let the view through, the worse of a white and a black view.
        for (Color view : opaque ? std::vector<Color>{layers.back()}
                                 : std::vector<Color>{Color::White(), Color::Black()}) {
            Color g = view;
            for (auto it = layers.rbegin(); it != layers.rend(); ++it)
                if (!(opaque && it == layers.rbegin()))
                    g = Over(*it, g);
            grounds.push_back(g);
        }
    }
    double worst = 1e9;
    for (Color c : colours)
        for (Color g : grounds)
            worst = std::min(worst, Contrast(Over(c.WithAlpha(std::max(c.a, 0.0f)), g), g));
    return worst;
}

bool UnderMask(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<RectMask>())
            return true;
    return false;
}

// One line per broken rule on what is shown now.
std::vector<std::string> Faults(const std::string& screen) {
    std::vector<std::string> faults;
    // The window less what a notch or a home indicator covers: the window itself without them.
    const Rect window = SafeAreaRect();
    World::Current().ForEachObject([&](GameObject& object) {
        if (!Shows(object))
            return;
        if (auto* text = object.GetComponent<Text>();
            text && text->enabled() && !StripRichText(text->text).empty() && text->color.a > 0) {
            Rect box;
            UiMapping mapping;
            ResolveRect(text->transform(), box, mapping);
            const std::string where = screen + " " + PathOf(object) + " \"" + text->text + "\": ";
            const float size = text->fontSize * std::fabs(mapping.scale.y);
            if (size < kMinTextSize - 0.01f)
                faults.push_back(where + "size " + std::to_string(size));
            if (const double c = WorstContrast(*text); c < kMinContrast)
                faults.push_back(where + "contrast " + std::to_string(c));
            if (std::string why = Misfit(*text, text->text); !why.empty())
                faults.push_back(where + why);
        }
        if (auto* button = object.GetComponent<Selectable>();
            button && button->enabled() && button->IsInteractable() &&
            CanvasGroup::AllowsInteraction(object.transform()) && !UnderMask(object.transform())) {
            auto* rect = object.GetComponent<RectTransform>();
            const Rect r = rect ? rect->WorldRect() : Rect{};
            constexpr float kSlack = 1;
            if (rect && (r.x < window.x - kSlack || r.y < window.y - kSlack ||
                         r.XMax() > window.XMax() + kSlack || r.YMax() > window.YMax() + kSlack))
                faults.push_back(screen + " " + PathOf(object) + ": outside the safe area");
        }
    });
    return faults;
}

// The medium rectangles on show, on the reference screen.
std::vector<Rect> ShownMrecs() {
    std::vector<Rect> shown;
    if (const SdkAdScreen* ads = SdkAdScreen::TryGet())
        for (const SdkAdScreen::SmallAdSlot& slot : ads->smallAds)
            if (const RectTransform* rect = slot.rect.Get(); rect && !slot.unit.empty() &&
                                                             slot.format == AdFormat::Mrec &&
                                                             rect->gameObject().activeInHierarchy())
                shown.push_back(rect->WorldRect());
    return shown;
}

bool InPopup(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p->gameObject().GetComponent<PopupBase>())
            return true;
    return false;
}

// One line per button or scroll view of a popup that a shown medium rectangle covers, even in part.
std::vector<std::string> UnderAds(const std::string& screen, const std::vector<Rect>& ads) {
    std::vector<std::string> faults;
    World::Current().ForEachObject([&](GameObject& object) {
        auto* button = object.GetComponent<Selectable>();
        auto* scroll = object.GetComponent<ScrollRect>();
        auto* rect = object.GetComponent<RectTransform>();
        const bool pressable = button && button->enabled() && button->IsInteractable();
        const bool draggable = scroll && scroll->enabled();
        if (!rect || !(pressable || draggable) || !Shows(object) ||
            !CanvasGroup::AllowsInteraction(object.transform()) || !InPopup(object.transform()))
            return;
        const Rect r = rect->WorldRect();
        for (const Rect& ad : ads) {
            const Rect overlap = Intersect(r, ad);
            if (overlap.width > 1 && overlap.height > 1)
                faults.push_back(screen + " " + PathOf(object) + ": under the medium rectangle");
        }
    });
    return faults;
}

class Readability : public ::testing::TestWithParam<Orientation> {
  protected:
    void Open() {
        InputModule* input = game.world().GetModule<InputModule>();
        input->SetScreenSize(GetParam().width, GetParam().height);
        input->SetSafeInsets(GetParam().insets);
        game.OpenMain();
        game.RunSeconds(1.5f);
    }
    void Check(const std::string& screen) {
        const std::vector<std::string> found = Faults(screen);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    // Check, and that no button of the popup on show is under a medium rectangle; returns how
    // many of those are on show.
    std::size_t CheckPopup(const std::string& screen) {
        Check(screen);
        const std::vector<Rect> ads = ShownMrecs();
        const std::vector<std::string> found = UnderAds(screen, ads);
        faults.insert(faults.end(), found.begin(), found.end());
        return ads.size();
    }
    GameHarness game;
    std::vector<std::string> faults;
};

TEST_P(Readability, MainScreenAndEveryPopupKeepTheRules) {
    Open();
    SceneController* sc = SceneController::ins();
    FormMain* form = FormMain::TryGet();
    ASSERT_TRUE(sc && form);
    Check("main");
    form->EnterBattle();
    game.RunSeconds(0.5f);
    Check("arena");

    const std::vector<std::pair<const char*, std::function<void()>>> popups{
        {"AllCharacter", [sc] { sc->ShowPopupAllCharacter(); }},
        {"NewCharacter", [sc] { sc->ShowPopupNewCharacter(SoldierType::Melee, 2); }},
        {"LuckySpin", [sc] { sc->ShowPopupLuckySpin(); }},
        {"EndLevel", [sc] { sc->ShowPopupEndLevel(true); }},
        {"LuckyBox", [sc] { sc->ShowPopupLuckyBox(); }},
        {"Setting", [sc] { sc->ShowPopupSetting(); }},
        {"Language", [sc] { sc->ShowPopupLanguage(); }},
        {"Lose", [sc] { sc->ShowPopupLose(); }},
        {"ExtraCoin", [sc] { sc->ShowPopupExtraCoin(); }},
        {"NoInternet", [sc] { sc->ShowPopupNoInternet(); }},
        {"LevelRise", [sc] { sc->ShowPopupLevelRise(); }},
        {"RateGame", [sc] { sc->ShowPopupRateGame(); }},
        {"OfflineEarning", [sc] { sc->ShowPopupOfflineEarning(); }},
        {"DailyChallenge", [sc] { sc->ShowPopupDailyChallenge(); }},
        // Past level 7 the merge puzzle's play button is up, over the same ad.
        {"DailyChallengeOpen",
         [sc] {
             DataManager::Record()->level = DataManager::Record()->allLevelWin = 8;
             sc->ShowPopupDailyChallenge();
         }},
        {"DailyMission", [sc] { sc->ShowPopupDailyMission(); }},
        // Every mission done, their claim buttons up; then all claimed, the bonus button up.
        {"DailyMissionDone",
         [sc] {
             for (SaveMission& m : DataManager::Record()->saveMission)
                 m.progressMission = 0;
             sc->ShowPopupDailyMission();
         }},
        {"DailyMissionBonus",
         [sc] {
             for (SaveMission& m : DataManager::Record()->saveMission)
                 m.isGotReward = true;
             sc->ShowPopupDailyMission();
         }},
        {"RewardCollection", [sc] { sc->ShowPopupRewardCollection(0); }},
        {"ClaimBrick", [sc] { sc->ShowPopupClaimBrick(0); }},
        {"PlayVideo", [sc] { sc->ShowPopupPlayVideo(); }},
        {"BossMode", [sc] { sc->ShowPopupBossMode(); }},
    };
    std::vector<std::string> withAds;
    for (const auto& [name, open] : popups) {
        open();
        game.RunSeconds(1);
        if (CheckPopup(name) > 0)
            withAds.emplace_back(name);
        // Out of the way of the next one, whatever its own close does, and its ads with it (once
        // the ads a popup asks for again a little later are up).
        World::Current().ForEachObject([](GameObject& object) {
            if (object.GetComponent<PopupBase>() && object.activeSelf())
                object.SetActive(false);
        });
        game.RunSeconds(2.5f);
        GameManager::ins()->HideMRECsAds();
        GameManager::ins()->ShowBanner();  // as the popups' own closes do
        game.RunFrames(2);
    }

    EXPECT_TRUE(faults.empty()) << Lines(faults);
    // The roster and the new soldier stand over a medium rectangle of their own.
    for (const char* name : {"AllCharacter", "NewCharacter"})
        EXPECT_NE(std::find(withAds.begin(), withAds.end(), name), withAds.end())
            << name << " showed no medium rectangle";
}

TEST_P(Readability, EveryOtherSceneKeepsTheRules) {
    Open();
    for (Scene scene :
         {Scene::NewChallenge, Scene::LevelChallenge, Scene::BossMode, Scene::Collection}) {
        const std::string name = SceneName(scene);
        GameManager::ins()->ChangeScene(scene);
        ASSERT_TRUE(game.RunUntil([&] { return game.Saw("scene", name); }, 10)) << name;
        game.RunSeconds(1.5f);
        Check(name);
        game.events.clear();
    }

    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Readability,
    ::testing::Values(Orientation{"Portrait", 1080, 1920, {}},
                      Orientation{"Landscape", 1280, 720, {}},
                      // A tall phone: a notch at the top, a home
                      // indicator at the bottom, both sides in landscape.
                      Orientation{"NotchedPortrait", 1080, 2340, {132, 102, 0, 0}},
                      Orientation{"NotchedLandscape", 2340, 1080, {0, 63, 132, 132}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
