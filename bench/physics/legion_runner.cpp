/*
 * Plays the scripted scenario in a PhysicsWorld and reports the results by object number instead
 * of collider id. The constructor creates the colliders and records each one's number in
 * objectOfSlot_. RunStep leaves raw ids and hits in fixed arrays, and Collect translates and sorts
 * them, so it must run before the next RunStep overwrites them.
 */
#include "bench/physics/legion_runner.h"

#include <algorithm>

namespace legion::bench {

namespace {

PhysicsSettings BenchSettings() {
    PhysicsSettings s;
    s.gravity = {};
    s.reportTriggerStay = true;  // the comparison needs every touching pair of every step
    return s;
}

}  // namespace

LegionRunner::LegionRunner(const BenchScenario& scenario)
    : scenario_(scenario), world_(BenchSettings()) {
    // Slots without a known object hold -1: if the first id had index 3, the table would grow to 4
    // entries, the first three -1.
    auto remember = [&](ColliderId id, int object) {
        if (objectOfSlot_.size() <= id.index)
            objectOfSlot_.resize(id.index + 1, -1);
        objectOfSlot_[id.index] = object;
    };
    ColliderDesc road;
    road.shape = ColliderShape::Box({}, scenario.Road().halfExtents);
    road.pose = {scenario.Road().center, scenario.Road().rotation};
    remember(world_.CreateCollider(road), 0);
    for (int i = 0; i < BenchScenario::TriggerCount; ++i) {
        const ScenarioBox& t = scenario.Triggers()[i];
        ColliderDesc d;
        d.shape = ColliderShape::Box({}, t.halfExtents);
        d.pose = {t.center, t.rotation};
        d.isTrigger = true;
        remember(world_.CreateCollider(d), BenchScenario::FirstTrigger + i);
    }
    for (int i = 0; i < BenchScenario::SphereCount; ++i) {
        BodyDesc b;
        b.position = scenario.SpherePosition(i, 0);
        b.useGravity = false;
        BodyId body = world_.CreateBody(b);
        ColliderDesc d;
        d.shape = ColliderShape::Sphere({}, scenario.Spheres()[i].radius);
        d.body = body;
        remember(world_.CreateCollider(d), BenchScenario::FirstSphere + i);
        // Pushed in script order, since RunStep pairs sphereBodies_[i] with sphere i.
        sphereBodies_.push_back(body);
    }
}

void LegionRunner::RunStep(int step) {
    for (int i = 0; i < BenchScenario::SphereCount; ++i) {
        world_.SetBodyPose(sphereBodies_[i], scenario_.SpherePosition(i, step), {});
    }
    // Queries and rays come before Step, while the spheres still stand exactly where the script
    // put them.
    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        ScenarioQuery query = scenario_.Query(step, q);
        foundCount_[q] = world_.OverlapSphere(query.center, query.radius, AllLayers, found_[q]);
    }
    for (int r = 0; r < BenchScenario::RaysPerStep; ++r) {
        ScenarioRay ray = scenario_.Ray(step, r);
        rayHit_[r] =
            world_.Raycast(ray.origin, ray.direction, ray.maxDistance, AllLayers, rays_[r]);
    }
    world_.Step(BenchScenario::StepSeconds);
}

void LegionRunner::Collect(StepAnswers& out) const {
    out.pairs.clear();
    for (const ContactEvent& e : world_.Events()) {
        // Exit events name pairs that have stopped touching.
        if (e.type == ContactEventType::TriggerExit || e.type == ContactEventType::CollisionExit) {
            continue;
        }
        int a = ObjectOf(e.a), b = ObjectOf(e.b);
        // Smaller number first, so a pair reported as (7, 2) or (2, 7) is stored as (2, 7).
        out.pairs.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(out.pairs.begin(), out.pairs.end());
    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        out.overlaps[q].clear();
        // Entries past foundCount_[q] may be left from earlier steps.
        for (int i = 0; i < foundCount_[q]; ++i)
            out.overlaps[q].push_back(ObjectOf(found_[q][i]));
        std::sort(out.overlaps[q].begin(), out.overlaps[q].end());
    }
    for (int r = 0; r < BenchScenario::RaysPerStep; ++r) {
        // A miss gives -1 and distance 0, whatever rays_[r] holds.
        out.rayObject[r] = rayHit_[r] ? ObjectOf(rays_[r].collider) : -1;
        out.rayDistance[r] = rayHit_[r] ? rays_[r].distance : 0.0f;
    }
}

}  // namespace legion::bench
