/*
 * Turns template data into the objects of a level: simple meshes, tagged trigger volumes and the
 * components that react to them. Most pieces have a root placed in world space, with their parts
 * laid out in local coordinates beneath it. Road pieces and explosives enter themselves in the
 * build context by id, and switches and high jumps look those ids up, so they have to be built
 * later. Obstacles that lie on an elevated road are raised to its deck. Waiting soldiers are
 * instantiated from GameManager's templates, and the arena is left to the maker that the scene
 * supplies.
 */
#include "game/run/level_objects.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/math/mathf.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"
#include "game/core/particle_effect.h"
#include "game/data/run_rules.h"
#include "game/run/billboard_sign.h"
#include "game/run/duong_cut.h"
#include "game/run/level_arena.h"
#include "game/run/linh_cam_tu.h"
#include "game/run/multi_gate.h"
#include "game/run/player.h"
#include "game/run/road.h"
#include "game/run/run_layers.h"
#include "game/run/soldier.h"
#include "game/run/soldier_model.h"
#include "game/run/tnt.h"
#include "game/run/trigger_active_trap.h"
#include "game/run/world_text.h"

namespace legion {

namespace {

// How far a billboard's face turns from the road's side towards the oncoming crowd, radians.
constexpr float kBillboardTurn = 40 * Mathf::Deg2Rad;

GameObject* Node(const std::string& name, Transform* parent, Vector3 local = {},
                 Vector3 euler = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalEulerAngles(euler);
    return go;
}

// A world-placed root for a piece of the level.
GameObject* Placed(const std::string& name, Transform* parent, Vector3 position, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles({0, yaw, 0});
    return go;
}

// Size, offset and tilt go into the renderer's own local transform, not the object's. The object
// keeps unit scale and its origin as the pivot, so children and colliders on it are not stretched.
MeshRenderer* Look(GameObject* go, MeshKind mesh, Vector3 center, Vector3 size, Color color,
                   Vector3 euler = {}) {
    auto* m = go->AddComponent<MeshRenderer>();
    m->mesh = mesh;
    m->color = color;
    m->local.position = center;
    m->local.rotation = Quaternion::Euler(euler);
    m->local.scale = size;
    return m;
}

MeshRenderer* Part(const std::string& name, Transform* parent, MeshKind mesh, Vector3 center,
                   Vector3 size, Color color, Vector3 euler = {}) {
    // The new object sits at its parent's origin and the offset is in the renderer, so turning the
    // parent carries the part around that origin.
    return Look(Node(name, parent), mesh, center, size, color, euler);
}

// A trigger box standing on its object's floor: `size` full extents, bottom at the object.
BoxCollider* TriggerBox(GameObject* go, Vector3 size, const char* tag) {
    // Tag and layer belong to the whole object, so one object can stand for only one kind of
    // obstacle; where several triggers are needed, each gets a child of its own.
    go->SetTag(tag);
    go->SetLayer(RunLayer::Obstacle);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    // A box 1.2 high is centred at 0.6, so it spans 0 to 1.2 above the object.
    box->center = {0, size.y * 0.5f, 0};
    box->SetTrigger(true);
    return box;
}

Vector3 OnSurface(const LevelTemplate& level, Vector3 p) {
    return {p.x, SurfaceHeight(level, p), p.z};
}

// Repeats without end. A Yoyo swing eases at both ends like a pendulum; a Restart turn must be
// linear, or its speed would visibly change each time it wraps. Beyond360 is used because an end
// angle of 360 is a full turn here, while as a plain orientation it equals no turn at all.
void Spin(Transform& t, Vector3 endEuler, float seconds, LoopType loop) {
    TweenManager::Current()
        .RotateLocal(t, endEuler, seconds, RotateMode::Beyond360)
        .SetEase(loop == LoopType::Yoyo ? Ease::InOutSine : Ease::Linear)
        .SetLoops(-1, loop);
}

void BuildGate(const Obstacle& o, Transform* parent, const LevelTemplate& level) {
    GameObject* root = Placed("Gate_" + o.id, parent, OnSurface(level, o.position), o.yaw);
    struct Side {
        const char* name;
        std::optional<int> value;
        float x, width;
    };
    // For a gate 6 wide, the left and right panels are 3 wide and stand at -1.5 and 1.5, while a
    // centre panel takes the full 6.
    float half = o.width * 0.5f;
    Side sides[] = {{"Center", o.center, 0, o.width},
                    {"Left", o.left, -half * 0.5f, half},
                    {"Right", o.right, half * 0.5f, half}};
    MultiGate* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Side& side = sides[i];
        // A side without a value is not built and its slot in made stays null.
        if (!side.value)
            continue;
        GameObject* go = Node(side.name, &root->transform(), {side.x, 0, 0});
        auto* gate = go->AddComponent<MultiGate>();
        // The trigger is 0.05 narrower than its panel, which leaves a gap between the left and
        // right triggers instead of a shared face.
        gate->col = TriggerBox(go, {side.width - 0.05f, 2.4f, 0.4f}, RunTag::Gate);
        gate->gateMesh = Look(go, MeshKind::Cube, {0, 1.15f, 0}, {side.width - 0.12f, 2.3f, 0.05f},
                              Color::White());
        // Each panel has a post on both edges, so a left and right pair puts two in the same place
        // at the middle.
        for (float post : {-side.width * 0.5f, side.width * 0.5f})
            Part("Post", &go->transform(), MeshKind::Cube, {post, 1.25f, 0}, {0.1f, 2.5f, 0.1f},
                 Color::Hex(0xf5f5f5));
        GameObject* label = Node("Label", &go->transform(), {0, 1.3f, -0.1f});
        auto* text = label->AddComponent<WorldText>();
        text->worldHeight = 0.9f;
        gate->txt_TextMulti = text;
        // The collider, mesh and text are assigned first, so the gate has all its parts by the
        // time it gets its value.
        gate->SetValue(*side.value);
        made[i] = gate;
    }
    // Left and right are linked both ways so that either can reach the other. A centre panel, or a
    // side standing alone, keeps no partner.
    if (made[1] && made[2]) {
        made[1]->anotherGate = made[2];
        made[2]->anotherGate = made[1];
    }
}

void BuildTrap(const Obstacle& o, Transform* parent, const LevelTemplate& level) {
    GameObject* go = Placed("Trap_" + o.id, parent, OnSurface(level, o.position), o.yaw);
    // One fixed box of the template's size is the trigger for all three looks. The spikes, blade
    // and hammer below are only drawn, so their motion does not move the area that counts as the
    // trap.
    TriggerBox(go, o.size, RunTag::Trap);
    Vector3 s = o.size;
    Color steel = Color::Hex(0x9aa5b1);
    switch (o.look) {
        case TrapLook::Spikes: {
            Look(go, MeshKind::Cube, {0, 0.05f, 0}, {s.x, 0.1f, s.z}, Color::Hex(0x4a4a4a));
            // One spike per 0.35 of width, rounded down, but at least two: a trap 2 wide gets 5.
            int count = std::max(2, static_cast<int>(s.x / 0.35f));
            for (int i = 0; i < count; ++i) {
                // Each spike stands in the middle of an equal share of the width. For 5 spikes
                // across 2 the shares are 0.4, which gives -0.8, -0.4, 0, 0.4 and 0.8.
                float x = -s.x * 0.5f + (static_cast<float>(i) + 0.5f) * s.x / count;
                Part("Spike", &go->transform(), MeshKind::Cube, {x, 0.3f, 0}, {0.16f, 0.5f, 0.16f},
                     steel, {0, 45, 0});
            }
            break;
        }
        case TrapLook::Saw: {
            Look(go, MeshKind::Cube, {0, 0.05f, 0}, {s.x, 0.1f, 0.2f}, Color::Hex(0x4a4a4a));
            // The blade has its own object so that the base and the trigger don't turn with it.
            GameObject* saw = Node("Saw", &go->transform(), {0, s.y * 0.5f, 0});
            // The 90 degree tilt in the renderer lays the cylinder's axis along x, the axis the
            // object spins about, so the disc turns on its axle instead of tumbling.
            Look(saw, MeshKind::Cylinder, {}, {s.y, 0.04f, s.y}, steel, {0, 0, 90});
            Spin(saw->transform(), {360, 0, 0}, 0.6f, LoopType::Restart);
            break;
        }
        case TrapLook::Hammer: {
            // The pivot is 2.4 up and the head hangs 2 below it, so at the bottom of the swing the
            // head's centre is 0.4 above the floor and its lower face 0.15. It starts at -55
            // degrees, one end of the arc, and the yoyo takes it to 55 and back.
            GameObject* pivot = Node("Hammer", &go->transform(), {0, 2.4f, 0}, {0, 0, -55});
            Look(pivot, MeshKind::Cube, {0, -1.0f, 0}, {0.12f, 2.0f, 0.12f}, Color::Hex(0x7a5230));
            // The head takes 0.6 of the trap's width up to a cap of 1.2, which is reached at a
            // width of 2.
            Part("Head", &pivot->transform(), MeshKind::Cube, {0, -2.0f, 0},
                 {std::min(1.2f, s.x * 0.6f), 0.5f, 0.5f}, steel);
            Spin(pivot->transform(), {0, 0, 55}, 0.9f, LoopType::Yoyo);
            break;
        }
    }
}

void BuildTnt(const Obstacle& o, Transform* parent, LevelBuildContext& context) {
    GameObject* go = Placed("TNT_" + o.id, parent, OnSurface(context.data, o.position), o.yaw);
    auto* tnt = go->AddComponent<TNT>();
    tnt->colTrap = TriggerBox(go, {run_rules::kTntTriggerWidth, 1.2f, run_rules::kTntTriggerDepth},
                              RunTag::TNT);
    // The sign of the offset picks the name and the field, so the barrel on negative x is tnt_l
    // and the other tnt_r.
    for (float side : {-run_rules::kTntBarrelX, run_rules::kTntBarrelX}) {
        GameObject* barrel = Node(side < 0 ? "tnt_l" : "tnt_r", &go->transform(), {side, 0, 0});
        Look(barrel, MeshKind::Cylinder, {0, 0.45f, 0}, {0.7f, 0.45f, 0.7f}, Color::Hex(0xd62d20));
        Part("Band", &barrel->transform(), MeshKind::Cylinder, {0, 0.5f, 0}, {0.72f, 0.08f, 0.72f},
             Color::Hex(0xf4f4f4));
        (side < 0 ? tnt->tnt_l : tnt->tnt_r) = barrel;
    }
    tnt->radius = o.radius;
    tnt->isHide = o.hidden;
    // The lambda captures nothing, so it can run long after this function and its template data
    // are gone. Each use makes a separate burst object.
    tnt->fxExplode = Prefab{"Explosion", [](Transform* p) {
                                GameObject* fx = GameObject::Create("Explosion", p);
                                auto* burst = fx->AddComponent<ParticleEffect>();
                                auto& b = burst->settings;
                                b.count = 28;
                                b.spreadDegrees = 180;
                                b.speedMin = 3;
                                b.speedMax = 7;
                                b.lifeMin = 0.4f;
                                b.lifeMax = 0.9f;
                                b.sizeStart = 0.5f;
                                b.colorStart = Color::Hex(0xffa500);
                                b.colorEnd = Color::Hex(0x552200, 0);
                                b.gravity = {0, -2, 0};
                                return fx;
                            }};
    // Entered under the obstacle's id so that a switch built later can name it. A second explosive
    // with the same id would replace the first.
    context.traps[o.id] = tnt;
}

void BuildSwitch(const Obstacle& o, Transform* parent, LevelBuildContext& context) {
    GameObject* go = Placed("Switch_" + o.id, parent, OnSurface(context.data, o.position), o.yaw);
    Look(go, MeshKind::Cube, {0, 0.03f, 0}, {o.size.x, 0.06f, o.size.z}, Color::Hex(0xffd60a));
    // Each trap named gets its own trigger, because a TriggerActiveTrap holds a single Trap. The
    // boxes have the same size and place, so a soldier crossing the plate enters all of them.
    for (const std::string& id : o.traps) {
        GameObject* trigger = Node("Trigger_" + id, &go->transform());
        TriggerBox(trigger, o.size, RunTag::TriggerActiveHideTrap);
        // The entry has to be in the context already, which is why the level builds its switches
        // in a later pass.
        trigger->AddComponent<TriggerActiveTrap>()->Trap = context.traps[id];
    }
}

void BuildKamikaze(const Obstacle& o, Transform* parent, const LevelTemplate& level) {
    GameObject* go = Placed("Kamikaze_" + o.id, parent, OnSurface(level, o.position), o.yaw);
    // The tag and layer are set by hand since TriggerBox, which does it for the other obstacles,
    // would add a box and this one needs a capsule.
    go->SetTag(RunTag::Linh_Cam_Tu);
    go->SetLayer(RunLayer::Obstacle);
    go->AddComponent<Linh_Cam_tu>();
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius = run_rules::kKamikazeRadius;
    capsule->height = 1.2f;
    // Half of the height, so the capsule stands on the object's origin rather than sinking into
    // the road.
    capsule->center = {0, 0.6f, 0};
    capsule->SetTrigger(true);
    // The model is a child, separate from the object that holds the collider and behaviour.
    auto* model = Node("Model", &go->transform())->AddComponent<SoldierModel>();
    // An enemy in the enemy formation's reds, hooded in black.
    model->look = SoldierLook{
        1.05f, Color::Hex(0xc0392b), Color::Hex(0x2b2b2b), SoldierWeapon::Club, false, false,
        false};
    model->horn = Node("Horn", &model->transform());
}

void BuildJumps(const Obstacle& o, Transform* parent, LevelBuildContext& context) {
    // The name starts with the type's name, since three types share this function.
    GameObject* go = Placed(std::string(ObstacleTypeName(o.type)) + "_" + o.id, parent,
                            OnSurface(context.data, o.position), o.yaw);
    Vector3 s = o.size;
    switch (o.type) {
        case ObstacleType::JumpPad:
            TriggerBox(go, s, RunTag::Be_Nhay_Cao);
            Look(go, MeshKind::Cube, {0, s.y * 0.5f, 0}, s, Color::Hex(0x2ecc71));
            break;
        case ObstacleType::HighJump: {
            TriggerBox(go, s, RunTag::TriggerJumpHigh);
            auto* pad = go->AddComponent<TriggerActiveTrap>();
            // One id, o.ground, finds both the elevated road's trap component and its landing
            // marker. Both were stored when the road piece was built, so the pad must come after
            // it.
            pad->Trap = context.traps[o.ground];
            pad->ground = context.grounds[o.ground];
            // Only the drawn ramp tilts by 12 degrees; the trigger box stays level.
            Look(go, MeshKind::Cube, {0, 0.2f, 0}, {s.x, 0.4f, s.z}, Color::Hex(0xff9f1c),
                 {-12, 0, 0});
            break;
        }
        case ObstacleType::JumpDown:
            TriggerBox(go, s, RunTag::TriggerJumpDown);
            Look(go, MeshKind::Cube, {0, 0.03f, 0}, {s.x, 0.06f, s.z}, Color::Hex(0x9b59b6));
            break;
        default:
            break;
    }
}

void BuildKey(const Obstacle& o, Transform* parent, const LevelTemplate& level) {
    // The template's yaw is not used, as the key turns constantly anyway.
    GameObject* go = Placed("Key_" + o.id, parent, OnSurface(level, o.position), 0);
    TriggerBox(go, {0.9f, 1.2f, 0.9f}, RunTag::Key);
    GameObject* shape = Node("Shape", &go->transform(), {0, 0.8f, 0});
    Color gold = Color::Hex(0xffc83d);
    Look(shape, MeshKind::Sphere, {0, 0.2f, 0}, {0.32f, 0.32f, 0.1f}, gold);
    Part("Stem", &shape->transform(), MeshKind::Cube, {0, -0.12f, 0}, {0.08f, 0.42f, 0.08f}, gold);
    Part("Bit", &shape->transform(), MeshKind::Cube, {0.08f, -0.28f, 0}, {0.14f, 0.06f, 0.08f},
         gold);
    // The shape spins on its own child, so the trigger box on the root stays still.
    Spin(shape->transform(), {0, 360, 0}, 2.0f, LoopType::Restart);
}

}  // namespace

float SurfaceHeight(const LevelTemplate& level, Vector3 p) {
    // The first elevated piece that covers the point wins, with a margin of 0.01 for points right
    // on its edge. A point over a deck at height 3 gets 3 whatever its own y; a point on no
    // elevated piece keeps its y.
    for (const RoadPiece& r : level.roads)
        if (r.kind == RoadKind::Elevated && r.Covers(p, 0.01f))
            return r.position.y;
    return p.y;
}

Road* BuildRoadPiece(const RoadPiece& piece, Transform* parent, LevelBuildContext& context) {
    // The origin is at the middle of the piece's near edge and the road runs from there along
    // local +z, so z from 0 to len covers the piece.
    GameObject* go = Placed("Road", parent, piece.position, piece.yaw);
    if (!piece.id.empty())
        go->SetName("Road_" + piece.id);
    auto* road = go->AddComponent<Road>();
    // Way-points come in world coordinates and are stored in the piece's own frame, so they have
    // to be mapped back before use in the world.
    for (const Vector3& p : piece.wayPoints)
        road->pathPoints.push_back(go->transform().InverseTransformPoint(p));

    const float w = piece.width, len = piece.length;
    Color surface = Color::Hex(0x8fa3b8), rail = Color::Hex(0xf0f0f0);
    // A slab 0.3 thick centred at -0.15 has its top at the piece's own height. A collapsing piece
    // gets none, because its deck is made of the two moving halves below.
    if (piece.kind != RoadKind::Collapsing)
        Look(go, MeshKind::Cube, {0, -0.15f, len * 0.5f}, {w, 0.3f, len}, surface);
    for (float side : {-1.0f, 1.0f})
        Part("Rail", &go->transform(), MeshKind::Cube,
             {side * (w * 0.5f + 0.08f), 0.1f, len * 0.5f}, {0.16f, 0.5f, len}, rail);

    if (piece.kind == RoadKind::Elevated) {
        // Con_Duong_Tren_Cao does nothing when activated, but it gives a high jump naming this
        // road an entry to find.
        context.traps[piece.id] = go->AddComponent<Con_Duong_Tren_Cao>();
        // Soldiers stand 0.62 above what they stand on and a high jump lands 0.4 above its
        // ground, so the landing marker sits 0.22 above the deck.
        context.grounds[piece.id] = Node("Ground", &go->transform(), {0, 0.22f, len * 0.5f});
        // Pillars stand every 6 units from 2 on: a piece 15 long has them at 2, 8 and 14. Each is
        // as tall as the deck's height and centred half of that below it, so it reaches from the
        // deck down to world height 0.
        for (float z = 2; z < len; z += 6)
            Part("Pillar", &go->transform(), MeshKind::Cube, {0, -piece.position.y * 0.5f, z},
                 {0.6f, piece.position.y, 0.6f}, Color::Hex(0x6b7b8c));
    } else if (piece.kind == RoadKind::Collapsing) {
        auto* cut = go->AddComponent<Duong_Cut>();
        // The moving halves leave a strip of sideWidth open on each side: a road 6 wide with sides
        // of 1 has halves 4 wide.
        float middle = w - 2 * piece.sideWidth;
        // Two halves hinged at the piece's ends, hanging open until the switch closes them.
        GameObject* top = Node("road_top", &go->transform(), {0, 0, 0}, {80, 0, 0});
        Look(top, MeshKind::Cube, {0, -0.15f, len * 0.25f}, {middle, 0.3f, len * 0.5f}, surface);
        // The far half hangs from the other end, so its mesh runs back along -z and its angle has
        // the opposite sign. Once both are at 0 they meet at half the length.
        GameObject* down = Node("road_down", &go->transform(), {0, 0, len}, {-80, 0, 0});
        Look(down, MeshKind::Cube, {0, -0.15f, -len * 0.25f}, {middle, 0.3f, len * 0.5f}, surface);
        cut->road_top = top;
        cut->road_down = down;
        GameObject* all = Node("triggerFall_All", &go->transform(), {0, 0, len * 0.5f});
        TriggerBox(all, {w, 1, len}, RunTag::Fall);
        // Centres each strip on its side: with a width of 6 and sides of 1 this is 2.5, and the
        // strip covers 2 to 3.
        float sideX = w * 0.5f - piece.sideWidth * 0.5f;
        GameObject* left = Node("triggerFall_l", &go->transform(), {-sideX, 0, len * 0.5f});
        TriggerBox(left, {piece.sideWidth, 1, len}, RunTag::Fall);
        GameObject* right = Node("triggerFall_r", &go->transform(), {sideX, 0, len * 0.5f});
        TriggerBox(right, {piece.sideWidth, 1, len}, RunTag::Fall);
        // The side zones start switched off because the full-width zone already covers them;
        // Duong_Cut::Active exchanges the two sets.
        left->SetActive(false);
        right->SetActive(false);
        cut->triggerFall_All = all;
        cut->triggerFall_l = left;
        cut->triggerFall_r = right;
        // The switch that names this piece finds it here by the road's id.
        context.traps[piece.id] = cut;
    }

    // Both variants of a board show the same sign; the level's boards take the signs in turn.
    const BillboardSign sign = BillboardSignAt(context.billboards);
    // The count moves on only at pieces that have boards, so pieces without any don't skip a sign.
    // It is raised after the sign is taken, so the first board gets the first sign.
    if (!piece.billboards.empty())
        ++context.billboards;
    const Vector3 ahead = YawForward(piece.yaw);
    // At most two boards are built, as the level picks between variants 0 and 1; further entries
    // are ignored.
    for (std::size_t v = 0; v < piece.billboards.size() && v < 2; ++v) {
        const Billboard& b = piece.billboards[v];
        GameObject* board = Placed("Billboard", &go->transform(), b.position, b.yaw);
        // The face turns from the road's side towards the crowd coming up the road, so that the
        // camera behind the crowd reads it well before passing it.
        Vector3 toRoad = piece.position - b.position;
        // Taking away the part along the road leaves the direction straight across it. With the
        // road running along +z from the origin and a board at (5, 0, 10), (-5, 0, -10) becomes
        // (-5, 0, 0), then (-1, 0, 0) once normalised.
        toRoad = toRoad - ahead * Vector3::Dot(toRoad, ahead);
        toRoad.y = 0;
        // A board right on the road's middle line has no side to face, so it looks back at the
        // oncoming crowd.
        toRoad = toRoad.SqrMagnitude() > 1e-6f ? toRoad.Normalized() : -ahead;
        // In that example the front becomes about (-0.77, 0, -0.64): mostly across the road and
        // partly back towards the crowd.
        const Vector3 front =
            (toRoad * std::cos(kBillboardTurn) - ahead * std::sin(kBillboardTurn));
        GameObject* face = Node("Face", &board->transform());
        // The face's +z points away from the viewer, hence the minus. The rotation is set in world
        // space, so the board's own yaw does not affect where the face looks.
        face->transform().SetRotation(Quaternion::LookRotation(-front));
        // The last argument tells whether the face's right side lies further along the road, which
        // differs between boards on the two sides.
        DressBillboard(*face, sign, context.levelNumber,
                       Vector3::Dot(face->transform().right(), ahead) > 0);
        // Hidden until Level::InitAdverty picks one variant on some of the pieces.
        board->SetActive(false);
        road->obj_adverty[v] = board;
    }
    return road;
}

// Builds one obstacle by its type. Those that enter or look up ids get the whole context; the
// others need only the template, for the height of the surface under them.
void BuildObstacle(const Obstacle& o, Transform* parent, LevelBuildContext& context) {
    const LevelTemplate& level = context.data;
    switch (o.type) {
        case ObstacleType::Gate:
            BuildGate(o, parent, level);
            break;
        case ObstacleType::Trap:
            BuildTrap(o, parent, level);
            break;
        case ObstacleType::Fall: {
            GameObject* go = Placed("Fall_" + o.id, parent, OnSurface(level, o.position), o.yaw);
            TriggerBox(go, o.size, RunTag::Fall);
            // The dark slab is only a marking. It is 0.04 thick and centred at 0.01, so its top
            // stands 0.03 above the road and is not hidden by the deck.
            Look(go, MeshKind::Cube, {0, 0.01f, 0}, {o.size.x, 0.04f, o.size.z},
                 Color::Hex(0x101418));
            break;
        }
        case ObstacleType::Tnt:
            BuildTnt(o, parent, context);
            break;
        case ObstacleType::Switch:
            BuildSwitch(o, parent, context);
            break;
        case ObstacleType::JumpPad:
        case ObstacleType::HighJump:
        case ObstacleType::JumpDown:
            BuildJumps(o, parent, context);
            break;
        case ObstacleType::Kamikaze:
            BuildKamikaze(o, parent, level);
            break;
        case ObstacleType::Key:
            BuildKey(o, parent, level);
            break;
    }
}

void BuildWaitingSoldier(const WaitingSoldier& s, Transform* parent) {
    GameManager* gm = GameManager::TryGet();
    // Any type other than Melee takes its template from the ranged table.
    const SoldierData* data =
        gm ? (s.type == SoldierType::Melee ? &gm->soldiersMeleeData : &gm->soldiersRangeData)
           : nullptr;
    const Prefab* prefab = data ? data->Find(s.level) : nullptr;
    // Without a GameManager or a template for this level the soldier is logged and left out, and
    // the rest of the build carries on.
    if (!prefab) {
        LogError("Level: no soldier template for waiting soldier \"" + s.id + "\"");
        return;
    }
    GameObject* go = Instantiate(*prefab, parent);
    if (!go)
        return;
    go->SetName("Soldier_" + s.id);
    go->SetLayer(RunLayer::SoldierRoad);
    // The template gives the point on the ground, and the soldier's origin is kStandHeight above
    // it. The height is not looked up from the roads, so the position must already include a
    // raised deck.
    go->transform().SetPosition(s.position + Vector3(0, Player::kStandHeight, 0));
    go->transform().SetEulerAngles({0, s.yaw, 0});
    if (auto* soldier = go->GetComponent<Soldier>()) {
        // Marks the soldier as standing on the road and not yet captured, whatever the template's
        // own values are.
        soldier->isOnRoad = true;
        soldier->isCapture = false;
    }
    // A collision message needs a moving body on one side: the crowd's are kinematic, so the
    // waiting soldier's is dynamic, frozen in place.
    if (auto* body = go->GetComponent<Rigidbody>())
        body->SetKinematic(false);
}

LevelArena* BuildArena(const ArenaTemplate& data, Transform* parent, LevelArenaMaker* maker) {
    // Returning null leaves the level's arena empty, which LevelManager checks for before it sets
    // up a battle.
    if (!maker)
        return nullptr;
    // The arena makes its floor, cell markers and enemy formation from its data when it wakes.
    GameObject* go = Placed("Arena", parent, data.position, data.yaw);
    return maker->MakeArena(*go, data);
}

}  // namespace legion
