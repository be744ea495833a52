#include "game/ui/popup_setting.h"

#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/services/ump_button.h"
#include "game/ui/popup_panel.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 904;  // the title (assets/lang/language.csv)
constexpr int kTxtOn = 943;     // ON
constexpr int kTxtOff = 944;    // OFF

using namespace widgets;

// Short enough to stay whole above the medium rectangle it shows under itself (AdClearance
// shrinks it the little that is left).
constexpr Vector2 kPanelSize{860, 930};
constexpr float kBand = 120;  // the title band
constexpr Color kInk = Color::Hex(0x5a3d1e);
constexpr Color kOn = Color::Hex(0x3cb44b);
constexpr Color kOff = Color::Hex(0xb0a28a);

// One row of the popup: its glyph, its name, and room on the right for its control.
Transform* Row(PopupSetting& popup, Transform* table, const char* name, const char* glyph,
               const char* textId, float y) {
    Image* row =
        Box(name, table, Place::At({0.5f, 1}, {0, y}, {760, 150}), Color::Hex(0xf3e2c3), 36);
    row->outlineWidth = 5;
    row->outlineColor = Color::Hex(0xd9c7a7);
    Image* badge = Box("Badge", &row->transform(), Place::At({0, 0.5f}, {80, 0}, {100, 100}),
                       Color::Hex(0x2d6cdf), 50);
    badge->raycastTarget = false;
    Label("Glyph", &badge->transform(), Place::Fill(), glyph, 60, Color::White(), false);
    Text* label = Label("Label", &row->transform(), Place::At({0, 0.5f}, {290, 0}, {280, 90}),
                        UiText(textId), 50, kInk, true);
    label->alignment = TextAnchor::MiddleLeft;
    popup.textInPopup.emplace_back(label, textId);
    return &row->transform();
}

// An ON / OFF switch: two faces in one place, one of them showing.
std::pair<GameObject*, GameObject*> Switch(PopupSetting& popup, Transform* row, const char* name,
                                           void (PopupSetting::*press)()) {
    const Place at = Place::At({1, 0.5f}, {-150, 0}, {260, 100});
    Button* on = IconButton(std::string(name) + "On", row, at, kOn, Icon::Tick, kTxtOn, 42);
    Button* off = IconButton(std::string(name) + "Off", row, at, kOff, Icon::Close, kTxtOff, 42);
    for (Button* b : {on, off})
        b->onClick.AddListener([&popup, press] { (popup.*press)(); });
    return {&on->gameObject(), &off->gameObject()};
}

}  // namespace

Prefab PopupSetting::Template() {
    return PopupTemplate<PopupSetting>(
        "PopupSetting", {kTxtTitle, Color::Hex(0x34495e), kPanelSize, kBand},
        [](PopupSetting& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            Transform* music = Row(popup, table, "Music", "\u266b", "setting_music", -235);
            auto [musicOn, musicOff] = Switch(popup, music, "Btn_Music", &PopupSetting::Btn_Music);
            popup.obj_MusicOn = musicOn;
            popup.obj_MusicOff = musicOff;
            Transform* sound = Row(popup, table, "Sound", "\u266a", "setting_sound", -388);
            auto [soundOn, soundOff] = Switch(popup, sound, "Btn_Sound", &PopupSetting::Btn_Sound);
            popup.obj_SoundOn = soundOn;
            popup.obj_SoundOff = soundOff;

            Transform* language = Row(popup, table, "Language", "Aa", "setting_language", -541);
            Image* face = Box("dropdownLanguage", language,
                              Place::At({1, 0.5f}, {-170, 0}, {300, 100}), Color::White(), 24);
            face->outlineWidth = 5;
            face->outlineColor = Color::Hex(0x2d6cdf);
            auto* dropdown = face->gameObject().AddComponent<Dropdown>();
            dropdown->targetGraphic = face;
            Text* caption = Label("Label", &face->transform(),
                                  Place::At({0.5f, 0.5f}, {-20, 0}, {240, 90}), "", 40, kInk, true);
            // As large as the popup's other texts, so the popup may shrink over an ad.
            Label("Arrow", &face->transform(), Place::At({1, 0.5f}, {-30, 0}, {44, 44}), "\u25bc",
                  36, Color::Hex(0x2d6cdf), false);
            dropdown->captionText = caption;
            dropdown->itemHeight = 90;
            dropdown->listFontSize = 40;
            popup.dropdownLanguage = dropdown;

            Button* privacy =
                IconButton("ump_Button", table, Place::At({0.5f, 1}, {0, -688}, {560, 110}),
                           Color::Hex(0x7f8c8d), Icon::Privacy, UiText("setting_privacy"), 42);
            privacy->onClick.AddListener([&popup] { popup.Btn_PrivacyOptions(); });
            popup.textInPopup.emplace_back(privacy->gameObject().GetComponentInChildren<Text>(),
                                           "setting_privacy");
            popup.ump_Button = privacy;
            privacy->gameObject().AddComponent<UMP_Button>()->privacyButton =
                &privacy->gameObject();

            Button* confirm =
                IconButton("Btn_Confirm", table, Place::At({0.5f, 0}, {0, 100}, {460, 140}), kOn,
                           Icon::Tick, UiText("setting_confirm"), 56);
            confirm->onClick.AddListener([&popup] { popup.Btn_Confirm(); });
            popup.textInPopup.emplace_back(confirm->gameObject().GetComponentInChildren<Text>(),
                                           "setting_confirm");
            popup.confirmBtn = confirm;
        });
}

void PopupSetting::Start() {
    Dropdown* dropdown = dropdownLanguage.Get();
    GameManager* gm = GameManager::TryGet();
    if (!dropdown || !gm)
        return;
    listLanguage = gm->languageDataConfig.listLanguage;
    std::vector<std::string> names;
    for (SystemLanguage l : listLanguage)
        names.emplace_back(SystemLanguageName(l));
    names.emplace_back("");  // the empty last option: choosing it changes nothing
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    SelectCurrentLanguage();
    dropdown->onValueChanged.AddListener([this](int index) { OnChangeLanguage(index); });
}

void PopupSetting::SelectCurrentLanguage() {
    Dropdown* dropdown = dropdownLanguage.Get();
    const GameManager* gm = GameManager::TryGet();
    if (!dropdown || !gm)
        return;
    for (std::size_t i = 0; i < listLanguage.size(); ++i)
        if (listLanguage[i] == gm->language)
            dropdown->SetValueWithoutNotify(static_cast<int>(i));
    dropdown->RefreshShownValue();
}

void PopupSetting::OnEnable() {
    CheckPrivacyButton();
    RefreshLooks();
    if (GameManager* gm = GameManager::TryGet()) {
        gm->ShowMRECsAds(MRECPosition::Bottom);
        lastLanguage = gm->language;
    }
    SelectCurrentLanguage();
}

void PopupSetting::RefreshLooks() {
    const GameSave* save = DataManager::Record();
    if (!save)
        return;
    SetActive(obj_MusicOn, save->volumeMusic > 0);
    SetActive(obj_MusicOff, save->volumeMusic <= 0);
    SetActive(obj_SoundOn, save->volumeSound > 0);
    SetActive(obj_SoundOff, save->volumeSound <= 0);
}

void PopupSetting::Btn_Music() {
    if (GameSave* save = DataManager::Record()) {
        save->volumeMusic = save->volumeMusic <= 0 ? kVolumeOn : 0;
        if (SoundManager* sound = SoundManager::TryGet())
            sound->ReloadMusic();
    }
    RefreshLooks();
    SoundManager::Play(SoundEffect::ClickButton);
}

void PopupSetting::Btn_Sound() {
    if (GameSave* save = DataManager::Record())
        save->volumeSound = save->volumeSound <= 0 ? kVolumeOn : 0;
    RefreshLooks();
    SoundManager::Play(SoundEffect::ClickButton);
}

void PopupSetting::OnChangeLanguage(int index) {
    Dropdown* dropdown = dropdownLanguage.Get();
    GameManager* gm = GameManager::TryGet();
    if (!dropdown || !gm || index < 0 || index >= static_cast<int>(dropdown->options.size()))
        return;
    const std::string& text = dropdown->options[static_cast<std::size_t>(index)].text;
    Log("OnChangeLanguage to " + text);
    // Only the offered languages count: the names come from the list, but a name could parse
    // as a locale too.
    auto parsed = ParseSystemLanguage(text);
    if (text.empty() || !parsed) {
        Log("Invalid language: " + text);
        return;
    }
    gm->ChangeLanguage(*parsed);
    RefreshTexts();
}

void PopupSetting::RefreshTexts() {
    for (auto& [text, id] : textInPopup)
        if (Text* t = text.Get())
            t->SetText(UiText(id));
}

void PopupSetting::Btn_Confirm() {
    if (GameManager* gm = GameManager::TryGet()) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    PopupBase::Close();
}

void PopupSetting::Close() {
    if (!isShowing)
        return;
    if (GameManager* gm = GameManager::TryGet()) {
        if (gm->language != lastLanguage) {
            gm->ChangeLanguage(lastLanguage);
            RefreshTexts();
        }
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    SelectCurrentLanguage();
    PopupBase::Close();
}

void PopupSetting::CheckPrivacyButton() {
    if (Button* button = ump_Button.Get())
        if (auto* ump = button->gameObject().GetComponent<UMP_Button>())
            ump->CheckButton();
}

void PopupSetting::Btn_PrivacyOptions() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (Button* button = ump_Button.Get())
        if (auto* ump = button->gameObject().GetComponent<UMP_Button>())
            ump->ShowPrivacyOptionsForm();
}

}  // namespace legion
