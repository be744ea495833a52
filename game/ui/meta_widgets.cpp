/*
 * Builds small composite pictures out of boxes, text glyphs and shared icons, with parts sized as
 * fractions of the given place so that one picture works at different sizes. The builders create
 * their objects under the parent and return the outermost graphic, which the caller may restyle.
 * MissionBadge and SetMissionBadge form a pair: the first creates the disc with its inner icon,
 * the second recolours the disc and finds that icon again by its name.
 */
#include "game/ui/meta_widgets.h"

namespace legion {

namespace {

using namespace widgets;

constexpr Color kInk = Color::Hex(0x5a3d1e);

// Fills the parent and ignores raycasts, so the glyph does not take clicks meant for what lies
// under it.
Text* Glyph(Transform* parent, const char* glyph, float size, Color color) {
    Text* t = Label("Glyph", parent, Place::Fill(), glyph, size, color, false);
    t->raycastTarget = false;
    return t;
}

// Changes the image in place and returns the same pointer, which lets a Box call be wrapped
// directly.
Image* Outlined(Image* img, float width) {
    img->outlineWidth = width;
    img->outlineColor = kInk;
    img->raycastTarget = false;
    return img;
}

}  // namespace

Image* CoinIcon(Transform* parent, const Place& place) {
    return IconImage("CoinIcon", parent, place, Icon::Gold);
}

Image* BrickIcon(Transform* parent, const Place& place) {
    return IconImage("BrickIcon", parent, place, Icon::Brick);
}

// On a 60 by 60 place the rim is 3.6 wide, the upright ribbon 10.8 wide, and the crossing ribbon
// 9.6 high and raised 7.2 above the centre.
Image* GiftIcon(Transform* parent, const Place& place) {
    const float w = place.size.x, h = place.size.y;
    Image* box =
        Outlined(Box("GiftIcon", parent, place, Color::Hex(0xe74c3c), w * 0.14f), w * 0.06f);
    Box("RibbonV", &box->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {w * 0.18f, h}),
        Color::Hex(0xffd24a))
        ->raycastTarget = false;
    Box("RibbonH", &box->transform(), Place::At({0.5f, 0.5f}, {0, h * 0.12f}, {w, h * 0.16f}),
        Color::Hex(0xffd24a))
        ->raycastTarget = false;
    return box;
}

Image* CheckMark(Transform* parent, const Place& place) {
    Image* disc =
        Outlined(Box("CheckMark", parent, place, Color::Hex(0x2e8b57), place.size.x * 0.5f),
                 place.size.x * 0.05f);
    Glyph(&disc->transform(), "\u2713", place.size.y * 0.7f, Color::White())->bold = true;
    return disc;
}

Text* StarIcon(Transform* parent, const Place& place, Color color) {
    // A glyph's line is about 1.17 of its size: this fills the box without spilling over.
    Text* star = Label("Star", parent, place, "\u2605", place.size.y * 0.84f, color, false);
    // A rim that stands out from the star's own colour: dark round a light star, white round a
    // dark one.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // The weights add up to 1, so white scores 1 and gets the dark rim, while pure green scores
    // 0.587, just under the 0.6 limit, and gets the white one.
    star->outlineWidth = place.size.y * 0.04f;
    star->outlineColor = brightness > 0.6f ? kInk : Color::White();
    return star;
}

// Melee and ranged cards share the frame and the head; the body colour, the weapon's colour and
// length, and the object's name tell them apart.
Image* SoldierCardIcon(Transform* parent, const Place& place, bool ranged) {
    const float w = place.size.x, h = place.size.y;
    const Color body = ranged ? Color::Hex(0x2f8f4e) : Color::Hex(0x2d6cdf);
    Image* card = Outlined(
        Box(ranged ? "CardRange" : "CardMelee", parent, place, Color::Hex(0xfff6e5), w * 0.12f),
        w * 0.04f);
    Box("Head", &card->transform(), Place::At({0.5f, 0.5f}, {0, h * 0.18f}, {w * 0.34f, w * 0.34f}),
        Color::Hex(0xf1c27d), w * 0.17f)
        ->raycastTarget = false;
    Box("Body", &card->transform(),
        Place::At({0.5f, 0.5f}, {0, -h * 0.16f}, {w * 0.56f, h * 0.34f}), body, w * 0.1f)
        ->raycastTarget = false;
    Box("Weapon", &card->transform(),
        Place::At({0.5f, 0.5f}, {w * 0.34f, 0}, {w * 0.08f, h * (ranged ? 0.5f : 0.62f)}),
        ranged ? Color::Hex(0x8d5524) : Color::Hex(0xbfc7d5), w * 0.03f)
        ->raycastTarget = false;
    return card;
}

Image* MissionBadge(Transform* parent, const Place& place) {
    Image* badge = Outlined(Box("Badge", parent, place, Color::Hex(0xf39c12), place.size.x * 0.5f),
                            place.size.x * 0.05f);
    // The name "Icon" is what SetMissionBadge looks up; under another name the badge would change
    // colour but keep its gold icon.
    IconImage("Icon", &badge->transform(), Place::At({0.5f, 0.5f}, {0, 0}, place.size * 0.68f),
              Icon::Gold);
    return badge;
}

void SetMissionBadge(Image& badge, int kind) {
    struct Look {
        Color color;
        Icon icon;
    };
    // Gold, win, buy, bonus level, wheel, box.
    static constexpr Look kLooks[] = {
        {Color::Hex(0xf7dc6f), Icon::Gold}, {Color::Hex(0x2d6cdf), Icon::Fight},
        {Color::Hex(0x8e44ad), Icon::Army}, {Color::Hex(0xe74c3c), Icon::Challenge},
        {Color::Hex(0x16a085), Icon::Spin}, {Color::Hex(0xf5cba7), Icon::Chest}};
    // Kinds count from 1 and the table from 0, so kind 5 reads entry 4, the wheel. A kind outside
    // 1 to 6, such as 0 or 7, falls back to the gold look instead of reading past the table.
    const Look& look = kLooks[kind >= 1 && kind <= 6 ? kind - 1 : 0];
    badge.color = look.color;
    if (Transform* icon = badge.transform().Find("Icon"))
        if (auto* image = icon->gameObject().GetComponent<Image>())
            image->icon = GameIcon(look.icon);
}

}  // namespace legion
