// The battle part of Arena: set-up at level load, the start of the fight, the enemies' health and
// the decision on every death.
#include "engine/core/time.h"
#include "engine/navigation_scene/agent_system_component.h"
#include "engine/platform/log.h"
#include "game/arena/arena.h"
#include "game/arena/arena_camera.h"
#include "game/arena/arena_input.h"
#include "game/arena/battle_pools.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/scene_shell.h"
#include "game/run/level_manager.h"
#include "game/run/soldier_base.h"
#include "game/services/timer.h"

namespace legion {

namespace {
bool AnyAlive(const std::vector<Weak<SoldierBase>>& units) {
    for (const Weak<SoldierBase>& w : units)
        if (SoldierBase* s = w.Get(); s && s->isAlive)
            return true;
    return false;
}
int SumHealth(const std::vector<Weak<SoldierBase>>& units) {
    int sum = 0;
    for (const Weak<SoldierBase>& w : units)
        if (SoldierBase* s = w.Get())
            sum += s->health;
    return sum;
}
}  // namespace

void Arena::SetupEarlyBattle_NormalMode() {
    PrepareBattle();
    totalEnemyHPBase = SumHealth(enemyInArena);
    isSetUp = true;
}

void Arena::SetUpBattle_ChallengeMode() {
    SetupMatrixDataTransPos();
    if (EnemyMatrix* enemies = enemyMatrix.Get())
        enemies->SetupMatrixEnemies();
    // One frame later, so that the enemies the challenge spawns meanwhile are counted.
    Timer::Schedule(this, Time::deltaTime(),
                    [this] { totalEnemyHPBase = SumHealth(enemyInArena); });
}

Vector3 Arena::CameraPosition(float aspect) {
    ArenaCamera* camera = GetComponent<ArenaCamera>();
    return camera ? camera->TargetPosition(aspect) : kArenaCameraPosition;
}

void Arena::CameraArrived() {
    if (ArenaCamera* camera = GetComponent<ArenaCamera>())
        camera->Drive(false);
}

int Arena::GetCurrentTotalEnemyHP() const {
    return SumHealth(enemyInArena);
}

void Arena::StartBattle() {
    SaveSoldierInMatrix();
    StartFight();
}

void Arena::StartFight() {
    // The merges still on their way are dropped: the grid just saved is what fights.
    for (PendingMerge& m : merges_)
        m.move.Kill();
    merges_.clear();
    LevelManager* lm = LevelManager::TryGet();
    if (lm && lm->agentSystem) {
        lm->agentSystem->SetActive(true);
    } else if (AgentSystemComponent* nav = navigation.Get()) {
        nav->gameObject().SetActive(true);
    }
    if (ArenaInput* input = ArenaInput::TryGet())
        input->isFightMode = true;
    // The armies are final now: the effects their strikes spawn are made before the first one.
    ReserveBattlePools(soldiersInArena, enemyInArena, data.size);
    battleResult_ = BattleResult::None;
    battleStarted_ = true;
    Log("Battle: " + std::to_string(soldiersInArena.size()) + " soldiers against " +
        std::to_string(enemyInArena.size()) + " enemies");
    // Copies: a unit may die (and a list change) while the others are switched.
    std::vector<Weak<SoldierBase>> soldiers = soldiersInArena, enemies = enemyInArena;
    for (const Weak<SoldierBase>& w : soldiers)
        if (SoldierBase* s = w.Get())
            s->SwitchState(s->fightState);
    for (const Weak<SoldierBase>& w : enemies)
        if (SoldierBase* s = w.Get())
            s->SwitchState(s->fightState);
    for (const auto& column : matrixArena)
        for (const DataMatrix& cell : column)
            if (TransPos* marker = cell.transPos.Get())
                if (GameObject* fx = marker->fx_CanMerge.Get())
                    fx->SetActive(false);
    // A side with nobody on it loses at once: no death would ever come to decide the battle.
    CheckBattleResult();
}

void Arena::CheckBattleResult() {
    // Only a started battle is decided (a unit that dies before it decides nothing), and only
    // once: a projectile still in the air after the result may kill again.
    if (!battleStarted_ || battleResult_ != BattleResult::None)
        return;
    SceneShell* sc = SceneShell::TryGet();
    const bool challenge = sc && sc->isLevelBonus;
    bool isWin;
    if (!AnyAlive(soldiersInArena))
        isWin = false;
    else if (!AnyAlive(enemyInArena))
        isWin = true;
    else
        return;
    battleResult_ = isWin ? BattleResult::Win : BattleResult::Lose;
    // The winning side celebrates (the level result's second step).
    std::vector<Weak<SoldierBase>> winners = isWin ? soldiersInArena : enemyInArena;
    for (const Weak<SoldierBase>& w : winners)
        if (SoldierBase* s = w.Get())
            s->SwitchState(s->victoryState);
    if (challenge) {
        if (challengeResult)
            challengeResult(isWin);
        else
            LogError("Arena::CheckBattleResult: no merge-challenge result handler");
        return;
    }
    if (LevelManager* lm = LevelManager::ins()) {
        if (isWin)
            lm->WIN();
        else
            lm->LOSE();
    }
}

}  // namespace legion
