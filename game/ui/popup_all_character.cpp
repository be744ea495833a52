/*
 * Builds the roster popup and fills it for the selected soldier type. Show and the two tab
 * handlers follow the same path: set currentSoldierType, then UpdateButton for the tab faces, then
 * UpdateListCharacterStat for the rows. The rows are pooled: they are created when a type first
 * needs them, kept in listCharacterStat, and refilled on later calls. Stats come from
 * ArenaCatalog, the highest level reached from the save record, and portraits from the scene
 * controller.
 */
#include "game/ui/popup_all_character.h"

#include "engine/platform/log.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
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

// Reference-screen units. The panel fits, at full size, in the band between the counters at the
// top and a medium rectangle over the banner at the bottom (736 units of a portrait phone):
// AdClearance cannot shrink a panel whose smallest texts are already as small as texts may be.
constexpr Vector2 kPanelSize{860, 730};
constexpr float kBand = 120;    // the title band
constexpr float kTabsY = -210;  // the tabs' centre, from the panel's top
// With centres at -195 and 195, two tabs of this width leave a gap of 10 between them.
constexpr Vector2 kTabSize{380, 100};
constexpr float kViewTop = -272;        // the rows' view, from the panel's top
// The padding and two rows take 10 + 2 * 200 = 410 of the 440 units, so 30 units of the third row
// show. The view ends 712 below the panel's top, inside its 730.
constexpr Vector2 kViewSize{800, 440};  // two rows whole and the top of the third, which shows
                                        // that the list goes on
constexpr float kPadding = 10;          // above the first row and below the last
constexpr int kColumns = 3;
constexpr Vector2 kCell{250, 200};  // per row slot
}  // namespace

Prefab PopupAllCharacter::Template() {
    return Prefab{
        "PopupAllCharacter", [](Transform* parent) {
            using namespace widgets;
            GameObject* go = GameObject::Create("PopupAllCharacter", parent);
            auto* popup = go->AddComponent<PopupAllCharacter>();
            PopupPanel panel =
                BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0x2d6cdf), kPanelSize, kBand});
            Transform* table = &panel.table->transform();
            // Both tabs differ only in name, side, colour, icon and text; the shared height comes
            // from kTabsY.
            auto tab = [&](const char* name, float x, Color color, Icon icon, int label) {
                return IconButton(name, table, Place::At({0.5f, 1}, {x, kTabsY}, kTabSize), color,
                                  icon, label, 36);
            };
            Button* melee = tab("Btn_Melee", -195, Color::Hex(0x3cb44b), Icon::Sword, kTxtMelee);
            Button* range = tab("Btn_Range", 195, Color::Hex(0x3c8dd6), Icon::Bow, kTxtRange);
            // The listener holds a plain pointer to the popup; the button sits in that popup's own
            // panel.
            melee->onClick.AddListener([popup] { popup->Btn_Melee(); });
            range->onClick.AddListener([popup] { popup->Btn_Range(); });
            // The selected tab shows its "enable" face over the button.
            auto face = [&](Button* b, const char* name, Color color) {
                Image* f = Box(name, &b->transform(), Place::Fill(), color, 20);
                // The faces cover the whole button, so they must ignore raycasts or they would
                // take the tab's clicks.
                f->raycastTarget = false;
                return &f->gameObject();
            };
            // Alpha 0 makes the enable face invisible, so the selected tab shows its plain button
            // colour; the other tab is darkened by the black disable face at 35 percent.
            popup->obj_MeleeEnable =
                face(melee, "obj_MeleeEnable", Color::Hex(0x2e8b3a).WithAlpha(0.0f));
            popup->obj_MeleeDisable =
                face(melee, "obj_MeleeDisable", Color::Black().WithAlpha(0.35f));
            popup->obj_RangeEnable =
                face(range, "obj_RangeEnable", Color::Hex(0x2e6fb0).WithAlpha(0.0f));
            popup->obj_RangeDisable =
                face(range, "obj_RangeDisable", Color::Black().WithAlpha(0.35f));

            Image* view = Box("scrollRect", table,
                              Place::At({0.5f, 1}, {0, kViewTop - kViewSize.y * 0.5f}, kViewSize),
                              Color::Hex(0xe8d3ae), 24);
            // Clips the rows to the view; without it the rows scrolled out would be drawn over the
            // tabs and below the panel.
            view->gameObject().AddComponent<RectMask>();
            auto* scroll = view->gameObject().AddComponent<ScrollRect>();
            scroll->horizontal = false;
            // Anchored along the view's top edge with its pivot there too, so a taller content
            // grows downwards and position 0 means scrolled to the top.
            GameObject* content =
                Panel("Content", &view->transform(), {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
            scroll->content = content->GetComponent<RectTransform>();
            popup->scrollRect = scroll;
            popup->contentTransform = content;
            popup->prefabCharacterStatUI = MakeCharacterStatRow();
            return go;
        }};
}

// Opens on the melee tab whichever tab was selected at the last closing, and refills the rows so
// that levels reached since then appear unlocked.
void PopupAllCharacter::Show() {
    PopupBase::Show();
    currentSoldierType = SoldierType::Melee;
    UpdateButton();
    UpdateListCharacterStat();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
}

// Asks for the banner first; the base Close then hides the medium rectangle that Show put up and
// starts the shrinking.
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
    // Stops before the catalogue or the rows are touched, so with another soldier type the list
    // keeps what it showed.
    if (currentSoldierType != SoldierType::Melee && currentSoldierType != SoldierType::Range) {
        LogError("Khong ton tai loai soldier nay");
        return;
    }
    const int n = ArenaCatalog::TopLevel(currentSoldierType);
    // Without a save record this stays 0 and the whole list shows locked.
    int reached = 0;
    if (DataManager* dm = DataManager::TryGet(); dm && dm->gameSave)
        reached = currentSoldierType == SoldierType::Melee ? dm->gameSave->newestMeleeId
                                                           : dm->gameSave->newestRangeId;
    GameObject* content = contentTransform.Get();
    // Adds only the rows still lacking: with 8 made and 10 needed, two are created. A type with
    // fewer levels creates none, and its surplus rows are hidden further down.
    while (static_cast<int>(listCharacterStat.size()) < n && content && prefabCharacterStatUI) {
        GameObject* row = Instantiate(prefabCharacterStatUI, &content->transform());
        CharacterStatUI* ui = row ? row->GetComponent<CharacterStatUI>() : nullptr;
        // The list would not grow without the component, so going on would repeat this loop
        // forever.
        if (!ui)
            break;
        // Taken before the row is appended, so it is the new row's own index and fixes its slot
        // for good; both types share the slots.
        const int i = static_cast<int>(listCharacterStat.size());
        if (auto* rect = row->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {(i % kColumns - 1) * kCell.x,
                                      -kPadding - kCell.y * 0.5f - (i / kColumns) * kCell.y};
        }
        listCharacterStat.emplace_back(ui);
    }
    // The content is as tall as the rows of this type, and the list starts at its top.
    const int rows = (n + kColumns - 1) / kColumns;
    if (auto* rect = content ? content->GetComponent<RectTransform>() : nullptr) {
        rect->sizeDelta = {0, rows * kCell.y + 2 * kPadding};
        rect->SetAnchoredPosition({0, 0});
    }
    // A drag's leftover speed would otherwise carry the new list away from the top it was just set
    // to.
    if (ScrollRect* scroll = scrollRect.Get())
        scroll->StopMovement();
    for (int i = 0; i < static_cast<int>(listCharacterStat.size()); ++i) {
        CharacterStatUI* row = listCharacterStat[static_cast<std::size_t>(i)].Get();
        if (!row)
            continue;
        ArenaCatalog::Stats stats;
        // Levels count from 1 and rows from 0. The range test comes first, so the catalogue is not
        // asked for levels beyond n; a level it has no stats for is hidden as well.
        const bool shown = i < n && ArenaCatalog::TemplateStats(currentSoldierType, i + 1, stats);
        row->gameObject().SetActive(shown);
        if (shown) {
            // With 3 as the highest level reached, indexes 0 to 2, which are levels 1 to 3, are
            // unlocked and level 4 is the first locked one.
            row->Init(i < reached, stats);
            if (SceneController* sc = SceneController::ins())
                row->SetPortrait(sc->portraits.Soldier(currentSoldierType, i + 1));
        }
    }
}

}  // namespace legion
