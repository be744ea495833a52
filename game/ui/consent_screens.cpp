/*
 * Builds two full-screen consent layers from one sheet layout and connects them to the services
 * behind them. ConsentFormScreen asks ggmba_UMP for its form every frame and touches the panel
 * only when the kind of form changes; its buttons pass the answer to ggmba_UMP and do not close
 * the screen themselves. BuildPrivacyNotice hands its panels, age toggles and sheets to CDPR_CCPA
 * and leaves them hidden, so showing them is up to that component.
 */
#include "game/ui/consent_screens.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "game/core/dont_destroy_object.h"
#include "game/core/palette.h"
#include "game/localization/localize_object.h"
#include "game/services/cdpr_ccpa.h"
#include "game/services/ggmba_ump.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// The texts of these screens (assets/lang/language.csv).
constexpr int kTxtNoThanks = 6;
constexpr int kTxtConsentTitle = 1301;
constexpr int kTxtConsentBody = 1302;
constexpr int kTxtOptionsTitle = 1303;
constexpr int kTxtOptionsBody = 1304;
constexpr int kTxtAccept = 1305;
constexpr int kTxtDecline = 1306;
constexpr int kTxtGdprTitle = 1307;
constexpr int kTxtGdprBody = 1308;
constexpr int kTxtCcpaTitle = 1309;
constexpr int kTxtCcpaBody = 1310;
constexpr int kTxtAge = 1311;
constexpr int kTxtAgree = 1312;
constexpr int kTxtPolicy = 1313;

constexpr Color kDim = Color{0, 0, 0, 0.6f};
constexpr Color kSheet = Color::Hex(0xfdfbf6);
constexpr Color kInk = Color::Hex(0x27313d);
constexpr Color kInkSoft = Color::Hex(0x55606c);

// A white sheet on a dimmed screen, with its title and body; returns the sheet.
Image* Sheet(const std::string& name, Transform* parent, Text*& title, Text*& body, float height) {
    // The title and body hang from the sheet's top edge while the callers anchor their buttons to
    // its bottom edge, so a change of `height` widens or narrows the space between the two groups.
    Image* sheet = Box(name, parent, Place::At({0.5f, 0.5f}, {0, 0}, {940, height}), kSheet, 40);
    sheet->outlineWidth = 6;
    sheet->outlineColor = palette::Shade(kSheet, 0.7f);
    Transform* t = &sheet->transform();
    // Both texts start empty; the caller localizes them through the two reference parameters, at
    // once or when a form appears.
    title = Label("Txt_Title", t, Place::At({0.5f, 1}, {0, -120}, {860, 150}), "", 52, kInk, true);
    body = Label("Txt_Body", t, Place::At({0.5f, 1}, {0, -420}, {820, 440}), "", 42, kInkSoft);
    body->alignment = TextAnchor::UpperLeft;
    return sheet;
}

void OnClick(Button* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
}

// The white icon of a light button, inked like its caption.
void InkIcon(Button* button) {
    // A button without an "Icon" child, or whose icon has no Image, keeps its look.
    if (Transform* icon = button->transform().Find("Icon"))
        if (auto* image = icon->gameObject().GetComponent<Image>())
            image->color = kInk;
}

}  // namespace

void ConsentFormScreen::LateUpdate() {
    ggmba_UMP* ump = ggmba_UMP::TryGet();
    const ConsentFormView* form = ump ? ump->ShowingForm() : nullptr;
    // -1 covers both a missing ggmba_UMP and one with no form up, so the panel also closes if the
    // service goes away.
    const int kind = form ? static_cast<int>(form->kind) : -1;
    if (kind == shownKind_)
        return;
    // Stored before the early return below, so that a closing form is handled once too and a later
    // form of the same kind opens the panel again.
    shownKind_ = kind;
    if (GameObject* p = panel.Get())
        p->SetActive(form != nullptr);
    if (!form)
        return;
    // Any kind other than Consent gets the privacy-options texts.
    const bool consent = form->kind == ConsentFormKind::Consent;
    LocalizeObject::Localize(txt_Title.Get(), consent ? kTxtConsentTitle : kTxtOptionsTitle, {},
                             true);
    LocalizeObject::Localize(txt_Body.Get(), consent ? kTxtConsentBody : kTxtOptionsBody);
}

ConsentFormScreen* BuildConsentFormScreen() {
    GameObject* layer = CanvasLayer("CanvasConsentForm", ConsentFormScreen::kSortingOrder);
    layer->AddComponent<DontDestroyObject>();
    // The component sits on the layer and not on the panel it hides: the layer stays active, so
    // LateUpdate keeps running to notice the next form.
    auto* screen = layer->AddComponent<ConsentFormScreen>();
    Image* dim = Box("ConsentForm", &layer->transform(), Place::Fill(), kDim);
    screen->panel = &dim->gameObject();
    Text *title = nullptr, *body = nullptr;
    Image* sheet = Sheet("Sheet", &dim->transform(), title, body, 1100);
    screen->txt_Title = title;
    screen->txt_Body = body;
    Transform* t = &sheet->transform();
    Button* accept = IconButton("Btn_ConsentAccept", t, Place::At({0.5f, 0}, {0, 290}, {700, 150}),
                                Color::Hex(0x2f7dd1), Icon::Tick, "", 56);
    Button* decline =
        IconButton("Btn_ConsentDecline", t, Place::At({0.5f, 0}, {0, 110}, {700, 130}),
                   Color::Hex(0xdfe4ea), Icon::Close, "", 48);
    InkIcon(decline);
    // The service is looked up at the click, so the handlers hold no pointer that could go stale,
    // and a click without a service does nothing.
    OnClick(accept, [] {
        if (ggmba_UMP* ump = ggmba_UMP::TryGet())
            ump->Answer(ConsentChoice::Accept);
    });
    OnClick(decline, [] {
        if (ggmba_UMP* ump = ggmba_UMP::TryGet())
            ump->Answer(ConsentChoice::Decline);
    });
    LocalizeObject::Localize(accept->gameObject().GetComponentInChildren<Text>(), kTxtAccept);
    if (Text* label = decline->gameObject().GetComponentInChildren<Text>()) {
        // The pale button needs a dark caption to match the icon inked above.
        label->color = kInk;
        LocalizeObject::Localize(label, kTxtDecline);
    }
    // Must start hidden to agree with a `shownKind_` of -1: while there is no form, LateUpdate
    // sees no change and would never hide it.
    dim->gameObject().SetActive(false);
    return screen;
}

void BuildPrivacyNotice(CDPR_CCPA& notice) {
    // Sorting order 440 against the form's 450, so the SDK's form covers the notice if both are
    // up. The layer is a child of the notice's own object.
    GameObject* layer = CanvasLayer("CanvasPrivacyNotice", ConsentFormScreen::kSortingOrder - 10,
                                    &notice.transform());
    Image* dim = Box("PrivacyNotice", &layer->transform(), Place::Fill(), kDim);
    notice.popupRoot = &dim->gameObject();
    Weak<CDPR_CCPA> weak = &notice;
    // Builds one regional panel and fills the notice's three slots for it. It captures by
    // reference because it runs only inside this function; the click handlers it creates outlive
    // the call, so they copy `weak` instead.
    auto panel = [&](const char* name, int titleText, int bodyText, Weak<GameObject>& slot,
                     Weak<Toggle>& toggleSlot, Weak<RectTransform>& contentSlot) {
        GameObject* root = Panel(name, &dim->transform(), Place::Fill());
        slot = root;
        Text *title = nullptr, *body = nullptr;
        Image* sheet = Sheet("Content", &root->transform(), title, body, 1180);
        LocalizeObject::Localize(title, titleText, {}, true);
        LocalizeObject::Localize(body, bodyText);
        // The slot gets the white sheet's rectangle, not that of the full-screen root around it.
        contentSlot = sheet->gameObject().GetComponent<RectTransform>();
        Transform* t = &sheet->transform();

        Image* box =
            Box("Toggle_Age", t, Place::At({0, 0}, {130, 480}, {70, 70}), Color::White(), 12);
        box->outlineWidth = 4;
        box->outlineColor = kInkSoft;
        Image* check = Box("Check", &box->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {44, 44}),
                           Color::Hex(0x2f7dd1), 8);
        auto* toggle = box->gameObject().AddComponent<Toggle>();
        // The box is the toggle's target and the smaller check mark inside it is the graphic that
        // stands for its state.
        toggle->targetGraphic = box;
        toggle->graphic = check;
        // The age box starts ticked, set without notifying so that no listener runs during the
        // build.
        toggle->SetIsOnWithoutNotify(true);
        toggleSlot = toggle;
        Text* age = Label("Txt_Age", t, Place::At({0, 0}, {520, 480}, {660, 80}), "", 40, kInkSoft);
        age->alignment = TextAnchor::MiddleLeft;
        LocalizeObject::Localize(age, kTxtAge);

        Button* agree = IconButton("Btn_Agree", t, Place::At({0.5f, 0}, {0, 320}, {700, 150}),
                                   palette::kButtonGreen, Icon::Tick, "", 58);
        Button* noThanks =
            IconButton("BtnNoThanks", t, Place::At({0.5f, 0}, {-205, 140}, {420, 120}),
                       Color::Hex(0xdfe4ea), Icon::Close, "", 44);
        Button* policy = IconButton("Btn_Ruler2", t, Place::At({0.5f, 0}, {220, 140}, {420, 120}),
                                    Color::Hex(0xdfe4ea), Icon::Privacy, "", 36);
        InkIcon(noThanks);
        InkIcon(policy);
        LocalizeObject::Localize(agree->gameObject().GetComponentInChildren<Text>(), kTxtAgree);
        // The two pale buttons share the dark caption; the green one keeps the colour IconButton
        // gave it.
        for (auto [b, id] : {std::pair{noThanks, kTxtNoThanks}, std::pair{policy, kTxtPolicy}})
            if (Text* label = b->gameObject().GetComponentInChildren<Text>()) {
                label->color = kInk;
                LocalizeObject::Localize(label, id);
            }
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
        // Each panel is hidden separately from the dim behind it, so a notice shows only when both
        // `popupRoot` and one of the panels are active.
        root->SetActive(false);
    };
    panel("GDPR", kTxtGdprTitle, kTxtGdprBody, notice.GDPR, notice.toggleAgeGDPR,
          notice.transContentGDPR);
    panel("CCPA", kTxtCcpaTitle, kTxtCcpaBody, notice.CCPA, notice.toggleAgeCCPA,
          notice.transContentCCPA);
    dim->gameObject().SetActive(false);
}

}  // namespace legion
