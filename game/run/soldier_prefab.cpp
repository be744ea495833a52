/*
 * Turns a soldier's catalogue stats into a prefab whose build function assembles the whole scene
 * object: unit, physics body, drawn model, health bars, level badge and marker points. The root
 * carries the unit and the collider, while a "Model" child carries the look, the animator and the
 * animation event relay. The parts are wired to each other by pointer as they are created, so the
 * unit has to exist before the rest. Size comes from the look's scale, which is set on the model
 * alone; whatever hangs from the root multiplies it in by hand.
 */
#include "game/run/soldier_prefab.h"

#include "engine/animation/animator.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/core/palette.h"
#include "game/run/health_bar.h"
#include "game/run/player.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier.h"
#include "game/run/soldier_anim_event.h"
#include "game/run/soldier_model.h"
#include "game/run/world_text.h"

namespace legion {

namespace {

// Rises fast and eases into the top; falls the same way into the landing.
AnimationCurve JumpCurve() {
    return AnimationCurve{{0, 0, 0, 2.2f}, {1, 1, 0, 0}};
}

GameObject* Marker(const char* name, Transform* parent, Vector3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    return go;
}

// The bar over a unit's head in battle, in its side's colour: a light rim around a dark track
// and the fill, which shrinks towards the bar's left end (world units; the bar faces the camera,
// its front towards -z).
constexpr float kBarWidth = kHealthBarWidth;  // the track, and a full fill
constexpr float kBarHeight = 0.16f;
constexpr float kBarRim = 0.05f;

// Stacks three thin cubes under one root, so that switching the root on or off shows or hides the
// whole bar. The root is not scaled here, which keeps the bar the same size over small and large
// soldiers.
HealthBar* Bar(const char* name, Transform* parent, float height, Color fill, int maxHealth) {
    GameObject* root = Marker(name, parent, {0, height, 0});
    auto* rim = root->AddComponent<MeshRenderer>();
    rim->mesh = MeshKind::Cube;
    rim->color = Color::Hex(0xf4f6f8);
    // The rim is one larger cube behind the track and shows only at the edges: 0.16 + 2 * 0.05
    // makes it 0.26 high.
    rim->local.scale = {kBarWidth + 2 * kBarRim, kBarHeight + 2 * kBarRim, 0.02f};
    // Each layer is 0.02 deep and sits 0.006 further towards -z than the one behind it. The front
    // faces lie at -0.010, -0.016 and -0.022, so they never share a plane and flicker.
    GameObject* track = Marker("Track", &root->transform(), {0, 0, -0.006f});
    auto* trackMesh = track->AddComponent<MeshRenderer>();
    trackMesh->mesh = MeshKind::Cube;
    trackMesh->color = Color::Hex(0x1f2630);
    trackMesh->local.scale = {kBarWidth, kBarHeight, 0.02f};
    // The object's origin is the track's left end, and its x scale is the fill's width. At half of
    // kBarWidth the fill runs from the left end to the bar's middle.
    GameObject* fillObject = Marker("Fill", &root->transform(), {-kBarWidth * 0.5f, 0, -0.012f});
    fillObject->transform().SetLocalScale({kBarWidth, 1, 1});
    auto* fillMesh = fillObject->AddComponent<MeshRenderer>();
    fillMesh->mesh = MeshKind::Cube;
    fillMesh->color = fill;
    fillMesh->local.position = {0.5f, 0, 0};  // the left end stays put as the x scale shrinks
    fillMesh->local.scale = {1, kBarHeight, 0.02f};
    auto* bar = root->AddComponent<HealthBar>();
    bar->main = fillObject;
    // Has to equal the x scale given to the fill above, or a full bar would not match the track.
    bar->maxScaleX = kBarWidth;
    bar->maxValue = static_cast<float>(maxHealth);
    bar->value = static_cast<float>(maxHealth);
    root->SetActive(false);  // shown on the arena
    return bar;
}

// The unit's level on a plate over its head while it stands on the arena, in its side's colour.
WorldText* LevelBadge(Transform* parent, float height, int level) {
    GameObject* go = Marker("LevelBadge", parent, {0, height, 0});
    auto* badge = go->AddComponent<WorldText>();
    badge->text = std::to_string(level);
    badge->worldHeight = 0.42f;
    badge->color = Color::White();
    badge->badge = palette::kPlayerBadge;
    go->SetActive(false);
    return badge;
}

// Builds one soldier under `parent`, with full health and in the player's colours.
GameObject* BuildSoldier(const SoldierLevel& stats,
                         const std::shared_ptr<const AnimatorController>& controller,
                         Transform* parent) {
    std::string name = "Soldier_" + Pool_Soldier::Tag(stats.type, stats.level);
    GameObject* root = GameObject::Create(name, parent);
    root->SetTag(RunTag::Soldier);
    root->SetLayer(RunLayer::Soldier);

    auto* unit = root->AddComponent<Soldier>();
    unit->Icon = stats.icon;
    unit->type = stats.type;
    unit->level = stats.level;
    unit->maxHealth = unit->health = stats.maxHealth;
    unit->damage = stats.damage;
    unit->moveSpdMelee = stats.moveSpdMelee;
    unit->rangeAttack_Melee = stats.rangeAttack_Melee;
    unit->v_ProjectTile = stats.v_ProjectTile;
    unit->intervalAttack = stats.intervalAttack;
    // The same radius goes to the capsule below; keep the two equal.
    unit->radius = kSoldierColliderRadius;
    unit->easeJump = JumpCurve();

    auto* body = root->AddComponent<Rigidbody>();
    // Kinematic, without gravity and with all axes frozen: forces and collisions do not push the
    // soldier, so its position is left to code.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    body->SetConstraints(BodyConstraints::FreezeAll);
    body->drag = 0;
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->radius = kSoldierColliderRadius;
    capsule->height = kSoldierColliderHeight;
    capsule->center = {0, kSoldierColliderCenterY, 0};
    unit->rb = body;
    unit->col = capsule;

    const float scale = stats.look.scale;
    // The root's origin is kStandHeight above the feet, while the model's is at the feet, hence
    // the shift down.
    GameObject* model = Marker("Model", &root->transform(), {0, -Player::kStandHeight, 0});
    model->transform().SetLocalScale(Vector3::One() * scale);
    // These two objects have no mesh. SoldierModel reads only whether they are active and draws
    // the weapon and horns on the rig's own parts, so moving them does not move what is drawn.
    GameObject* weapon = Marker("Weapon", &model->transform(), {0.26f, 0.42f, 0.1f});
    GameObject* horn = Marker("Horn", &model->transform(), {0, 1.1f, 0});
    horn->SetActive(false);
    auto* look = model->AddComponent<SoldierModel>();
    look->look = stats.look;
    look->enemyLook = stats.enemyLook;
    look->unit = unit;
    unit->model = look;
    look->weapon = weapon;
    look->horn = horn;
    auto* relay = model->AddComponent<SoldierAnimEvent>();
    relay->soldierBase = unit;
    unit->animEvent = relay;
    // Without a controller the model's animator stays empty, and SoldierModel then draws the idle
    // pose at time 0.
    if (controller) {
        auto* animator = model->AddComponent<Animator>();
        animator->SetController(controller);
        // 0 for melee, 1 for every other type.
        animator->SetInteger("AttackKind", stats.type == SoldierType::Melee ? 0 : 1);
        look->animator = animator;
        unit->anim = animator;
    }
    unit->obj_weapon = weapon;
    unit->obj_horn = horn;

    // Just above the head, measured from the root: 1.15 is a height over the feet at scale 1, so
    // it is scaled first and the stand height taken off afterwards. At scale 2 that is 2.3 -
    // kStandHeight.
    float top = 1.15f * scale - Player::kStandHeight;
    unit->healthBarPlayer = Bar("HealthBarPlayer", &root->transform(), top + kHealthBarLift,
                                palette::kPlayerHealth, stats.maxHealth);
    unit->healthBarEnemy = Bar("HealthBarEnemy", &root->transform(), top + kHealthBarLift,
                               palette::kEnemyHealth, stats.maxHealth);
    unit->levelBadge = LevelBadge(&root->transform(), top + kHealthBarLift, stats.level);
    // Both bars hang at the same height, so only one should be active at a time; the player's is
    // the current one at first.
    unit->healthBar = unit->healthBarPlayer;
    unit->hitPos = Marker("hitPos", &root->transform(), {0, 0.3f * scale - 0.2f, 0});
    // The x offset matches the weapon object's 0.26 at the model's scale; spawnPos1 mirrors it on
    // the other side.
    unit->spawnPos = Marker("spawnPos", &root->transform(), {0.26f * scale, 0, 0.5f * scale});
    unit->spawnPos1 = Marker("spawnPos1", &root->transform(), {-0.26f * scale, 0, 0.5f * scale});
    unit->fTrans = Marker("fTrans", &root->transform(), {});
    return root;
}

}  // namespace

Prefab MakeSoldierPrefab(const SoldierLevel& stats,
                         std::shared_ptr<const AnimatorController> controller) {
    std::string name = "Soldier_" + Pool_Soldier::Tag(stats.type, stats.level);
    // Captures copies, not references: the build function may run long after the caller's `stats`
    // is gone, and its shared pointer keeps the controller alive.
    return Prefab{name, [stats, controller](Transform* parent) {
                      return BuildSoldier(stats, controller, parent);
                  }};
}

SoldierData MakeSoldierData(const SoldierCatalogue& catalogue, SoldierType type,
                            const std::shared_ptr<const AnimatorController>& controller) {
    SoldierData data;
    data.type = type;
    // Makes one prefab per catalogue level, keyed by the level's number. No soldier is built here,
    // only the functions that can build one.
    for (const SoldierLevel& level : catalogue.Of(type))
        data.lvPrefabs.emplace(level.level, MakeSoldierPrefab(level, controller));
    return data;
}

}  // namespace legion
