// The camera over the arena: the fit that places it, and the real main scene — a short level
// with a full grid, the run handing the camera to the arena, the tallest soldiers on the corner
// cells of both grids — where every corner tile and corner soldier (pivot, health bar, badge)
// must show between the interface's bands, as large as the frame allows; then the fight, which
// the camera closes in on, and its end, which it backs away from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/arena/arena.h"
#include "game/arena/arena_camera.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/main_camera.h"
#include "game/run/health_bar.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/run/trans_pos.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

// The free area of a frame (pixels, origin bottom-left) and how much of it a set of screen
// points spans.
struct FreeArea {
    float x0, x1, y0, y1;

    FreeArea(int width, int height, FrameInsets in)
        : x0(width * in.sides),
          x1(width * (1 - in.sides)),
          y0(height * in.bottom),
          y1(height * (1 - in.top)) {}
    bool Holds(Vector3 s, float slack = 0.5f) const {
        return s.x >= x0 - slack && s.x <= x1 + slack && s.y >= y0 - slack && s.y <= y1 + slack;
    }
};

struct FitCase {
    const char* name;
    float aspect;
    FrameInsets insets;
    Vector3 euler;
    std::vector<Vector3> points;
};

class CameraFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, ShowsEveryPointInTheFreeAreaAndFillsItOnOneAxis) {
    const FitCase& c = GetParam();
    const int height = 1000;
    const int width = static_cast<int>(height * c.aspect);
    Camera camera;
    camera.pixelWidth = width;
    camera.pixelHeight = height;
    camera.rotation = Quaternion::Euler(c.euler);

    camera.position =
        FitCameraPosition(c.points, camera.rotation, camera.fieldOfView, camera.Aspect(), c.insets);

    const FreeArea area(width, height, c.insets);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Vector3& p : c.points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        EXPECT_GT(s.z, 1.9f) << "in front of the camera";
        EXPECT_TRUE(area.Holds(s)) << "(" << p.x << ", " << p.y << ", " << p.z << ") at pixel ("
                                   << s.x << ", " << s.y << ")";
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y),
        y1 = std::max(y1, s.y);
    }
    const float filledX = (x1 - x0) / (area.x1 - area.x0),
                filledY = (y1 - y0) / (area.y1 - area.y0);
    EXPECT_GT(std::max(filledX, filledY), 0.99f) << "not as close as it could be";
    // Centred on the other axis: about the same free space on both sides (the perspective makes
    // the near and far ends of a deep field differ a little).
    if (filledX < filledY)
        EXPECT_NEAR(x0 - area.x0, area.x1 - x1, 0.06f * (area.x1 - area.x0));
    else
        EXPECT_NEAR(y0 - area.y0, area.y1 - y1, 0.06f * (area.y1 - area.y0));
}

std::vector<Vector3> Box(Vector3 lo, Vector3 hi) {
    std::vector<Vector3> out;
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z})
                out.push_back({x, y, z});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CameraFit,
    ::testing::Values(
        FitCase{"PortraitDeepField",
                9 / 16.0f,
                {.top = 0.16f, .bottom = 0.27f},
                {47, 0, 0},
                Box({-5, 0, -7}, {5, 2.5f, 8})},
        FitCase{"LandscapeDeepField",
                16 / 9.0f,
                {.top = 0.16f, .bottom = 0.1f, .sides = 0.05f},
                {47, 0, 0},
                Box({-5, 0, -7}, {5, 2.5f, 8})},
        FitCase{"LandscapeWideRow", 16 / 9.0f, {}, {47, 0, 0}, Box({-20, 0, 0}, {20, 1, 1})},
        FitCase{"TurnedAndOffCentre",
                1,
                {.top = 0.3f, .bottom = 0.05f},
                {30, 70, 0},
                Box({10, 1, 30}, {14, 3, 33})}),
    [](const auto& info) { return std::string(info.param.name); });

struct Screen {
    const char* name;
    int width, height;
    float yaw;  // of the level, so the arena is not axis-aligned in every case
};

class ArenaFraming : public RunScene, public ::testing::WithParamInterface<Screen> {
  protected:
    struct Point {
        std::string what;
        Vector3 world;
    };

    // The tile of a cell marker: its mesh's eight corners.
    static void AddTile(std::vector<Point>& out, const std::string& what, GameObject* marker) {
        ASSERT_NE(marker, nullptr) << what;
        auto* mesh = marker->GetComponent<MeshRenderer>();
        ASSERT_NE(mesh, nullptr) << what;
        Matrix4x4 m = marker->transform().localToWorldMatrix() * mesh->local.Matrix();
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    out.push_back({what + " tile", m.MultiplyPoint({x, y, z})});
    }
    // A soldier's pivot and both ends of its health bar.
    static void AddSoldier(std::vector<Point>& out, const std::string& what, SoldierBase* s) {
        ASSERT_NE(s, nullptr) << what;
        out.push_back({what + " pivot", s->transform().position()});
        for (HealthBar* bar : {s->healthBarPlayer.Get(), s->healthBarEnemy.Get()}) {
            ASSERT_NE(bar, nullptr) << what;
            Transform& t = bar->transform();
            for (float side : {-0.5f, 0.5f})
                out.push_back(
                    {what + " health bar", t.position() + t.right() * (side * kHealthBarWidth)});
        }
    }
    static SoldierBase* At(const std::vector<Weak<SoldierBase>>& soldiers, int x, int y) {
        for (const Weak<SoldierBase>& s : soldiers)
            if (s && s->x == x && s->y == y)
                return s.Get();
        return nullptr;
    }

    // Plays the level with a full grid up to the arena, on a frame of the screen's size.
    Arena* ReachTheArena(bool withEnemies) {
        const Screen& screen = GetParam();
        LevelTemplate t = StraightLevel(1, 15, screen.yaw);  // a full grid of survivors
        if (!withEnemies)
            t.arena.enemies.clear();
        Play(t);
        Input::SetScreenSize(screen.width, screen.height);
        Camera& camera = MainCamera::main()->camera();
        camera.pixelWidth = screen.width;
        camera.pixelHeight = screen.height;
        player().StartRun();
        EXPECT_TRUE(game.RunUntil(
            [] { return LevelManager::ins()->levelState == LevelState::ArenaMode; }, 60));
        game.RunSeconds(3);  // the camera's move and its easing
        return ArenaOf(level());
    }
    // How far the camera stands from the arena's middle.
    float Distance(const Arena& arena) {
        return Vector3::Distance(MainCamera::main()->camera().position,
                                 arena.transform().position());
    }
};

TEST_P(ArenaFraming, ShowsBothFormationsWholeBetweenTheInterfaceBands) {
    const Screen& screen = GetParam();
    Arena* arena = ReachTheArena(false);  // the tallest enemies stand on the corners, see below
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->soldiersInArena.size(), 15u);
    // The tallest soldiers of the catalogue on the corners of both grids: the widest need.
    const int top = Arena::TopLevel(SoldierType::Melee);
    EnemyMatrix* enemies = arena->enemyMatrix.Get();
    ASSERT_NE(enemies, nullptr);
    for (int x : {0, 4})
        for (int y : {0, 2}) {
            arena->RemoveASoldierInMatrix(x, y);
            ASSERT_NE(arena->SpawnSoldierToTheArena(SoldierType::Melee, top,
                                                    arena->CellMarkerPosition(x, y), x, y, false),
                      nullptr);
            ASSERT_NE(enemies->SpawnSoldierToTheArena(SoldierType::Melee, top,
                                                      enemies->CellPosition(x, y), x, y),
                      nullptr);
        }
    game.RunFrames(2);

    std::vector<Point> points;
    for (int x : {0, 4})
        for (int y : {0, 2}) {
            const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            AddTile(points, "player cell " + cell, arena->matrixPos[x][y].Get());
            AddTile(points, "enemy cell " + cell, arena->enemyMatrix->posEnemies[x][y].Get());
            AddSoldier(points, "soldier on " + cell, At(arena->soldiersInArena, x, y));
            AddSoldier(points, "enemy on " + cell, At(arena->enemyInArena, x, y));
        }
    const Camera& view = MainCamera::main()->camera();
    const FreeArea area(screen.width, screen.height,
                        arena->GetComponent<ArenaCamera>()->arenaInsets);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Point& p : points) {
        Vector3 s = view.WorldToScreenPoint(p.world);
        EXPECT_TRUE(s.z > view.nearClipPlane && area.Holds(s, 2))
            << p.what << " is at pixel (" << s.x << ", " << s.y << "), depth " << s.z << ", of "
            << screen.width << " x " << screen.height;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y),
        y1 = std::max(y1, s.y);
    }
    // Large: the arena fills most of the free area's width or height.
    EXPECT_GT(std::max((x1 - x0) / (area.x1 - area.x0), (y1 - y0) / (area.y1 - area.y0)), 0.8f);
}

TEST_P(ArenaFraming, ClosesInOnTheFightAndBacksAwayOnceItIsDecided) {
    const Screen& screen = GetParam();
    Arena* arena = ReachTheArena(true);
    ASSERT_NE(arena, nullptr);
    const float overArena = Distance(*arena);

    arena->StartBattle();
    game.RunSeconds(1.2);  // before the two sides meet
    const float inFight = Distance(*arena);
    const Camera& view = MainCamera::main()->camera();
    Vector3 middle;
    int standing = 0;
    for (const auto& side : {arena->soldiersInArena, arena->enemyInArena})
        for (const Weak<SoldierBase>& w : side)
            if (SoldierBase* s = w.Get(); s && s->isAlive) {
                Vector3 at = view.WorldToScreenPoint(s->transform().position());
                EXPECT_TRUE(at.z > 0 && at.x >= 0 && at.x <= screen.width && at.y >= 0 &&
                            at.y <= screen.height)
                    << "a fighting unit at pixel (" << at.x << ", " << at.y << ")";
                middle += s->transform().position();
                ++standing;
            }
    ASSERT_GT(standing, 1);
    middle = middle / static_cast<float>(standing);
    const float fromFight = Vector3::Distance(view.position, middle);
    for (const Weak<SoldierBase>& w : arena->enemyInArena)
        if (SoldierBase* s = w.Get())
            s->BeAttack(s->health);
    ASSERT_EQ(arena->battleResult(), Arena::BattleResult::Win);
    game.RunSeconds(2);

    EXPECT_LT(inFight, overArena * 0.97f) << "the camera did not move in on the fight";
    EXPECT_GT(Vector3::Distance(MainCamera::main()->camera().position, middle), fromFight * 1.15f)
        << "the camera did not back away once the battle was won";
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaFraming,
                         ::testing::Values(Screen{"PortraitReference", 1080, 1920, 0},
                                           Screen{"PortraitTurnedRoad", 1080, 1920, 90},
                                           Screen{"LandscapeWindow", 1280, 720, 0},
                                           Screen{"LandscapeTurnedRoad", 1280, 720, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
