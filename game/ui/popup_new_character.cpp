#include "game/ui/popup_new_character.h"

#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 310;   // NEW SOLDIER
constexpr int kTxtHp = 311;      // HP
constexpr int kTxtDamage = 312;  // DAMAGE
}  // namespace

Prefab PopupNewCharacter::Template() {
    return Prefab{"PopupNewCharacter", [](Transform* parent) {
                      using namespace widgets;
                      GameObject* go = GameObject::Create("PopupNewCharacter", parent);
                      auto* popup = go->AddComponent<PopupNewCharacter>();
                      PopupPanel panel = BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0x2980b9)});
                      Transform* table = &panel.table->transform();
                      popup->icon = Box("icon", table, Place::At({0.5f, 0.5f}, {0, 80}, {320, 320}),
                                        Color::White(), 32);
                      Label("txt_HP", table, Place::At({0.3f, 0}, {0, 300}, {340, 60}), kTxtHp, 40,
                            Color::Hex(0x2e7d32), true);
                      Label("txt_Damage", table, Place::At({0.7f, 0}, {0, 300}, {340, 60}),
                            kTxtDamage, 40, Color::Hex(0xc62828), true);
                      popup->hp = Label("hp", table, Place::At({0.3f, 0}, {0, 220}, {300, 80}), "0",
                                        64, Color::Hex(0x2e7d32), true);
                      popup->damage =
                          Label("damage", table, Place::At({0.7f, 0}, {0, 220}, {300, 80}), "0", 64,
                                Color::Hex(0xc62828), true);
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
    if (Image* i = icon.Get())
        i->sprite = soldierBase.Icon;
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
