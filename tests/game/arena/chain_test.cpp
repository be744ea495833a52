/*
 * Tests how a chain of soldiers is drawn and handed over on a bonus level, and how one soldier is
 * dragged on a normal level. The chain tests call ChainPress, ChainHold and ChainRelease in that
 * order and read solsChoose and poss between the calls. The two pointer tests inject screen events
 * instead, so the way from the pointer through the camera to the grid is covered as well. A
 * finished chain arrives through onMergeChain, which the fixture points at its own list.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "game/core/main_camera.h"
#include "tests/game/arena/arena_fixture.h"

namespace legion::test {
namespace {

class ChainInput : public ArenaFixture {
  protected:
    ChainInput() {
        // Selects chain drawing. The last test in the file uses ArenaFixture directly and leaves
        // this flag alone, so its press drags a single soldier.
        sc->isLevelBonus = true;
        // This handler only records the chain and merges nothing, so the soldiers can still be
        // compared by pointer after the release. Each call replaces the earlier record.
        input->onMergeChain = [this](std::vector<Weak<SoldierBase>>& chain) {
            handed.clear();
            for (const Weak<SoldierBase>& s : chain)
                handed.push_back(s.Get());
        };
    }
    // Turns the weak references into plain pointers so that a whole chain, order included, can be
    // compared with one EXPECT_EQ.
    std::vector<SoldierBase*> Chain() const {
        std::vector<SoldierBase*> out;
        for (const Weak<SoldierBase>& s : input->solsChoose)
            out.push_back(s.Get());
        return out;
    }
    // Stays empty until a chain is handed over, which is how a test tells a cancelled press from a
    // completed one.
    std::vector<SoldierBase*> handed;
};

TEST_F(ChainInput, OrthogonalEqualNeighboursJoinAndDiagonalsNever) {
    // Place takes type, level, column x and row y: this is a level 2 melee soldier at (1, 1).
    SoldierBase* a = Place(SoldierType::Melee, 2, 1, 1);
    SoldierBase* right = Place(SoldierType::Melee, 2, 2, 1);
    SoldierBase* diagonal = Place(SoldierType::Melee, 2, 3, 2);
    SoldierBase* otherLevel = Place(SoldierType::Melee, 3, 3, 1);
    SoldierBase* above = Place(SoldierType::Melee, 2, 2, 2);
    SoldierBase* far = Place(SoldierType::Melee, 2, 4, 2);

    input->ChainPress(a);
    input->ChainHold(right);
    input->ChainHold(diagonal);    // diagonal to `right`
    input->ChainHold(otherLevel);  // next to `right`, another level
    input->ChainHold(far);         // equal, but two cells away
    // Three refused holds came before this one. (2, 2) still joins (2, 1), so a refusal must leave
    // `right` as the end of the chain.
    input->ChainHold(above);       // above `right`

    EXPECT_EQ(Chain(), (std::vector<SoldierBase*>{a, right, above}));
    // poss has to keep one entry per chained soldier, here and after a cut.
    EXPECT_EQ(input->poss.size(), 3u);
    EXPECT_TRUE(input->line->gameObject().activeSelf());
}

TEST_F(ChainInput, BackingUpOverAnEarlierSoldierCutsTheChainThere) {
    SoldierBase* a = Place(SoldierType::Range, 1, 0, 0);
    SoldierBase* b = Place(SoldierType::Range, 1, 1, 0);
    SoldierBase* c = Place(SoldierType::Range, 1, 2, 0);
    SoldierBase* d = Place(SoldierType::Range, 1, 2, 1);
    input->ChainPress(a);
    // Each step moves one cell, (0, 0) to (1, 0) to (2, 0) to (2, 1), so every hold is accepted.
    for (SoldierBase* s : {b, c, d})
        input->ChainHold(s);
    ASSERT_EQ(Chain().size(), 4u);

    // b is the second of four. Everything after it goes and b itself stays, so the length drops
    // from 4 to 2.
    input->ChainHold(b);

    EXPECT_EQ(Chain(), (std::vector<SoldierBase*>{a, b}));
    EXPECT_EQ(input->poss.size(), 2u);
    // And it can grow again from there.
    input->ChainHold(c);
    // c was in the chain before the cut, so cutting must also make a soldier eligible again.
    EXPECT_EQ(Chain(), (std::vector<SoldierBase*>{a, b, c}));
}

TEST_F(ChainInput, ReleasingWithOneSoldierCancelsAndWithTwoHandsTheChainOver) {
    SoldierBase* a = Place(SoldierType::Melee, 1, 0, 0);
    SoldierBase* b = Place(SoldierType::Melee, 1, 0, 1);

    input->ChainPress(a);
    input->ChainRelease();

    EXPECT_TRUE(input->solsChoose.empty());
    EXPECT_FALSE(input->solChoose);
    EXPECT_TRUE(handed.empty());
    // A cancelled press does not use up the attempt, so the same two soldiers can be chained
    // below.
    EXPECT_TRUE(sc->isStartGame);

    input->ChainPress(a);
    input->ChainHold(b);
    input->ChainRelease();

    EXPECT_EQ(handed, (std::vector<SoldierBase*>{a, b}));
    EXPECT_FALSE(sc->isStartGame);  // one chain per attempt
    EXPECT_FALSE(input->line->gameObject().activeSelf());
}

TEST_F(ChainInput, OrthogonalNeighbourRuleTable) {
    SoldierBase* centre = Place(SoldierType::Melee, 1, 2, 1);
    // All eight rows follow |dx| + |dy| == 1 around (2, 1): (3, 1) gives 1 and joins, while (3, 2)
    // and (4, 1) both give 2 and do not.
    struct Case {
        int x, y;
        bool neighbour;
    } cases[] = {{1, 1, true},  {3, 1, true},  {2, 0, true},  {2, 2, true},
                 {1, 0, false}, {3, 2, false}, {0, 1, false}, {4, 1, false}};
    for (const Case& c : cases) {
        SoldierBase* other = Place(SoldierType::Melee, 1, c.x, c.y);
        EXPECT_EQ(ArenaInput::IsOnRowOrColRange1(*other, *centre), c.neighbour)
            << c.x << ", " << c.y;
        arena->RemoveASoldierInMatrix(c.x, c.y);
    }
}

// The same chain drawn with the pointer through the camera, as a player would.
TEST_F(ChainInput, PointerDrawsAChainThroughTheCamera) {
    SoldierBase* a = Place(SoldierType::Melee, 1, 1, 2);
    SoldierBase* b = Place(SoldierType::Melee, 1, 2, 2);
    SoldierBase* c = Place(SoldierType::Melee, 1, 2, 1);
    RunFrames(2);
    Camera& cam = MainCamera::main()->camera();
    auto screen = [&cam](SoldierBase* s) {
        Vector3 p = cam.WorldToScreenPoint(s->transform().position() + Vector3::Up() * 0.9f);
        return Vector2{p.x, p.y};
    };

    // One frame runs after each injected event, so every phase is handled before the next one is
    // injected.
    Input::InjectPointer(PointerPhase::Down, screen(a));
    RunFrames(1);
    Input::InjectPointer(PointerPhase::Move, screen(b));
    RunFrames(1);
    Input::InjectPointer(PointerPhase::Move, screen(c));
    RunFrames(1);
    Input::InjectPointer(PointerPhase::Up, screen(c));
    RunFrames(1);

    EXPECT_EQ(handed, (std::vector<SoldierBase*>{a, b, c}));
}

// A normal level: press on a soldier, drag it over the floor to an empty cell, let go.
TEST_F(ArenaFixture, PointerDragsASoldierToAnEmptyCell) {
    SoldierBase* s = Place(SoldierType::Melee, 2, 0, 2);
    RunFrames(2);
    Camera& cam = MainCamera::main()->camera();
    auto screen = [&cam](Vector3 world) {
        Vector3 p = cam.WorldToScreenPoint(world);
        return Vector2{p.x, p.y};
    };
    const Vector3 from = s->transform().position() + Vector3::Up() * 0.9f;
    const Vector3 to = arena->CellMarkerPosition(3, 1);

    Input::InjectPointer(PointerPhase::Down, screen(from));
    RunFrames(1);
    // The float divisor matters: with integers i / 10 would be 0 until the last step. At i = 10
    // the pointer is exactly on the target.
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointer(PointerPhase::Move, screen(Vector3::Lerp(from, to, i / 10.0f)));
        RunFrames(1);
    }
    // The border marks the cell under the dragged soldier, so it must be on before the release and
    // off afterwards.
    EXPECT_TRUE(Cell(3, 1).transPos->GreenBorder->activeSelf());
    Input::InjectPointer(PointerPhase::Up, screen(to));
    RunSeconds(0.3);

    EXPECT_EQ(s->x, 3);
    EXPECT_EQ(s->y, 1);
    // Level 0 is how the grid marks an empty cell.
    EXPECT_EQ(Cell(0, 2).level, 0);
    EXPECT_EQ(Cell(3, 1).level, 2);
    EXPECT_FALSE(Cell(3, 1).transPos->GreenBorder->activeSelf());
    EXPECT_TRUE(Approximately(s->transform().position(), arena->CellStandPosition(3, 1), 1e-3f));
}

}  // namespace
}  // namespace legion::test
