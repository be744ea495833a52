/*
 * Builds the game's icons as lists of shapes in a unit square and hands them out from one shared
 * table. Make picks an icon's recipe and draws it with a fresh Pen, whose shape list is the state
 * the drawing methods share; later shapes lie over earlier ones, so the order of calls is part of
 * the picture. A recipe ends in Glyph, which adds a shadow, or Plain, which does not. GameIcon
 * runs Make for the whole enum on its first call and afterwards just looks pictures up.
 */
#include "game/ui/icon_set.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace legion {

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kInk = Color::Hex(0x2c3e50);  // the dark strokes on white glyphs
constexpr Color kShadow = Color(0, 0, 0, 0.28f);
constexpr Color kGold = Color::Hex(0xffc83d);
constexpr Color kGoldDark = Color::Hex(0xb9770e);
constexpr Color kBrown = Color::Hex(0x5a3d1e);
constexpr Color kRed = Color::Hex(0xe74c3c);
constexpr Color kSteel = Color::Hex(0xdfe6ec);
constexpr Color kSteelDark = Color::Hex(0x5d6d7e);

enum class Toward { Right, Left, Up, Down };

// Draws shapes into the unit square (y up). Shapes come out in the order they are drawn.
struct Pen {
    // Kept in paint order. An index taken from size() before drawing a part marks where that part
    // begins, which is how Outline and Turn are told what to change.
    std::vector<IconShape> shapes;

    // The base of the other shapes: takes a centre and stores the box by its lower left corner.
    // The reference points into the vector, so it is good only until the next shape is added; set
    // extra fields at once, or through shapes.back().
    IconShape& Bar(float cx, float cy, float w, float h, Color c, float rotation = 0,
                   float corner = 0) {
        IconShape& s = shapes.emplace_back();
        s.box = {cx - w * 0.5f, cy - h * 0.5f, w, h};
        s.color = c;
        s.corner = corner;
        s.rotation = rotation;
        return s;
    }
    // A corner of 0.5 rounds a square box fully: radius 0.1 gives a box 0.2 wide with corners of
    // half its side, which is a circle.
    IconShape& Disc(float cx, float cy, float r, Color c) {
        return Bar(cx, cy, 2 * r, 2 * r, c, 0, 0.5f);
    }
    // A circle's rim only: `width` inward from radius r.
    IconShape& Ring(float cx, float cy, float r, float width, Color c) {
        // The fill is clear, so whatever was drawn before shows through the hole. Glyph tests for
        // this clear fill to keep the hole open in the shadow too.
        IconShape& s = Disc(cx, cy, r, Color::Clear());
        s.outline = width;
        s.outlineColor = c;
        return s;
    }
    // A slice of a disc: `share` of the turn (0..1), starting at the top and turning clockwise,
    // then turned by `rotation` degrees counter-clockwise.
    IconShape& Pie(float cx, float cy, float r, float share, float rotation, Color c) {
        // With share 0.5 the slice is the right half; a rotation of 90 carries it to the upper
        // half and -90 to the lower half.
        IconShape& s = Disc(cx, cy, r, c);
        s.fillMethod = FillMethod::Radial360;
        s.fillAmount = share;
        s.rotation = rotation;
        return s;
    }
    // A right-angled triangle: its base centred on (bx, by), its tip `reach` away toward `to`,
    // the base 2 × reach long — half of a square turned 45°.
    IconShape& Triangle(float bx, float by, float reach, Toward to, Color c, float corner = 0) {
        // A square of this side turned 45° has its corners `reach` from its centre: for reach 0.2
        // the side is about 0.283 and half the diagonal 0.2. The clip then keeps the half on the
        // tip's side.
        const float side = reach * std::sqrt(2.0f);
        IconShape& s = Bar(bx, by, side, side, c, 45, corner);
        switch (to) {
            case Toward::Right:
                s.clip = Rect{bx, by - reach, reach, 2 * reach};
                break;
            case Toward::Left:
                s.clip = Rect{bx - reach, by - reach, reach, 2 * reach};
                break;
            case Toward::Up:
                s.clip = Rect{bx - reach, by, 2 * reach, reach};
                break;
            case Toward::Down:
                s.clip = Rect{bx - reach, by - reach, 2 * reach, reach};
                break;
        }
        return s;
    }
    // Gives every shape from `first` on the same outline.
    void Outline(std::size_t first, float width, Color c) {
        // Starts at an index, so details drawn after the call, such as a highlight, are left as
        // they are. Replaces an outline a shape already had.
        for (std::size_t i = first; i < shapes.size(); ++i) {
            shapes[i].outline = width;
            shapes[i].outlineColor = c;
        }
    }
    // Turns the shapes from `first` on by `degrees` about (cx, cy): a part drawn upright and
    // then laid at an angle. Their own cuts are dropped, so turned parts use no triangles.
    void Turn(std::size_t first, float cx, float cy, float degrees) {
        const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        for (std::size_t i = first; i < shapes.size(); ++i) {
            IconShape& sh = shapes[i];
            // Works on the centre, since the box holds the lower left corner; the shape's own
            // angle is added below. A centre at (0.5, 0.92) turned by 90 about (0.5, 0.5) has the
            // offset (0, 0.42), which becomes (-0.42, 0), so it lands at (0.08, 0.5).
            const float x = sh.box.x + sh.box.width * 0.5f - cx;
            const float y = sh.box.y + sh.box.height * 0.5f - cy;
            sh.box.x = cx + x * c - y * s - sh.box.width * 0.5f;
            sh.box.y = cy + x * s + y * c - sh.box.height * 0.5f;
            sh.rotation += degrees;
            // A clip is an upright rectangle in icon space and cannot be laid at an angle, so
            // keeping it would cut the turned shape in the wrong place.
            sh.clip.reset();
        }
    }
    // The finished glyph with a soft shadow under every shape, a little below it.
    std::shared_ptr<const VectorIcon> Glyph() const {
        auto icon = std::make_shared<VectorIcon>();
        icon->shapes.reserve(shapes.size() * 2);
        // Works on a copy of each shape, so the originals stay unchanged for the insert below. The
        // shadows all go in first; paired with their shapes instead, one part's shadow would fall
        // on the part before it.
        for (IconShape s : shapes) {
            s.box.y -= 0.035f;
            // The clip is in icon space, not relative to the box, so it must move down by the same
            // amount or the shadow would be cut at another place than its shape.
            if (s.clip)
                s.clip->y -= 0.035f;
            // A clear fill stays clear, or a Ring would cast the shadow of a full disc.
            s.color = s.color.a > 0 ? kShadow : Color::Clear();
            s.outlineColor = kShadow;
            icon->shapes.push_back(s);
        }
        icon->shapes.insert(icon->shapes.end(), shapes.begin(), shapes.end());
        return icon;
    }
    std::shared_ptr<const VectorIcon> Plain() const {
        auto icon = std::make_shared<VectorIcon>();
        icon->shapes = shapes;
        return icon;
    }
};

// A sword upright along x = 0.5 from the pommel at `bottom` to the tip at `top`; turn it after.
void DrawSword(Pen& p, float bottom, float top, float width) {
    // Parts are shares of the length: the grip from 4 % to 26 %, the blade from 30 %. For bottom
    // 0.1, top 0.92 and width 0.1 the blade begins at 0.346 and its straight part ends at 0.83.
    const float len = top - bottom;
    const float bladeBottom = bottom + len * 0.3f, tipStart = top - width * 0.9f;
    p.Bar(0.5f, bottom + len * 0.03f, width * 1.1f, width * 1.1f, kGold, 0, 0.5f);  // pommel
    p.Bar(0.5f, bottom + len * 0.15f, width * 0.7f, len * 0.22f, kBrown, 0, 0.3f);  // grip
    p.Bar(0.5f, (bladeBottom + tipStart) * 0.5f, width, tipStart - bladeBottom, kSteel, 0, 0.1f);
    // The tip: a turned square whose lower half hides in the blade.
    const float side = width / std::sqrt(2.0f);
    // The side of width / √2 makes the turned square's diagonal equal to the blade's width, so its
    // side corners meet the blade's edges.
    p.Bar(0.5f, tipStart, side, side, kSteel, 45, 0.1f);
    // Drawn last: it covers the gap between the grip's end and the blade's start.
    p.Bar(0.5f, bladeBottom, width * 3.2f, width * 0.75f, kGold, 0, 0.5f);  // the guard
}

// Draws one icon into a new Pen and returns its picture. The drawn cases return inside the switch;
// what falls out of it, as Count does, gives an empty picture and not a null pointer.
std::shared_ptr<const VectorIcon> Make(Icon which) {
    Pen p;
    switch (which) {
        case Icon::Settings: {
            // Eight teeth, 45° apart, each turned to point outward. They reach from 0.22 to 0.42
            // from the centre and the ring spans 0.18 to 0.33, so their roots sit inside the ring
            // and leave no gap.
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * 45.0f;
                const float r = 0.32f, rad = a * Mathf::Deg2Rad;
                p.Bar(0.5f + r * std::cos(rad), 0.5f + r * std::sin(rad), 0.2f, 0.17f, kWhite, a,
                      0.25f);
            }
            p.Ring(0.5f, 0.5f, 0.33f, 0.15f, kWhite);
            return p.Glyph();
        }
        case Icon::Missions: {
            p.Bar(0.5f, 0.48f, 0.58f, 0.76f, kWhite, 0, 0.12f);
            p.Bar(0.5f, 0.86f, 0.28f, 0.12f, kInk, 0, 0.4f);
            for (int row = 0; row < 3; ++row) {
                const float y = 0.66f - static_cast<float>(row) * 0.19f;
                // A tick: a short and a long stroke meeting at the bottom.
                p.Bar(0.34f, y - 0.01f, 0.06f, 0.1f, Color::Hex(0x27ae60), 40, 0.5f);
                p.Bar(0.39f, y + 0.02f, 0.06f, 0.17f, Color::Hex(0x27ae60), -35, 0.5f);
                p.Bar(0.6f, y, 0.24f, 0.06f, kInk, 0, 0.5f);
            }
            return p.Glyph();
        }
        case Icon::LevelRise: {
            p.Bar(0.2f, 0.22f, 0.2f, 0.2f, kWhite, 0, 0.12f);
            p.Bar(0.45f, 0.3f, 0.2f, 0.36f, kWhite, 0, 0.12f);
            p.Bar(0.7f, 0.38f, 0.2f, 0.52f, kWhite, 0, 0.12f);
            p.Triangle(0.36f, 0.68f, 0.2f, Toward::Up, kGold, 0.1f);
            p.Bar(0.36f, 0.6f, 0.12f, 0.18f, kGold, 0, 0.2f);
            return p.Glyph();
        }
        case Icon::Challenge: {  // a cup
            p.Bar(0.5f, 0.14f, 0.5f, 0.1f, kWhite, 0, 0.4f);
            p.Bar(0.5f, 0.26f, 0.14f, 0.2f, kWhite);
            // The handles are whole rings; the bowl drawn after them covers their inner parts.
            p.Ring(0.24f, 0.64f, 0.13f, 0.06f, kWhite);
            p.Ring(0.76f, 0.64f, 0.13f, 0.06f, kWhite);
            p.Pie(0.5f, 0.72f, 0.3f, 0.5f, -90, kWhite);  // the bowl: the disc's lower half
            p.Bar(0.5f, 0.76f, 0.6f, 0.1f, kWhite, 0, 0.3f);
            p.Bar(0.5f, 0.56f, 0.12f, 0.12f, kGold, 45, 0.2f);
            return p.Glyph();
        }
        case Icon::Boss: {  // a skull under a crown
            p.Triangle(0.28f, 0.78f, 0.12f, Toward::Up, kGold);
            p.Triangle(0.5f, 0.78f, 0.14f, Toward::Up, kGold);
            p.Triangle(0.72f, 0.78f, 0.12f, Toward::Up, kGold);
            p.Bar(0.5f, 0.76f, 0.56f, 0.08f, kGold, 0, 0.2f);
            p.Disc(0.5f, 0.47f, 0.27f, kWhite);
            p.Bar(0.5f, 0.22f, 0.32f, 0.22f, kWhite, 0, 0.3f);
            p.Disc(0.39f, 0.46f, 0.085f, kInk);
            p.Disc(0.61f, 0.46f, 0.085f, kInk);
            p.Bar(0.5f, 0.33f, 0.06f, 0.06f, kInk, 45, 0.2f);
            p.Bar(0.44f, 0.17f, 0.035f, 0.1f, kInk, 0, 0.5f);
            p.Bar(0.56f, 0.17f, 0.035f, 0.1f, kInk, 0, 0.5f);
            return p.Glyph();
        }
        case Icon::Statue: {  // a figure on a plinth
            p.Bar(0.5f, 0.11f, 0.7f, 0.1f, kWhite, 0, 0.2f);
            p.Bar(0.5f, 0.22f, 0.5f, 0.14f, kWhite, 0, 0.15f);
            p.Pie(0.5f, 0.3f, 0.22f, 0.5f, 90, kWhite);  // shoulders: the upper half of a disc
            p.Disc(0.5f, 0.66f, 0.13f, kWhite);
            p.Bar(0.74f, 0.55f, 0.07f, 0.4f, kWhite, -12, 0.5f);  // a raised arm
            return p.Glyph();
        }
        case Icon::Language: {  // a globe
            p.Ring(0.5f, 0.5f, 0.38f, 0.07f, kWhite);
            // As tall as the globe (0.76 = 2 × 0.38) but narrower. The reference must be done with
            // before the next Bar, which may move the vector's contents.
            IconShape& meridian = p.Bar(0.5f, 0.5f, 0.34f, 0.76f, Color::Clear(), 0, 0.5f);
            meridian.outline = 0.06f;
            meridian.outlineColor = kWhite;
            p.Bar(0.5f, 0.5f, 0.06f, 0.74f, kWhite);
            p.Bar(0.5f, 0.5f, 0.74f, 0.06f, kWhite);
            p.Bar(0.5f, 0.7f, 0.56f, 0.05f, kWhite);
            p.Bar(0.5f, 0.3f, 0.56f, 0.05f, kWhite);
            return p.Glyph();
        }
        case Icon::Spin: {  // a wheel of eight coloured sectors, which turns as a whole
            const std::array<Color, 4> sectors{Color::Hex(0xe74c3c), Color::Hex(0xf9e79f),
                                               Color::Hex(0x3498db), Color::Hex(0x2ecc71)};
            p.Disc(0.5f, 0.5f, 0.46f, kGold).outline = 0.05f;
            p.shapes.back().outlineColor = kGoldDark;
            // Each slice is an eighth of the turn, 45°, and k moves it on by the same angle, so
            // the slices meet without gaps. Taking k % 4 repeats the four colours, which puts the
            // same colour on opposite slices.
            for (int k = 0; k < 8; ++k)
                p.Pie(0.5f, 0.5f, 0.38f, 0.125f, static_cast<float>(k) * 45.0f,
                      sectors[static_cast<std::size_t>(k % 4)]);
            p.Disc(0.5f, 0.5f, 0.1f, kWhite).outline = 0.03f;
            p.shapes.back().outlineColor = kGoldDark;
            // Plain, because a shadow drawn into the picture would swing round with the turning
            // wheel.
            return p.Plain();
        }
        case Icon::SpinPointer:
            p.Triangle(0.5f, 0.78f, 0.2f, Toward::Down, kRed, 0.1f).outline = 0.03f;
            p.shapes.back().outlineColor = kWhite;
            p.Disc(0.5f, 0.84f, 0.09f, kRed);
            return p.Plain();
        case Icon::Shop: {  // a bag
            // A whole ring whose lower half vanishes behind the bag: its centre and the bag's top
            // edge are both at 0.66.
            p.Ring(0.5f, 0.66f, 0.17f, 0.06f, kWhite);
            p.Bar(0.5f, 0.4f, 0.64f, 0.52f, kWhite, 0, 0.16f);
            p.Disc(0.5f, 0.42f, 0.09f, kGold);
            return p.Glyph();
        }
        case Icon::Ad: {  // a screen with a play mark
            p.Bar(0.5f, 0.5f, 0.84f, 0.62f, kWhite, 0, 0.18f);
            p.Triangle(0.42f, 0.5f, 0.2f, Toward::Right, Color::Hex(0x8e44ad), 0.08f);
            return p.Glyph();
        }
        case Icon::Key: {
            p.Ring(0.3f, 0.58f, 0.2f, 0.09f, kGold);
            p.Bar(0.62f, 0.58f, 0.48f, 0.1f, kGold, 0, 0.3f);
            p.Bar(0.74f, 0.47f, 0.08f, 0.16f, kGold, 0, 0.2f);
            p.Bar(0.85f, 0.45f, 0.08f, 0.2f, kGold, 0, 0.2f);
            // The dark rim, drawn behind the gold as slightly larger shapes.
            Pen rim;
            // An outline on each gold part would draw dark lines across the joints where parts
            // overlap; rims behind the whole key do not. The ring's rim shows 0.03 on both sides:
            // 0.08 to 0.23 against the gold's 0.11 to 0.2.
            rim.Ring(0.3f, 0.58f, 0.23f, 0.15f, kBrown);
            rim.Bar(0.62f, 0.58f, 0.52f, 0.16f, kBrown, 0, 0.3f);
            rim.Bar(0.74f, 0.46f, 0.14f, 0.22f, kBrown, 0, 0.2f);
            rim.Bar(0.85f, 0.44f, 0.14f, 0.26f, kBrown, 0, 0.2f);
            rim.shapes.insert(rim.shapes.end(), p.shapes.begin(), p.shapes.end());
            rim.Disc(0.24f, 0.66f, 0.04f, Color::Hex(0xfff3c4));
            return rim.Plain();
        }
        case Icon::Gold: {
            p.Disc(0.5f, 0.5f, 0.44f, kGold).outline = 0.06f;
            p.shapes.back().outlineColor = kGoldDark;
            p.Ring(0.5f, 0.5f, 0.3f, 0.04f, kGoldDark.WithAlpha(0.6f));
            p.Bar(0.5f, 0.5f, 0.1f, 0.3f, kGoldDark, 0, 0.3f);
            p.Disc(0.35f, 0.66f, 0.06f, Color::Hex(0xfff3c4));
            return p.Plain();
        }
        case Icon::Brick: {
            const Color brick = Color::Hex(0xd35400), top = Color::Hex(0xe67e22);
            const std::size_t first = p.shapes.size();
            p.Bar(0.28f, 0.27f, 0.42f, 0.26f, brick, 0, 0.12f);
            p.Bar(0.72f, 0.27f, 0.42f, 0.26f, brick, 0, 0.12f);
            p.Bar(0.5f, 0.55f, 0.42f, 0.26f, top, 0, 0.12f);
            p.Outline(first, 0.04f, Color::Hex(0x6e2c00));
            p.Bar(0.44f, 0.6f, 0.2f, 0.05f, Color::Hex(0xf5b041), 0, 0.5f);
            return p.Plain();
        }
        case Icon::Close:
            p.Bar(0.5f, 0.5f, 0.72f, 0.16f, kWhite, 45, 0.5f);
            p.Bar(0.5f, 0.5f, 0.72f, 0.16f, kWhite, -45, 0.5f);
            return p.Glyph();
        case Icon::Sound:
            p.Bar(0.24f, 0.5f, 0.18f, 0.26f, kWhite, 0, 0.15f);
            p.Triangle(0.58f, 0.5f, 0.33f, Toward::Left, kWhite);
            // Sound waves: the clips keep the part of each ring right of x = 0.66 and x = 0.7,
            // leaving arcs that open toward the speaker.
            p.Ring(0.58f, 0.5f, 0.17f, 0.06f, kWhite).clip = Rect{0.66f, 0, 0.34f, 1};
            p.Ring(0.58f, 0.5f, 0.3f, 0.06f, kWhite).clip = Rect{0.7f, 0, 0.3f, 1};
            return p.Glyph();
        case Icon::Music: {
            p.Bar(0.3f, 0.24f, 0.24f, 0.18f, kWhite, 20, 0.5f);
            p.Bar(0.7f, 0.32f, 0.24f, 0.18f, kWhite, 20, 0.5f);
            p.Bar(0.39f, 0.5f, 0.07f, 0.5f, kWhite);
            p.Bar(0.79f, 0.58f, 0.07f, 0.5f, kWhite);
            // Tilted to match the stems: the right one stands 0.08 higher over a distance of 0.4,
            // a slope of about 11°.
            p.Bar(0.59f, 0.79f, 0.47f, 0.11f, kWhite, 11);
            return p.Glyph();
        }
        case Icon::Play:
            p.Triangle(0.34f, 0.5f, 0.36f, Toward::Right, kWhite, 0.1f);
            return p.Glyph();
        case Icon::Army: {  // two soldiers, the front one helmeted
            p.Disc(0.33f, 0.62f, 0.12f, kWhite.WithAlpha(0.75f));
            p.Pie(0.33f, 0.3f, 0.2f, 0.5f, 90, kWhite.WithAlpha(0.75f));
            p.Disc(0.62f, 0.58f, 0.14f, kWhite);
            p.Pie(0.62f, 0.2f, 0.25f, 0.5f, 90, kWhite);
            p.Pie(0.62f, 0.62f, 0.17f, 0.5f, 90, kGold);
            p.Bar(0.62f, 0.63f, 0.38f, 0.04f, kGold, 0, 0.5f);
            return p.Glyph();
        }
        case Icon::Fight: {
            DrawSword(p, 0.1f, 0.92f, 0.1f);
            p.Turn(0, 0.5f, 0.5f, 40);
            // Marks where the second sword starts. Turning from 0 again would take the first one
            // along and bring it from 40° back to upright.
            const std::size_t second = p.shapes.size();
            DrawSword(p, 0.1f, 0.92f, 0.1f);
            p.Turn(second, 0.5f, 0.5f, -40);
            p.Outline(0, 0.015f, kSteelDark);
            return p.Glyph();
        }
        case Icon::Heart:
            // A square of side 0.46 standing on its corner, with a disc of half that side on the
            // middle of each upper edge. Those middles lie 0.23 × cos 45° ≈ 0.163 from the centre
            // in x and y, hence about (0.34, 0.6) and (0.66, 0.6).
            p.Bar(0.5f, 0.44f, 0.46f, 0.46f, kRed, 45, 0.12f);
            p.Disc(0.34f, 0.6f, 0.23f, kRed);
            p.Disc(0.66f, 0.6f, 0.23f, kRed);
            p.Disc(0.32f, 0.68f, 0.07f, Color::Hex(0xf5b7b1));
            return p.Plain();
        case Icon::Sword:
            DrawSword(p, 0.06f, 0.96f, 0.13f);
            p.Outline(0, 0.02f, kSteelDark);
            p.Turn(0, 0.5f, 0.5f, -45);
            return p.Plain();
        case Icon::Bow: {
            const Color wood = Color::Hex(0xa0522d);
            // The clip keeps the left half of the ring. The string stands on the cut at x = 0.6
            // and is as long as the ring's diameter, 0.8, so it joins both ends.
            p.Ring(0.6f, 0.5f, 0.4f, 0.08f, wood).clip = Rect{0, 0, 0.6f, 1};
            p.Bar(0.6f, 0.5f, 0.025f, 0.8f, kSteel);  // the string
            p.Bar(0.5f, 0.5f, 0.62f, 0.05f, kBrown);  // the arrow's shaft
            p.Triangle(0.8f, 0.5f, 0.1f, Toward::Right, kSteelDark);
            p.Bar(0.22f, 0.5f, 0.1f, 0.12f, kRed, 0, 0.2f);  // its feathers
            return p.Plain();
        }
        case Icon::Lock:
            p.Ring(0.5f, 0.62f, 0.22f, 0.08f, kSteelDark);
            p.Bar(0.5f, 0.34f, 0.62f, 0.46f, kGold, 0, 0.18f).outline = 0.04f;
            p.shapes.back().outlineColor = kGoldDark;
            p.Disc(0.5f, 0.38f, 0.07f, kBrown);
            p.Bar(0.5f, 0.28f, 0.05f, 0.14f, kBrown, 0, 0.5f);
            return p.Plain();
        case Icon::Chest: {
            const Color wood = Color::Hex(0xa0522d), lid = Color::Hex(0xc0703a);
            const Color dark = Color::Hex(0x4a2511);
            const std::size_t first = p.shapes.size();
            p.Bar(0.5f, 0.33f, 0.8f, 0.42f, wood, 0, 0.1f);
            p.Bar(0.5f, 0.64f, 0.8f, 0.26f, lid, 0, 0.3f);
            // Called before the seam and the fittings, so the dark outline goes to the two wooden
            // parts alone. The seam then covers the strip from 0.51 to 0.54 where lid and box
            // overlap.
            p.Outline(first, 0.035f, dark);
            p.Bar(0.5f, 0.53f, 0.8f, 0.05f, dark);
            p.Bar(0.25f, 0.46f, 0.08f, 0.6f, kGold, 0, 0.2f);
            p.Bar(0.75f, 0.46f, 0.08f, 0.6f, kGold, 0, 0.2f);
            p.Bar(0.5f, 0.5f, 0.16f, 0.2f, kGold, 0, 0.2f).outline = 0.025f;
            p.shapes.back().outlineColor = dark;
            p.Disc(0.5f, 0.51f, 0.03f, dark);
            return p.Plain();
        }
        case Icon::Tick: {
            // A short and a long stroke meeting at the bottom, drawn as one bent bar.
            p.Bar(0.3f, 0.45f, 0.17f, 0.38f, kWhite, 45, 0.5f);
            p.Bar(0.57f, 0.5f, 0.17f, 0.68f, kWhite, -38, 0.5f);
            return p.Glyph();
        }
        case Icon::Next:
            for (float x : {0.3f, 0.6f}) {
                p.Bar(x, 0.62f, 0.14f, 0.4f, kWhite, 45, 0.5f);
                p.Bar(x, 0.38f, 0.14f, 0.4f, kWhite, -45, 0.5f);
            }
            return p.Glyph();
        case Icon::Retry:
            // Three quarters of a ring, open at the top right, its end an arrow head.
            p.Ring(0.5f, 0.46f, 0.34f, 0.12f, kWhite).clip = Rect{0, 0, 0.5f, 1};
            p.Ring(0.5f, 0.46f, 0.34f, 0.12f, kWhite).clip = Rect{0.5f, 0, 0.5f, 0.46f};
            // Sits where the left half of the ring stops, x = 0.5, centred on the ring's band,
            // which at the top runs from 0.68 to 0.8.
            p.Triangle(0.5f, 0.74f, 0.2f, Toward::Right, kWhite, 0.1f);
            return p.Glyph();
        case Icon::Back:
            p.Triangle(0.42f, 0.5f, 0.3f, Toward::Left, kWhite, 0.1f);
            p.Bar(0.58f, 0.5f, 0.42f, 0.2f, kWhite, 0, 0.3f);
            return p.Glyph();
        case Icon::Hammer: {
            const std::size_t first = p.shapes.size();
            p.Bar(0.5f, 0.38f, 0.14f, 0.66f, Color::Hex(0xc0703a), 0, 0.4f);  // the handle
            p.Bar(0.5f, 0.76f, 0.6f, 0.24f, kSteel, 0, 0.2f);                 // the head
            p.Bar(0.25f, 0.76f, 0.12f, 0.3f, kSteel, 0, 0.2f);                // its striking face
            p.Outline(first, 0.035f, kSteelDark);
            p.Turn(first, 0.5f, 0.5f, 35);
            return p.Glyph();
        }
        case Icon::Collect:
            // Three coins stacked edge-on, a whole coin leaning on them.
            for (int k = 0; k < 3; ++k) {
                p.Bar(0.36f, 0.2f + 0.15f * static_cast<float>(k), 0.5f, 0.16f, kGold, 0, 0.5f)
                    .outline = 0.03f;
                p.shapes.back().outlineColor = kGoldDark;
            }
            p.Disc(0.66f, 0.42f, 0.25f, kGold).outline = 0.04f;
            p.shapes.back().outlineColor = kGoldDark;
            p.Bar(0.66f, 0.42f, 0.07f, 0.2f, kGoldDark, 0, 0.3f);
            return p.Glyph();
        case Icon::Later:
            p.Ring(0.5f, 0.5f, 0.4f, 0.1f, kWhite);
            p.Bar(0.5f, 0.62f, 0.09f, 0.28f, kWhite, 0, 0.5f);
            // A bar turned 60° counter-clockwise runs from upper left to lower right. Set off the
            // centre, its upper end lies near the clock's middle and the hand points to four
            // o'clock.
            p.Bar(0.6f, 0.46f, 0.09f, 0.24f, kWhite, 60, 0.5f);
            return p.Glyph();
        case Icon::Privacy:
            // The shield: a square on a point below a rounded top, and a tick inside.
            p.Bar(0.5f, 0.64f, 0.64f, 0.36f, kWhite, 0, 0.2f);
            p.Triangle(0.5f, 0.47f, 0.32f, Toward::Down, kWhite, 0.08f);
            p.Bar(0.42f, 0.52f, 0.07f, 0.16f, Color::Hex(0x27ae60), 45, 0.5f);
            p.Bar(0.54f, 0.56f, 0.07f, 0.28f, Color::Hex(0x27ae60), -38, 0.5f);
            return p.Glyph();
        case Icon::Count:
            break;
    }
    return p.Plain();
}

}  // namespace

// The index is the enumerator's value and the table's size follows Count, so a new icon needs its
// enumerator before Count and a case in Make.
const std::shared_ptr<const VectorIcon>& GameIcon(Icon icon) {
    // Made once, then only read: the table is the same for every scene and never changes.
    static const std::array<std::shared_ptr<const VectorIcon>,
                            static_cast<std::size_t>(Icon::Count)>
        icons = [] {
            std::array<std::shared_ptr<const VectorIcon>, static_cast<std::size_t>(Icon::Count)>
                all;
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = Make(static_cast<Icon>(i));
            return all;
        }();
    // A value outside the table, Count included, falls back to entry 0, Settings; a negative one
    // becomes a huge unsigned number and ends there too.
    const auto i = static_cast<std::size_t>(icon);
    return icons[i < icons.size() ? i : 0];
}

}  // namespace legion
