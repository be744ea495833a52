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
}  // namespace

Prefab PopupNewCharacter::Template() {
    return Prefab{
        "PopupNewCharacter", [](Transform* parent) {
            using namespace widgets;
            GameObject* go = GameObject::Create("PopupNewCharacter", parent);
            auto* popup = go->AddComponent<PopupNewCharacter>();
            PopupPanel panel =
                BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0x2980b9), {860, 1100}});
            Transform* table = &panel.table->transform();
            // The soldier on a round stage of light, its stats under it, each beside
            // its icon.
            Image* stage = Box("Stage", table, Place::At({0.5f, 0.5f}, {0, 90}, {420, 420}),
                               Color::Hex(0xfff3c4), 210);
            stage->raycastTarget = false;
            stage->outlineWidth = 10;
            stage->outlineColor = Color::Hex(0xf5b041);
            Image* portrait =
                Box("icon", table, Place::At({0.5f, 0.5f}, {0, 90}, {380, 380}), Color::White());
            portrait->raycastTarget = false;
            popup->icon = portrait;
            auto stat = [&](const char* name, float x, Icon icon, int caption, Color color) {
                GameObject* cell = Panel(name, table, Place::At({0.5f, 0}, {x, 230}, {340, 190}));
                Transform* c = &cell->transform();
                IconImage("Icon", c, Place::At({0.5f, 1}, {-105, -50}, {76, 76}), icon);
                Text* value = Label("Value", c, Place::At({0.5f, 1}, {40, -50}, {210, 84}), "0", 64,
                                    color, true);
                value->wrap = false;
                Label("Caption", c, Place::At({0.5f, 0}, {0, 40}, {330, 60}), caption, 40, color,
                      true);
                return value;
            };
            popup->hp = stat("HP", -190, Icon::Heart, kTxtHp, Color::Hex(0x1e8449));
            popup->damage = stat("Damage", 190, Icon::Sword, kTxtDamage, Color::Hex(0xb03a2e));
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
