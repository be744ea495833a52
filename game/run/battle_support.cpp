/*
 * Gives the battle code its lookups and pooled effects as free functions that keep no state of
 * their own. Agents join the navigation that ArenaNavigation finds, opponents come from the
 * arena's two unit lists, and hit and death effects go through SpawnPooled at the place HitPoint
 * gives. A missing arena or pool tag yields nullptr, so callers must check the pointers they get.
 */
#include "game/run/battle_support.h"

#include <cstdio>
#include <random>

#include "engine/animation/animator.h"
#include "engine/navigation_scene/agent_system_component.h"
#include "engine/navigation_scene/nav_mesh_agent_component.h"
#include "game/core/object_pooler.h"
#include "game/run/level_arena.h"
#include "game/run/level_manager.h"
#include "game/run/soldier_base.h"
#include "game/services/game_environment.h"

namespace legion::battle {

namespace {
constexpr float kDeathFxSeconds = 1.2f;

// The LevelArena's navigation comes first; the level manager's agent system is the fallback when
// that arena or its navigation is missing.
AgentSystemComponent* ArenaNavigation() {
    if (LevelArena* arena = LevelArena::TryGet())
        if (AgentSystemComponent* nav = arena->navigation.Get())
            return nav;
    if (LevelManager* lm = LevelManager::TryGet())
        if (GameObject* go = lm->agentSystem.Get())
            return go->GetComponent<AgentSystemComponent>();
    return nullptr;
}
}  // namespace

NavMeshAgentComponent* AgentOf(SoldierBase& s) {
    return s.gameObject().GetComponent<NavMeshAgentComponent>();
}

NavMeshAgentComponent* EnsureAgent(SoldierBase& s) {
    AgentSystemComponent* nav = ArenaNavigation();
    // Without navigation nothing is added or joined; a unit that already has an agent still gets
    // it back.
    if (!nav)
        return AgentOf(s);
    NavMeshAgentComponent* agent = AgentOf(s);
    // These settings go to a newly added agent only; one the unit already had keeps its own
    // values.
    if (!agent) {
        agent = s.gameObject().AddComponent<NavMeshAgentComponent>();
        agent->radius = kAgentRadius;
        agent->turnSpeed = 360;
        agent->acceleration = 20;
        // The fight turns the unit towards its target itself.
        agent->updateRotation = false;
    }
    agent->SetSystem(nav);
    return agent;
}

SoldierBase* FindNearestOpponent(const SoldierBase& s) {
    LevelArena* arena = LevelArena::TryGet();
    if (!arena)
        return nullptr;
    const auto& opponents = s.isEnemy ? arena->soldiersInArena : arena->enemyInArena;
    const Vector3 p = s.transform().position();
    float best = 99999.0f;
    SoldierBase* nearest = nullptr;
    for (const Weak<SoldierBase>& w : opponents) {
        SoldierBase* o = w.Get();
        if (!o || !o->isAlive)
            continue;
        float d = Vector3::Distance(p, o->transform().position());
        // With distances 5, 3 and 3 the third unit is returned, since <= lets a later equal one
        // replace the earlier.
        if (d <= best) {
            best = d;
            nearest = o;
        }
    }
    return nearest;
}

bool IsTwinShooter(const SoldierBase& s) {
    const Animator* a = s.anim.Get();
    return a && a->controller() && a->GetInteger("AttackKind") == 2;
}

void ProjectileTag(int level, char (&tag)[24]) {
    // Level 12 gives "Range_Lv12", the same tag as the twin shot. Eight characters, at most 11 for
    // an int and the terminator need 20 of the 24 bytes.
    std::snprintf(tag, sizeof tag, "Range_Lv%d", level);
}

Vector3 HitPoint(const SoldierBase& s) {
    if (GameObject* hit = s.hitPos.Get())
        return hit->transform().position();
    return s.transform().position() + Vector3::Up();
}

GameObject* SpawnPooled(const char* tag, Vector3 position, float seconds) {
    ObjectPooler* pooler = ObjectPooler::TryGet();
    if (!pooler ||
        pooler->dictionaryPool.find(std::string_view(tag)) == pooler->dictionaryPool.end())
        return nullptr;
    return pooler->SpawnFromPool(tag, position, Vector3::Zero(), seconds);
}

void SpawnHitEffect(SoldierBase& target) {
    int pick = 0;
    // Without an environment there is no generator, so pick stays 0 and "Hit_1" is used.
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        pick = std::uniform_int_distribution<int>(0, 2)(env->rng());
    SpawnPooled(kHitTags[pick], HitPoint(target), kHitFxSeconds);
}

void SpawnDeathBurst(SoldierBase& unit) {
    SpawnPooled(unit.isEnemy ? kDeathEnemyTag : kDeathPlayerTag, HitPoint(unit), kDeathFxSeconds);
}

}  // namespace legion::battle
