/*
 * Plays a defense match in fixed steps of 1/60 s and reads its outcome from the live managers.
 * RunDefenseTrial pins the clock, stores a save record, loads the "Loading" scene and steps until
 * the match has a level, then steps on until a win, a loss or a time limit. The two army functions
 * supply ready-made values for the trial's army.
 */
#include "game/scenes/defense_trial.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/log.h"
#include "game/arena/data_matrix.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/wall.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"

namespace legion {

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr double kLoadingSeconds = 30;  // the start-up and its loading bar, at most
}  // namespace

std::vector<SoldiersaveMatrix> ReferenceDefenseArmy() {
    using T = SoldierType;
    // Each entry is column, row, type and level, in the order StrongestDefenseArmy uses: row 2
    // first, then row 1.
    return {{0, 2, T::Range, 3}, {1, 2, T::Range, 3}, {2, 2, T::Melee, 3}, {3, 2, T::Range, 2},
            {4, 2, T::Melee, 2}, {0, 1, T::Range, 2}, {1, 1, T::Melee, 2}, {2, 1, T::Range, 2},
            {3, 1, T::Melee, 1}, {4, 1, T::Range, 1}};
}

std::vector<SoldiersaveMatrix> StrongestDefenseArmy(int topLevel) {
    std::vector<SoldiersaveMatrix> army;
    for (int y = 0; y < kArenaRows; ++y)
        for (int x = 0; x < kArenaColumns; ++x)
            army.emplace_back(x, y, SoldierType::Range, topLevel);
    return army;
}

DefenseTrialResult RunDefenseTrial(const DefenseTrial& trial) {
    DefenseTrialResult result;
    // A fixed time keeps the day and hour in the save the same on every run.
    if (DateTime::ParseResult now = DateTime::Parse("2026-12-29T10:00:00"))
        Clock::Set(now.value);
    // Added before the environment, so that errors during start-up are caught too. Only the first
    // is kept, as later ones find the string filled.
    LogListener listener =
        Logging::AddListener([&result](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error && result.error.empty())
                result.error = message;
        });
    {
        // The inner scope destroys the world first and then the environment, while the listener
        // and the pinned clock are still in place.
        GameEnvironment env({trial.dataDir, trial.assetsDir, trial.seed, std::nullopt});
        env.SetFirstScene("NewChallenge");
        GameSave save(Clock::DayNumber(), Clock::HourNumber());
        save.isNew = false;  // a player with a history, not a first start
        save.level = trial.levelIndex + 1;
        save.allLevelWin = trial.allLevelWin;
        save.soldiersSaveMatrix = trial.army;
        env.prefs().SetString("GameSave", ToJson(save));

        World world;
        AddEngineModules(world);
        RegisterScenes(world);
        world.LoadSceneImmediately("Loading");
        // Environment, clock and world advance by the same step, with the world last so that it
        // sees the new time.
        auto step = [&] {
            env.Update(kStep);
            Clock::Advance(kStep);
            world.Step(kStep);
        };
        auto begun = [] {
            IngameManager_challenge* m = IngameManager_challenge::ins.Get();
            return m && m->level;  // set up: its first stage is loaded
        };
        // At most 1800 steps; if the match has not begun by then, started stays false and the
        // match's figures keep their defaults.
        for (int i = 0; i < static_cast<int>(kLoadingSeconds * 60) && !begun(); ++i)
            step();
        IngameManager_challenge* match = IngameManager_challenge::ins.Get();
        result.started = match && match->level;
        if (result.started) {
            // Game time stands still behind the mode's interstitials: frames are bounded too.
            const float start = Time::time();
            // With 900 s this allows 162000 frames, three times what the match needs at normal
            // speed.
            const auto frameLimit = static_cast<long long>(trial.maxSeconds * 60 * 3);
            for (long long f = 0; f < frameLimit && Time::time() - start < trial.maxSeconds; ++f) {
                step();
                // Fetched again after each step, since the step may have destroyed it; the figures
                // of the previous frame then stand.
                match = IngameManager_challenge::ins.Get();
                ModeGameManager* mode = ModeGameManager::ins.Get();
                if (!match || !mode)
                    break;
                // A level-up: the player takes the first free card on offer.
                if (Popup_levelUpChallenge* cards = mode->popup_levelUpChallenge.Get();
                    cards && cards->isOpen)
                    for (int c : cards->choosedIndex)
                        if (!Popup_levelUpChallenge::IsAdCard(c)) {
                            cards->Pick(c);
                            // Leaves only the card loop, so one card is taken per frame and
                            // choosedIndex is not read again after Pick.
                            break;
                        }
                result.stagesCleared = mode->stageIndex_challenge;
                result.kills = match->countDied;
                result.lost = match->isLoseGame;
                if (result.lost || (!trial.untilLoss && result.stagesCleared >= 1))
                    break;
            }
            result.seconds = Time::time() - start;
            result.firstStageCleared = result.stagesCleared >= 1;
            if (Wall* wall = Wall::ins.Get()) {
                result.wallHealth = wall->health;
                result.wallMax = wall->maxHealth;
            }
        }
    }
    // The listener writes into result by reference, so it is removed before the function returns.
    listener.Reset();
    Clock::Unset();
    return result;
}

}  // namespace legion
