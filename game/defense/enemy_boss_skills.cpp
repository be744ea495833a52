// The bosses' skills. They are evaluated each time a defender bullet is launched at the boss,
// right after the bullet lowers the predicted health: they react to the health the boss will
// have once the bullets in flight land. Percentages of the maximum are integer divisions.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/tween/tween_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/enemy_model.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/wall.h"

namespace legion {

namespace {

constexpr float kNearWall = 7;   // world units: a summoner this close calls on every lane
constexpr float kSunkDepth = 7;  // minions rise from this far below the ground
constexpr float kRiseSeconds = 1;
constexpr float kMinionScale = 0.6f;
constexpr float kMinionZMin = -9.81f, kMinionZMax = 35;
constexpr int kSummonEffect = 5;  // effect pool tag

// The other four lanes, for a summoner near the wall.
constexpr int kOtherLanes[5][4] = {
    {2, 1, 3, 4}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 1, 2, 3}};
// The lane pair a summoner farther away calls on.
constexpr int kLanePair[5][2] = {{0, 1}, {0, 1}, {2, 1}, {2, 3}, {4, 3}};

// Multiplies before dividing, so small healths keep their share: 15 percent of 50 is 750 / 100 =
// 7, where dividing first would give 0.
int Percent(int maxHealth, int p) {
    return maxHealth * p / 100;
}

}  // namespace

// Lowers the predicted health, lets the boss's skill answer, and only then tests for removal from
// the lane. The order matters for the healer: with maxHealth 200, a prediction of 10 and a bullet
// of 20, the value drops to -10, a heal of 30 lifts it to 20, and the boss stays in its lane's
// list.
void Enemy::OnBulletLaunched(float dmg) {
    fakeHealth -= dmg;
    switch (boss()) {
        case BossId::trieuHoi:
            // CheckBossZombie leaves the threshold it found in indexActive, which is a valid index
            // only after it returned true. Marking it here makes each threshold fire once.
            if (CheckBossZombie()) {
                checkActive_zombie[static_cast<std::size_t>(indexActive)] = true;
                isActiveSkill = true;
                SummonMinions();
            }
            break;
        case BossId::hoiMau: {
            // The first phase heals at 60 percent or below, the second at 30, for as long as
            // charges remain.
            const float low = static_cast<float>(Percent(maxHealth, countHealing == 0 ? 60 : 30));
            if (countActiveSkill > 0 && fakeHealth <= low) {
                Healing(static_cast<float>(Percent(maxHealth, 15)));
                --countActiveSkill;
            }
            // Entered once, since isActiveSkill then stays set here. It sees the value after the
            // heal above: with maxHealth 200, a fall to 20 is healed to 50, still at most 60, so
            // the charges refill to 4 and a second heal brings it to 80 with 3 left.
            if (!isActiveSkill && fakeHealth <= static_cast<float>(Percent(maxHealth, 30))) {
                isActiveSkill = true;
                countActiveSkill = 4;
                countHealing = 1;
                Healing(static_cast<float>(Percent(maxHealth, 15)));
                --countActiveSkill;
            }
            break;
        }
        case BossId::banXa1:
        case BossId::banXa2:
            if (fakeHealth <= static_cast<float>(Percent(maxHealth, 50)))
                IncreaseAtkSpd();
            break;
        default:
            break;
    }
    if (fakeHealth <= 0)
        if (IngameManager_challenge* m = IngameManager_challenge::ins.Get())
            m->RemoveFromLane(*this);
}

// Returns at the first match, so one launch fires one threshold even if the health fell past
// several. With maxHealth 200 the limits are 190, 130, 70 and 10: a drop from 200 to 60 fires the
// first, and the next two launches fire the second and third if it stays that low.
bool Enemy::CheckBossZombie() {
    indexActive = -1;
    for (int i = 0; i < kSummonThresholds; ++i) {
        auto k = static_cast<std::size_t>(i);
        if (!checkActive_zombie[k] &&
            fakeHealth <= static_cast<float>(Percent(maxHealth, activeSkillHealth_zombie[k]))) {
            indexActive = i;
            return true;
        }
    }
    return false;
}

void Enemy::Healing(float h) {
    if (GameObject* fx = hoiMauFX.Get()) {
        // Switching the glow off first gives it a fresh activation when it is still on from the
        // previous heal.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    const float top = static_cast<float>(maxHealth);
    // Both healths rise by the same amount, each capped at the maximum, so the prediction keeps
    // counting the bullets still in flight.
    health = std::min(top, health + h);
    fakeHealth = std::min(top, fakeHealth + h);
    TweenHealthBar();
}

void Enemy::IncreaseAtkSpd() {
    if (Animator* a = _animator.Get())
        a->SetFloat("multiAtkApd", 1.5f);
    // A further launch at low health sets the time back to the full 10 seconds; boosts do not add
    // up.
    timeCountStopBoostTakSpd = kShooterBoostSeconds;
}

void Enemy::SummonMinions() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    // This local hides the member of the same name: it is the minions' health, 3 percent of the
    // summoner's maximum and at least 1, so 200 gives 6 and 30 gives 1. Damage follows the same
    // rule: 150 gives 4, 20 gives 1.
    const int health = std::max(1, maxHealth * 3 / 100);
    const int minionDamage = damage * 0.03f >= 1 ? static_cast<int>(damage * 0.03f) : 1;
    const Vector3 me = transform().position();
    const float wallZ = Wall::ins ? Wall::ins.Get()->transform().position().z : 0.0f;
    const int lane = std::clamp(laneIndex, 0, IngameManager_challenge::kLanes - 1);

    auto summon = [&](int onLane, float xSpread, float z) {
        Vector3 spawn = m->posToSpawn[static_cast<std::size_t>(onLane)];
        Enemy* minion = m->SpawnOneBoss(spawn, static_cast<int>(BossId::trieuHoi), health,
                                        minionDamage, onLane);
        if (!minion)
            return;
        minion->isSummon = true;
        if (EnemyModel* model = minion->gameObject().GetComponentInChildren<EnemyModel>(true))
            model->minion = true;
        minion->speedRun = 1.5f * speedRun;
        minion->transform().SetLocalScale(Vector3::One() * kMinionScale);
        // The idle state does nothing per frame, so the rise alone moves the minion until
        // RiseAndWalk hands it to the move state.
        minion->ChangeState(minion->enemy_idleState);
        Vector3 start{spawn.x + m->RandomRange(-xSpread, xSpread), spawn.y - kSunkDepth,
                      std::clamp(z, kMinionZMin, kMinionZMax)};
        minion->transform().SetPosition(start);
        // The minion is spawned with the summoner's own BossId. With every threshold marked as
        // fired, CheckBossZombie finds none, and minions do not call up minions.
        minion->checkActive_zombie = {true, true, true, true};
        if (VFX_ObjectPooling* fx = VFX_ObjectPooling::ins())
            if (GameObject* puff = fx->SpawnFromPool(kSummonEffect))
                puff->transform().SetPosition(start + Vector3::Up() * kSunkDepth);
        minion->StartCoroutine(minion->RiseAndWalk(kRiseSeconds));
    };

    // Either branch asks for four minions. Near the wall they rise 2 to 4 units behind the
    // summoner, one in each other lane; farther away they rise between it and the wall, two rows
    // on two lanes. From z = 20 the rows lie at 16 to 18 and 13 to 16.
    if (std::abs(me.z - wallZ) <= kNearWall) {
        for (int other : kOtherLanes[lane])
            summon(other, 1, me.z + m->RandomRange(2.0f, 4.0f));
    } else {
        for (int pair = 0; pair < 2; ++pair)
            for (int i = 0; i < 2; ++i) {
                float ahead = pair == 0 ? m->RandomRange(2.0f, 4.0f) : m->RandomRange(4.0f, 7.0f);
                summon(kLanePair[lane][i], 2, me.z - ahead);
            }
    }
}

// The target height is taken from the current position, so the minion must already be sunk when
// this starts.
Routine Enemy::RiseAndWalk(float seconds) {
    TweenManager::Current()
        .MoveY(transform(), transform().position().y + kSunkDepth, seconds)
        .SetEase(Ease::Linear);
    co_await WaitForSeconds(seconds);
    // A minion killed while rising must keep its die state instead of starting to walk.
    if (!isDie)
        ChangeState(enemy_moveState);
}

}  // namespace legion
