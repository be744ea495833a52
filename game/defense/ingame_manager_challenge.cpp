/*
 * Runs a defense match from army placement to loss. SetupGame builds the enemy pool, puts the
 * saved soldiers on the frontline, loads a level and starts the BornInTurn coroutine, which loads
 * each wave and spawns it one enemy at a time. Deaths come back through CountKill: diedThisWave
 * lets the coroutine go on to the next wave, while countDied reaching allMustToKill makes
 * CheckStageCleared load the next level. The counters, the per-lane enemy lists and the drawn
 * spawn indices are shared by these steps, so LoadLevel and LoadWave must reset them before any
 * spawn reads them. LoseGame stops the spawner and ends in the loss popup.
 */
#include "game/defense/ingame_manager_challenge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/ui/graphic.h"
#include "game/core/cachee.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/game_speed.h"
#include "game/defense/gift_box.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"
#include "game/defense/wall.h"
#include "game/defense/wave_banner.h"
#include "game/localization/localize_object.h"
#include "game/services/game_environment.h"
#include "game/services/timer.h"

namespace legion {

namespace {

constexpr float kLoseTimeScale = 0.3f;
constexpr float kLoseRealSeconds = 1;
constexpr float kWaveDoneShare = 0.7f;  // the next wave waits for more than this share dead
constexpr int kRecentLanes = 3;         // a lane is not used again by the next two spawns
constexpr int kBossLane = 2;
constexpr int kRedraws = 64;        // bounded redraws of the miniboss and gift indices
constexpr int kTxtWaveInfo = 1201;  // Stage {0} - Wave {1} (assets/lang/language.csv)

// x to the nearest integer, ties to the even one.
int RoundEven(float x) {
    // Follows the current floating-point rounding mode, which is ties-to-even by default: 2.5
    // gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace

void IngameManager_challenge::Awake() {
    ins = this;
    for (auto& lane : matrixEnemy)
        lane.reserve(128);
    // DrawLane erases before it pushes, so the list holds at most kRecentLanes entries and this
    // capacity is never outgrown.
    posSpawnOld.reserve(kRecentLanes + 1);
}

void IngameManager_challenge::OnDestroy() {
    // A newer match may already have put itself in `ins` during its Awake; only the current holder
    // may clear it.
    if (ins.Get() == this)
        ins.Reset();
}

std::mt19937& IngameManager_challenge::rng() {
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        return env->rng();
    // Without a game environment the generator is created on first use with the fixed seed 1, so
    // such a run repeats the same draws.
    if (!ownRng_)
        ownRng_ = std::make_unique<std::mt19937>(1);
    return *ownRng_;
}

int IngameManager_challenge::RandomRange(int lo, int hi) {
    // An empty range returns `lo` without using up a draw. The guard is required, since the
    // distribution below takes inclusive bounds and is undefined when the upper one is smaller.
    if (hi <= lo)
        return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(rng());
}

float IngameManager_challenge::RandomRange(float lo, float hi) {
    // Written as a negated comparison so that a NaN bound also returns `lo` instead of reaching
    // the distribution.
    if (!(hi > lo))
        return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng());
}

Soldier_challenge* IngameManager_challenge::DefenderAt(int i) const {
    // A bad index, a spot that is gone and a spot without a soldier all give null, so callers can
    // loop over the frontline with a single check.
    if (i < 0 || i >= static_cast<int>(frontline.size()))
        return nullptr;
    Spot* spot = frontline[static_cast<std::size_t>(i)].Get();
    return spot ? spot->soldier.Get() : nullptr;
}

float IngameManager_challenge::SpawnInterval() const {
    // 0.5 s stands in until the first wave is loaded. With 0.5 s between spawns, game speed 2 and
    // no slow-down (1) the result is 0.25 s; a slow-down of 0.5 brings it back to 0.5 s. A factor
    // of 0 would divide by zero, so the plain interval is used then.
    const float between = currentWave ? currentWave->timeBetweenTwoSpawn : 0.5f;
    const float slow = SnowBoosterManager::SlowDown();
    const float factor = slow * DefenseGameSpeed();
    return factor > 0 ? between / factor : between;
}

// ---- the match ------------------------------------------------------------------------------

void IngameManager_challenge::ShowRewardedAd(const std::string& scene, const std::string& button,
                                             std::function<void()> onFinish,
                                             std::function<void()> onFail) {
    // The shell's own handler wins over the GameManager. Each branch returns right after moving
    // the callbacks away, because they are empty afterwards and must not reach a later branch.
    if (shell.rewardedAd) {
        shell.rewardedAd(scene, button, std::move(onFinish), std::move(onFail));
        return;
    }
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowRewardedAd(scene, button, std::move(onFinish), std::move(onFail));
        return;
    }
    if (onFail)
        onFail();
}

void IngameManager_challenge::ShowRewardedAdPaused(const std::string& scene,
                                                   const std::string& button, bool block,
                                                   std::function<void()> onFinish,
                                                   std::function<void()> onFail) {
    if (block && shell.blockInput)
        shell.blockInput(true);
    Time::SetTimeScale(0);
    // The answer can arrive after this component is destroyed, so the callback holds a weak
    // reference. The time scale is global and is restored even then; only the input block needs
    // the match to be alive.
    Weak<IngameManager_challenge> self = this;
    auto resume = [self, block](const std::function<void()>& then) {
        IngameManager_challenge* m = self.Get();
        if (block && m && m->shell.blockInput)
            m->shell.blockInput(false);
        // Time always returns to 1, not to the scale it had before the advertisement. It is
        // restored before `then` runs, so the callback can set its own time scale without being
        // overwritten.
        Time::SetTimeScale(1);
        if (then)
            then();
    };
    ShowRewardedAd(
        scene, button, [resume, f = std::move(onFinish)] { resume(f); },
        [resume, f = std::move(onFail)] { resume(f); });
}

void IngameManager_challenge::Start() {
    // The mode gets its data and is configured before ActiveMode, and both come before SetupGame,
    // because LoadLevel reads the level number from the mode.
    if (ModeGameManager* mode = ModeGameManager::ins.Get()) {
        if (data) {
            mode->data = data;
            mode->Configure(*data);
        }
        mode->ActiveMode();
    }
    // The pools the match draws from in its first frames; the ordinary enemies' pool is built
    // by SetupGame itself.
    if (auto* p = Boss_ObjectPooling::ins())
        p->Setup();
    if (auto* p = Bullet_ObjectPooling::ins())
        p->Setup();
    if (auto* p = VFX_Enemy_Pooling::ins())
        p->Setup();
    if (auto* p = VFX_ObjectPooling::ins())
        p->Setup();
    if (auto* p = VFXgold_ObjectPooling::ins())
        p->Setup();
    if (auto* p = Gift_ObjectPooling::ins())
        p->Setup();
    if (auto* p = SpaceStone_ObjectPooling::ins())
        p->Setup();
    SetupGame();
}

void IngameManager_challenge::SetupGame() {
    if (Enemy_ObjectPooling* pool = Enemy_ObjectPooling::ins())
        pool->Setup();
    // Defenders are placed before the level loads but begin to look for enemies only in
    // StartFight, after the lane lists have been cleared and the spawner started.
    LoadMySoldiers();
    if (Wall* w = wall.Get())
        w->Setup();
    LoadLevel();
    StartFight();
}

Soldier_challenge* IngameManager_challenge::MakeDefender(const SoldiersaveMatrix& entry) {
    const auto& templates = entry.type == SoldierType::Range ? rangeTemplates : meleeTemplates;
    // Levels count from 1 and templates from 0, so level 3 uses templates[2]. Null tells
    // LoadMySoldiers to try the next saved soldier for the same spot.
    if (entry.level < 1 || entry.level > static_cast<int>(templates.size())) {
        LogWarning("IngameManager_challenge: the saved soldier of level " +
                   std::to_string(entry.level) + " has no defender; it stays home");
        return nullptr;
    }
    GameObject* made = Instantiate(templates[static_cast<std::size_t>(entry.level - 1)]);
    Soldier_challenge* s = made ? made->GetComponent<Soldier_challenge>() : nullptr;
    // A template without a Soldier_challenge would leave a stray object in the scene, so the
    // instance is destroyed and the caller sees null.
    if (!s && made)
        GameObject::Destroy(made);
    return s;
}

void IngameManager_challenge::LoadMySoldiers() {
    soldierMatrix.clear();
    if (GameSave* save = DataManager::Record())
        for (const SoldiersaveMatrix& e : save->soldiersSaveMatrix)
            if (e.level >= 1)
                soldierMatrix.push_back(e);
    // Highest level first, so when there are more soldiers than spots the weakest stay out. The
    // stable sort keeps the save order among equal levels, which makes the placement repeatable.
    std::stable_sort(
        soldierMatrix.begin(), soldierMatrix.end(),
        [](const SoldiersaveMatrix& a, const SoldiersaveMatrix& b) { return a.level > b.level; });
    std::size_t next = 0;
    bool everySpot = true;
    std::vector<Soldier_challenge*> placed;
    for (const Weak<Spot>& w : frontline) {
        Spot* spot = w.Get();
        if (!spot)
            continue;
        Soldier_challenge* s = nullptr;
        // Skips entries that MakeDefender cannot build, so one bad entry does not leave a spot
        // empty. `next` ends one past the entry used, hence `next - 1` below.
        while (!s && next < soldierMatrix.size())
            s = MakeDefender(soldierMatrix[next++]);
        if (!s) {
            everySpot = false;
            break;
        }
        spot->SetSoldier(s, soldierMatrix[next - 1].type);
        placed.push_back(s);
    }
    // The damage bonus applies only when no live spot was left without a soldier, so it has to
    // wait until the loop is over. The product is cut to an integer: 25 damage at 1.5 gives 37. A
    // missing spot is skipped and does not cancel the bonus.
    if (everySpot)
        for (Soldier_challenge* s : placed)
            s->damage = static_cast<int>(multiAtkDamage_soldier * static_cast<float>(s->damage));
}

void IngameManager_challenge::StartFight() {
    for (std::size_t i = 0; i < frontline.size(); ++i)
        if (Soldier_challenge* s = DefenderAt(static_cast<int>(i)))
            s->ChangeState(s->soldier_findEnemyState);
}

void IngameManager_challenge::LoadLevel() {
    if (!levels || levels->empty()) {
        LogError("IngameManager_challenge: no defense levels to play");
        return;
    }
    ModeGameManager* mode = ModeGameManager::ins.Get();
    // Without a mode the second level (index 1) is played. The clamp repeats the last level once
    // the number runs past the end: with 10 levels, 12 becomes index 9.
    int index = mode ? mode->levelModeDailyMission : 1;
    index = std::clamp(index, 0, static_cast<int>(levels->size()) - 1);
    level = &(*levels)[static_cast<std::size_t>(index)];
    // This only empties the target lists; the enemies themselves are not destroyed here.
    for (auto& lane : matrixEnemy)
        lane.clear();
    allMustToKill = 0;
    countDied = 0;
    giftIndex = 0;
    hasGift = !level->GiftConfig.empty();
    indexWaveHasGift.clear();
    indexEnemyHasGift.clear();
    if (hasGift) {
        // Gift data counts waves from 1 while waveIndex counts from 0. Both index lists stay
        // parallel to GiftConfig, since giftIndex is used on all three.
        for (const GiftConfig& g : level->GiftConfig)
            indexWaveHasGift.push_back(g.waveIndex - 1);
        indexEnemyHasGift.assign(level->GiftConfig.size(), 0);
    }
    // waveIndex is -1 at the first load and again after a cleared stage, so the sum then covers
    // every wave of the level.
    for (std::size_t w = static_cast<std::size_t>(waveIndex + 1); w < level->waves.size(); ++w)
        allMustToKill += level->waves[w].KillCount();
    // A spawner from the previous stage may still be waiting. Two running together would both
    // advance waveIndex and the spawn counters.
    if (bornInTurn_)
        StopCoroutine(bornInTurn_);
    bornInTurn_ = StartCoroutine(BornInTurn());
}

void IngameManager_challenge::LoadWave() {
    countSpawnedThisWave = 0;
    indexMiniboss = 0;
    ++waveIndex;
    // There is no bounds check here: the caller must make sure that a further wave exists, as
    // BornInTurn does with `k`.
    currentWave = &level->waves[static_cast<std::size_t>(waveIndex)];
    // The label uses stageIndex_challenge, while LoadLevel picks the level by
    // levelModeDailyMission. They are separate counters, so the stage number shown need not match
    // the level index.
    const int stage = ModeGameManager::ins ? ModeGameManager::ins.Get()->stageIndex_challenge : 0;
    LocalizeObject::Localize(txt_waveInfo.Get(), kTxtWaveInfo,
                             {std::to_string(stage + 1), std::to_string(waveIndex + 1)});
    if (WaveBanner* banner = waveBanner.Get())
        banner->Open();
    listEnemyOfThisLevel.clear();
    // One entry per enemy, in the order of the wave data. SpawnOneEnemy relies on this order when
    // it favours the tail of the list.
    for (const EnemyTypeSetting& e : currentWave->enemies)
        for (int i = 0; i < e.count; ++i)
            listEnemyOfThisLevel.push_back(e.nemyType);
    diedThisWave = 0;
    mustToKillThisWave =
        static_cast<int>(listEnemyOfThisLevel.size() + currentWave->minibosses.size());
    // Both draws must run before the boss is added to mustToKillThisWave. The boss comes after all
    // indexed spawns, so the total used for the ranges has to leave it out.
    DrawMinibossIndices();
    DrawGiftIndex();
    if (currentWave->boss != BossId::none)
        mustToKillThisWave += 1;
    EmitStage("wave");
}

// The draws of the miniboss spawn indices: each from [N(0.1 m), N(0.3 m)), at least two away
// from every index drawn before. Wave data may leave too little room; after kRedraws draws the
// nearest index that keeps the distance is taken (searching upwards, then downwards from the
// last draw), and when there is none at all the last draw stands.
void IngameManager_challenge::DrawMinibossIndices() {
    indexSpawnMiniBoss.clear();
    const int m = mustToKillThisWave;
    // With 18 ordinary enemies and 2 minibosses m is 20, so lo is 2 and hi is 6, and the draws
    // give 2 to 5. In a very small wave the range is empty and RandomRange returns lo.
    const int lo = RoundEven(0.1f * static_cast<float>(m));
    const int hi = RoundEven(0.3f * static_cast<float>(m));
    auto crowded = [this](int a) {
        for (int b : indexSpawnMiniBoss)
            if (std::abs(a - b) <= 1)
                return true;
        return false;
    };
    for (std::size_t k = 0; k < currentWave->minibosses.size(); ++k) {
        int a = RandomRange(lo, hi);
        for (int tries = 0; crowded(a) && tries < kRedraws; ++tries)
            a = RandomRange(lo, hi);
        if (crowded(a)) {
            int found = a;
            // Example with m = 20, indices 3 and 5 taken and a last draw of 4: 5, 3, 6 and 2 are
            // all crowded, so d = 3 gives 7. The upward step must stay below m, because BornInTurn
            // makes only m indexed spawns and a later index would never come up.
            for (int d = 1; d <= m + 2 && found == a; ++d) {
                if (!crowded(a + d) && a + d < std::max(m, 1))
                    found = a + d;
                else if (a - d >= 0 && !crowded(a - d))
                    found = a - d;
            }
            a = found;
        }
        indexSpawnMiniBoss.push_back(a);
    }
}

// The chest's carrier: an index of the same range that no miniboss takes (bounded as above).
void IngameManager_challenge::DrawGiftIndex() {
    // Draws only in the wave that belongs to the current gift; in other waves the stored index
    // stays as it was.
    if (!hasGift || giftIndex < 0 || giftIndex >= static_cast<int>(indexWaveHasGift.size()) ||
        indexWaveHasGift[static_cast<std::size_t>(giftIndex)] != waveIndex)
        return;
    const int m = mustToKillThisWave;
    const int lo = RoundEven(0.1f * static_cast<float>(m));
    const int hi = RoundEven(0.3f * static_cast<float>(m));
    // Unlike the miniboss draw, a neighbouring index is fine here. Only an exact match matters,
    // because ApplyGiftRule runs for ordinary enemies alone.
    auto taken = [this](int a) {
        return std::find(indexSpawnMiniBoss.begin(), indexSpawnMiniBoss.end(), a) !=
               indexSpawnMiniBoss.end();
    };
    int a = RandomRange(lo, hi);
    for (int tries = 0; taken(a) && tries < kRedraws; ++tries)
        a = RandomRange(lo, hi);
    for (int d = 1; taken(a) && d <= m + 2; ++d) {
        if (!taken(a + d))
            a = a + d;
        else if (a - d >= 0 && !taken(a - d))
            a = a - d;
    }
    indexEnemyHasGift[static_cast<std::size_t>(giftIndex)] = a;
}

Routine IngameManager_challenge::BornInTurn() {
    int k = waveIndex + 1;
    const LevelData_challenge* playing = level;
    while (playing && k < static_cast<int>(playing->waves.size())) {
        LoadWave();
        // Fixed before the first spawn, because SpawnOneEnemy erases from listEnemyOfThisLevel as
        // it goes.
        const int n = static_cast<int>(listEnemyOfThisLevel.size() + indexSpawnMiniBoss.size());
        int i = 0;
        while (i < n) {
            const int group = RandomRange(0, 3) + 1;
            for (int g = 0; g < group && i < n; ++g) {
                // countSpawnedThisWave is still the zero-based index of the coming spawn, as
                // SpawnOneEnemy raises it on entry. The drawn indices decide only when a miniboss
                // appears; which one it is follows the order in the wave data, through
                // indexMiniboss.
                const bool mini = std::find(indexSpawnMiniBoss.begin(), indexSpawnMiniBoss.end(),
                                            countSpawnedThisWave) != indexSpawnMiniBoss.end() &&
                                  indexMiniboss < static_cast<int>(currentWave->minibosses.size());
                if (mini) {
                    SpawnOneEnemy(static_cast<int>(
                        currentWave->minibosses[static_cast<std::size_t>(indexMiniboss)]));
                    ++indexMiniboss;
                } else {
                    SpawnOneEnemy();
                }
                ++i;
                co_await Cachee::GetWFS(SpawnInterval());
            }
        }
        if (currentWave->boss != BossId::none) {
            SpawnOneEnemy(static_cast<int>(currentWave->boss), false, true);
            co_await Cachee::GetWFS(SpawnInterval());
        }
        // With 25 to kill the threshold is about 17.5, so the 18th death opens the next wave while
        // up to 7 enemies are still alive. Those survivors then count toward diedThisWave of the
        // following wave, as CountKill does not tell waves apart.
        co_await WaitUntil([this] {
            return static_cast<float>(diedThisWave) >
                   kWaveDoneShare * static_cast<float>(mustToKillThisWave);
        });
        // This pause scales with the game speed but not with the snow slow-down: 2 s at speed 1, 1
        // s at speed 2.
        co_await Cachee::GetWFS(2.0f / DefenseGameSpeed());
        ++k;
    }
}

int IngameManager_challenge::DrawLane() {
    int lane = RandomRange(0, kLanes);
    // Dropping the oldest of three entries leaves two lanes barred. With five lanes at least three
    // stay open, so the redraw loop always has a lane to find.
    if (static_cast<int>(posSpawnOld.size()) >= kRecentLanes)
        posSpawnOld.erase(posSpawnOld.begin());
    while (std::find(posSpawnOld.begin(), posSpawnOld.end(), lane) != posSpawnOld.end())
        lane = RandomRange(0, kLanes);
    posSpawnOld.push_back(lane);
    return lane;
}

Enemy* IngameManager_challenge::SpawnOneEnemy(int isBoss, bool /*isSpecial*/, bool isBigBoss) {
    ++countSpawnedThisWave;
    const int c = static_cast<int>(listEnemyOfThisLevel.size());
    int pick = 0;
    // About half the time, with at least 6 enemies left, the pick comes from the last third of the
    // list: for c = 9 that is index 6 to 8. Enemies listed late in the wave data therefore tend to
    // appear earlier than an even draw would bring them.
    if (RandomRange(0, 2) == 0 && c >= 6)
        pick = RandomRange(2 * c / 3, c);
    else
        pick = RandomRange(0, c);
    // Drawn for minibosses and the boss too. They replace the lane below, but the drawn one still
    // enters the recent-lane history.
    int lane = DrawLane();
    Enemy* enemy = nullptr;
    // A negative `isBoss` means an ordinary enemy. Otherwise it is the miniboss's BossId, except
    // with `isBigBoss`, where the wave's own boss is used and the number is ignored.
    if (isBoss < 0) {
        if (c == 0)
            return nullptr;
        const EnemyType type = listEnemyOfThisLevel[static_cast<std::size_t>(pick)];
        if (Enemy_ObjectPooling* pool = Enemy_ObjectPooling::ins())
            enemy = pool->SpawnFromPool(EnemyPoolTag(type));
        listEnemyOfThisLevel.erase(listEnemyOfThisLevel.begin() + pick);
        if (!enemy)
            return nullptr;
        enemy->speedRun = level ? level->runSpeed : 4.0f;
    } else if (isBigBoss) {
        if (Boss_ObjectPooling* pool = Boss_ObjectPooling::ins())
            enemy = pool->SpawnFromPool(currentWave->boss);
        if (!enemy)
            return nullptr;
        enemy->isBoss = enemy->isBigBoss = true;
        enemy->maxHealth = currentWave->bossHealth;
        enemy->damage = static_cast<float>(currentWave->bossDamage);
        enemy->speedRun = currentWave->bossSpeed;
        lane = kBossLane;
        ShowBanner(obj_danger);
        SoundManager::Play(SoundEffect::bossWarning);
    } else {
        // Minibosses use the middle lanes 1 to 3 and never the lane of the miniboss before. If
        // every redraw repeats that lane, a fixed choice settles it: 1 goes to 2, and 2 or 3 go to
        // 1. lastLaneHasBoss is kept across waves and stages.
        lane = RandomRange(1, 4);
        for (int tries = 0; lane == lastLaneHasBoss && tries < kRedraws; ++tries)
            lane = RandomRange(1, 4);
        if (lane == lastLaneHasBoss)
            lane = lane == 1 ? 2 : 1;
        lastLaneHasBoss = lane;
        if (Boss_ObjectPooling* pool = Boss_ObjectPooling::ins())
            enemy = pool->SpawnFromPool(static_cast<BossId>(isBoss));
        if (!enemy)
            return nullptr;
        enemy->isBoss = true;
        enemy->isBigBoss = false;
        enemy->maxHealth = currentWave->miniBossHealth;
        enemy->damage = static_cast<float>(currentWave->miniBossDamage);
        enemy->speedRun = currentWave->miniBossSpeed;
        SoundManager::Play(SoundEffect::bossWarning);
        ShowBanner(obj_warning);
    }
    // Pooled enemies are reused, so a chest mark from an earlier life has to be cleared before the
    // gift rule may set it again.
    enemy->hasSpecial = HasSpecial::none;
    if (isBoss < 0)
        ApplyGiftRule(*enemy);
    matrixEnemy[static_cast<std::size_t>(lane)].push_back(enemy);
    Vector3 at = posToSpawn[static_cast<std::size_t>(lane)] +
                 Vector3{RandomRange(-1.0f, 1.0f), 0, RandomRange(-1.0f, 1.0f)};
    enemy->transform().SetPosition(at);
    enemy->Setup(lane);
    return enemy;
}

void IngameManager_challenge::ApplyGiftRule(Enemy& enemy) {
    GameSave* save = DataManager::Record();
    if (!hasGift || !save || !DefenseGifts::LacksAGift(*save))
        return;
    const int g = giftIndex;
    if (g < 0 || g >= static_cast<int>(level->GiftConfig.size()))
        return;
    const auto gi = static_cast<std::size_t>(g);
    // The count already includes this enemy, hence the + 1: a stored index of 4 marks the fifth
    // spawn of the wave.
    if (countSpawnedThisWave != indexEnemyHasGift[gi] + 1 || indexWaveHasGift[gi] != waveIndex)
        return;
    // When the player owns everything this gift holds, no chest is given and giftIndex moves to
    // the next entry, going back to 0 after the last.
    if (DefenseGifts::AllOwned(*save, level->GiftConfig[gi])) {
        giftIndex = g + 1 < static_cast<int>(level->GiftConfig.size()) ? g + 1 : 0;
        return;
    }
    enemy.hasSpecial = HasSpecial::chest;
}

Enemy* IngameManager_challenge::SpawnOneBoss(Vector3 posSpawn, int isBoss, int health, int damage,
                                             int laneIndex) {
    Boss_ObjectPooling* pool = Boss_ObjectPooling::ins();
    Enemy* enemy = pool ? pool->SpawnFromPool(static_cast<BossId>(isBoss)) : nullptr;
    if (!enemy)
        return nullptr;
    enemy->maxHealth = health;
    enemy->isBoss = true;
    enemy->damage = static_cast<float>(damage);
    enemy->hasSpecial = HasSpecial::none;
    const int lane = std::clamp(laneIndex, 0, kLanes - 1);
    matrixEnemy[static_cast<std::size_t>(lane)].push_back(enemy);
    enemy->transform().SetPosition(posSpawn);
    enemy->Setup(lane);
    // The extra boss is not part of the level's wave data, so the stage total grows by one.
    // Without this its counted death would make countDied reach the total one kill early.
    allMustToKill += 1;
    return enemy;
}

void IngameManager_challenge::ShowBanner(Weak<GameObject>& banner) {
    GameObject* b = banner.Get();
    if (!b)
        return;
    b->SetActive(true);
    // The banner may be destroyed before the timer fires, so the callback checks a weak reference.
    Weak<GameObject> weak = b;
    Timer::Schedule(this, kBannerSeconds, [weak] {
        if (GameObject* o = weak.Get())
            o->SetActive(false);
    });
}

void IngameManager_challenge::RemoveFromLane(Enemy& enemy) {
    if (enemy.laneIndex < 0 || enemy.laneIndex >= kLanes)
        return;
    auto& lane = matrixEnemy[static_cast<std::size_t>(enemy.laneIndex)];
    // An enemy that is not in the list is ignored, so a second call does nothing. Erasing shifts
    // the later entries, so do not call this while iterating over the same lane.
    auto it = std::find_if(lane.begin(), lane.end(),
                           [&](const Weak<Enemy>& w) { return w.Get() == &enemy; });
    if (it != lane.end())
        lane.erase(it);
}

void IngameManager_challenge::CountKill() {
    ++countDied;
    ++diedThisWave;
}

void IngameManager_challenge::CheckStageCleared() {
    // The test is for equality, so each counted death must be matched by one in allMustToKill. A
    // lost match never moves on, even if its last enemy dies during the slow-motion ending.
    if (countDied != allMustToKill || isLoseGame)
        return;
    // Emitted before the counters change, so the event carries the stage and wave just finished.
    EmitStage("stage_clear");
    waveIndex = -1;
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (mode) {
        // PassStage gets the level just cleared, so the number is read before it is advanced.
        // LoadLevel comes last because it reads the new value.
        const int s = mode->levelModeDailyMission;
        mode->stageIndex_challenge += 1;
        mode->PassStage(s);
        mode->levelModeDailyMission += 1;
    }
    LoadLevel();
}

void IngameManager_challenge::EmitStage(const char* what) {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    if (!env)
        return;
    ModeGameManager* mode = ModeGameManager::ins.Get();
    Wall* w = wall.Get();
    // Stage and wave are sent counted from 1, the level as its raw index. Wall health is rounded
    // up and held at 0 or more, so 0.2 left reports 1 and only a fallen wall reports 0.
    env->Emit("defense", OrderedJson{{"event", what},
                                     {"stage", (mode ? mode->stageIndex_challenge : 0) + 1},
                                     {"wave", waveIndex + 1},
                                     {"level", mode ? mode->levelModeDailyMission : 0},
                                     {"kills", countDied},
                                     {"wallHealth", w ? std::ceil(std::max(w->health, 0.0f)) : 0},
                                     {"wallMax", w ? w->maxHealth : 0}});
}

// ---- losing ---------------------------------------------------------------------------------

void IngameManager_challenge::LoseGame() {
    // Spawning stops first so that no new enemy arrives during the ending.
    if (bornInTurn_)
        StopCoroutine(bornInTurn_);
    bornInTurn_ = {};
    if (shell.blockInput)
        shell.blockInput(true);
    for (std::size_t i = 0; i < frontline.size(); ++i)
        if (Soldier_challenge* s = DefenderAt(static_cast<int>(i)))
            s->ChangeState(s->soldier_idleState);
    StartCoroutine(WaitShowLoseGame());
}

Routine IngameManager_challenge::WaitShowLoseGame() {
    isLoseGame = true;
    EmitStage("lose");
    Time::SetTimeScale(kLoseTimeScale);
    // Real time is needed here: at time scale 0.3, one second of game time would last about 3.3 s.
    co_await WaitForSecondsRealtime(kLoseRealSeconds);
    Time::SetTimeScale(0);
    // The popup opens before the input block from LoseGame is lifted, so no input reaches the
    // stopped battlefield in between.
    if (shell.showLoss)
        shell.showLoss();
    if (shell.clearBlock)
        shell.clearBlock();
}

}  // namespace legion
