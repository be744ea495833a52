#include "game/scenes/level_look.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/render/environment.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/scene_render_module.h"
#include "game/arena/arena.h"
#include "game/core/main_camera.h"
#include "game/core/palette.h"
#include "game/run/camera_follow.h"
#include "game/run/level.h"
#include "game/scenes/level_dressing.h"

namespace legion {

namespace {

using palette::Shade;

// Surface marks lie this far above the road so that they never fight it for depth.
constexpr float kMarkLift = 0.012f;
constexpr float kMarkThickness = 0.02f;
constexpr float kSlabBottom = -0.3f;  // the road slab's underside (its top is y = 0)
constexpr float kKerbLength = 2.0f;
constexpr float kKerbWidth = 0.32f;
// Past the fog's end (see ApplyLevelEnvironment) nothing shows: scenery beyond is not drawn.
constexpr float kSceneryDrawDistance = 155.0f;

// A marker component: the level has been dressed.
class LevelLookDone : public Component {};

// Lane marks, kerbs and the causeway's skirt of one road piece, in the piece's own frame (its
// start edge's middle at the origin, running along +z).
void DressRoadPiece(LevelDressing& d, const RoadPiece& piece, bool first, bool last) {
    const float w = piece.width, len = piece.length;
    if (len <= 0 || w <= 0)
        return;
    if (piece.kind == RoadKind::Straight) {
        // The causeway down to the fields, so the road stands out from the grass.
        float depth = kSlabBottom - kFieldHeight;
        if (depth > 0)
            d.Add(MeshKind::Cube, {0, kSlabBottom - depth * 0.5f, len * 0.5f}, {w, depth, len},
                  palette::kRoadSide);
    }
    if (piece.kind == RoadKind::Collapsing)
        return;  // its halves move: marks on them would float

    const float y = kMarkLift + kMarkThickness * 0.5f;
    // Dashes down the middle, where a pair of gates splits: they show the player the two lanes.
    for (float z = 0.8f; z + 1.4f <= len; z += 3.0f)
        d.Add(MeshKind::Cube, {0, y, z + 0.7f}, {0.14f, kMarkThickness, 1.4f}, palette::kLaneMark);
    // Red and white kerbs along both edges; the colours follow world distance along the piece,
    // so consecutive pieces of round lengths continue the pattern.
    const float x = w * 0.5f - kKerbWidth * 0.5f;
    int count = static_cast<int>(std::ceil(len / kKerbLength));
    for (int i = 0; i < count; ++i) {
        float z0 = i * kKerbLength, z1 = std::min(len, z0 + kKerbLength);
        Color c = i % 2 == 0 ? palette::kKerbRed : palette::kKerbWhite;
        for (float side : {-1.0f, 1.0f})
            d.Add(MeshKind::Cube, {side * x, y, (z0 + z1) * 0.5f},
                  {kKerbWidth, kMarkThickness, z1 - z0}, c);
    }
    if (first) {
        // The road carries on behind the start, under the camera, so the crowd does not stand
        // at the edge of a cliff before the run.
        constexpr float kApron = 14.0f;
        float depth = kSlabBottom - kFieldHeight;
        d.Add(MeshKind::Cube, {0, -0.15f, -kApron * 0.5f}, {w, 0.3f, kApron}, palette::kRoad);
        if (depth > 0)
            d.Add(MeshKind::Cube, {0, kSlabBottom - depth * 0.5f, -kApron * 0.5f},
                  {w, depth, kApron}, palette::kRoadSide);
        for (int i = 1; i <= static_cast<int>(kApron / kKerbLength); ++i) {
            Color c = i % 2 == 0 ? palette::kKerbRed : palette::kKerbWhite;
            for (float side : {-1.0f, 1.0f})
                d.Add(MeshKind::Cube, {side * x, y, -(i - 0.5f) * kKerbLength},
                      {kKerbWidth, kMarkThickness, kKerbLength}, c);
        }
    }
    if (first && len > 3)
        d.Add(MeshKind::Cube, {0, y, 2.0f}, {w - 2 * kKerbWidth, kMarkThickness, 0.35f},
              palette::kStartLine);
    if (last && len > 2) {
        // A checkered band two squares deep right before the arena: dark squares standing a
        // hair proud of a white band.
        const float inner = w - 2 * kKerbWidth;
        int columns = std::max(2, static_cast<int>(std::round(inner / 0.5f)));
        float square = inner / static_cast<float>(columns);
        float z0 = len - 1.2f;
        d.Add(MeshKind::Cube, {0, y, z0 + square}, {inner, kMarkThickness, 2 * square},
              palette::kStartLine);
        for (int row = 0; row < 2; ++row)
            for (int col = row % 2; col < columns; col += 2)
                d.Add(
                    MeshKind::Cube,
                    {-inner * 0.5f + (col + 0.5f) * square, y + 0.002f, z0 + (row + 0.5f) * square},
                    {square, kMarkThickness, square}, palette::kFinishDark);
    }
}

// A bar across the top of a gate (pair), above its panels' posts, in the gate's own frame.
void DressGate(LevelDressing& d, const Obstacle& gate) {
    const float w = gate.width;
    d.Add(MeshKind::Cube, {0, 2.62f, 0}, {w + 0.2f, 0.28f, 0.22f}, palette::kGateFrame);
    for (float side : {-0.5f, 0.5f})
        d.Add(MeshKind::Cube, {side * (w + 0.2f), 2.62f, 0}, {0.36f, 0.36f, 0.36f},
              palette::kButtonOrange, {0, 45, 0});
}

// Two white chevrons on a jump pad's top, pointing the way the crowd is thrown.
void DressJumpPad(LevelDressing& d, const Obstacle& pad) {
    const Vector3 s = pad.size;
    const float y = s.y + kMarkLift + kMarkThickness * 0.5f;
    const float arm = std::min(s.x, s.z) * 0.42f;
    for (float z : {-0.22f * s.z, 0.18f * s.z})
        for (float side : {-1.0f, 1.0f})
            d.Add(MeshKind::Cube, {side * arm * 0.35f, y, z}, {0.16f, kMarkThickness, arm},
                  palette::kKerbWhite, {0, -side * 45, 0});
}

// A yellow warning rim around a hole in the road.
void DressFall(LevelDressing& d, const Obstacle& hole) {
    const Vector3 s = hole.size;
    const float y = kMarkLift + 0.04f, rim = 0.14f;
    for (float side : {-1.0f, 1.0f}) {
        d.Add(MeshKind::Cube, {side * (s.x + rim) * 0.5f, y, 0}, {rim, 0.05f, s.z + 2 * rim},
              palette::kCoin);
        d.Add(MeshKind::Cube, {0, y, side * (s.z + rim) * 0.5f}, {s.x, 0.05f, rim}, palette::kCoin);
    }
}

// Deck pillars standing on the fields and meeting the deck's underside (the piece's own pillars
// would stop at the old ground and end inside the deck's surface).
void FitPillars(Road& road, const RoadPiece& piece) {
    const float bottom = kFieldHeight - piece.position.y, top = kSlabBottom;
    if (top <= bottom)
        return;
    for (Transform* child : road.transform().children())
        if (child->gameObject().name() == "Pillar")
            if (auto* mesh = child->gameObject().GetComponent<MeshRenderer>()) {
                mesh->local.position.y = (top + bottom) * 0.5f;
                mesh->local.scale.y = top - bottom;
                mesh->color = palette::kRoadSide;
            }
}

bool NearRoad(const LevelTemplate& data, Vector3 p, float margin) {
    return std::any_of(data.roads.begin(), data.roads.end(),
                       [&](const RoadPiece& r) { return r.Covers(p, margin); });
}

bool NearArena(const ArenaTemplate& a, Vector3 p, float margin) {
    Vector3 d = p - a.position;
    float x = Vector3::Dot(d, YawRight(a.yaw)), z = Vector3::Dot(d, YawForward(a.yaw));
    return std::fabs(x) <= a.size.x * 0.5f + margin && std::fabs(z) <= a.size.y * 0.5f + margin;
}

float Uniform(std::mt19937& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// One tree, bush or rock standing on the fields at `p` (world; the scenery's object sits at the
// world origin). Low-poly on purpose: a round tree is 60 triangles, a pine 48, a rock 12.
void AddPlant(LevelDressing& d, std::mt19937& rng, Vector3 p) {
    p.y = kFieldHeight;
    float roll = Uniform(rng, 0, 1);
    float s = Uniform(rng, 0.8f, 1.35f);
    Color leaves = Color::Lerp(palette::kLeaves, palette::kLeavesLight, Uniform(rng, 0, 1));
    if (roll < 0.35f) {
        d.Add(MeshKind::Cube, p + Vector3(0, 0.6f * s, 0), {0.3f * s, 1.2f * s, 0.3f * s},
              palette::kTrunk);
        d.Add(MeshKind::Sphere, p + Vector3(0, 1.95f * s, 0), {1.9f * s, 2.1f * s, 1.9f * s},
              leaves);
        d.AddShadow(p, 1.1f * s, 0.28f);
    } else if (roll < 0.65f) {
        // A pine: three tiers, each smaller and turned against the one below.
        d.Add(MeshKind::Cube, p + Vector3(0, 0.45f * s, 0), {0.26f * s, 0.9f * s, 0.26f * s},
              palette::kTrunk);
        const Color dark = Shade(leaves, 0.8f);
        for (int tier = 0; tier < 3; ++tier) {
            float size = (1.6f - 0.45f * tier) * s;
            d.Add(MeshKind::Cube, p + Vector3(0, (1.05f + 0.62f * tier) * s, 0),
                  {size, 0.62f * s, size}, tier % 2 == 0 ? dark : leaves, {0, 45.0f * tier, 0});
        }
        d.AddShadow(p, 0.9f * s, 0.28f);
    } else if (roll < 0.87f) {
        d.Add(MeshKind::Sphere, p + Vector3(0, 0.35f * s, 0), {1.3f * s, 0.9f * s, 1.3f * s},
              palette::kGrassDark);
        d.AddShadow(p, 0.75f * s, 0.25f);
    } else {
        d.Add(MeshKind::Cube, p + Vector3(0, 0.2f * s, 0), {0.9f * s, 0.55f * s, 0.7f * s},
              palette::kRock, {Uniform(rng, -8, 8), Uniform(rng, 0, 90), Uniform(rng, -8, 8)});
    }
}

// Trees and rocks on both sides of the road and around the arena, placed from the level number
// so that a level always looks the same, and kept off the road and the arena.
void AddScenery(LevelDressing& d, const LevelTemplate& data) {
    std::mt19937 rng(static_cast<std::uint32_t>(7919 + data.level));
    auto tryPlant = [&](Vector3 p) {
        if (!NearRoad(data, p, 1.6f) && !NearArena(data.arena, p, 1.8f))
            AddPlant(d, rng, p);
    };
    for (const RoadPiece& piece : data.roads) {
        Vector3 forward = YawForward(piece.yaw), right = YawRight(piece.yaw);
        for (float z = Uniform(rng, 0, 2); z < piece.length; z += Uniform(rng, 4.0f, 7.0f))
            for (float side : {-1.0f, 1.0f}) {
                float out = piece.width * 0.5f + Uniform(rng, 3.0f, 9.0f);
                tryPlant(piece.position + forward * z + right * (side * out));
                if (Uniform(rng, 0, 1) < 0.3f) {  // a second, farther row
                    out += Uniform(rng, 4.0f, 9.0f);
                    tryPlant(piece.position + forward * (z + 1.5f) + right * (side * out));
                }
            }
    }
    // A frame of trees around the arena, seen behind the battle.
    const ArenaTemplate& a = data.arena;
    const float hx = a.size.x * 0.5f, hz = a.size.y * 0.5f;
    for (float x = -hx - 6; x <= hx + 6; x += Uniform(rng, 2.5f, 4.0f))
        tryPlant(a.ToWorld({x, 0, hz + Uniform(rng, 2.5f, 6.0f)}));
    for (float z = -hz; z <= hz; z += Uniform(rng, 3.0f, 4.5f))
        for (float side : {-1.0f, 1.0f})
            tryPlant(a.ToWorld({side * (hx + Uniform(rng, 2.5f, 7.0f)), 0, z}));
}

// The arena's rim, causeway, halfway line and corner flags, in the arena's own frame.
void DressArena(LevelDressing& d, const ArenaTemplate& a) {
    const float sx = a.size.x, sz = a.size.y;
    float depth = kSlabBottom - kFieldHeight;
    if (depth > 0)
        d.Add(MeshKind::Cube, {0, kSlabBottom - depth * 0.5f, 0}, {sx - 0.02f, depth, sz - 0.02f},
              palette::kRoadSide);
    const float rim = 0.35f, rimHeight = 0.4f, y = rimHeight * 0.5f - 0.15f;
    for (float side : {-1.0f, 1.0f}) {
        d.Add(MeshKind::Cube, {side * (sx + rim) * 0.5f, y, 0}, {rim, rimHeight, sz + 2 * rim},
              palette::kArenaBorder);
        d.Add(MeshKind::Cube, {0, y, side * (sz + rim) * 0.5f}, {sx, rimHeight, rim},
              palette::kArenaBorder);
    }
    // The line between the two formations.
    float mine = a.grid.Cell(0, ArenaGrid::kRows - 1).z, theirs = a.enemyGrid.Cell(0, 0).z;
    if (theirs > mine + 1)
        d.Add(MeshKind::Cube, {0, kMarkLift + kMarkThickness * 0.5f, (mine + theirs) * 0.5f},
              {sx - 1.0f, kMarkThickness, 0.14f}, palette::kLaneMark);
    // Flags at the corners: blue on the player's side, red on the enemy's.
    for (float fx : {-1.0f, 1.0f})
        for (float fz : {-1.0f, 1.0f}) {
            Vector3 base{fx * (sx * 0.5f + rim * 0.5f), 0, fz * (sz * 0.5f + rim * 0.5f)};
            Color flag = fz < 0 ? palette::kButtonBlue : palette::kButtonRed;
            d.Add(MeshKind::Cylinder, base + Vector3(0, 1.2f, 0), {0.1f, 1.2f, 0.1f},
                  palette::kKerbWhite);
            d.Add(MeshKind::Cube, base + Vector3(-fx * 0.4f, 2.05f, 0), {0.7f, 0.45f, 0.04f}, flag);
        }
}

LevelDressing* DressingOn(GameObject& go) {
    return go.AddComponent<LevelDressing>();
}

GameObject* FindChild(GameObject* parent, const std::string& name) {
    if (!parent)
        return nullptr;
    Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* c = t.GetChild(i); c && c->gameObject().name() == name)
            return &c->gameObject();
    return nullptr;
}

}  // namespace

void ApplyLevelEnvironment(Environment& env) {
    env.skyZenith = palette::kSkyZenith;
    env.skyHorizon = palette::kSkyHorizon;
    env.skyExponent = 0.35f;  // the blue deepens soon above the haze
    env.drawGround = true;
    env.groundHeight = kFieldHeight;
    env.groundColor = palette::kGrass;
    env.lightDirection = {-0.4f, -0.85f, 0.35f};
    env.lightColor = palette::kLightSun;
    env.lightIntensity = 0.8f;
    env.ambientSky = palette::kAmbientSky;
    env.ambientGround = palette::kAmbientGround;
    env.ambientIntensity = 0.6f;
    // Close enough that the far fields melt into the horizon's haze.
    env.fogStart = 35;
    env.fogEnd = 150;
}

void PlaceCameraAtRoadStart(Transform& camera, const LevelTemplate& data,
                            const StartCameraPose& pose) {
    if (data.roads.empty())
        return;
    const RoadPiece& first = data.roads.front();
    const Vector3 start = first.Start();  // where the crowd stands before the run
    Vector3 back = YawForward(first.yaw) * -1.0f;
    camera.SetPosition(
        {start.x + back.x * pose.back, start.y + pose.height, start.z + back.z * pose.back});
    camera.SetRotation(Quaternion::Euler(0, first.yaw, 0) * Quaternion::Euler(pose.tilt, 0, 0));
}

void AddLevelLook(Level& level, const LevelTemplate& data) {
    if (level.GetComponent<LevelLookDone>())
        return;
    level.gameObject().AddComponent<LevelLookDone>();

    if (SceneRenderModule* render = SceneRenderModule::Current())
        ApplyLevelEnvironment(render->drawList().environment);

    const std::size_t pieces = std::min(level.roads.size(), data.roads.size());
    for (std::size_t i = 0; i < pieces; ++i) {
        Road* road = level.roads[i].Get();
        if (!road)
            continue;
        if (auto* slab = road->GetComponent<MeshRenderer>())
            slab->color = palette::kRoad;
        DressRoadPiece(*DressingOn(road->gameObject()), data.roads[i], i == 0, i + 1 == pieces);
        if (data.roads[i].kind == RoadKind::Elevated)
            FitPillars(*road, data.roads[i]);
    }

    // Obstacles by the names the level's builder gives them ("Gate_<id>", "jumpPad_<id>", ...).
    GameObject* obstacles = level.trapParent.Get();
    for (const Obstacle& o : data.obstacles) {
        const std::string prefix = o.type == ObstacleType::Gate      ? "Gate_"
                                   : o.type == ObstacleType::Fall    ? "Fall_"
                                   : o.type == ObstacleType::JumpPad ? "jumpPad_"
                                                                     : "";
        GameObject* piece = prefix.empty() ? nullptr : FindChild(obstacles, prefix + o.id);
        if (!piece)
            continue;
        if (o.type == ObstacleType::Gate)
            DressGate(*DressingOn(*piece), o);
        else if (o.type == ObstacleType::Fall)
            DressFall(*DressingOn(*piece), o);
        else
            DressJumpPad(*DressingOn(*piece), o);
    }

    if (Arena* arena = ArenaOf(level))
        DressArena(*DressingOn(arena->gameObject()), data.arena);

    GameObject* scenery = GameObject::Create("Scenery", &level.transform());
    scenery->transform().SetPosition({0, 0, 0});
    LevelDressing* plants = DressingOn(*scenery);
    AddScenery(*plants, data);
    plants->drawDistance = kSceneryDrawDistance;

    if (MainCamera* camera = MainCamera::main()) {
        // Where the follower will want the camera once the run starts, so that nothing jumps.
        StartCameraPose pose;
        if (auto* follow = camera->GetComponent<CameraFollow>()) {
            pose.back = follow->posOffset.Magnitude();
            pose.height = follow->posOffset.y;
            float tilt = follow->rot.EulerAngles().x;
            pose.tilt = tilt > 180 ? tilt - 360 : tilt;
        }
        PlaceCameraAtRoadStart(camera->transform(), data, pose);
    }
}

}  // namespace legion
