// The merge-challenge and boss-mode scenes: the shared controller and main screen over an arena
// of their own, with no road before it. The camera stands where the run parks it over a normal
// level's arena; the screen shows only what the mode uses (no start button, no side buttons).
#include <string>

#include "engine/core/world.h"
#include "engine/physics_scene/collider.h"
#include "game/arena/arena.h"
#include "game/arena/arena_camera.h"
#include "game/arena/arena_input.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/core/weak_object.h"
#include "game/modes/boss_mode_manager.h"
#include "game/modes/level_challenge_manager.h"
#include "game/modes/mode_arena.h"
#include "game/run/health_bar.h"
#include "game/run/level_manager.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/run/world_text.h"
#include "game/scenes/currency_widgets.h"
#include "game/scenes/level_look.h"
#include "game/scenes/scenes.h"
#include "game/ui/brick.h"
#include "game/ui/form_main.h"
#include "game/ui/form_main_layout.h"
#include "game/ui/mode_header.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

struct ModeScene {
    SceneController* controller = nullptr;
    FormMain* form = nullptr;
    Arena* arena = nullptr;
    Level* level = nullptr;
    ArenaInput* input = nullptr;
};

// What both modes share: the controller with `flag` set, the main screen without the run's
// parts, the currency counters, the dressed arena and the camera over it.
ModeScene BuildModeScene(SceneGraph& scene, bool SceneController::*flag, bool withLevelManager) {
    ModeScene m;
    m.controller = BuildSceneController("SceneController");
    m.controller->*flag = true;
    // No run comes first: the grid's input is live from the start.
    m.controller->isStartGame = true;
    // Made before the arena, so that the arena hands it its agent system when it wakes.
    LevelManager* levelManager = nullptr;
    if (withLevelManager) {
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        m.controller->levelManager = levelManager;
    }
    GameObject* map = GameObject::Create("Map");
    map->AddComponent<LevelLook>();
    map->AddComponent<ArenaMaker>();
    const LevelTemplate data = ModeArenaLevel();
    m.level = BuildLevel(data, &map->transform());
    m.arena = m.level ? dynamic_cast<Arena*>(m.level->arena.Get()) : nullptr;
    if (levelManager) {
        levelManager->map = map;
        levelManager->currentLevel = m.level;
        levelManager->levelState = LevelState::ArenaMode;
    }
    // The camera over the arena from the start, framing it the moment it wakes (and the merge
    // hint, placed from it, lands on the cells).
    ArenaCamera* arenaCamera = nullptr;
    if (m.arena) {
        arenaCamera = m.arena->GetComponent<ArenaCamera>();
        if (!arenaCamera)
            arenaCamera = m.arena->gameObject().AddComponent<ArenaCamera>();
    }
    for (const auto& object : scene.objects())
        if (auto* camera = object->GetComponent<MainCamera>(); camera && arenaCamera) {
            Transform& t = camera->transform();
            t.SetParent(&m.arena->transform());
            t.SetLocalPosition(arenaCamera->TargetPosition(MainCamera::FrameAspect()));
            t.SetLocalEulerAngles(kArenaCameraEuler);
            arenaCamera->Drive(true);
            break;
        }
    m.input = GameObject::Create("ArenaInput")->AddComponent<ArenaInput>();

    m.form = BuildFormMain(&m.controller->canvasForm->transform());
    m.controller->formMain = m.form;
    // The run's start and the main screen's side buttons belong to a normal level.
    SetActive(m.form->obj_btnStart, false);
    SetActive(m.form->obj_StartGame, false);
    m.form->obj_btnStart = nullptr;
    m.form->obj_StartGame = nullptr;
    m.form->obj_btnDailyChallenge = nullptr;
    m.form->obj_ButtonBossFight = nullptr;
    m.form->obj_NotiBossFight = nullptr;
    // The mode's own title band stands where the level label and the key row are.
    SetActive(m.form->levelWrap, false);
    SetActive(m.form->collectedKeysTransform, false);
    m.form->levelWrap = nullptr;
    m.form->txt_Level = nullptr;
    m.form->collectedKeysTransform = nullptr;
    BuildCurrencyCounters(*m.controller, &m.form->transform());
    if (Brick* brick = m.controller->brick.Get())
        m.form->obj_BrickCounter = &brick->gameObject();
    return m;
}

// The title band under the counters, where a normal level shows its number: the mode's name and
// its one line of help.
ModeHeader* BuildHeader(FormMain& form, Color accent) {
    using namespace widgets;
    Transform* t = &form.transform();
    Image* band = Box("ModeHeader", t, Place::At({0.5f, 1}, {0, -250}, {900, 150}),
                      accent.WithAlpha(0.85f), 36);
    band->raycastTarget = false;
    form.topBar.emplace_back(&band->gameObject());
    auto* header = band->gameObject().AddComponent<ModeHeader>();
    header->txt_Title =
        Label("txt_Title", &band->transform(), Place::At({0.5f, 1}, {0, -48}, {880, 70}), "", 46,
              Color::White(), true);
    header->txt_Title->outlineWidth = 3;
    header->txt_Title->raycastTarget = false;
    header->txt_Hint = Label("txt_Hint", &band->transform(),
                             Place::At({0.5f, 0}, {0, 36}, {880, 46}), "", 32, Color::White());
    header->txt_Hint->raycastTarget = false;
    header->txt_Hint->outlineWidth = 3;
    header->txt_Hint->outlineColor = Color::Black().WithAlpha(0.6f);
    return header;
}

constexpr float kBossBarScale = 4.5f;    // the boss's health bar, times a soldier's
constexpr float kBossNameAbove = 0.55f;  // world units above the bar

// One inactive boss unit per entry of the boss table, standing in the middle of the enemy grid's
// front row until its level is chosen.
std::vector<Weak<SoldierBase>> BuildBosses(Arena& arena) {
    std::vector<Weak<SoldierBase>> bosses;
    const GameManager* gm = GameManager::TryGet();
    if (!gm || !gm->bossData)
        return bosses;
    const ArenaTemplate& a = arena.data;
    const Vector3 at = a.ToWorld(a.enemyGrid.Cell(2, 0)) + Vector3::Up() * a.heightAdd;
    for (std::size_t i = 0; i < gm->bossData->bosses.size(); ++i) {
        const BossEntry& entry = gm->bossData->bosses[i];
        SoldierLevel stats;
        stats.type = SoldierType::Melee;
        stats.level = 1;
        stats.rangeAttack_Melee = entry.rangeAttack_Melee;
        stats.moveSpdMelee = entry.moveSpdMelee;
        stats.intervalAttack = entry.intervalAttack;
        stats.icon = "boss" + std::to_string(i);
        stats.look = entry.look;
        GameObject* go =
            Instantiate(MakeSoldierPrefab(stats, gm->soldierAnimator), &arena.transform());
        auto* boss = go ? go->GetComponent<SoldierBase>() : nullptr;
        if (!boss)
            continue;
        go->SetName("Boss_" + std::to_string(i));
        boss->isEnemy = true;
        go->transform().SetPositionAndRotation(at, Quaternion::Euler(0, 180, 0));
        if (auto* col = boss->col.Get())
            col->SetTrigger(true);
        if (HealthBar* bar = boss->healthBarEnemy.Get()) {
            Transform& bt = bar->transform();
            bt.SetLocalScale({kBossBarScale, kBossBarScale * 0.8f, 1});
            GameObject* name = GameObject::Create("BossName", bt.parent());
            name->transform().SetLocalPosition(bt.localPosition() + Vector3::Up() * kBossNameAbove);
            auto* label = name->AddComponent<WorldText>();
            label->text = BossName(entry);
            label->worldHeight = 0.55f;
            label->color = Color::Hex(0xffe08a);
        }
        go->SetActive(false);
        bosses.emplace_back(boss);
    }
    return bosses;
}

}  // namespace

void BuildLevelChallengeScene(SceneGraph& scene) {
    ModeScene m = BuildModeScene(scene, &SceneController::isLevelBonus, false);
    if (!m.arena)
        return;
    auto* manager =
        GameObject::Create("LevelChallengeManager")->AddComponent<LevelChallengeManager>();
    manager->arena = m.arena;
    m.input->onMergeChain = [manager](std::vector<Weak<SoldierBase>>& chain) {
        manager->MergeSoldiers(chain);
    };
    if (RectTransform* hint = m.form->mergeTutorialRT.Get())
        m.input->mergeTutorial = &hint->gameObject();
    BuildHeader(*m.form, Color::Hex(0xe67e22));
}

void BuildBossModeScene(SceneGraph& scene) {
    ModeScene m = BuildModeScene(scene, &SceneController::isBossMode, true);
    if (!m.arena)
        return;
    auto* manager = GameObject::Create("BossModeManager")->AddComponent<BossModeManager>();
    manager->arena = m.arena;
    manager->bosses = BuildBosses(*m.arena);
    BuildHeader(*m.form, Color::Hex(0x8b0000));
}

}  // namespace legion
