// SpaceStoneManager: the space-stone strikes. The booster drops 20 stones at random points of
// the field over 2 s; the upgrade drops one on the enemy nearest the wall. Every boss may take
// one stone hit per strike.
//
//     SpaceStoneManager::ins->Attack(20, false);   // the booster
//     SpaceStoneManager::ins->Attack(1, true);     // the upgrade's timer
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class Enemy;

class SpaceStoneManager : public Component {
  public:
    static inline Weak<SpaceStoneManager> ins;
    static constexpr float kBetweenStones = 0.1f;  // game time
    static constexpr float kCameraBackAfter = 1.2f;
    static constexpr float kTargetBehind = 2;  // world units behind the aimed enemy
    static constexpr float kTargetMaxZ = 100;
    // The field random stones fall on, world units.
    static constexpr float kMinX = -6.9f, kMaxX = 6.9f, kMinZ = -10, kMaxZ = 25;

    Vector3 mainLight{-0.35f, -0.85f, 0.4f};  // scene: the way the main light travels
    Weak<GameObject> _cameraTrans;            // scene: shaken by impacts, put back afterwards

    void Awake() override { ins = this; }
    void OnDestroy() override;

    void Attack(int amount, bool targetEnemy);
    // The enemy an aimed stone goes for: of the first two of each lane, the one with the
    // smallest z below 100; none when there is no such enemy.
    static Enemy* Target();

  private:
    Routine ChoosePos(int amount, bool targetEnemy);
};

}  // namespace legion
