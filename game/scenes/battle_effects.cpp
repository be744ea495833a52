/*
 * Fills one object pooler with recipes for shots and particle effects. Small functions return
 * plain burst settings, and Burst and Projectile wrap settings or meshes in a Prefab whose
 * function makes one instance under a given parent. BuildBattleEffects then pairs each prefab with
 * a tag and a starting number. Spawners ask for an effect by its tag, so a tag changed here must
 * change wherever it is spawned.
 */
#include "game/scenes/battle_effects.h"

#include <string>

#include "engine/render_scene/mesh_renderer.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/fx_on_spawn.h"
#include "game/core/object_pooler.h"
#include "game/core/palette.h"
#include "game/core/particle_effect.h"
#include "game/run/battle_support.h"
#include "game/run/run_fx.h"

namespace legion {

namespace {

// Instances made up front per tag; a busy tag grows by one at a time (see ObjectPooler).
constexpr int kProjectilesPerLevel = 8;
constexpr int kHitsPerTag = 12;
constexpr int kDeathsPerSide = 8;
// Pools exist for levels 1 to 12 only. Raising the shooters' top level needs this raised too, or
// the new level's tag has no pool here.
constexpr int kTopProjectileLevel = 12;

// Size falls to 0 and the end colour is transparent, so a spark dwindles out instead of popping
// off at the end of its life.
ParticleBurstSettings Sparks(Color from, Color to) {
    ParticleBurstSettings s;
    s.count = 10;
    s.spreadDegrees = 180;
    s.speedMin = 2;
    s.speedMax = 4.5f;
    s.lifeMin = 0.2f;
    s.lifeMax = 0.4f;
    s.sizeStart = 0.2f;
    s.sizeEnd = 0;
    s.colorStart = from;
    s.colorEnd = to.WithAlpha(0);
    s.gravity = {0, -6, 0};
    s.drag = 1.5f;
    s.spinDegreesPerSecond = 540;
    s.shape = ParticleShape::Square;
    return s;
}

// Confetti-like chips of a dying unit's colours flying out of it.
ParticleBurstSettings Chips(Color colour) {
    ParticleBurstSettings s;
    s.count = 22;
    s.spreadDegrees = 75;
    s.speedMin = 2.5f;
    s.speedMax = 5.5f;
    s.lifeMin = 0.5f;
    s.lifeMax = 0.9f;
    s.sizeStart = 0.24f;
    s.sizeEnd = 0.06f;
    s.colorStart = colour;
    s.colorEnd = palette::Shade(colour, 0.6f).WithAlpha(0);
    s.gravity = {0, -9, 0};
    s.spinDegreesPerSecond = 420;
    s.shape = ParticleShape::Square;
    return s;
}

// A soft white cloud that swells and fades where the unit stood.
ParticleBurstSettings Puff(float size) {
    ParticleBurstSettings s;
    s.count = 8;
    s.spreadDegrees = 180;
    s.speedMin = 0.4f;
    s.speedMax = 1.2f;
    s.lifeMin = 0.45f;
    s.lifeMax = 0.8f;
    s.sizeStart = size;
    // The cloud grows by four fifths over its life: a size of 0.45 ends at 0.81. The slight upward
    // pull below makes it rise while the drag slows it.
    s.sizeEnd = size * 1.8f;
    s.colorStart = Color::White().WithAlpha(0.8f);
    s.colorEnd = Color::White().WithAlpha(0);
    s.gravity = {0, 0.6f, 0};
    s.drag = 2;
    return s;
}

// Starts from Sparks and keeps its gravity, drag, spin, square shape and end size of 0. The start
// colour is then set to the same colour as the end, so only the opacity changes over a particle's
// life.
ParticleBurstSettings Sparkle(Color colour, int count) {
    ParticleBurstSettings s = Sparks(Color::White(), colour);
    s.count = count;
    s.direction = Vector3::Up();
    s.spreadDegrees = 50;
    s.speedMin = 3;
    s.speedMax = 6;
    s.lifeMin = 0.5f;
    s.lifeMax = 0.9f;
    s.sizeStart = 0.22f;
    s.colorStart = colour;
    return s;
}

// An effect of one or more bursts, all played on every spawn.
Prefab Burst(std::string name, std::initializer_list<ParticleBurstSettings> bursts) {
    std::vector<ParticleBurstSettings> list(bursts);
    // The name and settings are captured by value: the function runs long after the initializer
    // list passed to Burst is gone.
    return Prefab{name, [name, list](Transform* parent) {
                      GameObject* go = GameObject::Create(name, parent);
                      auto* spawn = go->AddComponent<FxOnSpawn>();
                      std::uint32_t seed = 1;
                      for (const ParticleBurstSettings& settings : list) {
                          auto* fx = go->AddComponent<ParticleEffect>();
                          fx->capacity = settings.count;
                          // Seeds count 1, 2, 3 within one object, so two bursts alike but for
                          // colour, such as the two Chips of a death, do not share a seed.
                          fx->seed = seed++;
                          fx->settings = settings;
                          spawn->fxs.emplace_back(fx);
                      }
                      return go;
                  }};
}

// A shot in flight, pointing along +z towards its target: a stone for the sling, then tracers
// that grow and warm up with the shooter's level (arrows, bolts, shot), up to the top levels'
// glowing bolts.
Prefab Projectile(int level) {
    std::string name = "Projectile_Lv" + std::to_string(level);
    return Prefab{name, [name, level](Transform* parent) {
                      GameObject* go = GameObject::Create(name, parent);
                      go->AddComponent<FxOnSpawn>();
                      // Level 1 gives 1 and level 12 gives 1.66, so the head goes from 0.16 to
                      // about 0.27 across.
                      const float grow = 1 + 0.06f * static_cast<float>(level - 1);
                      // Levels 1 to 4 are yellow, 5 to 8 orange and 9 to 12 pale blue. Only the
                      // tail uses this colour, and level 1 has no tail.
                      const Color colour = level <= 4   ? Color::Hex(0xfff176)
                                           : level <= 8 ? Color::Hex(0xffa94d)
                                                        : Color::Hex(0x7fe7ff);
                      auto* head = go->AddComponent<MeshRenderer>();
                      head->mesh = MeshKind::Sphere;
                      head->color = level == 1 ? Color::Hex(0x9e9e9e) : Color::White();
                      head->local.scale = Vector3::One() * 0.16f * grow;
                      if (level > 1) {
                          GameObject* tail = GameObject::Create("Tail", &go->transform());
                          auto* streak = tail->AddComponent<MeshRenderer>();
                          streak->mesh = MeshKind::Cube;
                          streak->color = colour;
                          // The centre lies back by half the tail's length, so the tail starts at
                          // the middle of the head and trails along -z. At level 1.66 times size
                          // it is about 1 unit long.
                          streak->local.position = {0, 0, -0.3f * grow};
                          streak->local.scale = {0.08f * grow, 0.08f * grow, 0.6f * grow};
                      }
                      return go;
                  }};
}

}  // namespace

ObjectPooler* BuildBattleEffects() {
    GameObject* go = GameObject::Create("ObjectPooler");
    go->AddComponent<DontDestroyObject>();
    auto* pooler = go->AddComponent<ObjectPooler>();
    for (int level = 1; level <= kTopProjectileLevel; ++level)
        pooler->pools.push_back(
            {"Range_Lv" + std::to_string(level), Projectile(level), kProjectilesPerLevel});
    // Row i holds the start and end colours for battle::kHitTags[i]. Another hit tag needs a row
    // here and a higher bound in the loop below.
    const Color hit[3][2] = {{Color::Hex(0xfff3b0), Color::Hex(0xff9f1c)},
                             {Color::White(), Color::Hex(0xffd166)},
                             {Color::Hex(0xffd6a5), Color::Hex(0xff5400)}};
    for (int i = 0; i < 3; ++i)
        pooler->pools.push_back({battle::kHitTags[i],
                                 Burst(battle::kHitTags[i], {Sparks(hit[i][0], hit[i][1])}),
                                 kHitsPerTag});
    pooler->pools.push_back(
        {battle::kDeathPlayerTag,
         Burst(battle::kDeathPlayerTag,
               {Chips(Color::Hex(0x3b82f6)), Chips(Color::Hex(0x2ecc71)), Puff(0.45f)}),
         kDeathsPerSide});
    pooler->pools.push_back(
        {battle::kDeathEnemyTag,
         Burst(battle::kDeathEnemyTag,
               {Chips(Color::Hex(0xe74c3c)), Chips(Color::Hex(0xffb347)), Puff(0.45f)}),
         kDeathsPerSide});
    pooler->pools.push_back(
        {"Merge", Burst("Merge", {Sparkle(palette::kCoin, 28), Puff(0.6f)}), 2});
    // Starts with the 12 instances of a hit tag, not the 8 of an arena death.
    pooler->pools.push_back({RunFx::DieOnRoad,
                             Burst(RunFx::DieOnRoad, {Chips(Color::Hex(0x6cb4ee)), Puff(0.3f)}),
                             kHitsPerTag});
    pooler->pools.push_back(
        {RunFx::CollectKeyFX, Burst(RunFx::CollectKeyFX, {Sparkle(palette::kCoin, 20)}), 2});
    return pooler;
}

}  // namespace legion
