// Gates, explosives, switches, kamikaze soldiers, holes, waiting soldiers and the collapsing road,
// each met by a real crowd on a real road.
#include <gtest/gtest.h>

#include "engine/input/input_module.h"
#include "engine/physics_scene/collider.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/run/duong_cut.h"
#include "game/run/multi_gate.h"
#include "game/run/tnt.h"
#include "game/run/world_text.h"
#include "game/ui/form_main.h"
#include "game/ui/gold.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

// A value left at nullopt means there is no gate in that place. A single gate in the middle is
// made by passing nullopt for both sides and a value for the centre.
Obstacle Gate(std::string id, float z, std::optional<int> left, std::optional<int> right,
              std::optional<int> center = std::nullopt) {
    Obstacle g = MakeObstacle(ObstacleType::Gate, std::move(id), {0, 0, z});
    g.left = left;
    g.right = right;
    g.center = center;
    return g;
}

Obstacle Tnt(std::string id, float z, bool hidden) {
    Obstacle t = MakeObstacle(ObstacleType::Tnt, std::move(id), {0, 0, z});
    t.hidden = hidden;
    t.radius = 1.0f;
    return t;
}

// The left gate makes 1 + 10 = 11; had the right one acted too, its -5 would show in the count.
// Taking one side must also close the other, so both are checked although only one was entered.
TEST_F(RunScene, OfAGatePairOnlyTheSideTheCrowdEntersActs) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(Gate("pair", 10, 10, -5));
    Play(t);
    container().SetLocalPosition({-1.5f, 0, 0});  // in front of the left gate

    player().StartRun();
    RunToZ(16);

    EXPECT_EQ(Crowd(), 11);
    MultiGate* left = LevelObject("Left")->GetComponent<MultiGate>();
    MultiGate* right = LevelObject("Right")->GetComponent<MultiGate>();
    EXPECT_FALSE(left->IsOpen());
    EXPECT_FALSE(right->IsOpen());
    EXPECT_EQ(player().txt_Count->text, "11");
}

// The crowd's count is a label of its own: a yellow number on a plate, and never on top of a
// gate's number while the crowd runs up to and through a gate — whichever gate it takes (a
// consumed gate's number goes).
class CountLabelPassingGates : public RunScene, public ::testing::WithParamInterface<float> {};

// Compares the two kinds of label on screen after every frame of the run, since they move against
// each other and the count's text changes at a gate. The parameter is the crowd's sideways offset,
// which decides the gate it meets at z 10; the single gate at z 22 follows for all of them.
TEST_P(CountLabelPassingGates, NeverTouchesAGateNumber) {
    LevelTemplate t = StraightLevel(3, 5);
    t.obstacles.push_back(Gate("pair", 10, 12, -3));
    t.obstacles.push_back(Gate("one", 22, std::nullopt, std::nullopt, 7));
    Play(t);
    container().SetLocalPosition({GetParam(), 0, 0});
    WorldText& count = *player().txt_Count.Get();
    std::vector<WorldText*> gateNumbers;
    for (const char* name : {"Left", "Right", "Center"})
        if (GameObject* gate = LevelObject(name))
            gateNumbers.push_back(gate->GetComponent<MultiGate>()->txt_TextMulti.Get());
    // The loop above skips a name it does not find, so this makes sure that all three numbers take
    // part in the comparison.
    ASSERT_EQ(gateNumbers.size(), 3u);
    EXPECT_TRUE(count.badge.has_value());
    EXPECT_NE(count.color, gateNumbers[0]->color);

    player().StartRun();
    int checked = 0;
    // Ends past the second gate at z 22; the limit of 1800 frames stops a crowd that gets stuck.
    for (int frame = 0; frame < 60 * 30 && player().transform().position().z < 26; ++frame) {
        game.RunFrames(1);
        std::optional<Rect> own = count.ScreenRect();
        if (!own)
            continue;
        for (WorldText* number : gateNumbers)
            if (std::optional<Rect> other = number->ScreenRect();
                other && number->isActiveAndEnabled()) {
                ++checked;
                EXPECT_FALSE(own->Overlaps(*other))
                    << "at z " << player().transform().position().z << " the count " << count.text
                    << " touches the gate number " << number->text;
            }
    }
    // Frames without a visible label are skipped, so without this minimum the test would pass even
    // if no label were ever drawn.
    EXPECT_GT(checked, 100);
}

// With 5 soldiers, -1.5 leads through the +12 gate to 17 and 1.5 through the -3 gate to 2, so the
// count is met both with two digits and with one. The 0 walks up to the gap between the two.
INSTANTIATE_TEST_SUITE_P(ThroughTheLeftTheMiddleAndTheRight, CountLabelPassingGates,
                         ::testing::Values(-1.5f, 0.0f, 1.5f));

// Before the start the crowd stands still with its count at its feet: the count reads clear of
// the start button and of the swipe hint (its hand, its track and its words), in a portrait
// phone, a taller one and a landscape window.
struct Window {
    const char* name;
    int width, height;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter,
// so a failure names the window instead of dumping its bytes. It has to stay in the same namespace
// as Window.
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

class CountBeforeTheStart : public RunScene, public ::testing::WithParamInterface<Window> {};

TEST_P(CountBeforeTheStart, ReadsClearOfTheStartButtonAndTheSwipeHint) {
    InputModule& input = *game.world().GetModule<InputModule>();
    // Set before the level is played, so that the level and its form start out in the window under
    // test.
    input.SetScreenSize(GetParam().width, GetParam().height);
    Play(StraightLevel(3, 6));
    game.RunSeconds(1);
    FormMain* form = FormMain::TryGet();
    ASSERT_TRUE(form && form->handTransform.Get());
    // The swipe hint is gathered through the hand's parent: its children include the hand itself
    // and the parts beside it, so a part added there later is checked as well.
    std::vector<GameObject*> widgets{form->obj_btnStart.Get()};
    for (Transform* part : form->handTransform->transform().parent()->children())
        widgets.push_back(&part->gameObject());

    const std::optional<Rect> count = player().txt_Count->ScreenRect();

    ASSERT_TRUE(count.has_value());
    // The count's rectangle is in screen pixels while a widget's is in the layout's reference
    // units, so the widget is converted before the two are compared.
    for (GameObject* widget : widgets) {
        const Rect r =
            input.screen().ReferenceToPixels(widget->GetComponent<RectTransform>()->WorldRect());
        EXPECT_FALSE(count->Overlaps(r)) << "the count is under " << widget->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CountBeforeTheStart,
                         ::testing::Values(Window{"Portrait", 540, 960},
                                           Window{"TallPortrait", 540, 1170},
                                           Window{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a landscape window the road's far end lies under the top bar (the counters and the level
// label): a gate's number coming up the road is never drawn over one of them, however far the
// gate, and still shows once it is clear of them.
TEST_F(RunScene, InLandscapeNoGateNumberIsDrawnOverTheTopBar) {
    game.world().GetModule<InputModule>()->SetScreenSize(1280, 720);
    LevelTemplate t = StraightLevel(4, 5);
    // Four pairs at growing distances give the eight numbers required below. The farthest ones
    // start out high on the screen, where the top bar is.
    for (float z : {12.0f, 30.0f, 45.0f, 60.0f})
        t.obstacles.push_back(Gate("g" + std::to_string(static_cast<int>(z)), z, 2, 3));
    Play(t);
    std::vector<MultiGate*> gates;
    level().gameObject().GetComponentsInChildren<MultiGate>(gates, true);
    std::vector<WorldText*> numbers;
    for (MultiGate* gate : gates)
        numbers.push_back(gate->txt_TextMulti.Get());
    FormMain* form = FormMain::TryGet();
    SceneController* sc = SceneController::ins();
    ASSERT_TRUE(form && sc && sc->gold.Get() && numbers.size() == 8u);
    const ScreenFit screen = game.world().GetModule<InputModule>()->screen();
    // Measures the widgets anew at each call, so the check follows them if the layout moves during
    // the run.
    auto bar = [&] {
        std::vector<Rect> rects;
        for (GameObject* w : {form->levelWrap.Get(), &sc->gold->gameObject()})
            rects.push_back(
                screen.ReferenceToPixels(w->GetComponent<RectTransform>()->WorldRect()));
        return rects;
    };

    int shown = 0;
    player().StartRun();
    for (int frame = 0; frame < 60 * 20 && player().transform().position().z < 62; ++frame) {
        game.RunFrames(1);
        for (WorldText* number : numbers) {
            // A disabled number counts as not drawn, which is how one may stay clear of the bar
            // while its gate is still far away.
            std::optional<Rect> drawn =
                number->isActiveAndEnabled() ? number->ScreenRect() : std::nullopt;
            if (!drawn)
                continue;
            ++shown;
            for (const Rect& widget : bar())
                EXPECT_FALSE(drawn->Overlaps(widget))
                    << "at z " << player().transform().position().z << " the gate number "
                    << number->text << " is drawn over the top bar";
        }
    }
    // Hiding the numbers for the whole run would satisfy the overlap check, so they also have to
    // be seen often enough.
    EXPECT_GT(shown, 300);
}

// Zero is a real value, not a missing gate: the gate is built, met and closed, and 3 + 0 leaves 3.
TEST_F(RunScene, AGateOfZeroIsConsumedAndChangesNothingElse) {
    LevelTemplate t = StraightLevel(3, 3);
    t.obstacles.push_back(Gate("zero", 10, std::nullopt, std::nullopt, 0));
    Play(t);

    player().StartRun();
    RunToZ(16);

    EXPECT_EQ(Crowd(), 3);
    EXPECT_FALSE(LevelObject("Center")->GetComponent<MultiGate>()->IsOpen());
}

struct GateLook {
    int value;
    const char* label;
    bool blue;
};

class GateLabel : public RunScene, public ::testing::WithParamInterface<GateLook> {};

TEST_P(GateLabel, PositiveValuesReadPlusOnBlueOthersThePlainNumberOnRed) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(Gate("g", 10, std::nullopt, std::nullopt, GetParam().value));
    Play(t);

    MultiGate* gate = LevelObject("Center")->GetComponent<MultiGate>();

    EXPECT_EQ(gate->txt_TextMulti->text, GetParam().label);
    EXPECT_EQ(gate->gateMesh->color, GetParam().blue ? gate->matBlue : gate->matRed);
}

// 0 and 1 sit on either side of the boundary: 1 gets the plus sign and blue, 0 already counts with
// the negative values and reads plain on red.
INSTANTIATE_TEST_SUITE_P(Values, GateLabel,
                         ::testing::Values(GateLook{7, "+7", true}, GateLook{0, "0", false},
                                           GateLook{-5, "-5", false}, GateLook{1, "+1", true}));

// The crowd runs past the spot at z 10 without a loss. Both barrels stay inactive as well, so the
// player sees nothing there.
TEST_F(RunScene, AHiddenExplosiveWithoutASwitchCannotGoOff) {
    LevelTemplate t = StraightLevel(3, 5);
    t.obstacles.push_back(Tnt("tnt", 10, true));
    Play(t);

    player().StartRun();
    RunToZ(16);

    TNT* tnt = LevelObject("TNT_tnt")->GetComponent<TNT>();
    EXPECT_EQ(Crowd(), 5);
    EXPECT_FALSE(tnt->IsArmed());
    EXPECT_FALSE(tnt->tnt_l->activeSelf());
    EXPECT_FALSE(tnt->tnt_r->activeSelf());
}

// The explosive is at z 50 and the run stops at 8, so the crowd arms it through the switch at 6
// while far outside its radius. The explosion is then called by hand, which disarms it and hides
// its barrels, and a second touch of the switch must undo both.
TEST_F(RunScene, ASwitchStaysArmedAndShowsAnExplodedTrapAgain) {
    LevelTemplate t = StraightLevel(3, 1);
    Obstacle sw = MakeObstacle(ObstacleType::Switch, "sw", {0, 0, 6}, {6, 0.2f, 1});
    sw.traps = {"tnt"};
    t.obstacles.push_back(sw);
    t.obstacles.push_back(Tnt("tnt", 50, true));
    Play(t);
    TNT* tnt = LevelObject("TNT_tnt")->GetComponent<TNT>();
    player().StartRun();
    RunToZ(8);
    ASSERT_TRUE(tnt->IsArmed());  // revealed by the crowd passing the switch

    tnt->Explode();
    EXPECT_FALSE(tnt->IsArmed());
    EXPECT_FALSE(tnt->tnt_l->activeSelf());
    // Replays the touch by handing the trigger's collider straight to the running state, as the
    // crowd is already past it. The trigger object is looked up by the trap's id, not by the
    // switch's.
    SoldierBase* soldier = CrowdSoldiers().front();
    soldier->runState.OnTriggerEnterState(*soldier,
                                          *LevelObject("Trigger_tnt")->GetComponent<BoxCollider>());

    EXPECT_TRUE(tnt->IsArmed());
    EXPECT_TRUE(tnt->tnt_l->activeSelf());
    EXPECT_TRUE(tnt->tnt_r->activeSelf());
}

// The near soldier stands 1.76 to the side of the explosive's centre, next to a barrel; the far
// one is 5 units further along the road, well outside the radius of 1. Neither belongs to the
// crowd, so its count stays at 1 throughout.
TEST_F(RunScene, AnExplosionKillsEverySoldierNearABarrelWaitingOnesToo) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(Tnt("tnt", 30, false));
    WaitingSoldier w;
    w.id = "near";
    w.position = {1.76f, 0, 30};
    t.soldiers.push_back(w);
    w.id = "far";
    w.position = {0, 0, 35};
    t.soldiers.push_back(w);
    Play(t);
    GameObject* near = LevelObject("Soldier_near");
    GameObject* far = LevelObject("Soldier_far");
    ASSERT_TRUE(near && far);

    LevelObject("TNT_tnt")->GetComponent<TNT>()->Explode();

    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf());
    EXPECT_EQ(Crowd(), 1);  // the crowd is 30 units away
}

// With nine soldiers several could touch it, but it is spent on the first: 9 becomes 8. Being
// inactive with its collider off, it cannot meet another one.
TEST_F(RunScene, AKamikazeTakesExactlyOneSoldier) {
    LevelTemplate t = StraightLevel(3, 9);
    t.obstacles.push_back(MakeObstacle(ObstacleType::Kamikaze, "k", {0, 0, 10}));
    Play(t);

    player().StartRun();
    RunToZ(14);
    game.RunSeconds(0.7);

    EXPECT_EQ(Crowd(), 8);
    GameObject* kamikaze = LevelObject("Kamikaze_k");
    EXPECT_FALSE(kamikaze->activeSelf());
    EXPECT_FALSE(kamikaze->GetComponent<CapsuleCollider>()->enabled());
}

// A fall takes the soldier out of the crowd at once, but its object stays active so that the drop
// can be seen. Its collider becomes a trigger, so nothing solid holds it up. Ending below -20
// after one second needs more than plain gravity, which covers about 4.9 units from rest in that
// time.
TEST_F(RunScene, ASoldierFallingIntoAHoleKeepsFallingAndIsNotDeactivated) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(MakeObstacle(ObstacleType::Fall, "hole", {0, 0, 10}, {6, 1, 2}));
    Play(t);
    // Kept from before the run, because once it falls the soldier is no longer part of the crowd.
    SoldierBase* soldier = CrowdSoldiers().front();

    player().StartRun();
    ASSERT_TRUE(game.RunUntil([&] { return Crowd() == 0; }, 10));
    game.RunSeconds(1);

    EXPECT_EQ(soldier->stateE, SoldierState::DieRun);
    EXPECT_EQ(soldier->dieType, SoldierDieType::Fall);
    EXPECT_TRUE(soldier->gameObject().activeInHierarchy());
    EXPECT_LT(soldier->transform().position().y, -20);
    EXPECT_TRUE(soldier->col->isTrigger());
}

// Joining changes several things together: the soldier is marked as captured, starts running,
// draws its weapon and moves under the crowd's container. It must appear exactly once in the
// player's list, however many contacts the touch produces.
TEST_F(RunScene, AWaitingSoldierTouchedByTheCrowdJoinsItOnce) {
    LevelTemplate t = StraightLevel(3, 1);
    WaitingSoldier w;
    w.id = "w";
    w.type = SoldierType::Range;
    w.level = 2;
    w.position = {0, 0, 10};
    w.yaw = 180;
    t.soldiers.push_back(w);
    Play(t);
    auto* waiting = LevelObject("Soldier_w")->GetComponent<Soldier>();
    EXPECT_FALSE(waiting->obj_weapon->activeSelf());  // waiting soldiers stand unarmed

    player().StartRun();
    RunToZ(16);

    EXPECT_EQ(Crowd(), 2);
    EXPECT_TRUE(waiting->isCapture);
    EXPECT_EQ(waiting->stateE, SoldierState::Run);
    EXPECT_TRUE(waiting->obj_weapon->activeSelf());
    EXPECT_EQ(waiting->transform().parent(), &container());
    EXPECT_EQ(std::count_if(player().soldiers.begin(), player().soldiers.end(),
                            [&](const Weak<Soldier>& s) { return s.Get() == waiting; }),
              1);
}

// Until it is revealed, one trigger across the whole piece drops everybody. The switch at z 30
// turns that one off, leaves the two side triggers on and lays the top flat, so only the middle
// can be crossed.
TEST_F(RunScene, ACollapsingRoadRevealedByItsSwitchKeepsOnlyItsSidesOpen) {
    LevelTemplate t = StraightLevel(4, 1);
    t.roads[2].kind = RoadKind::Collapsing;
    t.roads[2].id = "cut";
    Obstacle sw = MakeObstacle(ObstacleType::Switch, "sw", {0, 0, 30}, {6, 0.2f, 1});
    sw.traps = {"cut"};
    t.obstacles.push_back(sw);
    Play(t);
    auto* cut = LevelObject("Road_cut")->GetComponent<Duong_Cut>();
    // Checked before the run, so that finding it off afterwards proves the switch did it.
    ASSERT_TRUE(cut->triggerFall_All->activeSelf());

    player().StartRun();
    RunToZ(62);

    EXPECT_FALSE(cut->triggerFall_All->activeSelf());
    EXPECT_TRUE(cut->triggerFall_l->activeSelf());
    EXPECT_TRUE(cut->triggerFall_r->activeSelf());
    EXPECT_NEAR(cut->road_top->transform().localEulerAngles().x, 0, 0.01f);
    EXPECT_EQ(Crowd(), 1);  // the middle lane carries the crowd across
}

// The height is sampled once a frame, so the highest sample can fall a little short of the true
// peak; that is why the peak gets a tolerance of 0.05 and the landing only 0.001.
TEST_F(RunScene, AJumpPadLiftsASoldierThreeUnitsAndSetsItDownAgain) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(MakeObstacle(ObstacleType::JumpPad, "pad", {0, 0, 10}, {6, 0.3f, 2}));
    Play(t);
    SoldierBase* soldier = CrowdSoldiers().front();
    float top = 0;

    player().StartRun();
    RunToZ(9);
    // The condition also does the measuring: it records the greatest height on each call and ends
    // the run past z 16. Sampling starts at z 9, the near edge of a pad that is 2 long and centred
    // on 10.
    game.RunUntil(
        [&] {
            top = std::max(top, soldier->transform().position().y);
            return player().transform().position().z > 16;
        },
        5);

    EXPECT_NEAR(top, Player::kStandHeight + 3, 0.05f);
    EXPECT_NEAR(soldier->transform().position().y, Player::kStandHeight, 1e-3f);
}

}  // namespace
}  // namespace legion::test
