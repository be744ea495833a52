#include "game/run/billboard_sign.h"

#include <algorithm>
#include <string>

#include "engine/render_scene/mesh_renderer.h"
#include "game/core/palette.h"

namespace legion {

namespace {

constexpr float kBoardWidth = 3.2f, kBoardHeight = 1.8f, kBoardMiddle = 2.2f;
constexpr float kBoardDepth = 0.12f;
// The sign's pieces stand just in front of the board's face (towards local -z, where the viewer
// is), each a little further out than the one it covers.
constexpr float kFront = kBoardDepth * 0.5f + 0.02f;

void Piece(GameObject& face, MeshKind mesh, Vector2 center, Vector3 size, Color color,
           float roll = 0, float out = 0) {
    GameObject* go = GameObject::Create("SignPiece", &face.transform());
    auto* m = go->AddComponent<MeshRenderer>();
    m->mesh = mesh;
    m->color = color;
    m->local.position = {center.x, kBoardMiddle + center.y, -(kFront + out)};
    m->local.rotation = Quaternion::Euler(0, 0, roll);
    m->local.scale = size;
}

void Board(GameObject& face, Color board, Color frame) {
    Piece(face, MeshKind::Cube, {0, 0}, {kBoardWidth + 0.2f, kBoardHeight + 0.2f, kBoardDepth},
          frame, 0, -kFront - 0.02f);
    Piece(face, MeshKind::Cube, {0, 0}, {kBoardWidth, kBoardHeight, kBoardDepth}, board, 0,
          -kFront + 0.01f);
    GameObject* post = GameObject::Create("Post", &face.transform());
    auto* m = post->AddComponent<MeshRenderer>();
    m->mesh = MeshKind::Cube;
    m->color = Color::Hex(0xf0f0f0);
    m->local.position = {0, 0.65f, 0};
    m->local.scale = {0.15f, 1.3f, 0.15f};
}

// A sword with its point up, turned by `roll` degrees: blade, guard and grip.
void Sword(GameObject& face, float roll) {
    const Quaternion turn = Quaternion::Euler(0, 0, roll);
    auto along = [&](float y) {
        Vector3 p = turn * Vector3(0, y, 0);
        return Vector2(p.x, p.y);
    };
    Piece(face, MeshKind::Cube, along(0.15f), {0.13f, 1.25f, 0.04f}, Color::Hex(0xdfe6ee), roll);
    Piece(face, MeshKind::Cube, along(-0.5f), {0.46f, 0.1f, 0.05f}, palette::kCoin, roll, 0.01f);
    Piece(face, MeshKind::Cube, along(-0.68f), {0.1f, 0.28f, 0.05f}, Color::Hex(0x7a5230), roll);
}

void Logo(GameObject& face) {
    Board(face, Color::Hex(0xf7f7f7), palette::kKerbRed);
    Sword(face, 38);
    Sword(face, -38);
    // The shield: a gold rim behind a blue face, square on top and pointed below.
    const Color rim = palette::kCoin, field = palette::kPlayerBadge;
    Piece(face, MeshKind::Cube, {0, 0.08f}, {0.86f, 0.62f, 0.05f}, rim, 0, 0.04f);
    Piece(face, MeshKind::Wedge, {0, -0.42f}, {0.86f, 0.42f, 0.05f}, rim, 180, 0.04f);
    Piece(face, MeshKind::Cube, {0, 0.08f}, {0.72f, 0.52f, 0.05f}, field, 0, 0.06f);
    Piece(face, MeshKind::Wedge, {0, -0.38f}, {0.72f, 0.36f, 0.05f}, field, 180, 0.06f);
    // A gold chevron on it, point up.
    for (float side : {-1.0f, 1.0f})
        Piece(face, MeshKind::Cube, {side * 0.14f, -0.02f}, {0.38f, 0.11f, 0.05f}, rim, side * -40,
              0.08f);
}

// Seven-segment digits (a, b, c, d, e, f, g = bits 0..6), big and blocky like the scenery.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Digit(GameObject& face, int digit, Vector2 at, Color color) {
    constexpr float w = 0.5f, h = 0.96f, t = 0.13f;
    const struct {
        Vector2 center;
        bool across;
    } segments[7] = {
        {{0, h * 0.5f}, true},  {{w * 0.5f, h * 0.25f}, false},   {{w * 0.5f, -h * 0.25f}, false},
        {{0, -h * 0.5f}, true}, {{-w * 0.5f, -h * 0.25f}, false}, {{-w * 0.5f, h * 0.25f}, false},
        {{0, 0}, true}};
    for (int i = 0; i < 7; ++i) {
        if (!(kSegments[digit] & (1u << i)))
            continue;
        const Vector3 size =
            segments[i].across ? Vector3(w + t, t, 0.05f) : Vector3(t, h * 0.5f + t, 0.05f);
        Piece(face, MeshKind::Cube, at + segments[i].center, size, color);
    }
}

void Level(GameObject& face, int levelNumber) {
    Board(face, palette::kLoadingFill, palette::kPanelDark);
    // A pennant on its pole at the left.
    Piece(face, MeshKind::Cube, {-1.1f, -0.05f}, {0.08f, 1.3f, 0.05f}, palette::kPanelDark);
    Piece(face, MeshKind::Wedge, {-0.82f, 0.3f}, {0.55f, 0.55f, 0.05f}, palette::kKerbRed, -90);
    const std::string digits = std::to_string(std::clamp(levelNumber, 1, 999));
    constexpr float advance = 0.78f;
    const float width = advance * static_cast<float>(digits.size() - 1);
    const float middle = 0.35f;  // of the space right of the pennant
    for (std::size_t i = 0; i < digits.size(); ++i)
        Digit(face, digits[i] - '0',
              {middle - width * 0.5f + advance * static_cast<float>(i), -0.02f},
              palette::kPanelDark);
}

void Arrows(GameObject& face, bool aheadIsPlusX) {
    Board(face, palette::kButtonBlue, Color::Hex(0xf7f7f7));
    const float dir = aheadIsPlusX ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float tipX = dir * (-0.55f + 0.75f * static_cast<float>(i) + 0.2f);
        for (float side : {1.0f, -1.0f}) {
            // Each half of a ">" leans from the tip back and out.
            Vector2 center{tipX - dir * 0.2f, side * 0.24f};
            Piece(face, MeshKind::Cube, center, {0.62f, 0.18f, 0.05f}, palette::kLoadingFill,
                  dir * side * -50);
        }
    }
}

}  // namespace

BillboardSign BillboardSignAt(int n) {
    return static_cast<BillboardSign>(((n % kBillboardSignCount) + kBillboardSignCount) %
                                      kBillboardSignCount);
}

void DressBillboard(GameObject& face, BillboardSign sign, int levelNumber, bool aheadIsPlusX) {
    switch (sign) {
        case BillboardSign::Logo:
            Logo(face);
            break;
        case BillboardSign::Level:
            Level(face, levelNumber);
            break;
        case BillboardSign::Arrows:
            Arrows(face, aheadIsPlusX);
            break;
    }
}

}  // namespace legion
