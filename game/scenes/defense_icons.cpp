// The pictures of the defense challenge's cards and buttons, drawn from boxes and glyphs like
// the meta screens' icons: one per upgrade card, and the boosters' own.
#include "game/core/palette.h"
#include "game/scenes/defense_scene.h"
#include "game/ui/icon_set.h"
#include "game/ui/meta_widgets.h"

namespace legion {

namespace {

using namespace widgets;

// The rows below are filled by position, so the order glyph, back, ink must stay. The glyph is a
// bare pointer that owns nothing; the rows here point at string literals, which last for the whole
// program.
struct GlyphIcon {
    const char* glyph;
    Color back;
    Color ink;
};

// By card number; the gold, wall and best-soldier cards use the shared coin, brick and soldier
// pictures instead.
constexpr GlyphIcon kCardGlyphs[10] = {
    {"\u2694", Color::Hex(0xc0392b), Color::White()},        // damage: crossed swords
    {"", Color::Hex(0xf1c40f), Color::White()},              // gold
    {"\u26a1", Color::Hex(0xe67e22), Color::Hex(0xfff3b0)},  // attack speed
    {"\u2738", Color::Hex(0x8e44ad), Color::Hex(0xffe066)},  // critical hit
    {"\u21c9", Color::Hex(0x16a085), Color::White()},        // double shot
    {"", Color::Hex(0x95a5a6), Color::White()},              // wall
    {"\u2620", Color::Hex(0x2d3436), Color::White()},        // one-hit kill
    {"\u2604", Color::Hex(0x6c3483), Color::Hex(0xffb142)},  // space stone
    {"", Color::Hex(0x2980b9), Color::White()},              // best soldier
    {"\u21c8", Color::Hex(0x2e86c1), Color::Hex(0xb8ffb0)},  // level up faster
};

// Half the width as corner radius makes a circle only when the place is square. A size of 180
// gives a radius of 90 and an outline of 10.8. The size is read from the place passed in, so it
// needs real numbers there.
Image* Disc(const char* name, Transform* parent, const Place& place, Color back) {
    Image* disc = Box(name, parent, place, back, place.size.x * 0.5f);
    disc->outlineWidth = place.size.x * 0.06f;
    disc->outlineColor = palette::Shade(back, 0.55f);
    disc->raycastTarget = false;
    return disc;
}

// Glyph and outline scale with the height, so one row serves both the large cards and the small
// cells of the pause: 180 gives a glyph of 111.6, 76 one of 47.1.
Image* GlyphDisc(const char* name, Transform* parent, const Place& place, const GlyphIcon& g) {
    Image* disc = Disc(name, parent, place, g.back);
    Text* t = Label("Glyph", &disc->transform(), Place::Fill(), g.glyph, place.size.y * 0.62f,
                    g.ink, true);
    t->outlineWidth = place.size.y * 0.03f;
    t->outlineColor = palette::Shade(g.back, 0.4f);
    t->raycastTarget = false;
    return disc;
}

}  // namespace

Image* DefenseCardIcon(int card, Transform* parent, const Place& place) {
    // A card number outside 0 to 9 reads row 0, which keeps the array access in bounds. The switch
    // still sees the raw number, so -1 or 10 ends in the default case with the glyph of row 0, not
    // the sword picture.
    const GlyphIcon& g = kCardGlyphs[card >= 0 && card < 10 ? card : 0];
    // A square fits inside a circle up to about 0.71 of its diameter, so at 0.64 the picture's
    // corners stay within the disc.
    Place inner = Place::At({0.5f, 0.5f}, {0, 0}, place.size * 0.64f);
    switch (card) {
        case 0: {
            // Only the disc colour comes from the table for this card; the picture is the shared
            // sword icon.
            Image* disc = Disc("CardIcon", parent, place, g.back);
            IconImage("Sword", &disc->transform(), inner, Icon::Sword);
            return disc;
        }
        case 1: {
            Image* disc = Disc("CardIcon", parent, place, Color::Hex(0xfdebd0));
            CoinIcon(&disc->transform(), inner);
            return disc;
        }
        case 5: {
            Image* disc = Disc("CardIcon", parent, place, Color::Hex(0xd6eaf8));
            BrickIcon(&disc->transform(), inner);
            return disc;
        }
        case 8: {
            Image* disc = Disc("CardIcon", parent, place, Color::Hex(0xd5f5e3));
            SoldierCardIcon(&disc->transform(), inner, false);
            return disc;
        }
        default:
            return GlyphDisc("CardIcon", parent, place, g);
    }
}

Image* DefenseBoosterIcon(DefenseBoosterKind kind, Transform* parent, const Place& place) {
    switch (kind) {
        case DefenseBoosterKind::coin:
            return CoinIcon(parent, place);
        case DefenseBoosterKind::attack:
            // Shares its row with the attack speed card, so a change to that row shows on both.
            // The stone booster does the same with row 7.
            return GlyphDisc("BoosterIcon", parent, place, kCardGlyphs[2]);
        case DefenseBoosterKind::snow:
            return GlyphDisc("BoosterIcon", parent, place,
                             {"\u2744", Color::Hex(0x5dade2), Color::White()});
        case DefenseBoosterKind::stone:
            return GlyphDisc("BoosterIcon", parent, place, kCardGlyphs[7]);
        case DefenseBoosterKind::chest:
            return IconImage("BoosterIcon", parent, place, Icon::Chest);
    }
    // Reached by a kind that has no case above, so the caller still gets a picture.
    return GiftIcon(parent, place);
}

}  // namespace legion
