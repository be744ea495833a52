/*
 * Builds the boss selection popup and refreshes it at each Show. The template makes one button per
 * boss level, with an open face and a lock face stacked on it, and stores them in boss order, so a
 * button's position in buttons_lvBoss is also the index for rewards, sprites, portraits and unlock
 * levels. Show compares the saved level with each boss's unlock level, picks the face and fills in
 * only that one. Portraits are made on first need and kept by the popup.
 */
#include "game/ui/popup_boss_mode.h"

#include <charconv>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/weak_object.h"
#include "game/localization/localize_object.h"
#include "game/ui/btn_level_boss.h"
#include "game/ui/figure_portrait.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

// This screen's texts (assets/lang/language.csv).
constexpr int kTxtTitle = 1102;  // BOSS FIGHT
constexpr int kTxtLevel = 203;   // Level {0}

constexpr int kColumns = 2;
constexpr Vector2 kButtonSize{380, 300};

Btn_LevelBoss* BossButton(Transform* table, int i) {
    using namespace widgets;
    const Vector2 at{-200.0f + 400.0f * static_cast<float>(i % kColumns),
                     -380.0f - 320.0f * static_cast<float>(i / kColumns)};
    Button* button =
        ButtonWithLabel("Btn_LevelBoss_" + std::to_string(i), table,
                        Place::At({0.5f, 1}, at, kButtonSize), Color::Hex(0x5b2c2c), "", 40);
    auto* boss = button->gameObject().AddComponent<Btn_LevelBoss>();
    boss->button = button;
    boss->levelBoss = i;
    // A click goes to the component on the same button, which knows its boss through levelBoss.
    button->onClick.AddListener([boss] { boss->OnClickBtn_Unlock(); });
    Transform* b = &button->transform();

    // Holds the stage, portrait, coin and amount under one object, so Show can switch the whole
    // open face with a single SetActive.
    GameObject* open = Panel("obj_Unlock", b, Place::Fill());
    Transform* o = &open->transform();
    Image* stage =
        Box("Stage", o, Place::At({0.5f, 1}, {0, -125}, {350, 230}), Color::Hex(0x8b3a3a), 18);
    stage->raycastTarget = false;
    Image* icon = Box("img_Icon", o, Place::At({0.5f, 1}, {0, -125}, {230, 230}), Color::White());
    icon->raycastTarget = false;
    boss->img_Icon = icon;
    IconImage("Coin", o, Place::At({0.5f, 0}, {-70, 36}, {48, 48}), Icon::Gold);
    Text* amount = Label("txt_Amount", o, Place::At({0.5f, 0}, {30, 36}, {180, 56}), "", 44,
                         Color::Hex(0xffe08a), true);
    amount->raycastTarget = false;
    boss->txt_Amount = amount;
    boss->obj_Unlock = open;

    // The lock face covers the whole button.
    Image* lock = Box("obj_Lock", b, Place::Fill(), Color::Hex(0x3b3b3b), 24);
    Transform* l = &lock->transform();
    IconImage("Lock", l, Place::At({0.5f, 0.5f}, {0, 40}, {140, 140}), Icon::Lock);
    Text* unlock = Label("txt_LevelUnlock", l, Place::At({0.5f, 0}, {0, 50}, {340, 56}), "", 40,
                         Color::Hex(0xdddddd), true);
    unlock->raycastTarget = false;
    boss->txt_LevelUnlock = unlock;
    boss->obj_Lock = &lock->gameObject();
    return boss;
}

}  // namespace

// The amount is already in thousands and is written in its shortest exact form, without padding
// zeros: 2 gives "2k" and 2.5 gives "2.5k". A failed conversion gives "0k".
std::string PopupBossMode::RewardText(float thousands) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, thousands);
    std::string text = ec == std::errc() ? std::string(digits, end) : std::string("0");
    return text + "k";
}

Prefab PopupBossMode::Template() {
    return PopupTemplate<PopupBossMode>(
        "PopupBossMode", {kTxtTitle, Color::Hex(0x8b0000), {900, 1560}},
        [](PopupBossMode& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            for (int i = 0; i < GameSave::kBossLevelCount; ++i)
                popup.buttons_lvBoss.emplace_back(BossButton(table, i));
        });
}

// Returns null without a boss table or for an index past its end, so a button with no matching
// boss simply gets no picture.
std::shared_ptr<const ModelPicture> PopupBossMode::Portrait(std::size_t i) {
    const GameManager* gm = GameManager::TryGet();
    const BossTable* table = gm ? gm->bossData.get() : nullptr;
    if (!table || i >= table->bosses.size())
        return nullptr;
    // Sized to the whole table at once; the new slots are null, which marks them as not made yet.
    if (portraits_.size() < table->bosses.size())
        portraits_.resize(table->bosses.size());
    // Each portrait is made once per popup and rendered once by the window.
    if (!portraits_[i])
        portraits_[i] = MakeBossPortrait(table->bosses[i].look);
    return portraits_[i];
}

void PopupBossMode::Show() {
    PopupBase::Show();
    // The record may be null; the lock test then treats every boss as locked, so nothing below
    // reads through it.
    const GameSave* save = DataManager::Record();
    const DataManager* dm = DataManager::TryGet();
    for (std::size_t i = 0; i < buttons_lvBoss.size(); ++i) {
        Btn_LevelBoss* b = buttons_lvBoss[i].Get();
        if (!b)
            continue;
        const int index = static_cast<int>(i);
        // The saved level is one ahead of the count compared here: with an unlock level of 10, a
        // saved level of 10 gives 9 and stays locked, while 11 gives 10 and opens.
        const bool locked = !save || save->level - 1 < UnlockLevel(index);
        SetActive(b->obj_Lock, locked);
        SetActive(b->obj_Unlock, !locked);
        // The lock face covers the button: a locked boss cannot be chosen.
        if (Button* button = b->button.Get())
            button->interactable = !locked;
        if (locked) {
            LocalizeObject::Localize(b->txt_LevelUnlock.Get(), kTxtLevel,
                                     {std::to_string(UnlockLevel(index))});
            // The open face is hidden, so its amount and picture are left alone and no portrait is
            // made for a locked boss.
            continue;
        }
        // Rewards may be shorter than the list of buttons; a boss without an entry shows "0k".
        const bool hasReward = dm && i < dm->Rewards.size();
        if (Text* t = b->txt_Amount.Get())
            t->SetText(RewardText(hasReward ? dm->Rewards[i] : 0));
        b->levelBoss = index;
        if (Image* icon = b->img_Icon.Get()) {
            if (dm && i < dm->spritesBoss.size())
                icon->sprite = dm->spritesBoss[i];
            // Set whether or not a sprite was found, so a boss without a sprite still gets its
            // rendered portrait.
            icon->picture = Portrait(i);
        }
    }
    // Started after the buttons are filled in, and on this component, as the popup has to be
    // active to run it.
    StartCoroutine(BringToFrontOverNativeAds(*this));
}

// The start screen's native ads are asked for as soon as the closing begins, not when the panel
// has finished shrinking; without a main form that step is skipped.
void PopupBossMode::Close() {
    PopupBase::Close();
    if (FormMain* form = FormMain::TryGet())
        form->ShowStartNativeAds();
}

}  // namespace legion
