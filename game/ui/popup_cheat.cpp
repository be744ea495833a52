/*
 * Builds the developer menu's widgets in code and carries out their actions. Template lays out the
 * panel, keeps handles to the widgets needed later and binds each button to a method of the popup.
 * The number buttons read their field through FieldNumber and act at once, while the switches have
 * no listeners: Show sets them and Close reads them back, so flipping one has no effect until the
 * popup closes. Managers are looked up at the moment of use and tested for null, so an action
 * whose manager is absent is skipped.
 */
#include "game/ui/popup_cheat.h"

#include <charconv>

#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/services/max_manager.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 907;  // the title (assets/lang/language.csv)

using namespace widgets;

// Rows are placed by hand, measured down from the table's top edge. The lowest is centred at 1490
// and is 90 tall, so it ends at 1535; a row added below it has to fit in this height.
constexpr Vector2 kPanelSize{980, 1760};
constexpr Color kInk = Color::Hex(0x5a3d1e);
constexpr Color kAction = Color::Hex(0x2d6cdf);

InputField* NumberField(const char* name, Transform* table, Vector2 at, Vector2 size) {
    Image* face = Box(name, table, Place::At({0.5f, 1}, at, size), Color::White(), 20);
    face->outlineWidth = 4;
    face->outlineColor = Color::Hex(0xd9c7a7);
    auto* field = face->gameObject().AddComponent<InputField>();
    field->targetGraphic = face;
    // Nine characters hold at most 999999999, which fits a 32-bit int (up to 2147483647), so typed
    // digits cannot overflow the parse in WholeNumber.
    field->characterLimit = 9;
    Text* text = Label("Text", &face->transform(), Place::Fill(), "", 42, kInk, true);
    Text* hint = Label("Placeholder", &face->transform(), Place::Fill(), UiText("cheat_level_hint"),
                       36, Color::Hex(0xb0a28a), false);
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

Button* Action(const std::string& name, Transform* table, Vector2 at, Vector2 size,
               const std::string& label, Color color = kAction) {
    return ButtonWithLabel(name, table, Place::At({0.5f, 1}, at, size), color, label, 36);
}

// The tick is handed to the toggle as its graphic, and the caption is a child of the box, so
// moving the box moves the whole switch. The toggle starts without a listener; its state is read
// when the popup closes.
Toggle* Switch(const char* name, Transform* table, Vector2 at, const char* textId) {
    Image* box = Box(name, table, Place::At({0.5f, 1}, at, {70, 70}), Color::White(), 14);
    box->outlineWidth = 4;
    box->outlineColor = kInk;
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    Text* check = Label("Checkmark", &box->transform(), Place::Fill(), "\u2713", 60,
                        Color::Hex(0x2e8b57), true);
    toggle->graphic = check;
    // Anchored to the box's right edge: a centre 180 to the right and a width of 300 put the
    // caption's left side 30 units clear of the box.
    Text* label = Label("Label", &box->transform(), Place::At({1, 0.5f}, {180, 0}, {300, 70}),
                        UiText(textId), 36, kInk, false);
    label->alignment = TextAnchor::MiddleLeft;
    return toggle;
}

}  // namespace

Prefab PopupCheat::Template() {
    return PopupTemplate<PopupCheat>(
        "PopupCheat", {kTxtTitle, Color::Hex(0x34495e), kPanelSize},
        [](PopupCheat& popup, PopupPanel& panel) {
            Transform* t = &panel.table->transform();
            popup.txt_currentlevel =
                Label("txt_currentlevel", t, Place::At({0.5f, 1}, {0, -230}, {900, 60}), "", 38,
                      kInk, true);
            const Vector2 field{300, 90}, button{380, 90};
            // Makes one field with its button and returns the field, so the caller can store it in
            // the member that the button's method reads. Pairing a field with another row's method
            // would make the button read the wrong number. Rows are 110 apart and 90 tall, which
            // leaves gaps of 20.
            auto row = [&](float y, const char* fieldName, const char* buttonName,
                           const std::string& label, void (PopupCheat::*press)()) {
                InputField* f = NumberField(fieldName, t, {-200, y}, field);
                Button* b = Action(buttonName, t, {190, y}, button, label);
                // The member pointer is captured by value because it is a parameter of this lambda
                // and is gone by the time the button is pressed.
                b->onClick.AddListener([&popup, press] { (popup.*press)(); });
                return f;
            };
            popup.inputLevel = row(-330, "inputLevel", "Btn_GoToLevel", UiText("cheat_go_level"),
                                   &PopupCheat::Btn_GoToLevel);
            popup.inputLevelText1 =
                row(-440, "inputLevelText1", "Btn_GoToLevelAndRecord", UiText("cheat_record_level"),
                    &PopupCheat::Btn_GoToLevelAndRecord);
            popup.inputLevelText = row(-550, "inputLevelText", "Btn_EditLevelText", "LABEL",
                                       &PopupCheat::Btn_EditLevelText);
            popup.inputLevelMelee = row(-660, "inputLevelMelee", "Btn_SpawnMelee",
                                        UiText("cheat_spawn_melee"), &PopupCheat::Btn_SpawnMelee);
            popup.inputLevelRange = row(-770, "inputLevelRange", "Btn_SpawnRange",
                                        UiText("cheat_spawn_range"), &PopupCheat::Btn_SpawnRange);

            const Vector2 small{280, 90};
            Action("Btn_AddBricks", t, {-300, -890}, small, UiText("cheat_add_bricks"),
                   Color::Hex(0xb5651d))
                ->onClick.AddListener([&popup] { popup.Btn_AddBricks(); });
            Action("Btn_AddGold", t, {0, -890}, small, UiText("cheat_add_gold"),
                   Color::Hex(0xe6a817))
                ->onClick.AddListener([&popup] { popup.Btn_AddGold(); });
            Action("Btn_AddKeys", t, {300, -890}, small, UiText("cheat_add_keys"),
                   Color::Hex(0x8e44ad))
                ->onClick.AddListener([&popup] { popup.Btn_AddKeys(); });

            popup.toggle_HideUIGameplay =
                Switch("toggle_HideUIGameplay", t, {-400, -1000}, "cheat_hide_ui");
            popup.toggle_CheatGold = Switch("toggle_CheatGold", t, {60, -1000}, "cheat_cheat_gold");
            popup.toggle_NoBanner = Switch("toggle_NoBanner", t, {-400, -1090}, "cheat_no_banner");
            popup.toggle_NoInter = Switch("toggle_NoInter", t, {60, -1090}, "cheat_no_inter");
            popup.toggle_NoReward = Switch("toggle_NoReward", t, {-400, -1180}, "cheat_no_reward");

            Label("txt_Scenes", t, Place::At({0.5f, 1}, {0, -1280}, {900, 60}),
                  UiText("cheat_scenes"), 38, kInk, true);
            struct Entry {
                Scene scene;
                Vector2 at;
            };
            // Five scenes in a grid of three columns; the sixth cell, at {300, -1490}, is taken by
            // Btn_TestPopup below, so another scene needs a new row.
            const Entry scenes[] = {{Scene::Main, {-300, -1380}},
                                    {Scene::BossMode, {0, -1380}},
                                    {Scene::LevelChallenge, {300, -1380}},
                                    {Scene::NewChallenge, {-300, -1490}},
                                    {Scene::Collection, {0, -1490}}};
            for (const Entry& e : scenes) {
                const std::string name = SceneName(e.scene);
                Button* b = Action("Btn_Scene_" + name, t, e.at, small, name, Color::Hex(0x16a085));
                if (Text* caption = b->gameObject().GetComponentInChildren<Text>())
                    caption->SetFontSize(28);  // the scenes' own names, some of them long
                // The scene is copied into the listener, since the array it comes from lives only
                // while the panel is being built.
                b->onClick.AddListener([&popup, s = e.scene] { popup.Btn_OpenScene(s); });
            }
            Action("Btn_TestPopup", t, {300, -1490}, small, UiText("example_title"),
                   Color::Hex(0x7f8c8d))
                ->onClick.AddListener([&popup] { popup.Btn_TestPopup(); });
        });
}

// Succeeds only when the parse consumes the text to its end: "12" gives 12, while "12a" stops at
// the letter and " 12" fails on the space, so both give none. Empty text and values outside the
// range of int give none as well.
std::optional<int> PopupCheat::WholeNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a leading minus but rejects a plus, so the plus is stepped over first:
    // "+12" is parsed as "12".
    if (first != last && *first == '+')
        ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

namespace {
// A field that no longer exists gives the same empty result as bad text, so callers have a single
// case to test.
std::optional<int> FieldNumber(const Weak<InputField>& field) {
    InputField* f = field.Get();
    return f ? PopupCheat::WholeNumber(f->text()) : std::nullopt;
}
}  // namespace

void PopupCheat::Show() {
    PopupBase::Show();
    if (Text* t = txt_currentlevel.Get()) {
        LevelManager* lm = LevelManager::TryGet();
        Level* level = lm ? lm->currentLevel.Get() : nullptr;
        // The level's object name is shown, or "-" when there is no level manager or no current
        // level.
        t->SetText(level ? level->gameObject().name() : std::string("-"));
    }
    const GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    // Sets the toggle without raising its change event, as this only mirrors stored state. The
    // gold switch mirrors nothing: it starts off at each opening, so the gold is granted again
    // only if it is switched on again.
    auto set = [](const Weak<Toggle>& t, bool on) {
        if (Toggle* toggle = t.Get())
            toggle->SetIsOnWithoutNotify(on);
    };
    set(toggle_HideUIGameplay, gm->isHideUI);
    set(toggle_CheatGold, false);
    set(toggle_NoBanner, gm->isRemoveBannerAds);
    set(toggle_NoInter, gm->isRemoveInterAds);
    set(toggle_NoReward, gm->isRemoveRewardAds);
}

// The switches are applied here, once per showing: a call while the popup is hidden returns first,
// so it cannot overwrite the flags or the gold. Without a GameManager none of them is applied, the
// gold included.
void PopupCheat::Close() {
    if (!isShowing)
        return;
    PopupBase::Close();
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    // A toggle that is gone counts as off.
    auto on = [](const Weak<Toggle>& t) {
        Toggle* toggle = t.Get();
        return toggle && toggle->isOn();
    };
    gm->isHideUI = on(toggle_HideUIGameplay);
    if (SceneController* sc = SceneController::TryGet(); sc && sc->formMain) {
        // Both groups get the same alpha, and the 1 is written too, so switching the option off
        // brings a hidden interface back.
        const float alpha = gm->isHideUI ? 0.0f : 1.0f;
        if (CanvasGroup* g = sc->cgForm.Get())
            g->alpha = alpha;
        if (CanvasGroup* g = sc->cgBlock.Get())
            g->alpha = alpha;
    }
    if (on(toggle_CheatGold))
        if (DataManager* data = DataManager::TryGet(); data && data->gameSave) {
            // The balance is replaced, not added to: 50 becomes 999999999. Since this bypasses
            // ChangeCurrency, the shown balance is updated separately.
            data->gameSave->gold = kCheatGold;
            if (SceneController* sc = SceneController::TryGet())
                sc->ShowGoldBalance(kCheatGold);
        }
    // The flag is written before the banner is reloaded, so the reload runs with the new choice
    // already in place.
    gm->isRemoveBannerAds = on(toggle_NoBanner);
    if (MaxManager* max = MaxManager::TryGet())
        max->ReloadBanner();
    gm->isRemoveInterAds = on(toggle_NoInter);
    gm->isRemoveRewardAds = on(toggle_NoReward);
}

// Sets the level on GameManager only; the saved record is not written here.
void PopupCheat::Btn_GoToLevel() {
    GameManager* gm = GameManager::TryGet();
    if (auto n = FieldNumber(inputLevel); n && gm) {
        gm->level = *n;
        gm->ChangeScene(Scene::Main);
    }
}

// Changes the label alone, not the level. The number is only a check and the typed text is shown
// as it is, so "007" reads "Level 007". Bad input returns before Close and leaves the popup open;
// success closes it, which also applies the switches.
void PopupCheat::Btn_EditLevelText() {
    InputField* field = inputLevelText.Get();
    FormMain* main = FormMain::TryGet();
    if (!field || !main || !WholeNumber(field->text()))
        return;
    if (Text* label = main->txt_Level.Get())
        label->SetText("Level " + field->text());
    Close();
}

// Writes both saved values, so 12 sets level and allLevelWin to 12. Zero and negative numbers are
// refused before anything is changed.
void PopupCheat::Btn_GoToLevelAndRecord() {
    GameManager* gm = GameManager::TryGet();
    GameSave* save = DataManager::Record();
    auto n = FieldNumber(inputLevelText1);
    if (!gm || !save || !n || *n <= 0)
        return;
    save->level = *n;
    save->allLevelWin = *n;
    gm->ChangeScene(Scene::Main);
}

// The popup is not closed here, so several soldiers can be requested in a row. Without an arena
// the press does nothing.
void PopupCheat::Btn_SpawnMelee() {
    if (auto n = FieldNumber(inputLevelMelee))
        if (Arena* arena = Arena::TryGet())
            arena->SpawnMeleeLv(*n);
}

void PopupCheat::Btn_SpawnRange() {
    if (auto n = FieldNumber(inputLevelRange))
        if (Arena* arena = Arena::TryGet())
            arena->SpawnRangerLv(*n);
}

void PopupCheat::Btn_AddBricks() {
    if (DataManager* data = DataManager::TryGet())
        data->ChangeCurrency(Currency::Brick, kBricks, "", false, true);
}

void PopupCheat::Btn_AddGold() {
    if (DataManager* data = DataManager::TryGet())
        data->ChangeCurrency(Currency::Gold, kGold, "", false, true);
}

// Keys are added straight to the save record and add up over presses: from 2, two presses give 8.
void PopupCheat::Btn_AddKeys() {
    if (GameSave* save = DataManager::Record())
        save->keyCollected += kKeys;
}

// Changes to the scene directly, with no check here that the player has unlocked it.
void PopupCheat::Btn_OpenScene(Scene scene) {
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(scene);
}

void PopupCheat::Btn_TestPopup() {
    if (SceneController* sc = SceneController::TryGet())
        sc->ShowPopupExample();
}

}  // namespace legion
