#include "game/ui/popup_new_character.h"

#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 310;   // NEW SOLDIER
constexpr int kTxtHp = 311;      // HP
constexpr int kTxtDamage = 312;  // DAMAGE
constexpr int kTxtContinue = 5;  // CONTINUE

// Reference-screen units. The panel stays whole, at full size, in the band between the counters
// and the medium rectangle shown under it (736 units of a portrait phone): the soldier on the
// left, its stats on the right, the button under them.
constexpr Vector2 kPanelSize{860, 700};
constexpr float kBand = 120;                   // the title band
constexpr float kStage = 320;                  // the portrait's round stage
constexpr Vector2 kStageAt{-200, -320};        // its centre, from the panel's top middle
constexpr float kStatsX = 190;                 // the stats' column, right of the middle
constexpr float kHpY = -245, kDamageY = -405;  // the two stat lines, from the panel's top
constexpr float kButtonY = 95;  // the continue button's centre, from the panel's bottom
}  // namespace

Prefab PopupNewCharacter::Template() {
    return Prefab{
        "PopupNewCharacter", [](Transform* parent) {
            using namespace widgets;
            GameObject* go = GameObject::Create("PopupNewCharacter", parent);
            auto* popup = go->AddComponent<PopupNewCharacter>();
            PopupPanel panel =
                BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0x2980b9), kPanelSize, kBand});
            Transform* table = &panel.table->transform();
            // The soldier on a round stage of light, its stats beside it, each by its icon.
            Image* stage = Box("Stage", table, Place::At({0.5f, 1}, kStageAt, {kStage, kStage}),
                               Color::Hex(0xfff3c4), kStage * 0.5f);
            stage->raycastTarget = false;
            stage->outlineWidth = 10;
            stage->outlineColor = Color::Hex(0xf5b041);
            const float side = kStage - 40;
            Image* portrait =
                Box("icon", table, Place::At({0.5f, 1}, kStageAt, {side, side}), Color::White());
            portrait->raycastTarget = false;
            popup->icon = portrait;
            auto stat = [&](const char* name, float y, Icon icon, int caption, Color color) {
                GameObject* cell =
                    Panel(name, table, Place::At({0.5f, 1}, {kStatsX, y}, {380, 140}));
                Transform* c = &cell->transform();
                IconImage("Icon", c, Place::At({0, 0.5f}, {48, 0}, {84, 84}), icon);
                Text* value = Label("Value", c, Place::At({0, 0.5f}, {240, 20}, {270, 84}), "0", 64,
                                    color, true);
                value->alignment = TextAnchor::MiddleLeft;
                value->wrap = false;
                Text* label = Label("Caption", c, Place::At({0, 0.5f}, {240, -42}, {270, 50}),
                                    caption, 36, color, true);
                label->alignment = TextAnchor::MiddleLeft;
                return value;
            };
            popup->hp = stat("HP", kHpY, Icon::Heart, kTxtHp, Color::Hex(0x1e8449));
            popup->damage = stat("Damage", kDamageY, Icon::Sword, kTxtDamage, Color::Hex(0xb03a2e));
            IconButton("Btn_Continue", table, Place::At({0.5f, 0}, {0, kButtonY}, {520, 120}),
                       Color::Hex(0x3cb44b), Icon::Next, kTxtContinue, 56)
                ->onClick.AddListener([popup] { popup->Close(); });
            return go;
        }};
}

void PopupNewCharacter::Init(SoldierType soldierType, int level) {
    type = soldierType;
    id = level;
    soldierBase = {};
    hasTemplate = ArenaCatalog::TemplateStats(type, id, soldierBase);
}

void PopupNewCharacter::Show() {
    PopupBase::Show();
    if (Image* i = icon.Get()) {
        i->sprite = soldierBase.Icon;
        SceneController* sc = SceneController::ins();
        i->picture = sc && hasTemplate ? sc->portraits.Soldier(type, id) : nullptr;
    }
    if (Text* t = hp.Get())
        t->SetText(Util::LargeNumberConvert(soldierBase.health));
    if (Text* t = damage.Get())
        t->SetText(Util::LargeNumberConvert(soldierBase.damage));
    SoundManager::Play(SoundEffect::NewCharacter);
}

void PopupNewCharacter::Close() {
    GameManager* gm = GameManager::TryGet();
    if (gm) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    PopupBase::Close();
    if (gm)
        gm->ShowBanner();
}

}  // namespace legion
