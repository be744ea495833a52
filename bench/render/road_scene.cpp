#include "bench/render/road_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/run/soldier_model.h"
#include "game/run/soldier_poses.h"

namespace legion::bench {

namespace {

constexpr float kRoadWidth = 7.0f;
constexpr float kCrowdZ = 8.0f;
constexpr float kGateZ = 24.0f;

Matrix4x4 Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::Identity()) {
    return Matrix4x4::TRS(center, rotation, size);
}

// A soldier as the game draws it: its catalogue look on the rig, posed mid-run (or idle).
void AddSoldier(DrawList& list, Vector3 feet, const SoldierLook& look, SoldierPoseKind pose,
                float phase, bool enemy) {
    Quaternion facing = enemy ? Quaternion::Euler(0, 180, 0) : Quaternion::Identity();
    Matrix4x4 figure = Matrix4x4::TRS(feet, facing, Vector3::One() * look.scale);
    AddSoldierBody(list, figure, EvaluateSoldierPose(pose, phase), look,
                   {.weapon = true, .horn = enemy});
    list.AddShadow(feet, 0.32f * look.scale, 0.35f);
}

// Positions on a sunflower spiral: an even, round crowd for any count.
Vector3 CrowdSlot(int i, float spacing) {
    float r = spacing * std::sqrt(static_cast<float>(i) + 0.5f);
    float a = static_cast<float>(i) * 2.39996323f;  // golden angle
    return {r * std::cos(a), 0, r * std::sin(a)};
}

void AddRoad(DrawList& list) {
    const float length = 170, start = -20;
    float mid = start + length / 2;
    list.AddMesh(MeshKind::Cube, Box({0, -0.35f, mid}, {kRoadWidth, 0.7f, length}),
                 Color::Hex(0xb7c3e6));
    for (float side : {-1.0f, 1.0f}) {
        list.AddMesh(MeshKind::Cube,
                     Box({side * (kRoadWidth / 2 + 0.2f), -0.2f, mid}, {0.4f, 0.9f, length}),
                     Color::Hex(0xff8a65));
    }
    for (float z = start + 2; z < start + length; z += 5)
        list.AddMesh(MeshKind::Cube, Box({0, 0.005f, z}, {0.16f, 0.02f, 2.2f}),
                     Color::Hex(0xf5f7ff));
}

void AddGate(DrawList& list, float x, Color tint) {
    const Color post = Color::Hex(0xfafafa);
    float half = kRoadWidth / 4 - 0.1f;
    list.AddMesh(MeshKind::Cube, Box({x, 1.3f, kGateZ}, {half * 2, 2.4f, 0.12f}), tint);
    for (float side : {-1.0f, 1.0f})
        list.AddMesh(MeshKind::Cylinder, Box({x + side * half, 1.3f, kGateZ}, {0.22f, 1.3f, 0.22f}),
                     post);
    list.AddMesh(MeshKind::Cube, Box({x, 2.6f, kGateZ}, {half * 2 + 0.3f, 0.22f, 0.3f}), post);
}

void AddScenery(DrawList& list) {
    // Round trees and flat rocks on the sand either side, placed by a fixed pattern.
    for (int i = 0; i < 16; ++i) {
        float side = (i % 2 == 0) ? -1.0f : 1.0f;
        float x = side * (kRoadWidth / 2 + 3.5f + static_cast<float>((i * 7) % 5) * 1.6f);
        float z = -4.0f + static_cast<float>(i) * 7.5f;
        float s = 1.0f + static_cast<float>((i * 3) % 4) * 0.25f;
        list.AddMesh(MeshKind::Cylinder,
                     Box({x, -1.5f + 0.8f * s, z}, {0.35f * s, 0.8f * s, 0.35f * s}),
                     Color::Hex(0x8d6e63));
        Color leaf = (i % 3 == 0) ? Color::Hex(0x66bb6a)
                                  : (i % 3 == 1 ? Color::Hex(0x81c784) : Color::Hex(0x4caf50));
        list.AddMesh(MeshKind::Sphere,
                     Box({x, -1.5f + 2.2f * s, z}, {1.9f * s, 1.7f * s, 1.9f * s}), leaf);
        list.AddShadow({x, -1.5f, z}, 1.1f * s, 0.3f);
        if (i % 2 == 1)
            list.AddMesh(MeshKind::Sphere, Box({-x * 0.8f, -1.45f, z + 3}, {1.4f, 0.6f, 1.1f}),
                         Color::Hex(0xd7ccc8));
    }
}

// UI positions are authored against the 1080 × 1920 portrait reference, from the top-left.
// Like the game's canvases, the reference is fitted whole into the frame (a centred portrait
// column on a landscape screen).
struct Ui {
    float k;     // screen pixels per reference unit
    float left;  // pixels from the frame's left to the reference's left
    float top;   // pixels from the frame's bottom to the reference's top

    static Ui Fit(const Camera& camera) {
        auto w = static_cast<float>(camera.pixelWidth), h = static_cast<float>(camera.pixelHeight);
        float k = std::min(w / 1080.0f, h / 1920.0f);
        return {k, (w - 1080.0f * k) / 2, h - (h - 1920.0f * k) / 2};
    }
    Rect R(float x, float yTop, float w, float h) const {
        return {left + x * k, top - (yTop + h) * k, w * k, h * k};
    }
    float S(float v) const { return v * k; }
};

UiText Label(Rect r, float size, Color color, TextAlignH h = TextAlignH::Center, bool bold = true) {
    UiText t;
    t.rect = r;
    t.params.fontSize = size;
    t.params.color = color;
    t.params.style = bold ? FontStyle::Bold : FontStyle::Regular;
    t.params.alignH = h;
    t.params.alignV = TextAlignV::Middle;
    return t;
}

UiRect Panel(Rect r, Color color, float radius) {
    UiRect p;
    p.rect = r;
    p.color = color;
    p.cornerRadius = radius;
    return p;
}

void AddInterface(DrawList& list, const Camera& camera, int soldiers, float crowdX) {
    Ui ui = Ui::Fit(camera);
    const Color navy = Color::Hex(0x1f2a44, 0.82f);
    const Color white = Color::White();

    // Level badge and gold counter.
    list.AddRect(Panel(ui.R(40, 70, 300, 96), navy, ui.S(48)));
    UiText level = Label(ui.R(40, 70, 300, 96), ui.S(44), white);
    list.AddText("LEVEL 12", level);
    list.AddRect(Panel(ui.R(690, 70, 350, 96), navy, ui.S(48)));
    UiRect coin = Panel(ui.R(700, 78, 80, 80), Color::Hex(0xffe082), ui.S(40));
    coin.bottomColor = Color::Hex(0xf9a825);
    coin.outlineWidth = ui.S(6);
    coin.outlineColor = Color::Hex(0xe08a00);
    list.AddRect(coin);
    UiText gold = Label(ui.R(790, 70, 220, 96), ui.S(46), white, TextAlignH::Right);
    list.AddText("12.5<color=#ffd54f>K</color>", gold);

    // Level progress with the current and next level at its ends.
    Rect track = ui.R(250, 214, 580, 40);
    list.AddRect(Panel(track, Color::Hex(0x1f2a44, 0.35f), ui.S(20)));
    UiRect fill = Panel(track, Color::Hex(0x9ccc65), ui.S(20));
    fill.bottomColor = Color::Hex(0x558b2f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.42f;
    list.AddRect(fill);
    const char* ends[] = {"12", "13"};
    for (int i = 0; i < 2; ++i) {
        Rect c = ui.R(i == 0 ? 180 : 830, 194, 80, 80);
        UiRect dot = Panel(c, i == 0 ? Color::Hex(0x7cb342) : Color::Hex(0xffffff), ui.S(40));
        dot.outlineWidth = ui.S(6);
        dot.outlineColor = Color::Hex(0x33691e);
        list.AddRect(dot);
        list.AddText(ends[i], Label(c, ui.S(34), i == 0 ? white : Color::Hex(0x33691e)));
    }

    // Crowd counter floating over the crowd, placed with the camera.
    Vector3 s = camera.WorldToScreenPoint({crowdX, 2.4f, kCrowdZ});
    Rect bubble(s.x - ui.S(75), s.y, ui.S(150), ui.S(72));
    UiRect tail = Panel(Rect(s.x - ui.S(16), s.y - ui.S(12), ui.S(32), ui.S(32)),
                        Color::Hex(0x2f80ed), ui.S(4));
    tail.rotation = 45;
    list.AddRect(tail);
    UiRect pill = Panel(bubble, Color::Hex(0x2f80ed), ui.S(36));
    pill.outlineWidth = ui.S(5);
    pill.outlineColor = white;
    list.AddRect(pill);
    char count[16];
    std::snprintf(count, sizeof(count), "%d", soldiers);
    list.AddText(count, Label(bubble, ui.S(42), white));

    // Gate labels, projected from the gates.
    struct GateLabel {
        float x;
        const char* text;
    };
    for (GateLabel g : {GateLabel{-kRoadWidth / 4, "+20"}, GateLabel{kRoadWidth / 4, "×2"}}) {
        Vector3 p = camera.WorldToScreenPoint({g.x, 1.4f, kGateZ});
        UiText t =
            Label(Rect(p.x - ui.S(150), p.y - ui.S(50), ui.S(300), ui.S(100)), ui.S(84), white);
        t.outlineWidth = ui.S(5);
        t.outlineColor = Color::Hex(0x1f2a44, 0.9f);
        list.AddText(g.text, t);
    }

    // Hint at the bottom, and a booster button cooling down.
    UiText hint = Label(ui.R(90, 1640, 900, 80), ui.S(46), white);
    hint.shadowColor = Color::Hex(0x1f2a44, 0.55f);
    hint.shadowOffset = {ui.S(3), -ui.S(3)};
    list.AddText("Giữ và kéo để điều khiển", hint);
    Rect boost = ui.R(880, 1760, 140, 140);
    list.AddRect(Panel(boost, navy, ui.S(70)));
    UiRect ring = Panel(ui.R(890, 1770, 120, 120), Color::Hex(0xffca28), ui.S(60));
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.65f;
    list.AddRect(ring);
    list.AddRect(Panel(ui.R(905, 1785, 90, 90), Color::Hex(0x1f2a44), ui.S(45)));
    list.AddText("2s", Label(boost, ui.S(44), white));
}

}  // namespace

Camera RoadCamera(int width, int height) {
    Camera cam;
    cam.pixelWidth = width;
    cam.pixelHeight = height;
    cam.fieldOfView = 60;
    if (width > height) {
        // The game's camera over the road's start: 7 up, 9.9 behind the crowd, pitched down 23
        // degrees, so that road, gates, scenery and the sky band all share the frame.
        cam.position = {0, 7, kCrowdZ - 9.9f};
        cam.rotation = Quaternion::Euler(23, 0, 0);
    } else {
        cam.position = {0, 10.5f, -5};
        cam.LookAt({0, 0, 13});
    }
    return cam;
}

void BuildRoadScene(DrawList& list, const Camera& camera, const RoadCrowd& crowd, float time) {
    list.Clear();
    list.environment = Environment{};
    list.environment.groundHeight = -1.5f;
    AddRoad(list);
    AddScenery(list);
    AddGate(list, -kRoadWidth / 4, Color::Hex(0x42a5f5, 0.55f));
    AddGate(list, kRoadWidth / 4, Color::Hex(0x42a5f5, 0.55f));

    const float crowdX = 0.0f;
    const std::size_t looks = crowd.looks.size();
    for (int i = 0; i < crowd.soldiers && looks > 0; ++i) {
        Vector3 feet = Vector3{crowdX, 0, kCrowdZ} + CrowdSlot(i, 0.34f);
        const SoldierLook& look = crowd.looks[static_cast<std::size_t>(i) % looks];
        float phase = std::fmod(time * 1.6f + static_cast<float>(i) * 0.27f, 1.0f);
        AddSoldier(list, feet, look, SoldierPoseKind::Run, phase, false);
    }
    // A small enemy squad waiting further down the road.
    for (int i = 0; i < 12 && !crowd.enemies.empty(); ++i)
        AddSoldier(list, Vector3{0, 0, 40} + CrowdSlot(i, 0.4f),
                   crowd.enemies[static_cast<std::size_t>(i) % crowd.enemies.size()],
                   SoldierPoseKind::Idle, 0, true);

    AddInterface(list, camera, crowd.soldiers, crowdX);
}

}  // namespace legion::bench
