#include "bench/physics/bullet_runner.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace legion::bench {

namespace {

// Collision filter groups standing in for our rules: spheres meet everything; the road and the
// gates meet only spheres (two static objects never need a test, as in our world).
constexpr int SphereGroup = 1, RoadGroup = 2, GateGroup = 4;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

// Bullet rounds a box's edges and corners by its collision margin (0.04 by default), which
// would make its boxes visibly smaller than ours near every edge. Half a millimetre keeps them
// the same boxes within the comparison's tolerance; no margin at all makes its exact (GJK) ray
// cast miss large boxes.
std::unique_ptr<btCollisionShape> ExactBox(Vector3 halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
    box->setMargin(5e-4f);
    return box;
}
btTransform ToBullet(Vector3 p, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(p));
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::vector<int>* found = nullptr;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet reports a depth of zero for a sphere whose centre is inside a box when the
        // sphere is the first object of the test, as the probe is; so zero counts as touching
        // (exactly touching shapes, which would also read zero, are left to the tie check).
        if (cp.getDistance() > 0)
            return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        int id = other->getUserIndex();
        if (std::find(found->begin(), found->end(), id) == found->end())
            found->push_back(id);
        return 0;
    }
};

// The tuned configuration's broadphase. Measured on this scene (300 moving spheres, 40 static
// boxes): the dbvt tree is faster than the sweep-and-prune over the scene's bounds.
std::unique_ptr<btBroadphaseInterface> BulletBroadphase(BulletConfig) {
    return std::make_unique<btDbvtBroadphase>();
}

}  // namespace

const char* NameOf(BulletConfig config) {
    return config == BulletConfig::Default ? "default" : "tuned";
}

BulletRunner::BulletRunner(const BenchScenario& scenario, BulletConfig config)
    : scenario_(scenario),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(BulletBroadphase(config)),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(),
                                                configuration_.get())) {
    const bool tuned = config == BulletConfig::Tuned;
    if (tuned) {
        sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
        boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
        boxSphere_->m_swapped = true;
        dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                 sphereBox_.get());
        dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                 boxSphere_.get());
    } else {
        ghostCallback_ = std::make_unique<btGhostPairCallback>();
        broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback_.get());
    }
    // Static objects are put to sleep so that Bullet, like ours, does not refresh their bounds
    // every step.
    world_->setForceUpdateAllAabbs(false);
    objects_.resize(BenchScenario::ObjectCount);

    auto add = [&](int id, std::unique_ptr<btCollisionShape> shape,
                   std::unique_ptr<btCollisionObject> object, btTransform at, int group, int mask) {
        object->setCollisionShape(shape.get());
        object->setWorldTransform(at);
        object->setUserIndex(id);
        world_->addCollisionObject(object.get(), group, mask);
        shapes_.push_back(std::move(shape));
        objects_[id] = std::move(object);
    };

    const ScenarioBox& road = scenario.Road();
    auto roadObject = std::make_unique<btCollisionObject>();
    roadObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    roadObject->setActivationState(ISLAND_SLEEPING);
    add(0, ExactBox(road.halfExtents), std::move(roadObject), ToBullet(road.center, road.rotation),
        RoadGroup, SphereGroup);

    for (int i = 0; i < BenchScenario::TriggerCount; ++i) {
        const ScenarioBox& t = scenario.Triggers()[i];
        std::unique_ptr<btCollisionObject> ghost =
            tuned ? std::make_unique<btCollisionObject>() : std::make_unique<btGhostObject>();
        ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                 btCollisionObject::CF_STATIC_OBJECT);
        ghost->setActivationState(ISLAND_SLEEPING);
        add(BenchScenario::FirstTrigger + i, ExactBox(t.halfExtents), std::move(ghost),
            ToBullet(t.center, t.rotation), GateGroup, SphereGroup);
    }
    for (int i = 0; i < BenchScenario::SphereCount; ++i) {
        add(BenchScenario::FirstSphere + i,
            std::make_unique<btSphereShape>(scenario.Spheres()[i].radius),
            std::make_unique<btCollisionObject>(), ToBullet(scenario.SpherePosition(i, 0), {}),
            SphereGroup, SphereGroup | RoadGroup | GateGroup);
    }
    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        queryShapes_.push_back(std::make_unique<btSphereShape>(1.0f));
        auto probe = std::make_unique<btCollisionObject>();
        probe->setCollisionShape(queryShapes_.back().get());
        queryObjects_.push_back(std::move(probe));
        found_[q].reserve(64);
    }
}

BulletRunner::~BulletRunner() {
    for (auto& object : objects_)
        world_->removeCollisionObject(object.get());
}

void BulletRunner::RunStep(int step) {
    for (int i = 0; i < BenchScenario::SphereCount; ++i) {
        objects_[BenchScenario::FirstSphere + i]->setWorldTransform(
            ToBullet(scenario_.SpherePosition(i, step), {}));
    }
    // Manifolds keep points from earlier steps while they stay near; clear them so that what
    // is read afterwards is this step's exact answer.
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        dispatcher_->getManifoldByIndexInternal(m)->clearManifold();
    }
    // Bullet does not move anything, so its queries may come after the contact pass (whose
    // bounding-box update they then share).
    world_->performDiscreteCollisionDetection();

    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        ScenarioQuery query = scenario_.Query(step, q);
        btCollisionObject* probe = queryObjects_[q].get();
        static_cast<btSphereShape*>(queryShapes_[q].get())->setUnscaledRadius(query.radius);
        probe->setWorldTransform(ToBullet(query.center, {}));
        OverlapCollector collect;
        collect.m_collisionFilterGroup = -1;
        collect.m_collisionFilterMask = -1;
        collect.probe = probe;
        found_[q].clear();
        collect.found = &found_[q];
        world_->contactTest(probe, collect);
    }
    for (int r = 0; r < BenchScenario::RaysPerStep; ++r) {
        ScenarioRay ray = scenario_.Ray(step, r);
        btVector3 from = ToBullet(ray.origin);
        btVector3 to = ToBullet(ray.origin + ray.direction * ray.maxDistance);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        // Bullet's default ray cast against convex shapes is an approximation that can stop
        // short by a tenth of a unit near box edges; the GJK cast gives the exact hits ours do.
        hit.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        hit.m_collisionFilterGroup = -1;
        hit.m_collisionFilterMask = -1;
        world_->rayTest(from, to, hit);
        rayObject_[r] = hit.hasHit() ? hit.m_collisionObject->getUserIndex() : -1;
        rayDistance_[r] = hit.hasHit() ? hit.m_closestHitFraction * ray.maxDistance : 0.0f;
    }
}

void BulletRunner::Collect(StepAnswers& out) const {
    out.pairs.clear();
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            touching = touching || manifold->getContactPoint(p).getDistance() <= 0;  // as above
        }
        if (!touching)
            continue;
        int a = manifold->getBody0()->getUserIndex(), b = manifold->getBody1()->getUserIndex();
        out.pairs.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(out.pairs.begin(), out.pairs.end());
    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        out.overlaps[q] = found_[q];
        std::sort(out.overlaps[q].begin(), out.overlaps[q].end());
    }
    out.rayObject = rayObject_;
    out.rayDistance = rayDistance_;
}

float BulletRunner::PairDistance(int a, int b) const {
    float deepest = 0;
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        int x = manifold->getBody0()->getUserIndex(), y = manifold->getBody1()->getUserIndex();
        if (!((x == a && y == b) || (x == b && y == a)))
            continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            deepest = std::min(deepest, manifold->getContactPoint(p).getDistance());
        }
    }
    return deepest;
}

}  // namespace legion::bench
