// LevelArena: the arena at the end of every level's road, as the run and its soldier units see
// it — where the crowd's survivors are handed over, where the camera is parked once the crowd
// arrives, the two armies a fighting unit picks its opponent from, the battle's navigation, and
// the battle result a death in battle asks for. The arena layer above the run implements it
// (Arena) and makes one for each level through the LevelArenaMaker that the scene playing levels
// puts on the object it builds them under, as it puts its LevelDresser there; the run never
// includes the arena.
//
//     map->AddComponent<ArenaMaker>();                       // the scene, when it is built
//     Level* level = BuildLevel(data, &map->transform());    // level->arena is set
//     if (LevelArena* arena = level->arena.Get()) arena->SetupBattle(player->baseSoldiers);
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "game/services/singleton.h"

namespace legion {

class AgentSystemComponent;
class SoldierBase;
struct ArenaTemplate;

// The camera's pose over the arena, in the arena's own frame: its tilt, and where it stands when
// the arena does not say (LevelArena::CameraPosition).
inline constexpr Vector3 kArenaCameraPosition{0, 8.49f, -11.37f};
inline constexpr Vector3 kArenaCameraEuler{47.222f, 0, 0};  // degrees: looking down the arena

class LevelArena : public Singleton<LevelArena> {
  public:
    static constexpr const char* kInstanceName = "Arena";

    std::vector<Weak<SoldierBase>> soldiersInArena;  // the player's army on the grid
    std::vector<Weak<SoldierBase>> enemyInArena;     // the enemy formation
    Weak<AgentSystemComponent> navigation;           // the battle's agent system of this arena

    // At level load: the grid rebuilt and the saved army restored.
    virtual void SetupEarlyBattle_NormalMode() = 0;
    // The run's survivors take free cells.
    virtual void SetupBattle(const std::vector<Weak<SoldierBase>>& soldiers) = 0;
    // Called on every death in battle; decides the battle once one side is gone.
    virtual void CheckBattleResult() = 0;

    // Where the camera parks over the arena, arena-local, on a frame of `aspect` (width /
    // height): the run moves it there (turned to kArenaCameraEuler) when the crowd arrives.
    virtual Vector3 CameraPosition(float /*aspect*/) { return kArenaCameraPosition; }
    // The camera has arrived: from now on the arena moves it.
    virtual void CameraArrived() {}
};

// What a scene puts on the object it builds levels under, to give every level built there its
// arena.
class LevelArenaMaker : public Component {
  public:
    // Adds the arena of `data` to `site`, the level's "Arena" object placed at the arena's
    // position and heading; the arena builds its content when it wakes.
    virtual LevelArena* MakeArena(GameObject& site, const ArenaTemplate& data) = 0;
};

}  // namespace legion
