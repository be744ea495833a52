#include "game/ui/character_stat_ui.h"

#include "engine/ui/graphic.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/ui/widgets.h"

namespace legion {

void CharacterStatUI::Init(bool isUnlocked, const ArenaCatalog::Stats& data) {
    SetActive(obj_Unlock, isUnlocked);
    SetActive(obj_Lock, !isUnlocked);
    if (Image* i = iconLock.Get())
        i->sprite = data.Icon;
    if (Image* i = iconUnlock.Get())
        i->sprite = data.Icon;
    if (Text* t = hp.Get())
        t->SetText(Util::LargeNumberConvert(data.health));
    if (Text* t = damage.Get())
        t->SetText(Util::LargeNumberConvert(data.damage));
}

Prefab MakeCharacterStatRow() {
    return Prefab{
        "CharacterStatUI", [](Transform* parent) {
            using namespace widgets;
            Image* back =
                Box("CharacterStatUI", parent, Place::At({0.5f, 0.5f}, {0, 0}, {240, 200}),
                    Color::Hex(0xf3e2c3), 24);
            GameObject* go = &back->gameObject();
            auto* row = go->AddComponent<CharacterStatUI>();

            GameObject* unlock = Panel("obj_Unlock", &go->transform(), Place::Fill());
            row->iconUnlock = Box("iconUnlock", &unlock->transform(),
                                  Place::At({0.5f, 1}, {0, -60}, {100, 100}), Color::White(), 16);
            row->hp = Label("hp", &unlock->transform(), Place::At({0.25f, 0}, {0, 32}, {110, 50}),
                            "0", 34, Color::Hex(0x2e7d32), true);
            row->damage =
                Label("damage", &unlock->transform(), Place::At({0.75f, 0}, {0, 32}, {110, 50}),
                      "0", 34, Color::Hex(0xc62828), true);
            row->obj_Unlock = unlock;

            GameObject* lock = Panel("obj_Lock", &go->transform(), Place::Fill());
            Image* shadow =
                Box("iconLock", &lock->transform(), Place::At({0.5f, 0.5f}, {0, 10}, {110, 110}),
                    Color::Hex(0x555555), 16);
            row->iconLock = shadow;
            Label("txt_Lock", &lock->transform(), Place::At({0.5f, 0}, {0, 28}, {200, 50}), "?", 40,
                  Color::Hex(0x555555), true);
            row->obj_Lock = lock;
            lock->SetActive(false);
            return go;
        }};
}

}  // namespace legion
