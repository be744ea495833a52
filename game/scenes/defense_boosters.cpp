// The defense match's help buttons, over the scenery beside the lanes: the two timed boosters
// on the left (an advertisement each, with
// their countdowns), the snow, space-stone and money-chest buttons on the right (stock or
// offer, with the offer's cooldown ring), the gift icons that fly to them, and the stage
// reward labels under the experience bar.
#include "engine/ui/graphic.h"
#include "game/core/palette.h"
#include "game/defense/booster_manager.h"
#include "game/defense/gift_box_manager.h"
#include "game/scenes/defense_scene.h"
#include "game/ui/icon_set.h"
#include "game/ui/meta_widgets.h"

namespace legion {

namespace {

using namespace widgets;

namespace text {
constexpr int kX2Gold = 1225;
constexpr int kX2Speed = 1226;
constexpr int kSnow = 1227;
constexpr int kStones = 1228;
}  // namespace text

constexpr Color kInk = Color::Hex(0x1e1e1e);
constexpr float kButton = 150;  // reference units across a round button

Text* Outlined(Text* t, float width = 4) {
    t->outlineWidth = width;
    t->outlineColor = kInk;
    t->raycastTarget = false;
    return t;
}

struct RoundBooster {
    Button* button = nullptr;
    Text* caption = nullptr;
    Text* corner = nullptr;  // amount or countdown
    Image* ring = nullptr;   // the offer's cooldown, a radial fill over the face
    GameObject* adBadge = nullptr;
};

// `label`: a text id, or -1 for none.
RoundBooster Booster(const char* name, Transform* parent, Vector2 anchor, Vector2 at, Color color,
                     DefenseBoosterKind kind, int label) {
    RoundBooster r;
    Image* face = Box(name, parent, Place::At(anchor, at, {kButton, kButton}), color, kButton / 2);
    face->outlineWidth = 7;
    face->outlineColor = palette::Shade(color, 0.55f);
    r.button = face->gameObject().AddComponent<Button>();
    r.button->targetGraphic = face;
    DefenseBoosterIcon(kind, &face->transform(),
                       Place::At({0.5f, 0.5f}, {0, 4}, {kButton * 0.62f, kButton * 0.62f}));
    r.ring = Box("Cooldown", &face->transform(), Place::Fill(), Color::Hex(0x000000, 0.35f),
                 kButton / 2);
    r.ring->filled = true;
    r.ring->fillMethod = FillMethod::Radial360;
    r.ring->fillOrigin = FillOrigin::Top;
    r.ring->fillAmount = 0;
    r.ring->raycastTarget = false;
    if (label >= 0)
        r.caption =
            Outlined(Label("Caption", &face->transform(), Place::At({0.5f, 0}, {0, -30}, {260, 56}),
                           label, 28, Color::White(), true));
    r.corner = Outlined(Label("Amount", &face->transform(), Place::At({1, 0}, {-14, 22}, {120, 56}),
                              "", 40, Color::Hex(0xfff200), true));
    Image* badge = Box("AdBadge", &face->transform(), Place::At({1, 1}, {-8, -8}, {62, 62}),
                       Color::Hex(0x27ae60), 31);
    badge->outlineWidth = 4;
    badge->outlineColor = palette::Shade(Color::Hex(0x27ae60), 0.5f);
    badge->raycastTarget = false;
    IconImage("Play", &badge->transform(), Place::At({0.5f, 0.5f}, {3, 0}, {40, 40}), Icon::Play);
    r.adBadge = &badge->gameObject();
    return r;
}

}  // namespace

DefenseBoosterHud BuildDefenseBoosters(Transform* form, BoosterManager& boosters,
                                       GiftBoxManager& gifts) {
    DefenseBoosterHud hud;
    GameObject* group = Panel("DefenseHelp", form, Place::Fill());
    hud.group = group;
    Transform* g = &group->transform();

    // Left: the timed boosters, always on offer for an advertisement.
    RoundBooster coin = Booster("Btn_x2Coin", g, {0, 1}, {115, -560}, Color::Hex(0xf39c12),
                                DefenseBoosterKind::coin, text::kX2Gold);
    BoosterManager* b = &boosters;
    coin.button->onClick.AddListener([b] { b->btn_x2Coin(); });
    boosters.txt_timeCoin = coin.corner;
    coin.corner->alignment = TextAnchor::MiddleCenter;
    coin.corner->GetComponent<RectTransform>()->anchoredPosition = {-75, 12};
    RoundBooster atk = Booster("Btn_x2AtkSpeed", g, {0, 1}, {115, -770}, Color::Hex(0xd35400),
                               DefenseBoosterKind::attack, text::kX2Speed);
    atk.button->onClick.AddListener([b] { b->btn_x2AtkSpeed(); });
    boosters.txt_timeAtk = atk.corner;
    atk.corner->alignment = TextAnchor::MiddleCenter;
    atk.corner->GetComponent<RectTransform>()->anchoredPosition = {-75, 12};

    // Right: stock and gift offers.
    GiftBoxManager* gm = &gifts;
    RoundBooster snow = Booster("Btn_Snow", g, {1, 1}, {-115, -560}, Color::Hex(0x3498db),
                                DefenseBoosterKind::snow, text::kSnow);
    snow.button->onClick.AddListener([gm] { gm->btn_Snow(); });
    gifts.obj_btnSnow = &snow.button->gameObject();
    gifts.txt_snowAmount = snow.corner;
    gifts.obj_adsSnow = snow.adBadge;
    gifts.img_cooldownSnow = snow.ring;
    RoundBooster stone = Booster("Btn_SpaceStone", g, {1, 1}, {-115, -770}, Color::Hex(0x6c3483),
                                 DefenseBoosterKind::stone, text::kStones);
    stone.button->onClick.AddListener([gm] { gm->btn_spaceSpaceStone(); });
    gifts.obj_btnSpaceStone = &stone.button->gameObject();
    gifts.txt_spaceStoneAmout = stone.corner;
    gifts.obj_adsSpaceStone = stone.adBadge;
    gifts.img_cooldownSpaceStone = stone.ring;
    RoundBooster chest = Booster("Btn_Chest", g, {1, 1}, {-115, -980}, Color::Hex(0xc0392b),
                                 DefenseBoosterKind::chest, -1);
    chest.button->onClick.AddListener([gm] { gm->btn_chest(); });
    gifts.obj_chest = &chest.button->gameObject();
    gifts.txt_coinChestAmount = chest.corner;
    chest.corner->alignment = TextAnchor::MiddleCenter;
    chest.corner->GetComponent<RectTransform>()->anchoredPosition = {-75, -22};
    gifts.img_cooldownChest = chest.ring;

    // The gift icons in flight, one slot per entry of a chest.
    for (int i = 0; i < GiftBoxManager::kSlots; ++i) {
        GameObject* slot =
            Panel("GiftMove" + std::to_string(i), g, Place::At({0.5f, 0.5f}, {0, 0}, {110, 110}));
        // By TypeGift: the money offer flies as the chest its button shows.
        const DefenseBoosterKind looks[3] = {DefenseBoosterKind::chest, DefenseBoosterKind::snow,
                                             DefenseBoosterKind::stone};
        for (std::size_t k = 0; k < 3; ++k) {
            // Sized, not stretched: the icons draw their rims and insides from their size.
            Image* icon = DefenseBoosterIcon(looks[k], &slot->transform(),
                                             Place::At({0.5f, 0.5f}, {0, 0}, {110, 110}));
            icon->raycastTarget = false;
            gifts.slotLooks[static_cast<std::size_t>(i)][k] = &icon->gameObject();
        }
        gifts.obj_giftMove[static_cast<std::size_t>(i)] = slot->GetComponent<RectTransform>();
        slot->SetActive(false);
    }

    // The stage reward, under the experience bar; each label carries its icon.
    hud.txt_goldPass =
        Outlined(Label("txt_goldPass", g, Place::At({0.5f, 1}, {-90, -320}, {170, 70}), "", 44,
                       Color::Hex(0xffe066), true));
    hud.txt_goldPass->alignment = TextAnchor::MiddleLeft;
    CoinIcon(&hud.txt_goldPass->transform(), Place::At({0, 0.5f}, {-36, 0}, {60, 60}));
    hud.txt_brickPass =
        Outlined(Label("txt_brickPass", g, Place::At({0.5f, 1}, {150, -320}, {150, 70}), "", 44,
                       Color::Hex(0xffb38a), true));
    hud.txt_brickPass->alignment = TextAnchor::MiddleLeft;
    BrickIcon(&hud.txt_brickPass->transform(), Place::At({0, 0.5f}, {-36, 0}, {60, 60}));
    hud.txt_goldPass->gameObject().SetActive(false);
    hud.txt_brickPass->gameObject().SetActive(false);
    return hud;
}

}  // namespace legion
