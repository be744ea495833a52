/*
 * Builds the roster row and fills it. MakeCharacterStatRow lays out an unlocked and a locked face
 * under one root and stores their parts in the row's component. Init then picks the face and sets
 * sprites and numbers, and SetPortrait gives both faces the same model picture.
 */
#include "game/ui/character_stat_ui.h"

#include "engine/ui/graphic.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/ui/widgets.h"

namespace legion {

void CharacterStatUI::Init(bool isUnlocked, const ArenaCatalog::Stats& data) {
    SetActive(obj_Unlock, isUnlocked);
    SetActive(obj_Lock, !isUnlocked);
    // Both faces are filled whichever one shows, and an image or text whose weak reference is
    // empty is skipped.
    if (Image* i = iconLock.Get())
        i->sprite = data.Icon;
    if (Image* i = iconUnlock.Get())
        i->sprite = data.Icon;
    if (Text* t = hp.Get())
        t->SetText(Util::LargeNumberConvert(data.health));
    if (Text* t = damage.Get())
        t->SetText(Util::LargeNumberConvert(data.damage));
}

// Changes only the picture: the dark shape of the locked face comes from the colour the template
// gives `iconLock`, so one portrait serves both.
void CharacterStatUI::SetPortrait(const std::shared_ptr<const ModelPicture>& portrait) {
    for (Weak<Image>* face : {&iconLock, &iconUnlock})
        if (Image* i = face->Get())
            i->picture = portrait;
}

namespace {
constexpr Color kHealth = Color::Hex(0x1e8449);
constexpr Color kDamage = Color::Hex(0xb03a2e);

// A line of the row's right half: an icon, then its number.
Text* StatLine(const char* name, Transform* parent, float y, Icon icon, Color color) {
    GameObject* line =
        widgets::Panel(name, parent, widgets::Place::At({1, 0.5f}, {-64, y}, {124, 44}));
    widgets::IconImage("Icon", &line->transform(),
                       {{0, 0.5f}, {0, 0.5f}, {0, 0}, {34, 34}, {0, 0.5f}}, icon);
    // The label spans the line less 38 units, held to its right edge: 34 for the icon and 4 of
    // gap, which leaves 86 of the 124 for the number.
    Text* value =
        widgets::Label("Value", &line->transform(), {{0, 0}, {1, 1}, {0, 0}, {-38, 0}, {1, 0.5f}},
                       "0", 28, color, true);
    value->alignment = TextAnchor::MiddleLeft;
    value->wrap = false;
    return value;
}
}  // namespace

Prefab MakeCharacterStatRow() {
    // Each run builds a whole row under the given parent, so the references stored in the
    // component point at that row's own objects.
    return Prefab{
        "CharacterStatUI", [](Transform* parent) {
            using namespace widgets;
            Image* back =
                Box("CharacterStatUI", parent, Place::At({0.5f, 0.5f}, {0, 0}, {240, 190}),
                    Color::Hex(0xf3e2c3), 24);
            GameObject* go = &back->gameObject();
            auto* row = go->AddComponent<CharacterStatUI>();

            GameObject* unlock = Panel("obj_Unlock", &go->transform(), Place::Fill());
            // The soldier on the left, as tall as the row allows; its numbers on the right.
            Image* portrait = Box("iconUnlock", &unlock->transform(),
                                  Place::At({0, 0.5f}, {62, 0}, {124, 124}), Color::White());
            portrait->raycastTarget = false;
            row->iconUnlock = portrait;
            row->hp = StatLine("HP", &unlock->transform(), 24, Icon::Heart, kHealth);
            row->damage = StatLine("Damage", &unlock->transform(), -24, Icon::Sword, kDamage);
            row->obj_Unlock = unlock;

            // Locked: the soldier's shape in the dark, and a lock over it.
            GameObject* lock = Panel("obj_Lock", &go->transform(), Place::Fill());
            Image* shadow =
                Box("iconLock", &lock->transform(), Place::At({0.5f, 0.5f}, {0, 8}, {150, 150}),
                    Color::Hex(0x3b2f2a).WithAlpha(0.85f));
            shadow->raycastTarget = false;
            row->iconLock = shadow;
            IconImage("Lock", &lock->transform(), Place::At({0.5f, 0.5f}, {0, -20}, {72, 72}),
                      Icon::Lock);
            row->obj_Lock = lock;
            // A new row shows its unlocked face, with "0" for both numbers, until Init chooses.
            lock->SetActive(false);
            return go;
        }};
}

}  // namespace legion
