/*
 * Builds the defense match's scene in one pass: the controller, camera, layers and light come
 * first, then the field, wall, managers, HUD and popups. Only after these exist does it connect
 * them, handing the managers their labels, the camera, the spots and a set of callbacks into the
 * scene controller. The loaded tables come last, since they fill the boosters' times, the defender
 * templates and the object pools. If the tables are absent, the scene still stands but the match
 * manager is switched off and no pools are made.
 */
#include "game/scenes/defense_scene.h"

#include "engine/core/time.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/render/environment.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/scene_render_module.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/core/main_camera.h"
#include "game/defense/booster_manager.h"
#include "game/defense/capping_show_inter.h"
#include "game/defense/defense_field.h"
#include "game/defense/defense_pools.h"
#include "game/defense/defense_prefabs.h"
#include "game/defense/gift_box_manager.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/popup_setting_challenge.h"
#include "game/defense/space_stone_manager.h"
#include "game/defense/spot.h"
#include "game/defense/wall.h"
#include "game/defense/wave_banner.h"
#include "game/scenes/currency_widgets.h"
#include "game/scenes/defense_assets.h"
#include "game/scenes/level_look.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "game/ui/brick.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/gold.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/scene_controller.h"

namespace legion {

namespace {

using namespace DefenseField;

// Objects made up front per pool tag: enough for a busy wave, so that play grows no queue.
constexpr int kEnemiesPerTag = 24;
constexpr int kBossesPerTag = 3;
// Takes the place of kBossesPerTag for the one pool whose id is BossId::trieuHoi.
constexpr int kMinionsPerSummoner = 16;
constexpr int kBulletsPerKind = 30;
constexpr int kShotsPerTag = 12;
constexpr int kEffectsPerTag = 16;
constexpr int kCoinEffects = 24;
// Shot ids run from 0 to 3, and each is passed to MakeEnemyShotPrefab.
constexpr int kEnemyShotKinds = 4;
constexpr int kEffectTags = 7;
// A booster strike drops a stone every 0.1 s and each is out for 0.9 s, so about nine overlap and
// twelve leaves a few spare.
constexpr int kStones = 12;

// Poses the first object that carries a MainCamera and stops there; a scene without one is left as
// it is.
void PlaceCamera(SceneGraph& scene) {
    for (const auto& object : scene.objects())
        if (object->GetComponent<MainCamera>()) {
            object->transform().SetPosition(kCameraPosition);
            object->transform().SetEulerAngles({kCameraPitch, 0, 0});
            return;
        }
}

// Null when the scene has no main camera, so the caller has to test the result before wiring it.
MainCamera* FindCamera(SceneGraph& scene) {
    for (const auto& object : scene.objects())
        if (auto* cam = object->GetComponent<MainCamera>())
            return cam;
    return nullptr;
}

// Reads assets.data without a test, so it may run only once the tables are known to have loaded.
// The row index in a table becomes the pool's tag, so reordering the rows changes which prefab a
// tag gives.
void BuildPools(GameObject* root, const DefenseAssets& assets) {
    const DefenseData& data = *assets.data;
    auto* enemies = root->AddComponent<Enemy_ObjectPooling>();
    for (int tag = 0; tag < static_cast<int>(data.enemies.size()); ++tag)
        enemies->pools.push_back({tag,
                                  MakeEnemyPrefab(data.enemies[static_cast<std::size_t>(tag)], tag,
                                                  BossId::none, assets.enemyController),
                                  kEnemiesPerTag});
    auto* bosses = root->AddComponent<Boss_ObjectPooling>();
    // The row number is cast straight to BossId, so the rows of data.bosses have to follow the
    // order of that enum.
    for (int b = 0; b < static_cast<int>(data.bosses.size()); ++b) {
        auto id = static_cast<BossId>(b);
        // Bosses pass enemy tag 0 and are told apart by their id, the reverse of plain enemies,
        // which pass their tag with BossId::none.
        bosses->pools.push_back({id,
                                 MakeEnemyPrefab(data.bosses[static_cast<std::size_t>(b)], 0, id,
                                                 assets.enemyController),
                                 id == BossId::trieuHoi ? kMinionsPerSummoner : kBossesPerTag});
    }
    auto* bullets = root->AddComponent<Bullet_ObjectPooling>();
    // The attack speed table sets how many bullet kinds there are: one pool for each of its
    // entries, under the same index.
    for (int id = 0; id < static_cast<int>(data.atkSpeedSoldiers.size()); ++id)
        bullets->pools.push_back({id, MakeBulletPrefab(id), kBulletsPerKind});
    auto* shots = root->AddComponent<VFX_Enemy_Pooling>();
    for (int id = 0; id < kEnemyShotKinds; ++id)
        shots->pools.push_back({id, MakeEnemyShotPrefab(id), kShotsPerTag});
    auto* fx = root->AddComponent<VFX_ObjectPooling>();
    for (int tag = 0; tag < kEffectTags; ++tag)
        fx->pools.push_back({tag, MakeEffectPrefab(tag), kEffectsPerTag});
    root->AddComponent<VFXgold_ObjectPooling>()->pools.push_back(
        {0, MakeCoinEffectPrefab(), kCoinEffects});
    // One booster strike: 20 stones over 2 s, each out for 0.9 s, so about ten at once.
    root->AddComponent<SpaceStone_ObjectPooling>()->pools.push_back(
        {0, MakeSpaceStonePrefab(), kStones});
    root->AddComponent<Gift_ObjectPooling>()->pools.push_back({0, MakeGiftBoxPrefab(), 2});
}

// The full index i gives the name and position, but id keeps only the remainder by kLanes. With
// five lanes, spots 2 and 7 both get id 2, so id alone does not identify a spot.
Spot* BuildSpot(int i, Transform* parent) {
    GameObject* go = GameObject::Create("Spot" + std::to_string(i), parent);
    go->transform().SetPosition(SpotPosition(i));
    go->SetLayer(kSpotLayer);
    auto* spot = go->AddComponent<Spot>();
    spot->id = i % kLanes;
    // The pick box covers the defender standing on it, so a press on the figure picks it up.
    auto* pick = go->AddComponent<BoxCollider>();
    pick->size = {2.8f, 4.0f, 2.4f};
    // Half the box's height, so that it stands on the spot's origin and reaches from y = 0 to y =
    // 4.
    pick->center = {0, 2, 0};
    pick->SetTrigger(true);
    auto* pad = GameObject::Create("Pad", &go->transform())->AddComponent<MeshRenderer>();
    pad->mesh = MeshKind::Cylinder;
    pad->color = Color::Hex(0x8395a7);
    pad->local.position = {0, 0.08f, 0};
    pad->local.scale = {2.0f, 0.08f, 2.0f};
    // Wider than the pad (2.25 against 2.0) and half as thick, so it shows as a ring around the
    // pad's foot.
    auto* rim = GameObject::Create("Rim", &go->transform())->AddComponent<MeshRenderer>();
    rim->mesh = MeshKind::Cylinder;
    rim->color = Color::Hex(0x576574);
    rim->local.position = {0, 0.04f, 0};
    rim->local.scale = {2.25f, 0.04f, 2.25f};
    return spot;
}

// Does nothing when no physics module is running, which leaves the layers unnamed and their
// collisions unchanged.
void ConfigureLayers() {
    PhysicsModule* physics = PhysicsModule::Current();
    if (!physics)
        return;
    CollisionLayers& layers = physics->layers();
    layers.SetName(kSpotLayer, "Spot");
    layers.SetName(kPlaneLayer, "Plane");
    layers.SetName(kEnemyLayer, "Enemy");
    layers.SetName(kStoneLayer, "SpaceStone");
    // Pick boxes and the ground only answer rays.
    for (int l = 0; l < CollisionLayers::Count; ++l) {
        layers.SetCollision(kSpotLayer, l, false);
        layers.SetCollision(kPlaneLayer, l, false);
        // Enemies meet only the stone layer: for any other l, the enemy layer itself included, the
        // test is false, so enemies do not collide with one another. The next line states the same
        // pair from the stones' side, and the two have to agree.
        layers.SetCollision(kEnemyLayer, l, l == kStoneLayer);
        layers.SetCollision(kStoneLayer, l, l == kEnemyLayer);
    }
}

}  // namespace

void BuildDefenseScene(SceneGraph& scene) {
    SceneController* controller = BuildSceneController("SceneController");
    PlaceCamera(scene);
    ConfigureLayers();
    if (SceneRenderModule* render = SceneRenderModule::Current()) {
        Environment& env = render->drawList().environment;
        ApplyLevelEnvironment(env);
        // These three values replace what ApplyLevelEnvironment has just set (ground at
        // kFieldHeight, fog from 35 to 150), so they have to come after that call or they would be
        // lost.
        env.groundHeight = 0;
        env.fogStart = 60;
        env.fogEnd = 170;
    }

    // Without a game environment the path is the relative "assets", which depends on the working
    // directory.
    GameEnvironment* game = GameEnvironment::TryCurrent();
    const DefenseAssets& assets =
        LoadDefenseAssets(game ? game->assetsDir() : std::filesystem::path("assets"));

    GameObject* field = GameObject::Create("Field");
    GameObject* wallObject = GameObject::Create("Wall");
    wallObject->transform().SetPosition({0, 0, kWallZ});
    auto* wall = wallObject->AddComponent<Wall>();
    BuildDefenseField(&field->transform(), &wallObject->transform());
    GameObject* plane = GameObject::Create("GroundPlane", &field->transform());
    plane->SetLayer(kPlaneLayer);
    auto* ground = plane->AddComponent<BoxCollider>();
    ground->size = {200, 0.2f, 200};
    // Half the box's height below zero, so its top lies at y = 0, level with the drawn ground.
    // Along z it reaches from -60 to 140.
    ground->center = {0, -0.1f, 40};
    ground->SetTrigger(true);

    auto* mode = GameObject::Create("ModeGameManager")->AddComponent<ModeGameManager>();
    auto* boosters = GameObject::Create("BoosterManager")->AddComponent<BoosterManager>();
    auto* snow = GameObject::Create("SnowBoosterManager")->AddComponent<SnowBoosterManager>();
    GameObject* snowfall = Instantiate(MakeSnowfallPrefab());
    // Starts switched off, so no snow shows when the match opens; the snow manager holds the
    // instance through fx_snow.
    snowfall->SetActive(false);
    snow->fx_snow = snowfall;
    auto* stones = GameObject::Create("SpaceStoneManager")->AddComponent<SpaceStoneManager>();
    mode->spaceStoneManager = stones;
    auto* gifts = GameObject::Create("GiftBoxManager")->AddComponent<GiftBoxManager>();
    GameObject::Create("CappingShowInter")->AddComponent<CappingShowInter>();
    GameObject* managerObject = GameObject::Create("IngameManager_challenge");
    auto* manager = managerObject->AddComponent<IngameManager_challenge>();

    // The HUD hugs the window's edges: it keeps inside the safe area.
    GameObject* hudArea = widgets::Panel("DefenseHudArea", &controller->canvasForm->transform(),
                                         widgets::Place::Fill());
    hudArea->GetComponent<RectTransform>()->fitSafeArea = true;
    // The HUD parts below hang on this panel and not on the canvas itself, which is what keeps
    // them inside the safe area.
    Transform* form = &hudArea->transform();
    BuildCurrencyCounters(*controller, form);
    DefenseHud hud = BuildDefenseHud(form);
    wall->img_wallHealth = hud.img_wallHealth;
    wall->txt_wallHealth = hud.txt_wallHealth;
    mode->txt_level = hud.txt_level;
    mode->img_levelProcess = hud.img_levelProcess;
    mode->img_btnSpeedGame = hud.img_btnSpeedGame;
    mode->txt_speedGame = hud.txt_speedGame;
    // The three button listeners hold mode as a plain pointer, so the ModeGameManager must live at
    // least as long as these buttons.
    hud.btn_speed->onClick.AddListener([mode] { mode->btn_x2Speedgame(); });
    hud.btn_quit->onClick.AddListener([mode] { mode->btn_quitChallengeMode(); });
    hud.btn_setting->onClick.AddListener([mode] { mode->btn_setting(); });
    // Takes both managers by reference to wire them, so they have to be created before the HUD.
    DefenseBoosterHud help = BuildDefenseBoosters(form, *boosters, *gifts);
    mode->txt_goldPass = help.txt_goldPass;
    mode->txt_brickPass = help.txt_brickPass;
    // Popups go on their own canvas, outside the safe area panel that holds the HUD.
    Transform* popups = &controller->canvasPopup->transform();
    mode->popup_levelUpChallenge = BuildLevelUpPopup(popups);
    Popup_SettingChallenge* pause = BuildSettingPopup(popups);
    pause->mainPopup = help.group;
    // The pause popup gets the objects that carry the reward labels, while mode above gets the
    // text components of the same labels.
    pause->obj_goldPass = &help.txt_goldPass->gameObject();
    pause->obj_brickPass = &help.txt_brickPass->gameObject();
    mode->popup_SettingChallenge = pause;

    manager->wall = wall;
    manager->txt_waveInfo = hud.txt_waveInfo;
    manager->waveBanner = hud.waveBanner;
    manager->obj_warning = hud.obj_warning;
    manager->obj_danger = hud.obj_danger;
    manager->tran_imgCoin = controller->goldTransform;
    if (MainCamera* cam = FindCamera(scene)) {
        manager->mainCamera = cam;
        // Despite their names, cameraTran and _cameraTrans take the camera's GameObject, not its
        // Transform. Without a camera all three fields keep their defaults.
        manager->cameraTran = &cam->gameObject();
        stones->_cameraTrans = &cam->gameObject();
    }
    // Reads the light direction that ApplyLevelEnvironment set near the top, so it must stay after
    // that call.
    if (SceneRenderModule* render = SceneRenderModule::Current())
        stones->mainLight = render->drawList().environment.lightDirection;
    // The manager takes layer masks, not layer numbers, hence LayerBit.
    manager->layerSpot = LayerBit(kSpotLayer);
    manager->layerPlane = LayerBit(kPlaneLayer);
    for (int lane = 0; lane < kLanes; ++lane)
        manager->posToSpawn[static_cast<std::size_t>(lane)] = SpawnPoint(lane);
    GameObject* spots = GameObject::Create("Frontline");
    // Spots are appended in order, so an index into frontline is the same number that BuildSpot
    // used for the name and position.
    for (int i = 0; i < kSpotCount; ++i)
        manager->frontline.push_back(BuildSpot(i, &spots->transform()));

    // Copied into the callbacks below. Get() gives null once the controller is destroyed, and each
    // callback tests for that, so a late call from the match does nothing.
    Weak<SceneController> sc = controller;
    manager->shell.blockInput = [sc](bool on) {
        if (SceneController* c = sc.Get())
            c->BlockInput(on);
    };
    manager->shell.clearBlock = [sc] {
        if (SceneController* c = sc.Get()) {
            // Clears the stored block time as well as lifting the block, so that no remainder is
            // left in it.
            c->timeBlock = 0;
            c->BlockInput(false);
        }
    };
    // The match opens its loss popup on a stopped game (time scale 0), where the panel's own
    // opening, on game time, would never grow: here it grows the same way on real time.
    manager->shell.showLoss = [sc] {
        SceneController* c = sc.Get();
        if (!c)
            return;
        c->ShowPopupEndLevel(false);
        // Read only after ShowPopupEndLevel, which opens the popup that this refers to.
        PopupEndLevel* popup = c->current_popupEndLevel.Get();
        GameObject* panel = popup ? popup->tableTransform.Get() : nullptr;
        // While time is running the panel's own opening works, and a second one must not be laid
        // over it.
        if (!panel || Time::timeScale() > 0)
            return;
        // The panel's own tween is only frozen, not finished. Left alive, it would drive the same
        // scale as the new one as soon as time ran again.
        TweenManager::Current().Kill(panel->transform());
        panel->transform().SetLocalScale(Vector3::Zero());
        TweenManager::Current()
            .Scale(panel->transform(), 1.0f, PopupBase::kShowSeconds)
            .SetEase(Ease::OutBack)
            .SetUpdate(true);
    };
    // A reward's icons fly to their counter, which counts up once the first have landed.
    mode->flyGold = [sc](int) {
        // The reward's amount is ignored: the number of icons is fixed at kRewardIcons. Without a
        // spawner or a target the callback returns early, and the counter is not started either.
        SceneController* c = sc.Get();
        FlyRewardSpawner* spawner = c ? c->rewardSpawner.Get() : nullptr;
        RectTransform* to = c ? c->goldTransform.Get() : nullptr;
        if (!spawner || !to)
            return;
        const int n = ModeGameManager::kRewardIcons;
        // Icons leave spawnTime apart and fly for flyTime. With 10 icons, 0.1 s and 0.5 s, the
        // counter below gets 1.5 s (spawning plus one flight) and 1.0 s (spawning alone).
        spawner->StartFlyReward(n, to->position());
        if (Gold* g = c->gold.Get())
            g->StartIncreaseGold(n * spawner->spawnTime + spawner->flyTime, n * spawner->spawnTime);
    };
    mode->flyBricks = [sc](int) {
        SceneController* c = sc.Get();
        FlyRewardSpawner* spawner = c ? c->brickSpawner.Get() : nullptr;
        Brick* brick = c ? c->brick.Get() : nullptr;
        // Bricks fly to the counter's own rectangle, where gold uses the controller's
        // goldTransform.
        RectTransform* to = brick ? brick->GetComponent<RectTransform>() : nullptr;
        if (!spawner || !to)
            return;
        const int n = ModeGameManager::kRewardIcons;
        spawner->StartFlyReward(n, to->position());
        brick->StartIncreaseGold(n * spawner->spawnTime + spawner->flyTime, n * spawner->spawnTime);
    };
    manager->shell.creditKillGold = [sc](int gold) {
        if (SceneController* c = sc.Get())
            if (Gold* g = c->gold.Get())
                g->GetMoneyKillEnemy_Challenge(gold);
    };

    // Tested this late so that the field and interface exist either way. Everything below reads
    // the tables, so it has to stay behind this return.
    if (!assets.data) {
        LogError("NewChallenge: the defense tables did not load; the match cannot start");
        managerObject->SetActive(false);
        return;
    }
    manager->data = assets.data;
    boosters->x2CoinSeconds = assets.data->boosters.x2CoinSeconds;
    boosters->x2AtkSeconds = assets.data->boosters.x2AtkSeconds;
    snow->timeSlowDown = assets.data->boosters.timeSlowDown;
    gifts->offerSeconds = assets.data->boosters.offerSeconds;
    // Points into the tables, not at a copy, so they must stay loaded for as long as the manager
    // uses them.
    manager->levels = &assets.data->levels;
    manager->atkSpeedSoldiers = assets.data->atkSpeedSoldiers;
    // The soldier catalogue is optional here: without it both template lists stay empty and the
    // setup goes on.
    if (assets.soldiers) {
        // Levels count from 1 and the damage table from 0, so level 3 reads entry 2. A soldier
        // whose level lies past the table's end gets no template: with 10 entries, level 11 is
        // left out.
        for (const SoldierLevel& s : assets.soldiers->melee)
            if (s.level <= static_cast<int>(assets.data->meleeDamage.size()))
                manager->meleeTemplates.push_back(MakeDefenderPrefab(
                    s, assets.data->meleeDamage[static_cast<std::size_t>(s.level - 1)],
                    assets.defenderController));
        for (const SoldierLevel& s : assets.soldiers->range)
            if (s.level <= static_cast<int>(assets.data->rangeDamage.size()))
                manager->rangeTemplates.push_back(MakeDefenderPrefab(
                    s, assets.data->rangeDamage[static_cast<std::size_t>(s.level - 1)],
                    assets.defenderController));
    }
    BuildPools(GameObject::Create("Pools"), assets);
}

}  // namespace legion
