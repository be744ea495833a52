#include "game/run/level.h"

#include "engine/core/prefab.h"
#include "game/arena/arena.h"

namespace legion {

void Level::InitAdverty(std::mt19937& rng) {
    int variant = std::uniform_int_distribution<int>(0, 1)(rng);
    for (std::size_t i = 2; i < roads.size(); i += 4) {
        if (Road* road = roads[i].Get())
            if (GameObject* board = road->billboards[variant].Get()) board->SetActive(true);
        variant = 1 - variant;
    }
}

namespace {

GameObject* Child(const char* name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles({0, yaw, 0});
    return go;
}

GameObject* BuildLevelTree(const LevelTemplate& data, Transform* parent) {
    GameObject* root = GameObject::Create("Level_" + std::to_string(data.level), parent);
    Level* level = root->AddComponent<Level>();
    level->level = data.level;
    for (const RoadPiece& piece : data.roads) {
        GameObject* go = Child("Road", &root->transform(), piece.position, piece.yaw);
        Road* road = go->AddComponent<Road>();
        road->piece = piece;
        for (std::size_t v = 0; v < piece.billboards.size() && v < 2; ++v) {
            GameObject* board = Child("Billboard", &go->transform(), piece.billboards[v].position,
                                      piece.billboards[v].yaw);
            board->SetActive(false);
            road->billboards[v] = board;
        }
        level->roads.emplace_back(road);
    }
    GameObject* obstacles = GameObject::Create("Obstacles", &root->transform());
    for (const Obstacle& o : data.obstacles)
        Child(ObstacleTypeName(o.type), &obstacles->transform(), o.position, o.yaw)->set_name(o.id);
    level->trapParent = obstacles;
    GameObject* soldiers = GameObject::Create("Soldiers", &root->transform());
    for (const WaitingSoldier& s : data.soldiers)
        Child("Soldier", &soldiers->transform(), s.position, s.yaw)->set_name(s.id);
    level->soldiersParent = soldiers;
    GameObject* arenaObject = Child("Arena", &root->transform(), data.arena.position, data.arena.yaw);
    Arena* arena = arenaObject->AddComponent<Arena>();
    arena->data = data.arena;
    level->arena = arena;
    return root;
}

}  // namespace

Level* BuildLevel(const LevelTemplate& data, Transform* parent) {
    Prefab prefab{"Level", [&data](Transform* p) { return BuildLevelTree(data, p); }};
    GameObject* root = Instantiate(prefab, parent);
    return root ? root->GetComponent<Level>() : nullptr;
}

}  // namespace legion
