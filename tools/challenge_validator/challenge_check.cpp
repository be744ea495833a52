/*
 * Turns each chain of a puzzle into a real fight and reads the result from the arena. The
 * constructor sets up one world with managers and a soldier pool that outlive scene loads. Play
 * then puts the puzzle into the table it shares with the GameManager and, chain by chain, reloads
 * the scene, hands the chain's soldiers to the challenge manager and steps the world until the
 * arena has a result or time runs out. A loading error in the constructor is kept in error_ and
 * makes Play return nothing.
 */
#include "tools/challenge_validator/challenge_check.h"

#include <stdlib.h>

#include "engine/animation/animator_controller_json.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/game_manager.h"
#include "game/modes/level_challenge_manager.h"
#include "game/modes/mode_arena.h"
#include "game/run/level.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "game/ui/scene_controller.h"

namespace legion {

namespace {
// The fixed length of a frame in seconds. Fights are timed by counting steps, not by the clock, so
// the 240 s limit is about 14,400 steps however fast the machine runs.
constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kScene = "ChallengeCheck";

// mkdtemp replaces the X's inside the string it is given, so the pattern must be a writable local.
// An empty path means that no folder could be made.
std::filesystem::path TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "legion-check-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The puzzle's scene without its interface: the controller of a merge challenge, the arena and
// the challenge manager, which loads GameManager::levelChallenge when it starts.
void BuildCheckScene(SceneGraph&) {
    SceneController* sc = BuildSceneController("SceneController");
    sc->SetEnabled(false);  // no fades, no opening checks
    sc->isLevelBonus = true;
    sc->isStartGame = true;
    GameObject* map = GameObject::Create("Map");
    map->AddComponent<ArenaMaker>();
    Level* level = BuildLevel(ModeArenaLevel(), &map->transform());
    auto* manager =
        GameObject::Create("LevelChallengeManager")->AddComponent<LevelChallengeManager>();
    // Stays null when the level or its arena is missing; Play checks for that before it touches
    // the arena.
    manager->arena = level ? dynamic_cast<Arena*>(level->arena.Get()) : nullptr;
}
}  // namespace

// dataDir comes first because the environment is built from it. Members are destroyed in reverse
// order, so the world goes before the environment.
struct ChallengeCheck::Impl {
    std::filesystem::path dataDir = TempFolder();
    std::unique_ptr<GameEnvironment> env;
    World world;
    GameManager* gm = nullptr;
    Pool_Soldier* pool = nullptr;
    // Shared with the GameManager, so changing its contents is enough to switch puzzles.
    std::shared_ptr<LevelChallengeData> table = std::make_shared<LevelChallengeData>();

    ~Impl() {
        std::error_code ec;
        if (!dataDir.empty())
            std::filesystem::remove_all(dataDir, ec);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
};

ChallengeCheck::ChallengeCheck(const std::filesystem::path& assetsDir)
    : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.env =
        std::make_unique<GameEnvironment>(GameOptions{d.dataDir, assetsDir, 1, BuildKind::Release});
    AddEngineModules(d.world);
    RegisterRunLayers();
    d.world.RegisterScene(kScene, BuildCheckScene);

    auto catalogue = LoadSoldierCatalogue(assetsDir / "data/soldiers.json");
    if (!catalogue) {
        // Returning here leaves gm and pool null, so Play must test error_ before using them.
        error_ = catalogue.error;
        return;
    }
    std::shared_ptr<const AnimatorController> controller;
    if (AnimatorControllerLoad anim =
            LoadAnimatorController(assetsDir / "data/animations/soldier.json"))
        controller = anim.controller;
    else
        error_ = anim.error;

    // The application's managers, kept across the scenes of every chain.
    d.world.BeginDeferredActivation();
    GameObject* managers = GameObject::Create("GameManager");
    managers->AddComponent<DontDestroyObject>();
    d.gm = managers->AddComponent<GameManager>();
    d.gm->SetEnabled(false);  // no start-up sequence
    d.gm->isCheat = true;
    d.gm->soldiersMeleeData = MakeSoldierData(*catalogue, SoldierType::Melee, controller);
    d.gm->soldiersRangeData = MakeSoldierData(*catalogue, SoldierType::Range, controller);
    d.gm->levelsChallengeData = d.table;
    auto* dm = managers->AddComponent<DataManager>();
    dm->gameSave = std::make_shared<GameSave>(0, 0);
    GameObject* poolObject = GameObject::Create("Pool_Soldier");
    poolObject->AddComponent<DontDestroyObject>();
    d.pool = poolObject->AddComponent<Pool_Soldier>();
    // One pool entry for every level's prefab of both soldier types, tagged by type and level.
    for (const SoldierData* data : {&d.gm->soldiersMeleeData, &d.gm->soldiersRangeData})
        for (const auto& [level, prefab] : data->lvPrefabs)
            d.pool->poolsSoldier.push_back({Pool_Soldier::Tag(data->type, level), prefab, 0});
    d.world.EndDeferredActivation();
    d.Step(1);
}

ChallengeCheck::~ChallengeCheck() = default;

std::vector<ChallengeCheck::ChainResult> ChallengeCheck::Play(
    const DataSoldierChallengeLevel& puzzle) {
    std::vector<ChainResult> results;
    if (!error_.empty())
        return results;
    Impl& d = *impl_;
    // The puzzle becomes the table's only entry, under key 1, whatever its number in its own file;
    // levelChallenge must name that same key.
    d.table->data = {{1, puzzle}};
    d.gm->levelChallenge = 1;
    for (const std::vector<ChallengeCell>& chain : ChallengeChains(puzzle)) {
        // The pool outlives the scene, so the last chain's soldiers go back to it before their
        // scene is replaced.
        d.pool->ReturnAll();
        d.world.LoadSceneImmediately(kScene);
        d.Step(2);
        ChainResult r;
        r.chain = chain;
        LevelChallengeManager* manager = LevelChallengeManager::TryGet();
        Arena* arena = manager ? manager->arena.Get() : nullptr;
        // A chain without an arena still gets an entry, undecided at 0 s, so the results match the
        // chains one for one.
        if (!arena) {
            results.push_back(r);
            continue;
        }
        std::vector<Weak<SoldierBase>> soldiers;
        // Looked up in chain order, which is the order the merge receives them in.
        for (ChallengeCell c : chain)
            soldiers.emplace_back(arena->ReturnSoldierByCoordinate(c.x, c.y));
        manager->MergeSoldiers(soldiers);
        int frames = 0;
        const int limit = static_cast<int>(kMaxFightSeconds / kStep);
        while (arena->battleResult() == Arena::BattleResult::None && frames < limit) {
            d.Step(1);
            ++frames;
        }
        // 600 steps, for example, give 10 s. A fight stopped by the limit still has the result
        // None and falls through to Undecided.
        r.seconds = static_cast<float>(frames) * kStep;
        r.outcome = arena->battleResult() == Arena::BattleResult::Win    ? Outcome::Win
                    : arena->battleResult() == Arena::BattleResult::Lose ? Outcome::Lose
                                                                         : Outcome::Undecided;
        results.push_back(r);
    }
    d.pool->ReturnAll();
    return results;
}

// The first cell gets no leading space, and an empty chain gives an empty string.
std::string ChainText(const std::vector<ChallengeCell>& chain) {
    std::string text;
    for (ChallengeCell c : chain)
        text += (text.empty() ? "(" : " (") + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return text;
}

}  // namespace legion
