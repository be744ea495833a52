#include "game/ui/form_main_layout.h"

#include "engine/ui/canvas_group.h"
#include "game/arena/army_shop.h"
#include "game/core/particle_effect.h"
#include "game/localization/localize_object.h"
#include "game/ui/form_main.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

constexpr Color kGreen = Color::Hex(0x3cb44b);
constexpr Color kOrange = Color::Hex(0xf39c12);
constexpr Color kBlue = Color::Hex(0x2d6cdf);
constexpr Color kPurple = Color::Hex(0x8e44ad);
constexpr Color kRed = Color::Hex(0xe04848);
constexpr Color kGold = Color::Hex(0xffc83d);
constexpr Color kDark = Color::Hex(0x34495e);
constexpr float kSide = 150;        // side buttons, reference units
constexpr float kSideCaption = 28;  // their captions' size

// Text ids of the main screen (assets/lang/language.csv).
constexpr int kTxtAd = 1;            // AD
constexpr int kTxtFree = 2;          // FREE
constexpr int kTxtPlay = 201;        // PLAY
constexpr int kTxtSwipe = 202;       // SWIPE TO STEER
constexpr int kTxtLevel = 203;       // Level {0}
constexpr int kTxtSpin = 204;        // SPIN
constexpr int kTxtSettings = 205;    // OPTIONS
constexpr int kTxtMissions = 206;    // TASKS
constexpr int kTxtLevelRise = 207;   // REWARDS
constexpr int kTxtChallenge = 208;   // EVENT
constexpr int kTxtBoss = 209;        // BOSS
constexpr int kTxtCollection = 210;  // STATUE
constexpr int kTxtLanguage = 211;    // EN: the current language's short name
constexpr int kTxtMoreFun = 212;     // VIDEOS
constexpr int kTxtMelee = 301;       // MELEE
constexpr int kTxtRange = 302;       // RANGE
constexpr int kTxtFight = 303;       // FIGHT
constexpr int kTxtArmy = 304;        // ARMY
constexpr int kTxtTapToBuy = 305;    // TAP TO BUY

// A caption on a dark pill hung under a side button: readable over any part of the 3D view.
Text* SideCaption(const char* name, Transform* button, int label, Color color = Color::White()) {
    Image* pill = Box(name, button, Place::At({0.5f, 0}, {0, -22}, {250, 50}),
                      Color::Hex(0x101820).WithAlpha(0.78f), 25);
    pill->raycastTarget = false;
    Text* caption = label >= 0 ? Label("Text", &pill->transform(), Place::Fill(), label,
                                       kSideCaption, color, true)
                               : Label("Text", &pill->transform(), Place::Fill(), std::string(),
                                       kSideCaption, color, true);
    caption->wrap = false;
    return caption;
}

// A round side button: its icon on a coloured face, its caption under it; `mark` (may be null)
// receives its red dot.
Button* SideButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position,
                   Color color, Icon icon, int label, GameObject** mark = nullptr) {
    Image* face =
        Box(name, parent, Place::At(anchor, position, {kSide, kSide}), color, kSide * 0.3f);
    face->outlineWidth = 6;
    face->outlineColor = Color::White();
    auto* b = face->gameObject().AddComponent<Button>();
    b->targetGraphic = face;
    IconImage("Icon", &face->transform(), Place::At({0.5f, 0.5f}, {0, 8}, {104, 104}), icon);
    if (label >= 0)
        SideCaption("Caption", &face->transform(), label);
    if (mark) {
        Image* dot =
            Box("Dot", &face->transform(), Place::At({1, 1}, {-14, -14}, {44, 44}), kRed, 22);
        dot->raycastTarget = false;
        dot->outlineWidth = 4;
        dot->outlineColor = Color::White();
        *mark = &dot->gameObject();
        dot->gameObject().SetActive(false);
    }
    return b;
}

// One shop button: the Button on the parent, three faces (free credit, gold price, ad) under it.
struct ShopFaces {
    Button* button;
    GameObject *free, *gold, *ads;
    Text *freeCount, *price;
    Image* portrait;
};

ShopFaces ShopButton(const char* name, Transform* parent, Vector2 position, int title) {
    ShopFaces f{};
    Image* back = Box(name, parent, Place::At({0.5f, 0}, position, {330, 200}), kOrange, 40);
    back->outlineWidth = 6;
    back->outlineColor = Color::Hex(0x5a3d1e);
    f.button = back->gameObject().AddComponent<Button>();
    f.button->targetGraphic = back;
    // The soldier it sells stands at the left of its name.
    f.portrait = Box("Portrait", &back->transform(), Place::At({0, 1}, {62, -52}, {104, 104}),
                     Color::White());
    f.portrait->raycastTarget = false;
    Text* caption = Label("Title", &back->transform(), Place::At({0.5f, 1}, {52, -48}, {214, 70}),
                          title, 30, Color::White(), true);
    caption->raycastTarget = false;
    caption->wrap = false;
    caption->outlineWidth = 3;
    caption->outlineColor = Color::Hex(0x5a3d1e);
    auto face = [&](const char* faceName, Color color) {
        Image* img =
            Box(faceName, &back->transform(), Place::At({0.5f, 0}, {0, 55}, {280, 80}), color, 30);
        img->raycastTarget = false;
        return img;
    };
    // Free: the word, and the number of free soldiers in a round badge of its own.
    Image* freeFace = face("obj_Free", kGreen);
    Label("Caption", &freeFace->transform(), Place::At({0, 0.5f}, {102, 0}, {190, 80}), kTxtFree,
          32, Color::White(), true)
        ->wrap = false;
    Image* badge = Box("CountBadge", &freeFace->transform(),
                       Place::At({1, 0.5f}, {-40, 0}, {64, 64}), Color::White(), 32);
    badge->raycastTarget = false;
    f.freeCount = Label("txt_countFree", &badge->transform(), Place::Fill(), "0", 36,
                        Color::Hex(0x1e8449), true);
    Image* goldFace = face("obj_UseGold", kDark);
    IconImage("Coin", &goldFace->transform(), Place::At({0, 0.5f}, {40, 0}, {60, 60}), Icon::Gold);
    f.price = Label("txt_gold", &goldFace->transform(), Place::At({0.5f, 0.5f}, {25, 0}, {200, 70}),
                    "100", 44, Color::White(), true);
    Image* adsFace = face("obj_WatchAds", kPurple);
    IconImage("AdMark", &adsFace->transform(), Place::At({0, 0.5f}, {50, 0}, {64, 64}), Icon::Ad);
    Label("Caption", &adsFace->transform(), Place::At({0.5f, 0.5f}, {30, 0}, {190, 80}), kTxtAd, 40,
          Color::White(), true)
        ->wrap = false;
    f.free = &freeFace->gameObject();
    f.gold = &goldFace->gameObject();
    f.ads = &adsFace->gameObject();
    f.free->SetActive(false);
    f.ads->SetActive(false);
    return f;
}

// A pointing hand of the hints: a small rounded block with a finger.
GameObject* Hand(const char* name, Transform* parent, const Place& place) {
    Image* palm = Box(name, parent, place, Color::Hex(0xffe0bd), 30);
    palm->raycastTarget = false;
    palm->outlineWidth = 5;
    palm->outlineColor = Color::Hex(0x8d5524);
    Image* finger = Box("Finger", &palm->transform(),
                        Place::At({0.5f, 1}, {0, 30}, {place.size.x * 0.3f, place.size.y * 0.6f}),
                        Color::Hex(0xffe0bd), 14);
    finger->raycastTarget = false;
    return &palm->gameObject();
}

ParticleEffect* Firework(const char* name, Color color, std::uint32_t seed) {
    GameObject* go = GameObject::Create(name);
    auto* fx = go->AddComponent<ParticleEffect>();
    // A wide shell of glittering chips that hangs, then drifts down: it must read as a
    // firework over the whole arena, not a puff.
    fx->capacity = 150;
    fx->seed = seed;
    fx->settings.count = 140;
    fx->settings.spreadDegrees = 180;
    fx->settings.speedMin = 4;
    fx->settings.speedMax = 10;
    fx->settings.lifeMin = 1.0f;
    fx->settings.lifeMax = 1.9f;
    fx->settings.sizeStart = 0.45f;
    fx->settings.sizeEnd = 0.1f;
    fx->settings.gravity = {0, -3, 0};
    fx->settings.drag = 1.2f;
    fx->settings.spinDegreesPerSecond = 360;
    fx->settings.shape = ParticleShape::Square;
    fx->settings.colorStart = color;
    fx->settings.colorEnd = Color::Lerp(color, Color::White(), 0.6f).WithAlpha(0);
    go->SetActive(false);
    return fx;
}

}  // namespace

FormMain* BuildFormMain(Transform* formCanvas) {
    // Everything on the main screen hugs the window's edges: it keeps inside the safe area.
    GameObject* root = Panel("FormMain", formCanvas, Place::Fill());
    root->GetComponent<RectTransform>()->fitSafeArea = true;
    auto* form = root->AddComponent<FormMain>();
    Transform* t = &root->transform();

    // ---- level label and keys ----------------------------------------------------------------
    Image* wrap = Box("Btn_TxtLevel_Cheat", t, Place::At({0.5f, 1}, {0, -230}, {520, 110}),
                      Color::Black().WithAlpha(0.35f), 55);
    wrap->gameObject().AddComponent<Button>()->onClick.AddListener(
        [form] { form->Btn_TxtLevel_Cheat(); });
    form->levelWrap = &wrap->gameObject();
    form->levelWrapRect = wrap->gameObject().GetComponent<RectTransform>();
    form->txt_Level =
        Label("txt_Level", &wrap->transform(), Place::Fill(), "", 60, Color::White(), true);
    LocalizeObject::Localize(form->txt_Level.Get(), kTxtLevel, {"1"});
    form->txt_Level->outlineWidth = 4;

    GameObject* keys = Panel("CollectedKeys", t, Place::At({0.5f, 1}, {0, -340}, {300, 90}));
    form->collectedKeysTransform = keys;
    keys->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    for (int k = 0; k < 3; ++k) {
        const Place at = Place::At({0.5f, 0.5f}, {(k - 1) * 95.0f, 0}, {78, 78});
        // An empty slot is the key's own shape, dark: the row reads as "n of 3 keys".
        Image* empty = IconImage("EmptyKey" + std::to_string(k), &keys->transform(), at, Icon::Key);
        empty->color = Color::Black().WithAlpha(0.45f);
        Image* full = IconImage("Key" + std::to_string(k), &keys->transform(), at, Icon::Key);
        full->gameObject().SetActive(false);
        form->obj_EmptyKeys[static_cast<std::size_t>(k)] = &empty->gameObject();
        form->obj_Keys[static_cast<std::size_t>(k)] = &full->gameObject();
    }

    // The start prompt holds the menu: the side buttons and the swipe hint. The start button
    // hides it with itself, so that nothing of the menu covers the road or the arena grid.
    GameObject* menu = Panel("obj_StartGame", t, Place::Fill());
    form->obj_StartGame = menu;
    Transform* m = &menu->transform();

    // ---- left column -------------------------------------------------------------------------
    SideButton("Btn_Settings", m, {0, 1}, {130, -230}, kDark, Icon::Settings, kTxtSettings)
        ->onClick.AddListener([form] { form->Btn_Settings(); });
    Button* spin = SideButton("Btn_LuckySpin", m, {0, 1}, {130, -450}, kPurple, Icon::Spin, -1);
    spin->onClick.AddListener([form] { form->Btn_LuckySpin(); });
    // The wheel turns on its own image; the pointer above it stays put.
    Image* wheel = spin->transform().Find("Icon")->gameObject().GetComponent<Image>();
    wheel->gameObject().SetName("spinImage");
    form->spinImageTransform = &wheel->gameObject();
    IconImage("Pointer", &spin->transform(), Place::At({0.5f, 1}, {0, -14}, {56, 56}),
              Icon::SpinPointer);
    Text* spinCaption = SideCaption("obj_Spinable", &spin->transform(), kTxtSpin, kGold);
    form->obj_Spinable = &spinCaption->transform().parent()->gameObject();
    Text* time = SideCaption("obj_Cooldown", &spin->transform(), -1);
    form->obj_Cooldown = &time->transform().parent()->gameObject();
    form->txt_Time = time;
    time->SetText("10:00");
    GameObject* missionMark = nullptr;
    Button* mission = SideButton("Btn_DailyMission", m, {0, 1}, {130, -670}, kBlue, Icon::Missions,
                                 kTxtMissions, &missionMark);
    mission->onClick.AddListener([form] { form->Btn_DailyMission(); });
    form->obj_btnDailyMission = &mission->gameObject();
    form->obj_signDailymission = missionMark;
    form->cg_btnDailyMission = mission->gameObject().AddComponent<CanvasGroup>();
    GameObject* riseDot = nullptr;
    Button* rise = SideButton("Btn_LevelRise", m, {0, 1}, {130, -890}, kGreen, Icon::LevelRise,
                              kTxtLevelRise, &riseDot);
    rise->onClick.AddListener([form] { form->Btn_LevelRise(); });
    form->obj_BtnLevelRise = &rise->gameObject();
    form->obj_DotBtnLevelRise = riseDot;

    // ---- right column ------------------------------------------------------------------------
    Button* challenge = SideButton("Btn_LevelChallenge", m, {1, 1}, {-130, -230}, kOrange,
                                   Icon::Challenge, kTxtChallenge);
    challenge->onClick.AddListener([form] { form->Btn_LevelChallenge(); });
    form->obj_btnDailyChallenge = &challenge->gameObject();
    GameObject* bossMark = nullptr;
    Button* boss =
        SideButton("Btn_BossMode", m, {1, 1}, {-130, -450}, kRed, Icon::Boss, kTxtBoss, &bossMark);
    boss->onClick.AddListener([form] { form->Btn_BossMode(); });
    form->obj_ButtonBossFight = &boss->gameObject();
    form->obj_NotiBossFight = bossMark;
    boss->gameObject().SetActive(false);
    GameObject* collectionMark = nullptr;
    Button* collection = SideButton("Btn_Collection", m, {1, 1}, {-130, -670}, Color::Hex(0xb5651d),
                                    Icon::Statue, kTxtCollection, &collectionMark);
    collection->onClick.AddListener([form] { form->Btn_Collection(); });
    form->obj_btnCollection = &collection->gameObject();
    form->obj_signCollection = collectionMark;
    SideButton("Btn_Language", m, {1, 1}, {-130, -890}, kDark, Icon::Language, kTxtLanguage)
        ->onClick.AddListener([form] { form->Btn_Language(); });
    Button* moreFun =
        SideButton("Btn_MoreFun", m, {1, 1}, {-130, -1110}, kPurple, Icon::Ad, kTxtMoreFun);
    moreFun->onClick.AddListener([form] { form->Btn_MoreFun(); });
    form->obj_BtnMoreFun = &moreFun->gameObject();

    // ---- the run: start button, prompt and swipe hint ----------------------------------------
    Button* start = ButtonWithLabel("Btn_Start", t, Place::At({0.5f, 0.13f}, {0, 0}, {560, 170}),
                                    kGreen, kTxtPlay, 80);
    start->onClick.AddListener([form] { form->Btn_Start(); });
    AddButtonIcon(start, Icon::Play);
    form->obj_btnStart = &start->gameObject();
    // The hint sits on the road ahead of the crowd, between it and the first gates: the crowd's
    // count floats at its feet, just above the start button.
    GameObject* prompt = Panel("SwipeHint", m, Place::At({0.5f, 0.56f}, {0, 0}, {700, 200}));
    Label("Text", &prompt->transform(), Place::At({0.5f, 0}, {0, 62}, {940, 70}), kTxtSwipe, 50,
          Color::White(), true)
        ->outlineWidth = 3;
    Image* track = Box("Track", &prompt->transform(), Place::At({0.5f, 1}, {0, -60}, {420, 16}),
                       Color::White().WithAlpha(0.5f), 8);
    track->raycastTarget = false;
    form->handTransform =
        Hand("handTransform", &prompt->transform(), Place::At({0.5f, 1}, {0, -80}, {80, 90}));

    // ---- the arena panel: above the banner's band (150 units at the bottom)
    // ----------------------
    GameObject* battle = Panel("obj_Battle", t, Place::Fill());
    form->obj_Battle = battle;
    Transform* b = &battle->transform();
    auto* shop = root->AddComponent<ArmyShop>();
    form->armyShop = shop;
    shop->obj_Battle = battle;
    ShopFaces melee = ShopButton("Btn_BuyMelee", b, {-200, 270}, kTxtMelee);
    melee.button->onClick.AddListener([form] { form->Btn_BuyMelee(); });
    form->obj_BuyMeleeButton = &melee.button->gameObject();
    form->img_PortraitMelee = melee.portrait;
    shop->obj_BuyMeleeButton = &melee.button->gameObject();
    shop->obj_FreeMelee = melee.free;
    shop->obj_UseGoldMelee = melee.gold;
    shop->obj_WatchAds_Melee = melee.ads;
    shop->txt_countFreeMelee = melee.freeCount;
    shop->txt_goldMelee = melee.price;
    ShopFaces ranger = ShopButton("Btn_BuyRanger", b, {200, 270}, kTxtRange);
    ranger.button->onClick.AddListener([form] { form->Btn_BuyRanger(); });
    form->obj_BuyRangeButton = &ranger.button->gameObject();
    form->img_PortraitRange = ranger.portrait;
    shop->obj_FreeRanger = ranger.free;
    shop->obj_UsegoldRanger = ranger.gold;
    shop->obj_WatchAds_Ranger = ranger.ads;
    shop->txt_countFreeRanger = ranger.freeCount;
    shop->txt_GoldRanger = ranger.price;
    Button* fight = ButtonWithLabel("Btn_Fight", b, Place::At({0.5f, 0}, {0, 500}, {480, 150}),
                                    kRed, kTxtFight, 56);
    fight->onClick.AddListener([form] { form->Btn_Fight(); });
    AddButtonIcon(fight, Icon::Fight);
    form->obj_FightButton = &fight->gameObject();
    shop->obj_FightButton = &fight->gameObject();
    Button* extra = ButtonWithLabel("Btn_ExtraCoin", b, Place::At({1, 0}, {-130, 500}, {200, 130}),
                                    kPurple, "", 40);
    extra->onClick.AddListener([form] { form->Btn_ExtraCoin(); });
    shop->extraCoinTransform = &extra->gameObject();
    // The reward's coin, its amount and the ad mark: the button pays gold for a video.
    IconImage("Coin", &extra->transform(), Place::At({0, 0.5f}, {36, 14}, {50, 50}), Icon::Gold);
    shop->txt_extraGold = Label("txt_extraGold", &extra->transform(),
                                Place::At({0.5f, 0.5f}, {22, 14}, {140, 56}), "0", 40, kGold, true);
    IconImage("AdMark", &extra->transform(), Place::At({0.5f, 0}, {0, 28}, {46, 46}), Icon::Ad);
    extra->gameObject().SetActive(false);
    // The roster: its icon over its name, narrow enough to stay clear of the fight button's
    // pulse.
    Button* army = ButtonWithLabel("Btn_AllCharacter", b, Place::At({0, 0}, {115, 500}, {200, 150}),
                                   kBlue, kTxtArmy, 28);
    army->onClick.AddListener([form] { form->Btn_AllCharacter(); });
    IconImage("Icon", &army->transform(), Place::At({0.5f, 1}, {0, -46}, {74, 74}), Icon::Army);
    if (Transform* caption = army->transform().Find("Text"))
        if (auto* rect = caption->gameObject().GetComponent<RectTransform>()) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 0};
            rect->pivot = {0.5f, 0};
            rect->anchoredPosition = {0, 12};
            rect->sizeDelta = {-12, 50};
        }
    shop->showTutorial = [form](Vector3 from, Vector3 to) { form->ShowTutorial(from, to); };
    shop->moveNativeAdsToBattle = [form] { form->ShowBattleNativeAds(); };
    battle->SetActive(false);

    // ---- tutorials ---------------------------------------------------------------------------
    GameObject* buyTutorial = Panel("obj_BuyTutorial", b, Place::Fill());
    Label("Text", &buyTutorial->transform(), Place::At({0.5f, 0}, {-200, 600}, {600, 80}),
          kTxtTapToBuy, 48, Color::White(), true)
        ->outlineWidth = 3;
    form->obj_BuyTutorial = buyTutorial;
    shop->obj_BuyTutorial = buyTutorial;
    // Beside the melee button, pointing at it from where the hidden ranged button would be, so
    // that the hand covers neither the price nor the caption.
    GameObject* buyHand = Hand("handRTBuyTutorial", &buyTutorial->transform(),
                               Place::At({0.5f, 0}, {45, 265}, {90, 100}));
    buyHand->transform().SetLocalEulerAngles({0, 0, 90});
    form->handRTBuyTutorial = buyHand;
    buyTutorial->SetActive(false);

    GameObject* mergeTutorial = Panel("obj_MergeTutorial", t, Place::Fill());
    GameObject* hint = Panel("mergeTutorialRT", &mergeTutorial->transform(),
                             Place::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    form->mergeTutorialRT = hint->GetComponent<RectTransform>();
    Image* arrow =
        Box("arrowMergeTutorial", &hint->transform(),
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 36}, {0, 0.5f}}, kGold.WithAlpha(0.85f), 18);
    arrow->raycastTarget = false;
    arrow->filled = true;
    form->arrowRTMergeTutorial = arrow->gameObject().GetComponent<RectTransform>();
    form->arrowImageMergeTutorial = arrow;
    GameObject* hand = Hand("handRTMergeTutorial", &hint->transform(),
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {80, 90}, {0.5f, 0.5f}});
    form->handRTMergeTutorial = hand->GetComponent<RectTransform>();
    form->obj_MergeTutorial = mergeTutorial;
    shop->obj_MergeTutorial = mergeTutorial;
    mergeTutorial->SetActive(false);

    // ---- ad slots ----------------------------------------------------------------------------
    form->admobNativeAdsHolderStart =
        Panel("admobNativeAdsHolderStart", t, Place::At({0.5f, 0}, {0, 620}, {900, 260}));
    form->admobNativeAdsHolderInBattle =
        Panel("admobNativeAdsHolderInBattle", t, Place::At({0.5f, 0}, {0, 640}, {900, 260}));
    GameObject* hidden =
        Panel("admobNativeAdsHolderTemp", t, Place::At({0.5f, 0}, {0, -2000}, {900, 260}));
    form->admobNativeAdsHolderTemp = hidden;
    // The medium rectangle's place: an empty frame that draws nothing and takes no touch, so
    // that with no ad in it nothing covers the start button or the steering hint. The ad
    // service draws its ad into it.
    GameObject* mrec = Panel("MrecHolder", t, Place::At({0.5f, 0}, {0, 330}, {660, 560}));
    form->MrecHolder = mrec;
    mrec->SetActive(false);

    // ---- victory -----------------------------------------------------------------------------
    form->fireworks = {Firework("Firework1", kGold, 11),
                       Firework("Firework2", Color::Hex(0x5dade2), 23)};
    return form;
}

}  // namespace legion
