// ScenePool: the pool whose objects all come back before every scene change, so that a new scene
// starts with every one of them in the pool. The run's soldier pool (Pool_Soldier) implements it;
// the game manager, which changes scenes, calls it without knowing what it pools.
//
//     if (ScenePool* pool = ScenePool::TryGet()) pool->ReturnAll();
#pragma once

#include "game/services/singleton.h"

namespace legion {

class ScenePool : public Singleton<ScenePool> {
  public:
    static constexpr const char* kInstanceName = "Pool_Soldier";

    // Takes back every object of the pool that is out; the ones already in stay.
    virtual void ReturnAll() = 0;
};

}  // namespace legion
