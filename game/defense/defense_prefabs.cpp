/*
 * Turns plain data (an enemy kind, a soldier level, a tag or an id) into prefabs, each a name plus
 * a builder function. Nothing is created when a Make function is called: the builder runs later
 * with a parent, makes a fresh tree of objects, wires the pointers between its components and
 * returns the root. Builders capture their arguments by value, so they stay valid after the
 * caller's data has gone. Shapes come from Mesh and particles from Burst, which only configures an
 * effect; BurstOnEnable or RepeatBursts on the same object or above it starts the playing once
 * that object is active.
 */
#include "game/defense/defense_prefabs.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/core/auto_enqueue_vfx.h"
#include "game/core/particle_effect.h"
#include "game/defense/bullet.h"
#include "game/defense/defense_field.h"
#include "game/defense/enemy.h"
#include "game/defense/enemy_model.h"
#include "game/defense/enemy_shots.h"
#include "game/defense/gift_box.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/space_stone.h"
#include "game/defense/vfx_money.h"
#include "game/run/soldier_model.h"

namespace legion {

namespace {

// Collider height and health bar height both derive from this. With kDefenseFigureScale 2.2 and a
// body scale of 1 a figure stands 1.15 * 2.2 = 2.53 units high.
constexpr float kFigureHeight = 1.15f;  // a soldier figure of scale 1 (soldier_rig.h)
constexpr int kCoins = 5;

// Plays its object's particle bursts whenever the object is switched on (pooled effects).
class BurstOnEnable : public Component {
  public:
    void OnEnable() override { PlayAll(gameObject(), effects_); }

    // Plays every burst under `object`, found once and kept in `found`: pooled effects are
    // switched on again and again, and finding them anew would allocate each time.
    static void PlayAll(GameObject& object, std::vector<ParticleEffect*>& found) {
        // The search is repeated only while the list is empty, so a burst added under the object
        // after the first successful search is never played. The list holds plain pointers: the
        // effects found must live as long as the component that keeps them.
        if (found.empty())
            object.GetComponentsInChildren(found);
        for (ParticleEffect* p : found)
            p->Play();
    }

  private:
    std::vector<ParticleEffect*> effects_;
};

// Re-plays its object's bursts every `interval` seconds of game time while active: a lasting
// fall made of short bursts.
class RepeatBursts : public Component {
  public:
    float interval = 0.5f;
    // A zero countdown makes the first Update after switching on play at once instead of waiting a
    // whole interval.
    void OnEnable() override { left_ = 0; }
    void Update() override {
        left_ -= Time::deltaTime();
        if (left_ > 0)
            return;
        // The countdown restarts from the full interval and drops any overshoot, so one long frame
        // gives one round of bursts and not several to catch up.
        left_ = interval;
        BurstOnEnable::PlayAll(gameObject(), effects_);
    }

  private:
    float left_ = 0;
    std::vector<ParticleEffect*> effects_;
};

// `pos` moves the new child object, but `size` goes into the renderer's own local scale. The
// object's transform keeps its scale, so anything parented to it later is not stretched along with
// the mesh.
MeshRenderer* Mesh(GameObject* parent, const char* name, MeshKind kind, Vector3 pos, Vector3 size,
                   Color color) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = kind;
    r->color = color;
    r->local.scale = size;
    return r;
}

// Creates the effect on a child of its own and returns it unplayed, so the caller can still place
// it or add a component that starts it. Callers pass a `capacity` above the settings' count, such
// as 32 for a burst of 24.
ParticleEffect* Burst(GameObject* parent, const char* name, const ParticleBurstSettings& s,
                      std::uint32_t seed, int capacity = 32) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    auto* fx = go->AddComponent<ParticleEffect>();
    fx->settings = s;
    fx->seed = seed;
    fx->capacity = capacity;
    return fx;
}

// A bar over the unit's head: a dark back and a fill whose pivot sits at its left end, so its
// x-scale (the enemy's _healthBar) shows the health left.
void HealthBar(Enemy& enemy, GameObject* root, float height, float width, Color fill) {
    GameObject* bar = GameObject::Create("HealthBar", &root->transform());
    bar->transform().SetLocalPosition({0, height, 0});
    // Square bars rather than flat plates: they read the same from the steep camera over the
    // wall and from anywhere else. The fill is a little thicker than the back, so its part of
    // the length shows over it and the back shows where it has gone.
    const float thick = width * 0.14f;
    // The back is 0.12 longer than the fill, which leaves a dark rim of 0.06 at each end even at
    // full health.
    Mesh(bar, "Back", MeshKind::Cube, {}, {width + 0.12f, thick, thick}, Color::Hex(0x1b1b1b));
    GameObject* pivot = GameObject::Create("FillPivot", &bar->transform());
    // For width 2.2 the pivot sits at x = 1.1 and the fill's centre 1.1 back from it, so the full
    // bar spans 1.1 to -1.1. Scaling the pivot to 0.5 keeps the end at 1.1 and pulls the other in
    // to 0; scaling the fill itself would shrink it from both ends.
    pivot->transform().SetLocalPosition({width * 0.5f, 0, 0});
    // The enemy faces the wall (turned 180°): its local +x is the screen's left, so the fill
    // runs from the pivot towards local −x and empties towards the screen's left.
    Mesh(pivot, "Fill", MeshKind::Cube, {-width * 0.5f, 0, 0},
         {width, thick + 0.06f, thick + 0.06f}, fill);
    // Two handles with different jobs: Enemy::TweenHealthBar scales the pivot, while the whole bar
    // is switched on by a hit and off by Setup and by death. Swapping them would shrink the back
    // together with the fill.
    enemy._healthBar = pivot;
    enemy.obj_healthBar = bar;
    // Hidden until Enemy::GetHit shows it, so an unhurt enemy carries no bar.
    bar->SetActive(false);
}

Color BulletColor(int id) {
    static constexpr std::array<std::uint32_t, 12> kColors{0xf7f1e3, 0xfff3a0, 0xffe066, 0xffc145,
                                                           0xffa62b, 0xff8c42, 0xff6b6b, 0xf368e0,
                                                           0xa29bfe, 0x74b9ff, 0x55efc4, 0xffffff};
    // Clamping comes before the cast: -1 would otherwise become a huge index. Ids below 0 take the
    // first colour and ids above 11 the last, so the 11 has to follow the size of the table.
    return Color::Hex(kColors[static_cast<std::size_t>(std::clamp(id, 0, 11))]);
}

}  // namespace

// One builder serves both ordinary enemies and bosses. `boss` decides the name prefix, the bossId,
// the bar's size and colour and the extra glow; the look, the collider and the way of attacking
// come from `kind` alone.
Prefab MakeEnemyPrefab(const EnemyKind& kind, int tag, BossId boss,
                       std::shared_ptr<const AnimatorController> controller) {
    std::string name = (boss == BossId::none ? "Enemy_" : "Boss_") + kind.name;
    return {name, [kind, tag, boss, controller, name](Transform* parent) {
                GameObject* root = GameObject::Create(name, parent);
                root->SetTag("Finish");
                root->SetLayer(DefenseField::kEnemyLayer);
                auto* enemy = root->AddComponent<Enemy>();
                // The die state gives an ordinary enemy back to the pool under this id, so `tag`
                // must be the tag of the pool that this prefab fills.
                enemy->id = tag;
                // Enemy tells bosses from ordinary enemies by bossId >= 0 alone, so BossId::none
                // has to stay negative and each real boss zero or above.
                enemy->bossId = static_cast<int>(boss);
                enemy->maxHealth = kind.maxHealth;
                enemy->damage = kind.damage;
                const float scale = kind.look.body.scale * kDefenseFigureScale;
                // What a space stone strikes: the figure's height, a little wider than its body.
                auto* body = root->AddComponent<CapsuleCollider>();
                body->height = kFigureHeight * scale;
                // Half the height is the most a capsule's radius can use. Per unit of scale the
                // two terms are 0.35 and 0.575, so the first wins at every positive scale; the cap
                // starts to matter once kFigureHeight drops below 0.7.
                body->radius = std::min(0.35f * scale, body->height * 0.5f);
                // Raising the centre by half the height puts the capsule's lower end at the root's
                // origin, where the figure stands.
                body->center = {0, body->height * 0.5f, 0};
                body->SetTrigger(true);

                GameObject* model = GameObject::Create("Model", &root->transform());
                // The scale sits on the Model child and the root stays at 1. That is why the
                // collider and the bar, which hang on the root, multiply by `scale` themselves,
                // while the muzzle and the path shot below inherit it: at scale 2.2 the muzzle's
                // height of 0.75 becomes 1.65.
                model->transform().SetLocalScale(Vector3::One() * scale);
                auto* drawn = model->AddComponent<EnemyModel>();
                drawn->look = kind.look;
                auto* relay = model->AddComponent<Enemy_AttackEventAnim>();
                relay->enemy = enemy;
                relay->idBullet = kind.idBullet;
                relay->shoots = kind.attack == EnemyAttack::shoot;
                GameObject* muzzle = GameObject::Create("Muzzle", &model->transform());
                muzzle->transform().SetLocalPosition({0.2f, 0.75f, 0.5f});
                relay->caRotParent = muzzle;
                // Only throwers get a path shot; for the other kinds relay->caRot keeps its
                // default.
                if (kind.attack == EnemyAttack::thrown) {
                    GameObject* shot = GameObject::Create("PathShot", &model->transform());
                    shot->transform().SetLocalPosition({0.2f, 0.9f, 0.3f});
                    auto* path = shot->AddComponent<EnemyBullet>();
                    path->damage = kind.pathDamage;
                    MeshRenderer* rock = Mesh(shot, "Rock", MeshKind::Sphere, {},
                                              Vector3::One() * 0.22f, Color::Hex(0x6d4c41));
                    path->childBullet = &rock->gameObject();
                    // The rock is the only visible part of the path shot and starts switched off,
                    // so none is seen before childBullet is activated.
                    rock->gameObject().SetActive(false);
                    relay->caRot = path;
                }
                // Without a controller no Animator is added at all. The figure then stands still,
                // and Enemy copes because it tests _animator before each use.
                if (controller) {
                    auto* animator = model->AddComponent<Animator>();
                    animator->SetController(controller);
                    // The numbers are a contract with the controller: 1 for shooting, 2 for
                    // throwing, 0 for every other attack. The value is set once here, since a
                    // prefab's way of attacking does not change.
                    animator->SetInteger("attackKind", kind.attack == EnemyAttack::shoot    ? 1
                                                       : kind.attack == EnemyAttack::thrown ? 2
                                                                                            : 0);
                    drawn->animator = animator;
                    enemy->_animator = animator;
                }
                const bool isBoss = boss != BossId::none;
                // The bar floats above the scaled figure: at scale 2.2 an ordinary enemy's sits at
                // 2.53 + 0.6 = 3.13 and a boss's at 3.53. A boss's bar is also nearly twice as
                // wide, and its thickness follows from the width.
                HealthBar(*enemy, root, kFigureHeight * scale + (isBoss ? 1.0f : 0.6f),
                          isBoss ? 4.0f : 2.2f,
                          isBoss ? Color::Hex(0xff9f1a) : Color::Hex(0xe74c3c));
                if (boss == BossId::hoiMau) {
                    ParticleBurstSettings glow;
                    glow.count = 24;
                    glow.spreadDegrees = 40;
                    glow.speedMin = 2;
                    glow.speedMax = 4;
                    glow.sizeStart = 0.6f;
                    // Positive y, so the glow is drawn upwards instead of falling.
                    glow.gravity = {0, 1, 0};
                    glow.colorStart = Color::Hex(0x7dff9a);
                    glow.colorEnd = Color::Hex(0x2ecc71).WithAlpha(0);
                    ParticleEffect* fx = Burst(root, "HoiMauFX", glow, 11, 32);
                    fx->transform().SetLocalPosition({0, 2, 0});
                    // BurstOnEnable sits on the glow object and not on the root, so switching
                    // hoiMauFX off and on replays the glow without touching the rest of the boss.
                    fx->gameObject().AddComponent<BurstOnEnable>();
                    enemy->hoiMauFX = &fx->gameObject();
                }
                return root;
            }};
}

Prefab MakeDefenderPrefab(const SoldierLevel& level, int damage,
                          std::shared_ptr<const AnimatorController> controller) {
    std::string name = std::string("Defender_") +
                       (level.type == SoldierType::Melee ? "melee" : "range") +
                       std::to_string(level.level);
    return {name, [level, damage, controller, name](Transform* parent) {
                GameObject* root = GameObject::Create(name, parent);
                auto* s = root->AddComponent<Soldier_challenge>();
                // Levels are turned into zero-based ids: level 1 gives id 0 and level 12 gives id
                // 11, the last id for which BulletColor has a colour of its own.
                s->id = level.level - 1;
                s->damage = damage;
                s->soldierType = level.type;
                GameObject* model = GameObject::Create("Model", &root->transform());
                // As with enemies, only the model is scaled. The power-up aura hangs on the root
                // and keeps its size whatever the soldier's look.
                model->transform().SetLocalScale(Vector3::One() * level.look.scale *
                                                 kDefenseFigureScale);
                auto* drawn = model->AddComponent<SoldierModel>();
                drawn->look = level.look;
                model->AddComponent<AttackEventAnim_soldier>()->soldier = s;
                if (controller) {
                    auto* animator = model->AddComponent<Animator>();
                    animator->SetController(controller);
                    // The same meaning as for enemies: 1 shoots, 0 strikes at close range.
                    // Defenders have no value for throwing.
                    animator->SetInteger("attackKind", level.type == SoldierType::Range ? 1 : 0);
                    drawn->animator = animator;
                    s->_animator = animator;
                }
                GameObject* power = GameObject::Create("PowerUp", &root->transform());
                Mesh(power, "Aura", MeshKind::Cylinder, {0, 0.05f, 0}, {2.2f, 0.05f, 2.2f},
                     Color::Hex(0xffa502).WithAlpha(0.55f));
                s->fx_PowerUp = power;
                // Hidden from the start; it shows only while something switches fx_PowerUp on.
                power->SetActive(false);
                return root;
            }};
}

Prefab MakeBulletPrefab(int id) {
    std::string name = "Bullet_" + std::to_string(id);
    return {name, [id, name](Transform* parent) {
                GameObject* root = GameObject::Create(name, parent);
                root->AddComponent<Bullet>();
                // Later kinds fire slightly larger bullets: 0.45 for id 0 up to 0.45 + 0.33 = 0.78
                // for id 11. The clamp matches the one in BulletColor, so size and colour stop
                // changing at the same id.
                const float size = 0.45f + 0.03f * static_cast<float>(std::clamp(id, 0, 11));
                Color c = BulletColor(id);
                Mesh(root, "Core", MeshKind::Sphere, {}, {size, size, size * 2.2f}, c);
                // The glow is longer than the core and shifted towards -z. In units of `size` it
                // reaches from -2.6 to 1.0 while the core spans -1.1 to 1.1, so the core's tip
                // stays clear in front and the glow trails behind.
                Mesh(root, "Glow", MeshKind::Sphere, {0, 0, -size * 0.8f},
                     {size * 1.6f, size * 1.6f, size * 3.6f}, c.WithAlpha(0.35f));
                return root;
            }};
}

Prefab MakeEnemyShotPrefab(int idBullet) {
    std::string name = "EnemyShot_" + std::to_string(idBullet);
    return {name, [idBullet, name](Transform* parent) {
                GameObject* root = GameObject::Create(name, parent);
                // The id is the same number that picks the shape below, so a shot's look and its
                // pool tag cannot drift apart.
                root->AddComponent<BulletEnemy>()->id = idBullet;
                switch (idBullet) {
                    case 0:  // an arrow
                        Mesh(root, "Shaft", MeshKind::Cube, {}, {0.08f, 0.08f, 1.2f},
                             Color::Hex(0x8d6e63));
                        // The shaft is 1.2 long and ends at z = -0.6, so a tip at -0.65 caps that
                        // end. These shots are modelled with their front towards -z, the way
                        // enemies advance; the smoke of the musket ball sits at +z, behind it.
                        Mesh(root, "Tip", MeshKind::Spike, {0, 0, -0.65f}, {0.18f, 0.25f, 0.18f},
                             Color::Hex(0xcfd8dc));
                        break;
                    case 1:  // a musket ball with its smoke
                        Mesh(root, "Ball", MeshKind::Sphere, {}, Vector3::One() * 0.3f,
                             Color::Hex(0x37474f));
                        Mesh(root, "Smoke", MeshKind::Sphere, {0, 0, 0.4f}, Vector3::One() * 0.5f,
                             Color::Hex(0xeceff1).WithAlpha(0.4f));
                        break;
                    case 2:  // the archer boss's green bolt
                        Mesh(root, "Bolt", MeshKind::Cube, {}, {0.18f, 0.18f, 2.2f},
                             Color::Hex(0x2ecc71));
                        Mesh(root, "Glow", MeshKind::Sphere, {}, {0.6f, 0.6f, 2.6f},
                             Color::Hex(0x7dff9a).WithAlpha(0.35f));
                        break;
                    // Every id without a case of its own lands here, not just 3, so a new kind of
                    // shot looks like this one until it is given a case.
                    default:  // the siege boss's fire bolt
                        Mesh(root, "Bolt", MeshKind::Sphere, {}, {0.7f, 0.7f, 1.4f},
                             Color::Hex(0xff6b35));
                        Mesh(root, "Glow", MeshKind::Sphere, {}, {1.2f, 1.2f, 2.2f},
                             Color::Hex(0xffd166).WithAlpha(0.35f));
                        break;
                }
                return root;
            }};
}

Prefab MakeEffectPrefab(int tag) {
    std::string name = "Fx_" + std::to_string(tag);
    return {name, [tag, name](Transform* parent) {
                GameObject* root = GameObject::Create(name, parent);
                ParticleBurstSettings s;
                // Starting values for all three kinds of effect. Hits and the stone impact keep
                // them; the summoning replaces spread, gravity and shape, so a change here leaves
                // it alone.
                s.spreadDegrees = 180;
                s.gravity = {0, -6, 0};
                s.shape = ParticleShape::Square;
                float seconds = 1;
                // The tags are told apart by order: below kSummon is a hit, kSummon itself the
                // summoning, and anything above it the stone impact. A new tag above kSummon needs
                // its own branch before the last one.
                if (tag < DefenseFx::kSummon) {
                    // Sparks of a hit, five colourings so that a crowd of hits does not look
                    // stamped out.
                    static constexpr std::array<std::uint32_t, 5> kSparks{
                        0xfff3b0, 0xffd166, 0xff9f43, 0xffffff, 0xffe066};
                    s.count = 10;
                    s.speedMin = 3;
                    s.speedMax = 7;
                    s.lifeMin = 0.2f;
                    s.lifeMax = 0.45f;
                    s.sizeStart = 0.35f;
                    // The tag is the index itself, so it must lie in 0 to 4. kHitCount, kSummon
                    // and the length of this table have to change together.
                    s.colorStart = Color::Hex(kSparks[static_cast<std::size_t>(tag)]);
                    s.colorEnd = Color::Hex(0xff5e57).WithAlpha(0);
                    // In each branch `seconds` outlasts lifeMax (0.6 against 0.45 here, then 1.5
                    // against 1.1 and 1.2 against 0.9), so the object is not given back while its
                    // particles are still to be seen.
                    seconds = 0.6f;
                } else if (tag == DefenseFx::kSummon) {
                    s.count = 24;
                    s.direction = Vector3::Up();
                    s.spreadDegrees = 35;
                    s.speedMin = 2;
                    s.speedMax = 5;
                    s.lifeMin = 0.6f;
                    s.lifeMax = 1.1f;
                    s.sizeStart = 0.9f;
                    // A slight upward pull and a narrow upward cone make this a rising column, in
                    // contrast to the falling squares of the other effects.
                    s.gravity = {0, 0.5f, 0};
                    s.shape = ParticleShape::Soft;
                    s.colorStart = Color::Hex(0xa55eea);
                    s.colorEnd = Color::Hex(0x3c1361).WithAlpha(0);
                    seconds = 1.5f;
                } else {
                    s.count = 32;
                    s.speedMin = 5;
                    s.speedMax = 11;
                    s.lifeMin = 0.4f;
                    s.lifeMax = 0.9f;
                    s.sizeStart = 0.9f;
                    s.colorStart = Color::Hex(0xffa502);
                    s.colorEnd = Color::Hex(0x57606f).WithAlpha(0);
                    seconds = 1.2f;
                }
                // The seed differs per tag (tag 3 gives 103), and the capacity of 40 covers the
                // largest count above, 32.
                Burst(root, "Burst", s, 100u + static_cast<std::uint32_t>(tag), 40);
                // It sits on the root although the burst is on a child: PlayAll searches the
                // children, so switching the pooled root on is enough to replay the effect.
                root->AddComponent<BurstOnEnable>();
                auto* back = root->AddComponent<AutoEnqueue_VFX>();
                // The tag travels with the object so that it goes back to the pool it came from.
                back->id = tag;
                back->timeEnQueue = seconds;
                return root;
            }};
}

Prefab MakeCoinEffectPrefab() {
    return {"vfx_money", [](Transform* parent) {
                GameObject* root = GameObject::Create("vfx_money", parent);
                auto* fx = root->AddComponent<vfx_money>();
                // Each pass adds one entry to coins, coinsRen and fxEnds, so the same index in all
                // three lists means the same coin. Keep the three pushes together.
                for (int i = 0; i < kCoins; ++i) {
                    GameObject* coin =
                        GameObject::Create("Coin" + std::to_string(i), &root->transform());
                    GameObject* ren = GameObject::Create("Model", &coin->transform());
                    // Turned a quarter about x, the flat cylinder stands on its edge and shows its
                    // round face. The turn is on the Model child, which leaves the coin object's
                    // own rotation free.
                    ren->transform().SetLocalEulerAngles({90, 0, 0});
                    auto* disc = ren->AddComponent<MeshRenderer>();
                    disc->mesh = MeshKind::Cylinder;
                    disc->color = Color::Hex(0xf9ca24);
                    disc->local.scale = {0.7f, 0.08f, 0.7f};
                    ParticleBurstSettings s;
                    s.count = 6;
                    s.spreadDegrees = 180;
                    s.speedMin = 1;
                    s.speedMax = 2.5f;
                    s.lifeMin = 0.2f;
                    s.lifeMax = 0.4f;
                    s.sizeStart = 0.4f;
                    s.gravity = {};
                    s.colorStart = Color::Hex(0xfff6a8);
                    s.colorEnd = Color::Hex(0xf9ca24).WithAlpha(0);
                    // The sparkle hangs beside the Model and not under it, so the disc can be
                    // hidden while its sparkle still plays. Seeds 40 to 44 keep the five sparkles
                    // from looking alike.
                    ParticleEffect* sparkle =
                        Burst(coin, "Sparkle", s, 40u + static_cast<std::uint32_t>(i), 8);
                    sparkle->gameObject().AddComponent<BurstOnEnable>();
                    fx->coins.push_back(coin);
                    fx->coinsRen.push_back(ren);
                    fx->fxEnds.push_back(&sparkle->gameObject());
                }
                return root;
            }};
}

Prefab MakeGiftBoxPrefab() {
    return {"GiftBox", [](Transform* parent) {
                GameObject* root = GameObject::Create("GiftBox", parent);
                auto* gift = root->AddComponent<GiftBox>();
                // The box and the opening effect are siblings under the root, so the box can be
                // switched off while the effect goes on playing.
                GameObject* box = GameObject::Create("Box", &root->transform());
                // As large as the figures around it, so that it reads from the camera.
                box->transform().SetLocalScale(Vector3::One() * kDefenseFigureScale);
                // The gift of the offer buttons: red with a golden ribbon both ways.
                Mesh(box, "Chest", MeshKind::Cube, {0, 0.5f, 0}, {1.4f, 1.0f, 1.0f},
                     Color::Hex(0xc0392b));
                Mesh(box, "Lid", MeshKind::Cube, {0, 1.08f, 0}, {1.5f, 0.22f, 1.1f},
                     Color::Hex(0xe74c3c));
                // The band is 1.06 deep against the chest's 1.0, so it stands 0.03 proud at front
                // and back and does not share a face with it; the lid, 1.1 deep, still covers it.
                // The band across does the same in x: 1.4, 1.46 and 1.5.
                Mesh(box, "Band", MeshKind::Cube, {0, 0.62f, 0}, {0.26f, 1.0f, 1.06f},
                     Color::Hex(0xf1c40f));
                Mesh(box, "BandAcross", MeshKind::Cube, {0, 0.62f, 0}, {1.46f, 1.0f, 0.26f},
                     Color::Hex(0xf1c40f));
                Mesh(box, "Bow", MeshKind::Sphere, {0, 1.3f, 0}, {0.5f, 0.3f, 0.5f},
                     Color::Hex(0xf9e79f));
                ParticleBurstSettings s;
                s.count = 28;
                s.spreadDegrees = 50;
                s.speedMin = 3;
                s.speedMax = 7;
                s.sizeStart = 0.5f;
                s.colorStart = Color::Hex(0xfff200);
                s.colorEnd = Color::Hex(0xff9ff3).WithAlpha(0);
                ParticleEffect* fx = Burst(root, "OpenFx", s, 77, 32);
                fx->transform().SetLocalPosition({0, 1, 0});
                fx->gameObject().AddComponent<BurstOnEnable>();
                gift->obj_box = box;
                gift->obj_fx = &fx->gameObject();
                // BurstOnEnable plays on switching on, so the effect has to wait switched off;
                // activating obj_fx is what sets off the sparks.
                fx->gameObject().SetActive(false);
                return root;
            }};
}

Prefab MakeSpaceStonePrefab() {
    return {"SpaceStone", [](Transform* parent) {
                GameObject* root = GameObject::Create("SpaceStone", parent);
                root->SetLayer(DefenseField::kStoneLayer);
                root->AddComponent<SpaceStone>();
                // Kinematic, so that code moves the stone and neither gravity nor collisions do.
                // The enemies' capsules come without a Rigidbody, so in a meeting of the two the
                // stone is the one that brings the body.
                root->AddComponent<Rigidbody>()->SetKinematic(true);
                auto* strike = root->AddComponent<SphereCollider>();
                // The reach comes from SpaceStone::kRadius and not from the meshes below: resizing
                // the rock or its fire changes the look but not what is struck.
                strike->radius = SpaceStone::kRadius;
                strike->SetTrigger(true);
                Mesh(root, "Rock", MeshKind::Sphere, {}, Vector3::One() * 2.2f,
                     Color::Hex(0x6f1e51));
                Mesh(root, "Fire", MeshKind::Sphere, {}, Vector3::One() * 3.0f,
                     Color::Hex(0xff793f).WithAlpha(0.4f));
                return root;
            }};
}

Prefab MakeSnowfallPrefab() {
    return {
        "Snowfall", [](Transform* parent) {
            GameObject* root = GameObject::Create("Snowfall", parent);
            // Flakes live 2.5 to 3.5 seconds and a new round starts every 0.45 seconds, so many
            // rounds are in the air together and the bursts read as one steady fall.
            root->AddComponent<RepeatBursts>()->interval = 0.45f;
            ParticleBurstSettings s;
            s.count = 14;
            s.direction = Vector3::Down();
            s.spreadDegrees = 70;
            s.speedMin = 2;
            s.speedMax = 5;
            s.lifeMin = 2.5f;
            s.lifeMax = 3.5f;
            s.sizeStart = 0.35f;
            s.sizeEnd = 0.2f;
            s.colorStart = Color::Hex(0xffffff, 0.95f);
            s.colorEnd = Color::Hex(0xd6eaf8, 0.0f);
            s.gravity = {0, -2.5f, 0};
            s.drag = 0.2f;
            // Emitters over the lanes, from the wall to the spawn gates.
            for (int i = 0; i < 12; ++i) {
                ParticleEffect* fx =
                    Burst(root, "Flakes", s, 300 + static_cast<std::uint32_t>(i), 64);
                // A grid of four columns and three rows: i % 4 spreads x over -8, -2.67, 2.67 and
                // 8, and i / 4 sets z to -8, 4 or 16. For i = 6 that is column 2, row 1: x = 2.67,
                // z = 4. The division has to stay in integers, before the cast, or the rows would
                // smear into a slope.
                fx->transform().SetLocalPosition({-8.0f + 16.0f * static_cast<float>(i % 4) / 3.0f,
                                                  14, -8.0f + 12.0f * static_cast<float>(i / 4)});
            }
            return root;
        }};
}

}  // namespace legion
