// PhysicsWorld: the fixed step (integrate, find pairs, push apart, report) and the broadphase.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace legion {

namespace {

// Zeroes the components of `v` along the world axes whose flag (x, y, z) is in `set`.
Vector3 Unfrozen(Vector3 v, BodyConstraints set, BodyConstraints x, BodyConstraints y,
                 BodyConstraints z) {
    if (HasAny(set, x))
        v.x = 0;
    if (HasAny(set, y))
        v.y = 0;
    if (HasAny(set, z))
        v.z = 0;
    return v;
}

Vector3 FreePosition(Vector3 v, BodyConstraints set) {
    return Unfrozen(v, set, BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                    BodyConstraints::FreezePositionZ);
}

Vector3 FreeRotation(Vector3 v, BodyConstraints set) {
    return Unfrozen(v, set, BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
                    BodyConstraints::FreezeRotationZ);
}

// Rotation after turning at `w` radians/s (world axes) for dt seconds.
Quaternion Turn(Quaternion q, Vector3 w, float dt) {
    // A zero turn returns early because it has no axis. The step multiplies from the left since
    // the axis is in world space, and normalizing keeps rounding from building up over many steps.
    float angle = w.Magnitude() * dt;
    if (angle <= 0.0f)
        return q;
    Quaternion step = Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w);
    return (step * q).Normalized();
}

// The angular velocity that turns `from` into `to` in dt seconds (shortest way).
Vector3 TurnRate(Quaternion from, Quaternion to, float dt) {
    Quaternion d = to * from.Inverse();
    // A quaternion and its negative are the same rotation, but a negative w describes the long way
    // round. A turn of 270 degrees has w of about -0.707; negated, it becomes 90 degrees the other
    // way.
    if (d.w < 0)
        d = {-d.x, -d.y, -d.z, -d.w};
    Vector3 axis{d.x, d.y, d.z};
    float s = axis.Magnitude();
    // The vector part has length sin(angle / 2), so near zero there is no reliable axis to divide
    // by.
    if (s < 1e-7f)
        return {};
    // For a quarter turn s and w are both about 0.707, which gives 1.571 radians; over a dt of
    // 0.02 that is about 78.5 radians per second.
    float angle = 2.0f * std::atan2(s, d.w);
    return axis / s * (angle / dt);
}

}  // namespace

// The order matters: pairs are searched where Integrate left the bodies, Resolve works on the
// pairs just found, and EmitEvents compares them with the last step's before making them the new
// baseline. A refused length, NaN included, returns before anything changes, so the earlier events
// stay readable.
bool PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0.0f && seconds <= kMaxStepSeconds))
        return false;
    Impl& w = *impl_;
    w.events.clear();
    w.Integrate(seconds);
    w.FindPairs();
    w.Resolve();
    w.EmitEvents();
    return true;
}

// The span looks straight into the vector that the next accepted Step clears and refills, so it
// must be read or copied before then.
std::span<const ContactEvent> PhysicsWorld::Events() const {
    return impl_->events;
}

// Moves every live body by one step and refreshes the colliders of those that moved. The `moves`
// counters are left alone here, as they track only the pushes made by Resolve.
void PhysicsWorld::Impl::Integrate(float dt) {
    for (std::uint32_t i = 0; i < bodies.size(); ++i) {
        BodySlot& b = bodies[i];
        if (!b.alive)
            continue;
        bool moved = false;
        if (b.type == BodyType::Kinematic) {
            Vector3 target = b.hasMovePosition ? b.movePosition : b.position;
            Quaternion turn = b.hasMoveRotation ? b.moveRotation : b.rotation;
            // The velocity is derived from the distance to the target, so Resolve sees how fast
            // the body sweeps into others. A target 0.1 away with a dt of 0.02 gives 5 units per
            // second; without a target the velocity is zero.
            b.velocity = (target - b.position) / dt;
            b.angularVelocity = b.hasMoveRotation ? TurnRate(b.rotation, turn, dt) : Vector3{};
            moved = b.hasMovePosition || b.hasMoveRotation;
            b.position = target;
            b.rotation = turn;
            // A target is good for one step. Left set, it would pull the body back after a later
            // change of pose.
            b.hasMovePosition = false;
            b.hasMoveRotation = false;
        } else {
            Vector3 acc = b.acceleration;
            if (b.useGravity)
                acc += settings.gravity;
            // A body at rest with nothing pushing it stays as it is (most of a still crowd).
            if (acc == Vector3{} && b.velocity == Vector3{} && b.angularVelocity == Vector3{} &&
                b.angularAcceleration == Vector3{}) {
                continue;
            }
            // Drag divides instead of subtracting, so it can slow a body but not reverse it,
            // however large it is: drag 10 with a dt of 0.1 halves the velocity. Frozen axes are
            // cleared last, so gravity and forces cannot leak into them.
            b.velocity =
                FreePosition((b.velocity + acc * dt) / (1.0f + b.drag * dt), b.constraints);
            b.angularVelocity = FreeRotation(
                (b.angularVelocity + b.angularAcceleration * dt) / (1.0f + b.angularDrag * dt),
                b.constraints);
            b.acceleration = {};
            b.angularAcceleration = {};
            // The position uses the velocity just computed, not the one from before the step,
            // which keeps the integration steadier under forces.
            if (b.velocity.SqrMagnitude() > 0.0f) {
                b.position += b.velocity * dt;
                moved = true;
            }
            if (b.angularVelocity.SqrMagnitude() > 0.0f) {
                b.rotation = Turn(b.rotation, b.angularVelocity, dt);
                moved = true;
            }
        }
        // This brings geometry and bounds up to date before FindPairs reads them; bodies that
        // stayed put cost nothing.
        if (moved)
            RefreshBody(i);
    }
}

// Files one collider, or takes it out when it is dead or disabled. It clears the dirty flag but
// not the entry in the `dirty` list, which the callers clear after their loop.
void PhysicsWorld::Impl::File(std::uint32_t i) {
    ColliderSlot& c = colliders[i];
    c.dirty = false;
    // A collider whose layer meets none (a pick collider for rays) is filed inert: queries see
    // it, the pair search does not.
    c.inGrid = c.alive && c.enabled;
    // The broadphase is given the passive flag, the body flag and the layer masks along with the
    // bounds, so a change to one of them needs a new filing, not just new bounds.
    if (c.inGrid)
        broadphase.Place(
            i, c.bounds,
            {IsPassive(c), c.body != None, LayerBit(c.layer), layers.CollisionMask(c.layer)});
    else
        broadphase.Remove(i);
}

// Every slot goes through File, dead ones too, so that inGrid is right for all of them after the
// reset.
void PhysicsWorld::Impl::RebuildGrid() {
    for (std::uint32_t i : dirty)
        colliders[i].dirty = false;
    dirty.clear();
    // With a cell size of 2, the length limit handed to the broadphase is 16.
    broadphase.Reset(settings.cellSize * kLongCells);
    for (std::uint32_t i = 0; i < colliders.size(); ++i)
        File(i);
    gridValid = true;
}

// A changed cell size or collision matrix affects the filing of all colliders and forces a
// rebuild; otherwise only the dirty ones are filed.
void PhysicsWorld::Impl::UpdateGrid() {
    if (!gridValid || layersRevision != layers.revision()) {
        layersRevision = layers.revision();
        RebuildGrid();
    } else {
        for (std::uint32_t i : dirty)
            File(i);
        dirty.clear();
    }
    // Sorting is needed even when nothing was dirty, because a move changes the held bounds in
    // place without listing the collider.
    broadphase.Sort();
}

// The order of the tests sets the rules. Colliders of one body never pair, and the layer matrix
// applies to triggers as well as solids. A trigger needs a body on either side, of any type, while
// two solids need a dynamic one: two kinematic bodies can give a Trigger pair but not a Collision
// pair.
PhysicsWorld::Impl::PairKind PhysicsWorld::Impl::Classify(const ColliderSlot& a,
                                                          const ColliderSlot& b) const {
    if (a.body != None && a.body == b.body)
        return PairKind::None;
    if (!layers.Collide(a.layer, b.layer))
        return PairKind::None;
    if (a.isTrigger || b.isTrigger) {
        return a.body != None || b.body != None ? PairKind::Trigger : PairKind::None;
    }
    bool dynamicA = a.body != None && bodies[a.body].type == BodyType::Dynamic;
    bool dynamicB = b.body != None && bodies[b.body].type == BodyType::Dynamic;
    return dynamicA || dynamicB ? PairKind::Collision : PairKind::None;
}

void PhysicsWorld::Impl::FindPairs() {
    newPairs.clear();
    UpdateGrid();
    broadphase.ForEachPair([&](std::uint32_t i, std::uint32_t j) {
        // The lower slot goes first, so a pair has the same key in every step and its contact
        // normal always points towards the lower slot's collider.
        if (i > j)
            std::swap(i, j);
        const ColliderSlot& a = colliders[i];
        const ColliderSlot& b = colliders[j];
        if (!a.alive || !a.enabled || !b.alive || !b.enabled)
            return;
        PairKind kind = Classify(a, b);
        if (kind == PairKind::None || !a.bounds.Overlaps(b.bounds))
            return;
        PairRecord p;
        p.contact = Contact{};
        // Only collisions need a measured contact. Trigger pairs keep the default one, and that is
        // what their events carry.
        if (!ContactShapes(a.geometry, b.geometry,
                           kind == PairKind::Collision ? &p.contact : nullptr)) {
            return;
        }
        // Slots 3 and 7 give 0x0000000300000007, so ordering by key means ordering by the lower
        // slot, then the higher.
        p.key = (std::uint64_t{i} << 32) | j;
        p.generationA = a.generation;
        p.generationB = b.generation;
        p.movesA = MovesOf(a.body);
        p.movesB = MovesOf(b.body);
        p.kind = kind;
        // Taken before Resolve changes any velocity, so events report the speed at which the two
        // met.
        p.relativeVelocity =
            kind == PairKind::Collision ? VelocityOf(a.body) - VelocityOf(b.body) : Vector3{};
        newPairs.push_back(p);
    });
    // Resolve is sensitive to the order of pairs, so sorting makes its result independent of how
    // the broadphase walks. EmitEvents also needs this order to merge the two lists.
    std::sort(newPairs.begin(), newPairs.end(),
              [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; });
}

// Push-out and velocity projection, pair by pair (each pair sees the moves of the ones before
// it), a few passes. A contact is measured again when either body has been pushed since the
// pair was last looked at, so two contacts on one body do not both push it the full depth; a
// pair whose bodies have not moved since needs nothing more.
void PhysicsWorld::Impl::Resolve() {
    float slop = settings.penetrationSlop;
    float mu = settings.friction;
    for (int pass = 0; pass < settings.solverIterations; ++pass) {
        bool pushed = false;
        for (PairRecord& p : newPairs) {
            if (p.kind != PairKind::Collision)
                continue;
            std::uint32_t ia = static_cast<std::uint32_t>(p.key >> 32);
            std::uint32_t ib = static_cast<std::uint32_t>(p.key);
            const ColliderSlot& ca = colliders[ia];
            const ColliderSlot& cb = colliders[ib];
            // Only solver pushes count as moves; a static side always reads 0 and so never looks
            // changed.
            bool unchanged = p.movesA == MovesOf(ca.body) && p.movesB == MovesOf(cb.body);
            // The first pass handles every pair, since even a contact too shallow to push may have
            // an approaching velocity to remove.
            if (pass > 0 && unchanged)
                continue;
            float wa = InverseMassOf(ca.body), wb = InverseMassOf(cb.body);
            float total = wa + wb;
            // No side can be moved, and the shares below would divide by zero.
            if (total <= 0.0f)
                continue;
            Contact c = p.contact;  // as found, while neither body has moved
            // Earlier pushes have already separated the two. Recording the counters keeps the pair
            // from being measured again until one of them moves.
            if (!unchanged && !ContactShapes(ca.geometry, cb.geometry, &c)) {
                p.movesA = MovesOf(ca.body);
                p.movesB = MovesOf(cb.body);
                continue;
            }
            Vector3 n = c.normal;

            // A depth up to the slop is left in place, so resting contacts persist from step to
            // step instead of flickering. With depth 0.11, slop 0.01 and masses 1 and 3, the push
            // is 0.1: the lighter body moves 0.075 and the heavier 0.025.
            float push = c.depth - slop;
            if (push > 0.0f) {
                if (wa > 0.0f) {
                    BodySlot& ba = bodies[ca.body];
                    // The share along a frozen axis is simply lost; it is not handed to the other
                    // body.
                    ba.position += FreePosition(n * (push * wa / total), ba.constraints);
                    ++ba.moves;
                    RefreshBody(ca.body);
                }
                if (wb > 0.0f) {
                    BodySlot& bb = bodies[cb.body];
                    bb.position -= FreePosition(n * (push * wb / total), bb.constraints);
                    ++bb.moves;
                    RefreshBody(cb.body);
                }
                pushed = true;
            }
            // Read after this pair's own pushes, so that only a push from another pair makes it
            // look changed in the next pass.
            p.movesA = MovesOf(ca.body);
            p.movesB = MovesOf(cb.body);

            // No bounce: the approaching part of the relative velocity goes, and friction takes
            // up to mu times that impulse from the sliding part.
            Vector3 rel = VelocityOf(ca.body) - VelocityOf(cb.body);
            float vn = Vector3::Dot(rel, n);
            // The normal points from b to a, so a negative vn means approaching. Bodies already
            // parting or at rest along the normal keep their velocities.
            if (vn >= 0.0f)
                continue;
            // Dividing by the summed inverse masses makes the impulse cancel vn exactly when no
            // axis is frozen. With vn = -4 and two bodies of mass 1, jn is 2 and each body changes
            // by 2.
            float jn = -vn / total;
            Vector3 impulse = n * jn;
            Vector3 tangent = rel - n * vn;
            float vt = tangent.Magnitude();
            // The first limit would stop the sliding completely, the second is what friction can
            // supply. With total 1, jn 4, mu 0.5 and vt 3, the smaller is 2, so sliding drops to
            // 1. A tiny vt is skipped because it has no usable direction.
            if (vt > 1e-6f)
                impulse -= tangent / vt * MinOf(vt / total, mu * jn);
            if (wa > 0.0f) {
                BodySlot& ba = bodies[ca.body];
                ba.velocity = FreePosition(ba.velocity + impulse * wa, ba.constraints);
            }
            if (wb > 0.0f) {
                BodySlot& bb = bodies[cb.body];
                bb.velocity = FreePosition(bb.velocity - impulse * wb, bb.constraints);
            }
        }
        // Without a push no counter has changed, so another pass would skip every pair.
        if (!pushed)
            break;
    }
}

// Handles, bodies and user data are read from the slots as they are now, while contact and
// velocity come from the record. An exit therefore reports the contact of the last step in which
// the two touched.
void PhysicsWorld::Impl::PushEvent(ContactEventType type, const PairRecord& p) {
    std::uint32_t ia = static_cast<std::uint32_t>(p.key >> 32);
    std::uint32_t ib = static_cast<std::uint32_t>(p.key);
    const ColliderSlot& a = colliders[ia];
    const ColliderSlot& b = colliders[ib];
    ContactEvent e;
    e.type = type;
    e.a = {ia, a.generation};
    e.b = {ib, b.generation};
    e.bodyA = BodyHandle(a.body);
    e.bodyB = BodyHandle(b.body);
    e.userA = a.userData;
    e.userB = b.userData;
    e.contact = p.contact;
    e.relativeVelocity = p.relativeVelocity;
    events.push_back(e);
}

// Compares the pairs touching now with those of the last step (both sorted by key).
void PhysicsWorld::Impl::EmitEvents() {
    // Being alive is not enough: a slot can have been reused, and then the generation differs from
    // the recorded one. PushEvent would otherwise report the exit with the new collider's handle.
    auto stillThere = [&](const PairRecord& p) {
        const ColliderSlot& a = colliders[p.key >> 32];
        const ColliderSlot& b = colliders[static_cast<std::uint32_t>(p.key)];
        return a.alive && b.alive && a.generation == p.generationA && b.generation == p.generationB;
    };
    auto enter = [&](const PairRecord& p) {
        PushEvent(p.kind == PairKind::Trigger ? ContactEventType::TriggerEnter
                                              : ContactEventType::CollisionEnter,
                  p);
    };
    auto exit = [&](const PairRecord& p) {
        // A destroyed side ends its pairs silently (contact_event.h).
        if (!stillThere(p))
            return;
        PushEvent(p.kind == PairKind::Trigger ? ContactEventType::TriggerExit
                                              : ContactEventType::CollisionExit,
                  p);
    };
    std::size_t i = 0, j = 0;
    // A merge of two sorted lists. With old keys 1 and 4 and new keys 4 and 6, key 1 exits, 4
    // stays and 6 enters.
    while (i < pairs.size() || j < newPairs.size()) {
        if (j == newPairs.size() || (i < pairs.size() && pairs[i].key < newPairs[j].key)) {
            exit(pairs[i++]);
        } else if (i == pairs.size() || newPairs[j].key < pairs[i].key) {
            enter(newPairs[j++]);
        } else {
            const PairRecord& before = pairs[i++];
            const PairRecord& now = newPairs[j++];
            // Equal keys with other generations mean that a slot now holds a different collider:
            // the old pair ends without an event and the new one enters.
            bool same =
                before.generationA == now.generationA && before.generationB == now.generationB;
            if (same && before.kind == now.kind) {
                if (now.kind == PairKind::Collision) {
                    PushEvent(ContactEventType::CollisionStay, now);
                } else if (settings.reportTriggerStay) {
                    PushEvent(ContactEventType::TriggerStay, now);
                }
            } else {
                // The colliders are the same but the kind changed, for instance when one became a
                // trigger, so the old kind exits before the new one enters.
                if (same)
                    exit(before);
                enter(now);
            }
        }
    }
    // The pairs found now become the baseline of the next step. Swapping keeps both buffers'
    // memory; FindPairs clears the old records.
    pairs.swap(newPairs);
}

}  // namespace legion
