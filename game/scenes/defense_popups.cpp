// The defense challenge's two popups: the upgrade cards of a level-up and the pause with its
// sound switches and the summary of the cards taken. Words come from the language table (group
// "defense challenge"); numbers and symbols are written by the popups themselves.
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "game/core/palette.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/popup_setting_challenge.h"
#include "game/localization/localize_object.h"
#include "game/scenes/defense_scene.h"
#include "game/ui/icon_set.h"

namespace legion {

namespace {

using namespace widgets;

namespace text {
constexpr int kLevelUp = 1207;    // LEVEL UP!
constexpr int kChoose = 1208;     // Choose an upgrade
// Card adds the card number to this id, so the ten titles must stay consecutive and in card order:
// card 0 reads 1209, card 9 reads 1218.
constexpr int kCardFirst = 1209;  // 1209..1218: the ten card titles, by card number
constexpr int kPaused = 1219;
constexpr int kContinue = 1220;
constexpr int kTaken = 1221;
constexpr int kNoneTaken = 1222;
constexpr int kAd = 1223;
constexpr int kFree = 1224;
constexpr int kMusic = 934;
constexpr int kSound = 936;
constexpr int kOn = 943;
constexpr int kOff = 944;
}  // namespace text

constexpr Color kInk = Color::Hex(0x2d2a32);
constexpr Color kFreeCard = Color::Hex(0xfdfefe);
constexpr Color kAdCard = Color::Hex(0xf5eef8);
constexpr Color kFreeRim = Color::Hex(0x2e86c1);
constexpr Color kAdRim = Color::Hex(0x8e44ad);
constexpr Color kGoldBand = Color::Hex(0xf39c12);

// Also turns touches off, so a text lying on a button or switch does not take the press meant for
// the face beneath it.
Text* Outlined(Text* t, Color ink, float width) {
    t->outlineWidth = width;
    t->outlineColor = ink;
    t->raycastTarget = false;
    return t;
}

GameObject* FullScreen(const char* name, Transform* parent) {
    return Panel(name, parent, Place::Fill());
}

// A ribbon with a title: the popups' heading.
void Heading(Transform* parent, float y, int title, int subtitle) {
    Image* band =
        Box("Heading", parent, Place::At({0.5f, 0.5f}, {0, y}, {860, 150}), kGoldBand, 40);
    band->outlineWidth = 8;
    band->outlineColor = palette::Shade(kGoldBand, 0.55f);
    band->raycastTarget = false;
    Outlined(Label("Title", &band->transform(), Place::Fill(), title, 68, Color::White(), true),
             palette::Shade(kGoldBand, 0.4f), 6);
    // A negative id means no subtitle. The subtitle hangs on the parent, not on the ribbon, with
    // its centre 125 below the ribbon's: less half of 150 and half of 70, that leaves a gap of 15.
    if (subtitle >= 0)
        Outlined(Label("Subtitle", parent, Place::At({0.5f, 0.5f}, {0, y - 125}, {900, 70}),
                       subtitle, 46, Color::White(), true),
                 kInk, 4);
}

// Builds one card and files its object, group and title in the popup under the card number. The
// stat text is returned instead, because the popup keeps each of those in a field with its own
// name and the caller knows which one.
Weak<Text> Card(Popup_levelUpChallenge& popup, int c, Transform* parent) {
    const bool ad = Popup_levelUpChallenge::IsAdCard(c);
    const Color rim = ad ? kAdRim : kFreeRim;
    Image* face = Box(Popup_levelUpChallenge::ButtonName(c), parent,
                      Place::At({0.5f, 0.5f}, {0, 0}, {900, 250}), ad ? kAdCard : kFreeCard, 36);
    face->outlineWidth = 8;
    face->outlineColor = rim;
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    Popup_levelUpChallenge* p = &popup;
    // The listener keeps a plain pointer to the popup, so the popup must live as long as the
    // button. It does, since the cards are built under the popup's own root.
    button->onClick.AddListener([p, c] { p->Pick(c); });
    const auto i = static_cast<std::size_t>(c);
    popup.obj_btnUpdate[i] = &face->gameObject();
    popup.canvasGroups[i] = face->gameObject().AddComponent<CanvasGroup>();

    // The icon takes 50 to 230 from the left edge and the texts 250 to 810. The title ends 13
    // below the middle and the stat begins 18 below it, so a taller box for either would make them
    // meet.
    DefenseCardIcon(c, &face->transform(), Place::At({0, 0.5f}, {140, 0}, {180, 180}));
    Text* title = Label("Title", &face->transform(), Place::At({0, 0.5f}, {530, 42}, {560, 110}),
                        text::kCardFirst + c, 48, kInk, true);
    title->raycastTarget = false;
    popup.nameUpdateButtons[i] = title;
    Text* stat = Label("Stat", &face->transform(), Place::At({0, 0.5f}, {530, -58}, {560, 80}), "",
                       60, palette::Shade(rim, 0.85f), true);
    stat->raycastTarget = false;

    // The badge says what the card costs: nothing, or an advertisement.
    const Color badgeColor = ad ? Color::Hex(0x27ae60) : Color::Hex(0x3498db);
    // The badge's centre is 8 below the card's top edge and its height is 64, so it sticks out 24
    // above the card. The spacing of the slots has to allow for that.
    Image* badge =
        Box("Badge", &face->transform(), Place::At({1, 1}, {-115, -8}, {210, 64}), badgeColor, 32);
    badge->outlineWidth = 4;
    badge->outlineColor = palette::Shade(badgeColor, 0.55f);
    badge->raycastTarget = false;
    // On an advertisement card the word moves 18 to the right and gets a narrower box, which makes
    // room for the play glyph at the left end.
    Outlined(Label("Text", &badge->transform(),
                   ad ? Place::At({0.5f, 0.5f}, {18, 0}, {160, 64}) : Place::Fill(),
                   ad ? text::kAd : text::kFree, 32, Color::White(), true),
             palette::Shade(badgeColor, 0.4f), 3);
    if (ad)
        IconImage("Play", &badge->transform(), Place::At({0, 0.5f}, {38, 0}, {44, 44}), Icon::Play);
    // Each card is built at the centre and hidden, so until some are placed and switched on none
    // of them shows.
    face->gameObject().SetActive(false);
    return stat;
}

// A switch: ON and OFF faces on one button; the popup shows the one that holds.
void Switch(Transform* row, const char* name, Weak<GameObject>& on, Weak<GameObject>& off,
            std::function<void()> press) {
    // This fully transparent box is the part that takes the press. Both faces have touches off, so
    // the switch works the same whichever face is showing, and the press area never goes away with
    // a hidden face.
    Image* hit = Box(name, row, Place::At({1, 0.5f}, {-85, 0}, {140, 80}), Color::Hex(0, 0), 42);
    auto* button = hit->gameObject().AddComponent<Button>();
    button->targetGraphic = hit;
    button->onClick.AddListener(std::move(press));
    auto face = [&](const char* faceName, int label, Color color) {
        Image* f = Box(faceName, &hit->transform(), Place::Fill(), color, 42);
        f->outlineWidth = 5;
        f->outlineColor = palette::Shade(color, 0.55f);
        f->raycastTarget = false;
        Outlined(Label("Text", &f->transform(), Place::Fill(), label, 38, Color::White(), true),
                 palette::Shade(color, 0.4f), 3);
        return &f->gameObject();
    };
    // Both faces are handed back through the references and both are left switched on here; the
    // popup has to hide one of them to show a state.
    on = face("On", text::kOn, Color::Hex(0x27ae60));
    off = face("Off", text::kOff, Color::Hex(0x95a5a6));
}

// Half a row: a glyph, a word and room for a switch at its right end. `x`: the half's centre.
Transform* Row(Transform* parent, const char* name, int label, Icon icon, float x) {
    // Two rows 400 wide with centres at -205 and 205 leave 10 units between them. Within a row the
    // disc ends at 78, the label at 238, and the switch starts at 245, so a longer word has almost
    // no room to grow.
    Image* row =
        Box(name, parent, Place::At({0.5f, 1}, {x, -160}, {400, 110}), Color::Hex(0xeaf2f8), 30);
    row->raycastTarget = false;
    // The icons are white glyphs for a coloured face: a disc of the popup's blue holds each.
    Image* disc =
        Box("IconDisc", &row->transform(), Place::At({0, 0.5f}, {44, 0}, {68, 68}), kFreeRim, 34);
    disc->raycastTarget = false;
    IconImage("Icon", &disc->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {46, 46}), icon);
    Text* t = Label("Label", &row->transform(), Place::At({0, 0.5f}, {158, 0}, {160, 80}), label,
                    32, kInk, true);
    t->alignment = TextAnchor::MiddleLeft;
    t->raycastTarget = false;
    return &row->transform();
}

}  // namespace

// The popup component sits on the root and the panel is a child of it. Only the panel is switched
// off at the end, so the component's own object stays active while nothing is shown.
Popup_levelUpChallenge* BuildLevelUpPopup(Transform* canvas) {
    GameObject* root = FullScreen("Popup_levelUpChallenge", canvas);
    auto* popup = root->AddComponent<Popup_levelUpChallenge>();
    GameObject* panel = FullScreen("Panel", &root->transform());
    // The dim takes every touch: the match underneath is stopped.
    Box("Dim", &panel->transform(), Place::Fill(), Color::Hex(0x0b0b1a, 0.72f));
    Heading(&panel->transform(), 560, text::kLevelUp, text::kChoose);
    GameObject* cards = Panel("Cards", &panel->transform(), Place::Fill());
    // The slots are 280 apart and a card is 250 high, which leaves 30 between cards. The badge of
    // the lower card uses 24 of that, so closer slots would push it onto the card above.
    popup->slots = {Vector2{0, 170}, Vector2{0, -110}, Vector2{0, -390}};
    // The place in this list is the card number, so the order must match the titles and icons. Two
    // entries swapped would still compile but send one card's stat to the other's field, and a
    // missing entry would leave a null pointer for the loop below to write through.
    std::array<Weak<Text>*, Popup_levelUpChallenge::kCards> stats = {
        &popup->txt_atkStat,          &popup->txt_goldStat,        &popup->txt_atkSpeedStat,
        &popup->txt_critStat,         &popup->txt_doubleShootStat, &popup->txt_wallStat,
        &popup->txt_onehitStat,       &popup->txt_spaceStoneStat,  &popup->txt_bestSoldierStat,
        &popup->txt_levelUpFasterStat};
    for (int c = 0; c < Popup_levelUpChallenge::kCards; ++c)
        *stats[static_cast<std::size_t>(c)] = Card(*popup, c, &cards->transform());
    popup->panel = panel;
    panel->SetActive(false);
    return popup;
}

// Built like the level-up popup: component on the root, everything visible under a panel that
// starts switched off. The presses of the switches and the continue button are wired here to the
// popup's own methods.
Popup_SettingChallenge* BuildSettingPopup(Transform* canvas) {
    GameObject* root = FullScreen("Popup_SettingChallenge", canvas);
    auto* popup = root->AddComponent<Popup_SettingChallenge>();
    GameObject* panel = FullScreen("Panel", &root->transform());
    Box("Dim", &panel->transform(), Place::Fill(), Color::Hex(0x0b0b1a, 0.72f));
    // The table stands above the medium rectangle the pause shows along the bottom.
    Image* table = Box("Table", &panel->transform(), Place::At({0.5f, 1}, {0, -525}, {880, 790}),
                       Color::White(), 48);
    table->outlineWidth = 10;
    table->outlineColor = kFreeRim;
    Transform* t = &table->transform();
    // The table is 790 high, so 395 puts the ribbon's centre exactly on its top edge. A new table
    // height needs a new number here.
    Heading(t, 395, text::kPaused, -1);

    Popup_SettingChallenge* p = popup;
    Transform* music = Row(t, "Music", text::kMusic, Icon::Music, -205);
    Switch(music, "Btn_MusicChallenge", popup->obj_MusicOn, popup->obj_MusicOff,
           [p] { p->OnToggleMusic(); });
    Transform* sound = Row(t, "Sound", text::kSound, Icon::Sound, 205);
    Switch(sound, "Btn_SoundChallenge", popup->obj_SoundOn, popup->obj_SoundOff,
           [p] { p->OnToggleSound(); });

    Text* taken =
        Label("Taken", t, Place::At({0.5f, 1}, {0, -260}, {760, 60}), text::kTaken, 42, kInk, true);
    taken->raycastTarget = false;
    // One place for both the shelf and the note shown when no card was taken, so the two cannot
    // drift apart.
    const Place shelfPlace = Place::At({0.5f, 1}, {0, -435}, {800, 270});
    Image* shelf = Box("Skills", t, shelfPlace, Color::Hex(0xf4f6f7), 30);
    shelf->raycastTarget = false;
    auto* grid = shelf->gameObject().AddComponent<GridLayoutGroup>();
    // Five cells of 140 with four gaps of 12 and padding of 20 need 768 of the shelf's 800 units.
    // Two rows of 118 with one gap of 10 and the same padding need 266 of 270, so a third row
    // would not fit.
    grid->cellSize = {140, 118};
    grid->spacing = {12, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->padding = {10, 10, 10, 10};
    for (int c = 0; c < Popup_SettingChallenge::kCards; ++c) {
        GameObject* cell = Panel("Skill" + std::to_string(c), &shelf->transform(),
                                 Place::At({0, 1}, {0, 0}, {140, 118}));
        // The icon covers 2 to 78 from the top of the cell, and the sum's box starts at 80.
        DefenseCardIcon(c, &cell->transform(), Place::At({0.5f, 1}, {0, -40}, {76, 76}));
        // The sum is 150 wide in a cell of 140, so it reaches 5 over on each side. The gap of 12
        // between columns still keeps neighbouring sums apart.
        Text* sum = Label("Sum", &cell->transform(), Place::At({0.5f, 0}, {0, 18}, {150, 40}), "",
                          32, kInk, true);
        sum->raycastTarget = false;
        // Cell and sum are filed under the card number, the same index the icon uses, so the three
        // always belong to one card.
        popup->obj_skills[static_cast<std::size_t>(c)] = cell;
        popup->txt_skills[static_cast<std::size_t>(c)] = sum;
    }
    // The note stands over the whole shelf, outside the grid's placing.
    GameObject* noteHolder = Panel("NoSkillsHolder", t, shelfPlace);
    Label("NoSkills", &noteHolder->transform(), Place::Fill(), text::kNoneTaken, 42,
          Color::Hex(0x7f8c8d), false)
        ->raycastTarget = false;
    popup->obj_noSkills = noteHolder;

    Button* go = IconButton("Btn_ContinueChallenge", t, Place::At({0.5f, 0}, {0, 80}, {480, 110}),
                            Color::Hex(0x27ae60), Icon::Next, text::kContinue, 52);
    go->onClick.AddListener([p] { p->btn_continue(); });
    popup->panel = panel;
    // Switched off last, once all the fields are filled; the root stays on.
    panel->SetActive(false);
    return popup;
}

}  // namespace legion
