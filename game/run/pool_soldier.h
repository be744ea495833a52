// Pool_Soldier: soldiers by type and level, made once and reused. Tags are "melee" or "range"
// followed by the level ("range3"). Survives scene changes; before every scene change the game
// manager calls ReturnAll so that a new scene starts with every soldier back in the pool.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "game/core/fifo_queue.h"
#include "game/core/scene_pool.h"
#include "game/data/game_save.h"
#include "game/services/singleton.h"

namespace legion {

class SoldierBase;

struct PoolSoldier {
    std::string tag;
    Prefab obj;
    int sizeInit = 0;
};

class Pool_Soldier : public Singleton<Pool_Soldier, ScenePool> {
  public:
    std::vector<PoolSoldier> poolsSoldier;
    std::map<std::string, FifoQueue<Weak<GameObject>>>
        dicPool;                             // never shrinks: no allocation once warm
    std::vector<Weak<GameObject>> soldiers;  // every soldier this pool ever made

    static std::string Tag(SoldierType type, int level);

    void Awake() override;
    // An active soldier of `tag` at the pose given. Asks for a tag no template has: a
    // programming error (asserts).
    GameObject* Get(const std::string& tag, Vector3 position, Quaternion rotation);
    void Return(const std::string& tag, GameObject* soldier);
    // Returns every listed soldier that is active; inactive ones stay where they are.
    void ReturnAll() override;

  private:
    GameObject* Make(const PoolSoldier& entry);
};

}  // namespace legion
