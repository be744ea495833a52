/*
 * Runs one merge puzzle from loading to result. Awake hooks the arena's result callback, Start
 * prepares the arena, and LoadLevel fills both grids from a copy of the table's entry.
 * MergeSoldiers keeps its chain in sols, countLevel and centerPoint while the soldiers glide
 * together; CompleteMerge reads these to put one soldier in their place, then schedules Fight. It
 * also sets oneTime, which nothing here clears, so a manager completes one merge. The arena later
 * calls back into WIN or LOSE.
 */
#include "game/modes/level_challenge_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/arena/arena.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_screen.h"
#include "game/modes/mode_result.h"
#include "game/run/soldier_base.h"
#include "game/services/timer.h"

namespace legion {

namespace {
constexpr float kHideAdsDelay = 0.25f;  // game time, after a frame

// A puzzle's level above the type's top level (the catalogue's template count) is held at it.
void CapLevel(dataSoldier& cell) {
    // A top level of 0 or less sets no limit: with a top of 10, level 12 becomes 10; with a top of
    // 0 it stays 12.
    const int top = Arena::TopLevel(cell.type);
    if (top > 0 && cell.level > top)
        cell.level = top;
}
}  // namespace

void LevelChallengeManager::Awake() {
    Register();
    if (Arena* a = arena.Get())
        a->challengeResult = [this](bool isWin) { isWin ? WIN() : LOSE(); };
}

void LevelChallengeManager::Start() {
    Arena* a = arena.Get();
    if (!a)
        return;
    // A matrix set from outside is kept; otherwise the arena's own is used.
    if (!enemiesMatrix)
        enemiesMatrix = a->enemyMatrix;
    a->SetUpBattle_ChallengeMode();
    GameSave* save = DataManager::Record();
    LoadLevel(save ? save->levelChallenge : 1);
}

void LevelChallengeManager::LoadLevel(int levelChallenge) {
    GameManager* gm = GameManager::TryGet();
    // The override is applied before the range check below, so it wraps to 1 just as a saved
    // number does.
    if (gm && gm->levelChallenge > 0)
        levelChallenge = gm->levelChallenge;
    const LevelChallengeData* table = gm ? gm->levelsChallengeData.get() : nullptr;
    if (!table || table->Count() == 0) {
        LogError("LevelChallengeManager::LoadLevel: no challenge levels (see " +
                 std::string("assets/data/challenge_levels.json") + ")");
        return;
    }
    // Past the last puzzle the challenges start over; a number below 1 (a damaged record) too.
    if (levelChallenge > table->Count() || levelChallenge < 1) {
        levelChallenge = 1;
        if (GameSave* save = DataManager::Record())
            save->levelChallenge = 1;
    }
    currentLevelChallenge = levelChallenge;
    // data is a copy, so capping its cells below leaves the shared table as it was.
    data = *table->Find(levelChallenge);

    Arena* a = arena.Get();
    EnemyMatrix* enemies = enemiesMatrix.Get();
    for (int x = 0; x < kChallengeColumns; ++x)
        for (int y = 0; y < kChallengeRows; ++y) {
            dataSoldier& s =
                data.soldiers[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (s.level > 0 && a) {
                CapLevel(s);
                a->SpawnSoldierToTheArena(s.type, s.level, a->CellMarkerPosition(x, y), x, y,
                                          false);
            }
        }
    for (int x = 0; x < kChallengeColumns; ++x)
        for (int y = 0; y < kChallengeRows; ++y) {
            dataSoldier& e = data.enemies[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (e.level > 0 && enemies) {
                CapLevel(e);
                enemies->SpawnSoldierToTheArena(e.type, e.level, enemies->CellPosition(x, y), x, y);
            }
        }
    StartCoroutine(IE_HideNativeAds(true));
}

Routine LevelChallengeManager::IE_HideNativeAds(bool firstCall) {
    co_await NextFrame();
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(kHideAdsDelay);
    try {
        if (MainScreen* form = MainScreen::TryGet()) {
            form->ShowBattleNativeAds();
            form->HideMrec();
        }
    } catch (const std::exception& e) {
        LogError(std::string("LevelChallengeManager::IE_HideNativeAds: ") + e.what());
        if (firstCall)
            StartCoroutine(IE_HideNativeAds(false));
    }
}

void LevelChallengeManager::MergeSoldiers(std::vector<Weak<SoldierBase>>& chain) {
    sols.clear();
    for (const Weak<SoldierBase>& w : chain)
        if (w)
            sols.push_back(w);
    // The count is taken after soldiers that are gone have been dropped, so a chain of three with
    // one missing still merges as two.
    if (sols.size() < 2 || oneTime)
        return;
    countLevel = 0;
    Vector3 sum;
    for (const Weak<SoldierBase>& w : sols) {
        countLevel += w->level;
        sum = sum + w->transform().position();
    }
    Log("countLevel : " + std::to_string(countLevel));
    // Levels 2, 2 and 2 sum to 6; with a top level of 5 the result is 5. The inner max keeps the
    // cap at 1 or more even when TopLevel gives 0.
    countLevel = std::min(countLevel, std::max(1, Arena::TopLevel(SoldierType::Melee)));
    const float n = static_cast<float>(sols.size());
    // Only x and z are averaged: soldiers at x -4, -2 and 0 meet at -2. The height is the first
    // soldier's.
    centerPoint = {sum.x / n, sols.front()->transform().position().y, sum.z / n};

    TweenManager& tweens = TweenManager::Current();
    bool first = true;
    for (const Weak<SoldierBase>& w : sols) {
        // Each move takes the same time, so soldiers further out travel faster and the chain
        // arrives together.
        Tween move = tweens.Move(w->transform(), centerPoint, kGatherSeconds).SetEase(Ease::Linear);
        // The first arrival completes the merge; the others are all but there then too.
        if (first)
            move.OnComplete([this] { CompleteMerge(); });
        first = false;
    }
}

void LevelChallengeManager::CompleteMerge() {
    if (oneTime)
        return;
    oneTime = true;
    Arena* a = arena.Get();
    if (!a)
        return;
    // The chain leaves the grid, cell by cell, before the merged soldier is spawned with cell 0,
    // 0. In the other order, a chain that included that cell could have its removal hit the new
    // soldier.
    for (const Weak<SoldierBase>& w : sols)
        if (SoldierBase* s = w.Get())
            a->RemoveASoldierInMatrix(s->x, s->y);
    // The soldier stands where the chain met, as high as the soldiers stood.
    merged_ = a->SpawnSoldierToTheArena(SoldierType::Melee, countLevel,
                                        centerPoint - Vector3::Up() * a->heightAdd, 0, 0, true);
    // Fight waits about one frame more instead of running inside the tween's completion callback.
    Timer::Schedule(this, Time::deltaTime(), [this] { Fight(); });
}

GameObject* LevelChallengeManager::AgentSystemObject() const {
    if (GameObject* go = agentSystem.Get())
        return go;
    return mode_result::AgentSystemOf(arena.Get());
}

void LevelChallengeManager::Fight() {
    // Navigation is switched on before the fight starts; mode_result switches the same object off
    // at the end.
    if (GameObject* agents = AgentSystemObject())
        agents->SetActive(true);
    if (Arena* a = arena.Get())
        a->StartFight();
}

void LevelChallengeManager::WIN() {
    mode_result::Win(AgentSystemObject(), arena.Get());
}

void LevelChallengeManager::LOSE() {
    mode_result::Lose(*this, AgentSystemObject(), arena.Get());
}

}  // namespace legion
