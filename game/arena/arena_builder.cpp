#include "game/arena/arena_builder.h"

#include <algorithm>
#include <string>

#include "engine/navigation_scene/agent_system_component.h"
#include "engine/physics_scene/collider.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/arena/arena.h"
#include "game/arena/arena_camera.h"
#include "game/arena/enemy_matrix.h"
#include "game/run/battle_support.h"
#include "game/run/level_manager.h"
#include "game/run/run_layers.h"

namespace legion {

namespace {

// A flat coloured tile, `size` world units square, drawn a little above its parent.
void Tile(GameObject* go, float size, Color color, float lift) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = MeshKind::Cube;
    r->color = color;
    r->local.position = {0, lift, 0};
    r->local.scale = {size, 0.02f, size};
}

GameObject* Marker(const std::string& name, Transform* parent, Vector3 at, float yaw, float size,
                   Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
    Tile(go, size, color, 0.01f);
    auto* cell = go->AddComponent<TransPos>();
    GameObject* border = GameObject::Create("GreenBorder", &go->transform());
    Tile(border, size * 1.05f, Color::Hex(0x3cd070), 0.03f);
    border->SetActive(false);
    GameObject* fx = GameObject::Create("fx_CanMerge", &go->transform());
    Tile(fx, size * 0.6f, Color::Hex(0xffd23f), 0.05f);
    fx->SetActive(false);
    cell->GreenBorder = border;
    cell->fx_CanMerge = fx;
    return go;
}

bool MarkersWired(const ArenaArray<Weak<GameObject>>& markers) {
    for (const auto& column : markers)
        for (const Weak<GameObject>& m : column)
            if (m)
                return true;
    return false;
}

void BuildFloor(Arena& arena) {
    const ArenaTemplate& data = arena.data;
    GameObject* floor = GameObject::Create("ArenaFloor", &arena.transform());
    floor->transform().SetPositionAndRotation(data.position, Quaternion::Euler(0, data.yaw, 0));
    floor->SetLayer(RunLayer::Ground);
    auto* box = floor->AddComponent<BoxCollider>();
    box->size = {data.size.x, 0.2f, data.size.y};
    box->center = {0, -0.1f, 0};
    auto* look = floor->AddComponent<MeshRenderer>();
    look->mesh = MeshKind::Cube;
    look->color = Color::Hex(0xc8b68a);
    look->local.position = {0, -0.1f, 0};
    look->local.scale = {data.size.x, 0.2f, data.size.y};
    arena.floor = floor;
}

// The 15 markers of one grid (the player's or the enemies'), named `<prefix>_<x>_<y>`.
void BuildMarkers(ArenaArray<Weak<GameObject>>& markers, const std::string& prefix,
                  Transform* parent, const ArenaTemplate& data, const ArenaGrid& grid,
                  Color color) {
    const float cellSize = std::min(grid.spacing.x, grid.spacing.y) * kCellTileShare;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            markers[x][y] =
                Marker(prefix + "_" + std::to_string(x) + "_" + std::to_string(y), parent,
                       data.ToWorld(grid.Cell(x, y)), data.yaw, cellSize, color);
}

void BuildEnemies(Arena& arena) {
    const ArenaTemplate& data = arena.data;
    EnemyMatrix* enemies = arena.enemyMatrix.Get();
    if (!enemies) {
        GameObject* enemyRoot = GameObject::Create("EnemyMatrix", &arena.transform());
        enemies = enemyRoot->AddComponent<EnemyMatrix>();
        enemies->heightAdd = data.heightAdd;
        BuildMarkers(enemies->posEnemies, "EnemyCell", &enemyRoot->transform(), data,
                     data.enemyGrid, Color::Hex(0xb07070));
        arena.enemyMatrix = enemies;
    }
    enemies->SetupMatrixEnemies();
    if (!arena.enemyInArena.empty())
        return;  // the formation was placed already
    for (const EnemyPlacement& e : data.enemies) {
        Vector3 at =
            e.HasCell() ? enemies->CellPosition(e.cellX, e.cellY) : data.ToWorld(e.position);
        enemies->SpawnSoldierToTheArena(e.type, e.level, at, e.cellX, e.cellY);
    }
}

void BuildNavigation(Arena& arena) {
    const ArenaTemplate& data = arena.data;
    GameObject* navObject = GameObject::Create("AgentSystem", &arena.transform());
    auto* nav = navObject->AddComponent<AgentSystemComponent>();
    nav->floorCenter = data.position;
    nav->floorSize = data.size;
    nav->floorYaw = data.yaw;
    nav->settings.maxAgents = 64;
    // The crowd wants the true largest radius: every unit's agent has the same one.
    nav->settings.maxAgentRadius = battle::kAgentRadius;
    nav->meshSettings.agentRadius = battle::kAgentRadius;
    nav->Build();
    navObject->SetActive(false);  // the battle switches it on
    arena.navigation = nav;
}

}  // namespace

void BuildArenaContent(Arena& arena) {
    // The one maker of the arena's content; what a test wired already (the floor, the markers,
    // the enemy grid) is kept.
    if (!arena.floor)
        BuildFloor(arena);
    if (!MarkersWired(arena.matrixPos))
        BuildMarkers(arena.matrixPos, "Cell", &arena.transform(), arena.data, arena.data.grid,
                     Color::Hex(0x6f8fb0));
    if (!arena.s1Transform)
        arena.s1Transform = arena.matrixPos[0][kArenaRows - 1];
    if (!arena.s2Transform)
        arena.s2Transform = arena.matrixPos[1][kArenaRows - 1];
    BuildEnemies(arena);
    if (!arena.navigation)
        BuildNavigation(arena);
    if (!arena.GetComponent<ArenaCamera>())
        arena.gameObject().AddComponent<ArenaCamera>();
    if (LevelManager* lm = LevelManager::TryGet())
        lm->agentSystem = &arena.navigation->gameObject();
}

}  // namespace legion
