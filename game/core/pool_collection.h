// PoolCollection: the scene's pool of one kind of effect (FxPlay), for effects that many things
// in one scene spawn alike, such as the landing puff of every statue block.
//
//     FxPlay* fx = PoolCollection::ins()->GetPool(block->transform().position());
//
// `amountStart` instances are made when the scene starts; an empty queue grows by one. An
// effect whose `isReturnPool` is set gives itself back; others are given back with ReturnPool.
#pragma once

#include "engine/core/prefab.h"
#include "engine/math/vector.h"
#include "game/core/fifo_queue.h"
#include "game/services/singleton.h"

namespace legion {

class FxPlay;

class PoolCollection : public Singleton<PoolCollection> {
  public:
    FifoQueue<Weak<FxPlay>> qFx;  // idle effects, oldest first
    int amountStart = 0;          // authored, >= 0
    Prefab prefab;                // builds an object with an FxPlay on it

    void Awake() override;
    void Start() override;

    // An idle effect placed at `position`, activated and restarted from its beginning; nullptr
    // only when the template builds no FxPlay.
    FxPlay* GetPool(Vector3 position);
    // Stops and deactivates the effect and puts it at the end of the queue.
    void ReturnPool(FxPlay* fx);

  private:
    FxPlay* Make();
};

}  // namespace legion
