// LevelManager: builds the current normal level from the level table, tracks the level's phase
// and play time, and ends the level with a win or a loss.
#pragma once

#include <functional>

#include "game/run/level.h"
#include "game/services/singleton.h"

namespace legion {

class Player;

enum class LevelState { HomeScreen = 0, RunMode = 1, ArenaMode = 2, EndLevel = 3 };
const char* LevelStateName(LevelState state);

class LevelManager : public Singleton<LevelManager> {
  public:
    Coroutine timer_count;
    int currentTimePlay = 0;  // whole seconds of game time since the level was built
    LevelState levelState = LevelState::RunMode;
    Weak<GameObject> agentSystem;
    Weak<Level> currentLevel;
    Weak<Player> player;
    Weak<GameObject> map;  // the parent of the level instance

    void Awake() override { Register(); }
    void Start() override;

    void InitLevel(int level);
    void SwitchStateLevel(LevelState state, std::function<void()> OnEnterState = {});
    void CountTime();
    void WIN();
    void LOSE();

  private:
    Routine CountTimeRoutine();
    // The crowd at the start of the level's road, with the level's starting soldiers.
    void PrepareCrowd(const LevelTemplate& level);
};

}  // namespace legion
