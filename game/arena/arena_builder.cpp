#include "game/arena/arena_builder.h"

#include <string>

#include "engine/navigation_scene/agent_system_component.h"
#include "engine/physics_scene/collider.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/arena/arena.h"
#include "game/arena/enemy_matrix.h"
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

}  // namespace

void BuildArenaContent(Arena& arena) {
    const ArenaTemplate& data = arena.data;
    Transform* root = &arena.transform();

    GameObject* floor = GameObject::Create("ArenaFloor", root);
    floor->transform().SetPositionAndRotation(data.position, Quaternion::Euler(0, data.yaw, 0));
    floor->set_layer(RunLayer::Ground);
    auto* box = floor->AddComponent<BoxCollider>();
    box->size = {data.size.x, 0.2f, data.size.y};
    box->center = {0, -0.1f, 0};
    auto* look = floor->AddComponent<MeshRenderer>();
    look->mesh = MeshKind::Cube;
    look->color = Color::Hex(0xc8b68a);
    look->local.position = {0, -0.1f, 0};
    look->local.scale = {data.size.x, 0.2f, data.size.y};
    arena.floor = floor;

    const float cellSize = std::min(data.grid.spacing.x, data.grid.spacing.y) * 0.9f;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            arena.matrixPos[x][y] =
                Marker("Cell_" + std::to_string(x) + "_" + std::to_string(y), root,
                       data.ToWorld(data.grid.Cell(x, y)), data.yaw, cellSize,
                       Color::Hex(0x6f8fb0));
    arena.s1Transform = arena.matrixPos[0][kArenaRows - 1];
    arena.s2Transform = arena.matrixPos[1][kArenaRows - 1];

    GameObject* enemyRoot = GameObject::Create("EnemyMatrix", root);
    auto* enemies = enemyRoot->AddComponent<EnemyMatrix>();
    enemies->heightAdd = data.heightAdd;
    const float enemyCell = std::min(data.enemyGrid.spacing.x, data.enemyGrid.spacing.y) * 0.9f;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            enemies->posEnemies[x][y] =
                Marker("EnemyCell_" + std::to_string(x) + "_" + std::to_string(y),
                       &enemyRoot->transform(), data.ToWorld(data.enemyGrid.Cell(x, y)), data.yaw,
                       enemyCell, Color::Hex(0xb07070));
    enemies->SetupMatrixEnemies();
    arena.enemyMatrix = enemies;
    for (const EnemyPlacement& e : data.enemies) {
        Vector3 at = e.HasCell() ? enemies->CellPosition(e.cellX, e.cellY)
                                 : data.ToWorld(e.position);
        enemies->SpawnSoldierToTheArena(e.type, e.level, at, e.cellX, e.cellY);
    }

    GameObject* navObject = GameObject::Create("AgentSystem", root);
    auto* nav = navObject->AddComponent<AgentSystemComponent>();
    nav->floorCenter = data.position;
    nav->floorSize = data.size;
    nav->floorYaw = data.yaw;
    nav->settings.maxAgents = 64;
    nav->settings.maxAgentRadius = 0.5f;
    nav->meshSettings.agentRadius = 0.5f;
    nav->Build();
    navObject->SetActive(false);  // the battle switches it on
    arena.navigation = nav;
    if (LevelManager* lm = LevelManager::TryGet()) lm->agentSystem = navObject;
}

}  // namespace legion
