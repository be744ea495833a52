/*
 * Assembles a level's object tree from its template and picks which billboards show. BuildLevel
 * registers the layers, instantiates the tree under the parent and then lets the parent's
 * LevelDresser work on the finished level. Inside, one build context passes from the road pieces
 * to the obstacles, so the roads must come first.
 */
#include "game/run/level.h"

#include <map>
#include <string>

#include "engine/core/prefab.h"
#include "game/core/data_manager.h"
#include "game/run/level_arena.h"
#include "game/run/level_objects.h"
#include "game/run/run_layers.h"

namespace legion {

void Level::InitAdverty(std::mt19937& rng) {
    int variant = std::uniform_int_distribution<int>(0, 1)(rng);
    // Indices 2, 6, 10 and so on are visited.
    for (std::size_t i = 2; i < roads.size(); i += 4) {
        if (Road* road = roads[i].Get())
            if (GameObject* board = road->obj_adverty[variant].Get())
                board->SetActive(true);
        // The variant flips even when the road piece is gone, so the alternation depends on
        // position alone.
        variant = 1 - variant;
    }
}

namespace {

GameObject* BuildLevelTree(const LevelTemplate& data, Transform* parent) {
    GameObject* root = GameObject::Create("Level_" + std::to_string(data.level), parent);
    Level* level = root->AddComponent<Level>();
    level->level = data.level;

    LevelBuildContext context{data, {}, {}};
    // The number the player knows the level by (past the table's end the last levels repeat
    // under new numbers).
    const DataManager* dm = DataManager::TryGet();
    context.levelNumber = dm && dm->gameSave ? dm->gameSave->level : data.level;
    // Road pieces enter their traps and landing markers in the context under their ids, and the
    // obstacles below look them up.
    for (const RoadPiece& piece : data.roads)
        level->roads.emplace_back(BuildRoadPiece(piece, &root->transform(), context));

    GameObject* obstacles = GameObject::Create("Obstacles", &root->transform());
    // Switches name explosives and road pieces: those are made first.
    for (const Obstacle& o : data.obstacles)
        if (o.type != ObstacleType::Switch && o.type != ObstacleType::HighJump)
            BuildObstacle(o, &obstacles->transform(), context);
    // The second pass takes exactly the two types the first one left out, so each obstacle is
    // built once.
    for (const Obstacle& o : data.obstacles)
        if (o.type == ObstacleType::Switch || o.type == ObstacleType::HighJump)
            BuildObstacle(o, &obstacles->transform(), context);
    level->trapParent = obstacles;

    GameObject* soldiers = GameObject::Create("Soldiers", &root->transform());
    for (const WaitingSoldier& s : data.soldiers)
        BuildWaitingSoldier(s, &soldiers->transform());
    level->soldiersParent = soldiers;

    // A level built without a parent, or under one without a maker, gets no arena.
    LevelArenaMaker* maker =
        parent ? parent->gameObject().GetComponent<LevelArenaMaker>() : nullptr;
    level->arena = BuildArena(data.arena, &root->transform(), maker);
    return root;
}

}  // namespace

Level* BuildLevel(const LevelTemplate& data, Transform* parent) {
    RegisterRunLayers();
    // The lambda holds the template by reference, so this prefab must not be kept beyond the call.
    Prefab prefab{"Level", [&data](Transform* p) { return BuildLevelTree(data, p); }};
    GameObject* root = Instantiate(prefab, parent);
    Level* level = root ? root->GetComponent<Level>() : nullptr;
    // Dressing waits until the roads, obstacles, soldiers and arena all exist.
    if (level && parent)
        if (LevelDresser* dresser = parent->gameObject().GetComponent<LevelDresser>())
            dresser->DressLevel(*level, data);
    return level;
}

}  // namespace legion
