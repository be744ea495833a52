#include "game/ui/popup_language.h"

#include "engine/core/routine.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 601;  // LANGUAGE
constexpr int kTxtOk = 8;       // OK

constexpr Vector2 kPanelSize{880, 1040};
// The panel sits above the medium rectangle the popup shows at the bottom of the screen.
constexpr float kPanelRaise = 200;        // reference units
constexpr Vector2 kButtonSize{380, 140};  // one language
constexpr float kColumnX = 200;           // centre of a column from the panel's centre
constexpr float kFirstRowY = -300;        // from the panel's top
constexpr float kRowStep = 155;
constexpr float kFrontDelay = 0.25f;  // game time, between the two trips to the front

Prefab LanguageButtonTemplate() {
    return Prefab{
        "LanguageSelectorBtn", [](Transform* parent) {
            Button* b = ButtonWithLabel("LanguageSelectorBtn", parent,
                                        Place::At({0.5f, 1}, {0, 0}, kButtonSize),
                                        Color::Hex(0x2d6cdf), std::string(), 44);
            auto* selector = b->gameObject().AddComponent<LanguageSelectorBtn>();
            selector->mainBtn = b;
            selector->face = b->GetComponent<Image>();
            if (Transform* caption = b->transform().Find("Text"))
                selector->languageText = caption->gameObject().GetComponent<Text>();
            Image* mark = Box("Selected", &b->transform(), Place::At({1, 1}, {-16, -16}, {56, 56}),
                              Color::White(), 28);
            mark->raycastTarget = false;
            mark->outlineWidth = 4;
            mark->outlineColor = Color::Hex(0x2e8b3a);
            Label("Tick", &mark->transform(), Place::Fill(), "✓", 40, Color::Hex(0x2e8b3a), true);
            mark->gameObject().SetActive(false);
            selector->selectedMark = &mark->gameObject();
            return &b->gameObject();
        }};
}

}  // namespace

Prefab PopupLanguage::Template() {
    return PopupTemplate<PopupLanguage>(
        "PopupLanguage", {kTxtTitle, Color::Hex(0x3a8c6d), kPanelSize},
        [](PopupLanguage& popup, PopupPanel& panel) {
            if (RectTransform* table = popup.tableRectTransform.Get())
                table->anchoredPosition = {0, kPanelRaise};
            Transform* t = &panel.table->transform();
            popup.languageSelectorBtn = LanguageButtonTemplate();
            popup.languageSelectorBtnParent = Panel("languageSelectorBtnParent", t, Place::Fill());
            Button* ok = IconButton("ConfirmBtn", t, Place::At({0.5f, 0}, {0, 95}, {460, 130}),
                                    Color::Hex(0x3cb44b), Icon::Tick, kTxtOk, 64);
            PopupLanguage* self = &popup;
            ok->onClick.AddListener([self] { self->Close(); });
            popup.ConfirmBtn = ok;
        });
}

void PopupLanguage::Start() {
    // Every localized text of the popup (its title and OK), refreshed after a change.
    textInPopup = LocalizeObject::CollectUnder(transform());

    GameObject* parent = languageSelectorBtnParent.Get();
    GameManager* gm = GameManager::TryGet();
    if (!parent || !gm || !languageSelectorBtn)
        return;
    const std::vector<SystemLanguage>& offered = gm->languageDataConfig.listLanguage;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        GameObject* go = Instantiate(languageSelectorBtn, &parent->transform());
        if (!go)
            continue;
        if (auto* rect = go->GetComponent<RectTransform>()) {
            const float column = (i % 2 == 0) ? -kColumnX : kColumnX;
            rect->anchoredPosition = {column, kFirstRowY - kRowStep * static_cast<float>(i / 2)};
        }
        go->SetName("Btn_" + std::string(SystemLanguageName(offered[i])));
        auto* selector = go->GetComponent<LanguageSelectorBtn>();
        if (!selector)
            continue;
        selector->SetLanguage(offered[i], [this] { ChangeTextOnPopup(); });
        buttons.emplace_back(selector);
    }
    MarkCurrent();
}

void PopupLanguage::OnEnable() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    MarkCurrent();
    StartCoroutine(IEBringToFront());
}

Routine PopupLanguage::IEBringToFront() {
    // Twice, since a popup or the native ad opened in the same moment may have gone on top.
    for (int i = 0; i < 2; ++i) {
        transform().SetAsLastSibling();
        if (FormMain* form = FormMain::TryGet())
            form->HideNativeAds();
        co_await WaitForSeconds(kFrontDelay);
    }
}

void PopupLanguage::ChangeTextOnPopup() {
    LocalizeObject::Refresh(textInPopup);
    MarkCurrent();
}

void PopupLanguage::MarkCurrent() {
    GameManager* gm = GameManager::TryGet();
    for (const Weak<LanguageSelectorBtn>& entry : buttons)
        if (LanguageSelectorBtn* b = entry.Get())
            b->SetSelected(gm && b->language == gm->language);
}

void PopupLanguage::Close() {
    GameManager* gm = GameManager::TryGet();
    // The first-start question is answered by closing too: the language the player saw and
    // accepted is stored, so the question does not come back at the next start.
    if (GameSave* save = DataManager::Record(); gm && save && save->language.empty())
        gm->ChangeLanguage(gm->language);
    if (gm) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    PopupBase::Close();
    if (FormMain* form = FormMain::TryGet())
        form->ShowStartNativeAds();
}

}  // namespace legion
