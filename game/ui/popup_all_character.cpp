#include "game/ui/popup_all_character.h"

#include "engine/platform/log.h"
#include "game/arena/arena_catalog.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/ui/character_stat_ui.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 304;  // ARMY
constexpr int kTxtMelee = 301;  // MELEE
constexpr int kTxtRange = 302;  // RANGE
}  // namespace

namespace {
constexpr int kColumns = 3;
constexpr Vector2 kCell{250, 210};  // reference-screen units per row slot
}  // namespace

Prefab PopupAllCharacter::Template() {
    return Prefab{
        "PopupAllCharacter", [](Transform* parent) {
            using namespace widgets;
            GameObject* go = GameObject::Create("PopupAllCharacter", parent);
            auto* popup = go->AddComponent<PopupAllCharacter>();
            PopupPanel panel =
                BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0x2d6cdf), Vector2(860, 1300)});
            Transform* table = &panel.table->transform();
            auto tab = [&](const char* name, float x, Color color, int label) {
                Button* b = ButtonWithLabel(
                    name, table, Place::At({0.5f, 1}, {x, -290}, {380, 110}), color, label, 36);
                return b;
            };
            Button* melee = tab("Btn_Melee", -195, Color::Hex(0x3cb44b), kTxtMelee);
            Button* range = tab("Btn_Range", 195, Color::Hex(0x3c8dd6), kTxtRange);
            AddButtonIcon(melee, Icon::Sword);
            AddButtonIcon(range, Icon::Bow);
            melee->onClick.AddListener([popup] { popup->Btn_Melee(); });
            range->onClick.AddListener([popup] { popup->Btn_Range(); });
            // The selected tab shows its "enable" face over the button.
            auto face = [&](Button* b, const char* name, Color color) {
                Image* f = Box(name, &b->transform(), Place::Fill(), color, 20);
                f->raycastTarget = false;
                return &f->gameObject();
            };
            popup->obj_MeleeEnable =
                face(melee, "obj_MeleeEnable", Color::Hex(0x2e8b3a).WithAlpha(0.0f));
            popup->obj_MeleeDisable =
                face(melee, "obj_MeleeDisable", Color::Black().WithAlpha(0.35f));
            popup->obj_RangeEnable =
                face(range, "obj_RangeEnable", Color::Hex(0x2e6fb0).WithAlpha(0.0f));
            popup->obj_RangeDisable =
                face(range, "obj_RangeDisable", Color::Black().WithAlpha(0.35f));
            popup->contentTransform =
                Panel("Content", table, Place::At({0.5f, 1}, {0, -800}, {780, 880}));
            popup->prefabCharacterStatUI = MakeCharacterStatRow();
            return go;
        }};
}

void PopupAllCharacter::Show() {
    PopupBase::Show();
    currentSoldierType = SoldierType::Melee;
    UpdateButton();
    UpdateListCharacterStat();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
}

void PopupAllCharacter::Close() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    PopupBase::Close();
}

void PopupAllCharacter::Btn_Melee() {
    currentSoldierType = SoldierType::Melee;
    UpdateButton();
    UpdateListCharacterStat();
    SoundManager::Play(SoundEffect::ClickButton);
}

void PopupAllCharacter::Btn_Range() {
    currentSoldierType = SoldierType::Range;
    UpdateButton();
    UpdateListCharacterStat();
    SoundManager::Play(SoundEffect::ClickButton);
}

void PopupAllCharacter::UpdateButton() {
    const bool melee = currentSoldierType == SoldierType::Melee;
    SetActive(obj_MeleeEnable, melee);
    SetActive(obj_MeleeDisable, !melee);
    SetActive(obj_RangeEnable, !melee);
    SetActive(obj_RangeDisable, melee);
}

void PopupAllCharacter::UpdateListCharacterStat() {
    if (currentSoldierType != SoldierType::Melee && currentSoldierType != SoldierType::Range) {
        LogError("Khong ton tai loai soldier nay");
        return;
    }
    const int n = ArenaCatalog::TopLevel(currentSoldierType);
    int reached = 0;
    if (DataManager* dm = DataManager::TryGet(); dm && dm->gameSave)
        reached = currentSoldierType == SoldierType::Melee ? dm->gameSave->newestMeleeId
                                                           : dm->gameSave->newestRangeId;
    GameObject* content = contentTransform.Get();
    while (static_cast<int>(listCharacterStat.size()) < n && content && prefabCharacterStatUI) {
        GameObject* row = Instantiate(prefabCharacterStatUI, &content->transform());
        CharacterStatUI* ui = row ? row->GetComponent<CharacterStatUI>() : nullptr;
        if (!ui)
            break;
        const int i = static_cast<int>(listCharacterStat.size());
        if (auto* rect = row->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {(i % kColumns - 1) * kCell.x,
                                      -kCell.y * 0.5f - (i / kColumns) * kCell.y};
        }
        listCharacterStat.emplace_back(ui);
    }
    for (int i = 0; i < static_cast<int>(listCharacterStat.size()); ++i) {
        CharacterStatUI* row = listCharacterStat[static_cast<std::size_t>(i)].Get();
        if (!row)
            continue;
        ArenaCatalog::Stats stats;
        const bool shown = i < n && ArenaCatalog::TemplateStats(currentSoldierType, i + 1, stats);
        row->gameObject().SetActive(shown);
        if (shown) {
            row->Init(i < reached, stats);
            if (SceneController* sc = SceneController::ins())
                row->SetPortrait(sc->portraits.Soldier(currentSoldierType, i + 1));
        }
    }
}

}  // namespace legion
