#include "game/ui/consent_screens.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/palette.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/ggmba_ump.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// The texts of these screens, in one place.
constexpr const char* kConsentTitle = "Your privacy matters";
constexpr const char* kConsentBody =
    "Legion is free because of ads. With your consent, we and our partners use data from your "
    "device to show ads that suit you and to measure them.\n\nYou can change your choice at any "
    "time in Settings.";
constexpr const char* kOptionsTitle = "Privacy options";
constexpr const char* kOptionsBody =
    "Choose whether we and our partners may use data from your device for personalised ads.";
constexpr const char* kAccept = "Consent";
constexpr const char* kDecline = "Do not consent";
constexpr const char* kGdprTitle = "Data protection";
constexpr const char* kGdprBody =
    "We process some data, such as your device's identifier, to run the game, show ads and "
    "understand how the game is played. Read how we do it in our privacy policy.";
constexpr const char* kCcpaTitle = "Your California privacy rights";
constexpr const char* kCcpaBody =
    "As a California resident you may opt out of the sale of your personal information. Agree to "
    "let us share data with our ad partners, or choose No thanks.";
constexpr const char* kAge = "I am 16 years or older";
constexpr const char* kAgree = "Agree";
constexpr const char* kNoThanks = "No thanks";
constexpr const char* kPolicy = "Privacy policy";

constexpr Color kDim = Color{0, 0, 0, 0.6f};
constexpr Color kSheet = Color::Hex(0xfdfbf6);
constexpr Color kInk = Color::Hex(0x27313d);
constexpr Color kInkSoft = Color::Hex(0x55606c);

// A white sheet on a dimmed screen, with its title and body; returns the sheet.
Image* Sheet(const std::string& name, Transform* parent, Text*& title, Text*& body, float height) {
    Image* sheet = Box(name, parent, Place::At({0.5f, 0.5f}, {0, 0}, {940, height}), kSheet, 40);
    sheet->outlineWidth = 6;
    sheet->outlineColor = palette::Shade(kSheet, 0.7f);
    Transform* t = &sheet->transform();
    title = Label("Txt_Title", t, Place::At({0.5f, 1}, {0, -100}, {840, 110}), "", 66, kInk, true);
    body = Label("Txt_Body", t, Place::At({0.5f, 1}, {0, -360}, {820, 380}), "", 42, kInkSoft);
    body->alignment = TextAnchor::UpperLeft;
    return sheet;
}

void OnClick(Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void ConsentFormScreen::LateUpdate() {
    ggmba_UMP* ump = ggmba_UMP::TryGet();
    const ConsentFormView* form = ump ? ump->ShowingForm() : nullptr;
    const int kind = form ? static_cast<int>(form->kind) : -1;
    if (kind == shownKind_)
        return;
    shownKind_ = kind;
    if (GameObject* p = panel.Get())
        p->SetActive(form != nullptr);
    if (!form)
        return;
    const bool consent = form->kind == ConsentFormKind::Consent;
    if (Text* t = txt_Title.Get())
        t->SetText(consent ? kConsentTitle : kOptionsTitle);
    if (Text* t = txt_Body.Get())
        t->SetText(consent ? kConsentBody : kOptionsBody);
}

ConsentFormScreen* BuildConsentFormScreen() {
    GameObject* layer = CanvasLayer("CanvasConsentForm", ConsentFormScreen::kSortingOrder);
    layer->AddComponent<DontDestroyObject>();
    auto* screen = layer->AddComponent<ConsentFormScreen>();
    Image* dim = Box("ConsentForm", &layer->transform(), Place::Fill(), kDim);
    screen->panel = &dim->gameObject();
    Text *title = nullptr, *body = nullptr;
    Image* sheet = Sheet("Sheet", &dim->transform(), title, body, 1100);
    screen->txt_Title = title;
    screen->txt_Body = body;
    Transform* t = &sheet->transform();
    Button* accept =
        ButtonWithLabel("Btn_ConsentAccept", t, Place::At({0.5f, 0}, {0, 290}, {700, 150}),
                        palette::Shade(Color::Hex(0x2f7dd1), 1.0f), kAccept, 56);
    Button* decline =
        ButtonWithLabel("Btn_ConsentDecline", t, Place::At({0.5f, 0}, {0, 110}, {700, 130}),
                        Color::Hex(0xdfe4ea), kDecline, 48);
    OnClick(accept, [] {
        if (ggmba_UMP* ump = ggmba_UMP::TryGet())
            ump->Answer(ConsentChoice::Accept);
    });
    OnClick(decline, [] {
        if (ggmba_UMP* ump = ggmba_UMP::TryGet())
            ump->Answer(ConsentChoice::Decline);
    });
    if (Text* label = decline->gameObject().GetComponentInChildren<Text>())
        label->color = kInk;
    dim->gameObject().SetActive(false);
    return screen;
}

void BuildPrivacyNotice(CDPR_CCPA& notice) {
    GameObject* layer = CanvasLayer("CanvasPrivacyNotice", ConsentFormScreen::kSortingOrder - 10,
                                    &notice.transform());
    Image* dim = Box("PrivacyNotice", &layer->transform(), Place::Fill(), kDim);
    notice.popupRoot = &dim->gameObject();
    Weak<CDPR_CCPA> weak = &notice;
    auto panel = [&](const char* name, const char* titleText, const char* bodyText,
                     Weak<GameObject>& slot, Weak<Toggle>& toggleSlot,
                     Weak<RectTransform>& contentSlot) {
        GameObject* root = Panel(name, &dim->transform(), Place::Fill());
        slot = root;
        Text *title = nullptr, *body = nullptr;
        Image* sheet = Sheet("Content", &root->transform(), title, body, 1180);
        title->SetText(titleText);
        body->SetText(bodyText);
        contentSlot = sheet->gameObject().GetComponent<RectTransform>();
        Transform* t = &sheet->transform();

        Image* box =
            Box("Toggle_Age", t, Place::At({0, 0}, {130, 480}, {70, 70}), Color::White(), 12);
        box->outlineWidth = 4;
        box->outlineColor = kInkSoft;
        Image* check = Box("Check", &box->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {44, 44}),
                           Color::Hex(0x2f7dd1), 8);
        auto* toggle = box->gameObject().AddComponent<Toggle>();
        toggle->targetGraphic = box;
        toggle->graphic = check;
        toggle->SetIsOnWithoutNotify(true);
        toggleSlot = toggle;
        Text* age =
            Label("Txt_Age", t, Place::At({0, 0}, {520, 480}, {660, 80}), kAge, 40, kInkSoft);
        age->alignment = TextAnchor::MiddleLeft;

        Button* agree = ButtonWithLabel("Btn_Agree", t, Place::At({0.5f, 0}, {0, 320}, {700, 150}),
                                        palette::kButtonGreen, kAgree, 58);
        Button* noThanks =
            ButtonWithLabel("BtnNoThanks", t, Place::At({0.5f, 0}, {-180, 140}, {380, 120}),
                            Color::Hex(0xdfe4ea), kNoThanks, 44);
        Button* policy =
            ButtonWithLabel("Btn_Ruler2", t, Place::At({0.5f, 0}, {220, 140}, {380, 120}),
                            Color::Hex(0xdfe4ea), kPolicy, 40);
        for (Button* b : {noThanks, policy})
            if (Text* label = b->gameObject().GetComponentInChildren<Text>())
                label->color = kInk;
        OnClick(agree, [weak] {
            if (CDPR_CCPA* n = weak.Get())
                n->Btn_Agree();
        });
        OnClick(noThanks, [weak] {
            if (CDPR_CCPA* n = weak.Get())
                n->BtnNoThanks();
        });
        OnClick(policy, [weak] {
            if (CDPR_CCPA* n = weak.Get())
                n->Btn_Ruler2();
        });
        root->SetActive(false);
    };
    panel("GDPR", kGdprTitle, kGdprBody, notice.GDPR, notice.toggleAgeGDPR,
          notice.transContentGDPR);
    panel("CCPA", kCcpaTitle, kCcpaBody, notice.CCPA, notice.toggleAgeCCPA,
          notice.transContentCCPA);
    dim->gameObject().SetActive(false);
}

}  // namespace legion
