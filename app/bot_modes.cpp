// The bot's play of the other modes: entering the merge challenge and boss levels from the main
// screen, answering their popups, and drawing the challenge's chain.
#include <algorithm>

#include "app/bot.h"
#include "app/bot_support.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/modes/boss_mode_manager.h"
#include "game/modes/level_challenge_manager.h"
#include "game/run/soldier_base.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_boss_mode.h"
#include "game/ui/popup_daily_challenge.h"
#include "game/ui/scene_controller.h"

namespace legion {

namespace {

using namespace bot_support;

constexpr int kChainSegmentFrames = 8;  // frames from one soldier of the chain to the next
constexpr int kChainHoldFrames = 3;     // frames held on the last one before the release
constexpr float kPickHeight = 0.6f;     // world units above a soldier's feet: its body
constexpr double kModeSettleSeconds = 1.0;

GameSave* Record() {
    return DataManager::Record();
}

std::string BossButton(int boss) {
    return "Btn_LevelBoss_" + std::to_string(boss);
}

}  // namespace

bool Bot::ChallengeOpen() const {
    const GameSave* save = Record();
    return save && save->level >= PopupDailyChallenge::kMergeUnlockLevel &&
           save->timeFreeChallenge_Merge > 0;
}

bool Bot::BossUnlocked(int boss) {
    const GameSave* save = Record();
    return save && save->level - 1 >= PopupBossMode::UnlockLevel(boss);
}

int Bot::NextBoss() const {
    const GameSave* save = Record();
    if (!save)
        return -1;
    for (int i = 0; i < GameSave::kBossLevelCount; ++i) {
        const bool unlocked = BossUnlocked(i);
        const bool beaten = save->bossModeFirstComplete[static_cast<std::size_t>(i)];
        const bool tried =
            std::find(bossesTried_.begin(), bossesTried_.end(), i) != bossesTried_.end();
        if (unlocked && !beaten && !tried)
            return i;
    }
    return -1;
}

bool Bot::EnterMode() {
    if (ChallengeOpen() && CanTap("Btn_LevelChallenge"))
        return Tap("Btn_LevelChallenge");
    if (NextBoss() >= 0 && CanTap("Btn_BossMode"))
        return Tap("Btn_BossMode");
    return false;
}

bool Bot::HandleModePopups() {
    SceneController* sc = SceneController::TryGet();
    if (!sc)
        return false;
    const bool entering = enteringSince_ >= 0;
    // A popup that opened by itself before the last level was reported is closed: the level's
    // report and errands come first, and the menu opens the mode again afterwards.
    const bool reportDue = current_ && !current_->result.empty();
    if (PopupDailyChallenge* popup = sc->current_popupDailyChallenge.Get(); Showing(popup)) {
        if (entering)
            return true;  // the scene is changing
        if (!reportDue && ChallengeOpen() && CanTap("Btn_GoToOldChallenge")) {
            if (Tap("Btn_GoToOldChallenge"))
                enteringSince_ = Now();
        } else {
            Tap("Btn_Close");
        }
        return true;
    }
    if (PopupBossMode* popup = sc->current_popupBossMode.Get(); Showing(popup)) {
        if (entering)
            return true;
        const int boss = NextBoss();
        if (!reportDue && boss >= 0 && CanTap(BossButton(boss).c_str())) {
            if (Tap(BossButton(boss).c_str())) {
                bossesTried_.push_back(boss);
                enteringSince_ = Now();
            }
        } else {
            Tap("Btn_Close");
        }
        return true;
    }
    return false;
}

std::optional<std::string> Bot::LockedBoss() {
    // Only the command line opens a boss level the record has not reached; its arena then is the
    // first level's, tutorial and all, with no shop and no fight button.
    const DataManager* data = DataManager::TryGet();
    if (!data || !BossModeManager::TryGet() || BossUnlocked(data->BossModeLevel))
        return std::nullopt;
    return "boss level " + std::to_string(data->BossModeLevel + 1) +
           " is not unlocked on this record (it opens after level " +
           std::to_string(PopupBossMode::UnlockLevel(data->BossModeLevel)) +
           "): its arena has no fight button, so the game cannot move on (use a data folder that "
           "reached it)";
}

void Bot::BeginModeAttempt(Mode mode) {
    GameSave* save = Record();
    if (!save)
        return;
    LevelRun run;
    run.mode = mode;
    run.number = save->allLevelWin;
    run.goldBefore = save->gold;
    run.startTime = Time::time();
    // The mode's level is known once its manager has loaded it (its Start).
    if (mode == Mode::Challenge) {
        LevelChallengeManager* manager = LevelChallengeManager::TryGet();
        if (!manager || manager->currentLevelChallenge <= 0)
            return;
        run.level = manager->currentLevelChallenge;
        phase_ = Phase::Chain;
    } else {
        BossModeManager* manager = BossModeManager::TryGet();
        DataManager* data = DataManager::TryGet();
        if (!manager || !manager->boss() || !data)
            return;
        run.level = data->BossModeLevel + 1;
        phase_ = Phase::Arena;
    }
    // No road comes first: the attempt starts at its arena.
    run.arriveTime = run.startTime;
    current_ = run;
    levelForm_ = FormMain::TryGet();
    enteringSince_ = -1;
    pairsLetGo_.clear();
    adTried_ = false;
    failedMerges_ = 0;
    drag_.judgeAt = -1;
    arenaSince_ = Now() + kModeSettleSeconds - 1.0;  // PlayArena waits its own second as well
    lastProgress_ = Now();
}

void Bot::PlayChain() {
    SceneController* sc = SceneController::TryGet();
    Arena* arena = Arena::TryGet();
    if (!sc || !arena || !sc->isStartGame || sc->isBlockInput ||
        Now() - arenaSince_ < kModeSettleSeconds)
        return;
    // The grid as the player sees it, and of every chain one can draw the one whose soldiers add
    // up to the highest level: the merged soldier is as strong as that sum.
    DataSoldierChallengeLevel grid;
    for (int x = 0; x < kChallengeColumns; ++x)
        for (int y = 0; y < kChallengeRows; ++y)
            if (const SoldierBase* s = arena->ReturnSoldierByCoordinate(x, y))
                grid.soldiers[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {
                    s->type, s->level};
    const std::vector<std::vector<ChallengeCell>> chains = ChallengeChains(grid);
    const std::vector<ChallengeCell>* best = nullptr;
    int bestSum = 0;
    for (const auto& chain : chains) {
        int sum = 0;
        for (ChallengeCell c : chain)
            sum +=
                grid.soldiers[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)].level;
        if (sum > bestSum) {
            bestSum = sum;
            best = &chain;
        }
    }
    if (!best)
        return;
    chain_ = {};
    for (ChallengeCell c : *best) {
        const SoldierBase* s = arena->ReturnSoldierByCoordinate(c.x, c.y);
        auto at =
            s ? ScreenOf(s->transform().position() + Vector3(0, kPickHeight, 0)) : std::nullopt;
        if (!at)
            return;
        chain_.points.push_back(*at);
    }
    chain_.active = true;
    StepChain();
}

void Bot::StepChain() {
    const int f = chain_.frame++;
    const int segments = static_cast<int>(chain_.points.size()) - 1;
    if (f == 0) {
        Press(chain_.points.front());
        return;
    }
    if (f <= segments * kChainSegmentFrames) {
        const int k = (f - 1) / kChainSegmentFrames;
        const float t = static_cast<float>((f - 1) % kChainSegmentFrames + 1) / kChainSegmentFrames;
        const Vector2 from = chain_.points[static_cast<std::size_t>(k)];
        const Vector2 to = chain_.points[static_cast<std::size_t>(k + 1)];
        MoveTo(from + (to - from) * t);
        return;
    }
    if (f <= segments * kChainSegmentFrames + kChainHoldFrames) {
        MoveTo(chain_.points.back());
        return;
    }
    Release();
    chain_.active = false;
    phase_ = Phase::Battle;
    if (current_)
        current_->fightTime = Time::time();
    lastAction_ = Now();
    lastProgress_ = Now();
}

}  // namespace legion
