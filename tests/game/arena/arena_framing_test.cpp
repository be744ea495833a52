// The camera over the arena shows both formations whole: the real main scene runs a short level
// with a full grid, the run hands the camera to the arena, the tallest soldiers take the corner
// cells of both grids, and every corner cell's tile and every corner soldier (pivot and health
// bar) must project inside the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/arena/arena.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/main_camera.h"
#include "game/run/health_bar.h"
#include "game/run/soldier_base.h"
#include "game/run/trans_pos.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

struct Screen {
    const char* name;
    int width, height;
    float yaw;    // of the level, so the arena is not axis-aligned in every case
    bool widens;  // a narrow frame: well past the authored 60°, else about at it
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
    // A soldier's pivot and both ends of its health bar (0.62 wide, see soldier_prefab.cpp).
    static void AddSoldier(std::vector<Point>& out, const std::string& what, SoldierBase* s) {
        ASSERT_NE(s, nullptr) << what;
        out.push_back({what + " pivot", s->transform().position()});
        for (HealthBar* bar : {s->healthBarPlayer.Get(), s->healthBarEnemy.Get()}) {
            ASSERT_NE(bar, nullptr) << what;
            Transform& t = bar->transform();
            for (float side : {-0.31f, 0.31f})
                out.push_back({what + " health bar", t.position() + t.right() * side});
        }
    }
    static SoldierBase* At(const std::vector<Weak<SoldierBase>>& soldiers, int x, int y) {
        for (const Weak<SoldierBase>& s : soldiers)
            if (s && s->x == x && s->y == y)
                return s.Get();
        return nullptr;
    }
};

TEST_P(ArenaFraming, ShowsBothFormationsWholeOnceTheCameraIsOverTheArena) {
    const Screen& screen = GetParam();
    LevelTemplate t = StraightLevel(1, 15, screen.yaw);  // a full grid of survivors
    t.arena.enemies.clear();  // the tallest enemies stand on the corners, see below
    Play(t);
    Input::SetScreenSize(screen.width, screen.height);
    Camera& camera = MainCamera::main()->camera();
    camera.pixelWidth = screen.width;
    camera.pixelHeight = screen.height;

    player().StartRun();
    ASSERT_TRUE(
        game.RunUntil([] { return LevelManager::ins()->levelState == LevelState::ArenaMode; }, 60));
    game.RunSeconds(1.5);  // the camera's move and the framing's easing

    Arena* arena = ArenaOf(level());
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
    for (const Point& p : points) {
        Vector3 s = view.WorldToScreenPoint(p.world);
        EXPECT_TRUE(s.z > view.nearClipPlane && s.x >= 0 && s.x <= screen.width && s.y >= 0 &&
                    s.y <= screen.height)
            << p.what << " is at pixel (" << s.x << ", " << s.y << "), depth " << s.z << ", of "
            << screen.width << " x " << screen.height << " at a field of view of "
            << view.fieldOfView;
    }
    if (screen.widens)
        EXPECT_GT(view.fieldOfView, 75);
    else
        EXPECT_LT(view.fieldOfView, 61) << "a wide frame needs (almost) no widening";
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaFraming,
                         ::testing::Values(Screen{"PortraitReference", 1080, 1920, 0, true},
                                           Screen{"PortraitTurnedRoad", 1080, 1920, 90, true},
                                           Screen{"LandscapeWindow", 1280, 720, 0, false},
                                           Screen{"LandscapeTurnedRoad", 1280, 720, -90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
