/*
 * Tests buying soldiers by free credit, gold or advertisement, the extra coin offer, the soldier
 * mission, and the popups that show the characters. The fixture builds a bare shop panel by hand
 * on top of the arena. Most tests write credits, gold or purchase counts into the save, call a
 * shop method and then read the save, the arena or the active objects. The shop works out prices
 * and button faces from the save, so a direct change to the save needs a refreshing call such as
 * UpdatePriceBuyArmyObject before a face is read.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "game/arena/army_shop.h"
#include "game/ui/character_stat_ui.h"
#include "game/ui/popup_all_character.h"
#include "game/ui/popup_new_character.h"
#include "tests/game/arena/arena_fixture.h"

namespace legion::test {
namespace {

// The panel's children are empty objects: the tests only look at whether each one is active.
class Shop : public ArenaFixture {
  protected:
    Shop() {
        // Activation is held back until the fields below are filled, so the shop does not start
        // with its button objects unset.
        world.BeginDeferredActivation();
        GameObject* panel = GameObject::Create("obj_Battle");
        shop = panel->AddComponent<ArmyShop>();
        shop->obj_Battle = panel;
        auto face = [panel](const char* name) {
            return GameObject::Create(name, &panel->transform());
        };
        shop->obj_FreeMelee = face("obj_FreeMelee");
        shop->obj_UseGoldMelee = face("obj_UseGoldMelee");
        shop->obj_WatchAds_Melee = face("obj_WatchAds_Melee");
        shop->obj_FreeRanger = face("obj_FreeRanger");
        shop->obj_UsegoldRanger = face("obj_UsegoldRanger");
        shop->obj_WatchAds_Ranger = face("obj_WatchAds_Ranger");
        shop->extraCoinTransform = face("extraCoinTransform");
        // Hidden at the start, so an offer seen later was opened by the shop.
        shop->extraCoinTransform->SetActive(false);
        world.EndDeferredActivation();
        save->isDoneTutorial = true;
        save->allLevelWin = 5;
        // The save is changed after the panel became active, so prices and faces have to be worked
        // out again.
        shop->UpdatePriceBuyArmyObject();
    }
    int Soldiers(SoldierType type) const {
        int n = 0;
        for (const Weak<SoldierBase>& s : arena->soldiersInArena)
            n += s->type == type;
        // The comparison adds 1 for a match and 0 otherwise.
        return n;
    }
    ArmyShop* shop = nullptr;
};

// The expected prices follow 100 + 305 * n, where n counts gold purchases of that type: 100, 405,
// 710, 1015, 1320. Credits and advertisements leave n alone, so after the two free soldiers the
// price is still 1015.
TEST_F(Shop, PricesRiseOnlyWithGoldPurchasesAndFreeCreditsComeFirst) {
    struct Step {
        const char* what;
        int freeCredits;  // set before the purchase (-1: leave)
        int gold;         // set before the purchase (-1: leave)
        int paid;         // gold it costs
        int nextPrice;    // the melee price afterwards
    } steps[] = {
        {"first with gold", 0, 100000, 100, 405},
        {"second with gold", -1, -1, 405, 710},
        {"third with gold", -1, -1, 710, 1015},
        {"a free credit", 2, -1, 0, 1015},
        {"the second credit", -1, -1, 0, 1015},
        {"then gold again: the fourth", -1, -1, 1015, 1320},
        {"an advertisement", -1, 10, 0, 1320},
    };
    int bought = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.freeCredits >= 0)
            save->countFreeMelee = s.freeCredits;
        if (s.gold >= 0)
            save->gold = s.gold;
        const int goldBefore = save->gold;

        // No frame runs before the checks, so each way of buying, the advertisement included, must
        // deliver its soldier within this call.
        shop->Btn_BuyMelee();

        EXPECT_EQ(goldBefore - save->gold, s.paid);
        EXPECT_EQ(shop->goldMelee, s.nextPrice);
        // Every row buys exactly one soldier, whichever way it is paid for.
        EXPECT_EQ(Soldiers(SoldierType::Melee), ++bought);
    }
    EXPECT_EQ(save->countFreeMelee, 0);
    EXPECT_EQ(shop->goldRanger, 100);  // the other type's price is its own
}

TEST_F(Shop, ButtonFacesFollowCreditsAndGold) {
    // A credit wins even with 5000 gold. The price is 100, so exactly 100 still shows the gold
    // face and 99 falls to the advertisement.
    struct Case {
        int credits, gold;
        ArmyShop::Face face;
    } cases[] = {{1, 0, ArmyShop::Face::Free},
                 {1, 5000, ArmyShop::Face::Free},
                 {0, 100, ArmyShop::Face::Gold},
                 {0, 99, ArmyShop::Face::Ads}};
    for (const Case& c : cases) {
        save->countFreeRanger = c.credits;
        save->gold = c.gold;

        shop->UpdatePriceBuyArmyObject();

        EXPECT_EQ(shop->FaceOf(SoldierType::Range), c.face);
        // These three checks together also prove that exactly one face is active at a time.
        EXPECT_EQ(shop->obj_FreeRanger->activeSelf(), c.face == ArmyShop::Face::Free);
        EXPECT_EQ(shop->obj_UsegoldRanger->activeSelf(), c.face == ArmyShop::Face::Gold);
        EXPECT_EQ(shop->obj_WatchAds_Ranger->activeSelf(), c.face == ArmyShop::Face::Ads);
    }
}

TEST_F(Shop, FullGridBuysNothingAndCostsNothing) {
    // Filled through the arena and not the shop, so the gold purchase counter is still 0 when it
    // is checked at the end.
    for (int i = 0; i < kArenaCells; ++i)
        arena->SpawnMelee();
    save->gold = 5000;
    // Gives the ranged button a credit to spend, so one test covers both a refused gold purchase
    // and a refused free one.
    save->countFreeRanger = 1;

    shop->Btn_BuyMelee();
    shop->Btn_BuyRanger();

    EXPECT_EQ(save->gold, 5000);
    EXPECT_EQ(save->countFreeRanger, 1);
    EXPECT_EQ(save->countBuyMeleeGold, 0);
}

TEST_F(Shop, FailedAdvertisementGivesNothing) {
    gm->isCheat = false;  // and no ad service in this scene: the ad never finishes
    // Leaves the advertisement as the way to pay.
    save->gold = 0;

    shop->Btn_BuyRanger();
    // Gives a late reward time to arrive, so the test would notice one.
    RunSeconds(1);

    EXPECT_EQ(Soldiers(SoldierType::Range), 0);
    EXPECT_EQ(save->countBuyRangerGold, 0);
}

TEST_F(Shop, ExtraCoinOfferNeedsGoldBelowBothPricesAndMoreThanTwoLevels) {
    // Level 2 is not enough and level 3 is. At level 3, 50 gold buys neither soldier, but 100 buys
    // one, so the offer stays closed.
    struct Case {
        int allLevelWin, gold;
        bool shown;
    } cases[] = {{2, 50, false}, {3, 50, true}, {3, 100, false}, {1, 0, false}};
    for (const Case& c : cases) {
        // Packs both inputs into one number: level 3 with 50 gold is traced as 3050.
        SCOPED_TRACE(c.allLevelWin * 1000 + c.gold);
        // Reset together with the object, or the offer opened for the second case would carry over
        // into the third.
        shop->isExtraCoinOpened = false;
        shop->extraCoinTransform->SetActive(false);
        save->allLevelWin = c.allLevelWin;
        save->gold = c.gold;

        shop->CheckForExtraCoin();

        EXPECT_EQ(shop->extraCoinTransform->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shop->rewardExtraCoin, 200);  // 100 + 100
        }
    }
}

TEST_F(Shop, ExtraCoinRewardPaysBothPrices) {
    save->allLevelWin = 3;
    save->gold = 10;
    save->countBuyMeleeGold = 1;  // melee 405, ranged 100
    shop->CheckForExtraCoin();
    // 405 for melee plus 100 for ranged. Added to the 10 gold held, this makes the 515 expected
    // below.
    ASSERT_EQ(shop->rewardExtraCoin, 505);

    shop->Btn_ExtraCoin();
    // The reward is paid over time and not within the button call.
    RunSeconds(2);

    EXPECT_EQ(save->gold, 515);
    EXPECT_FALSE(shop->extraCoinTransform->activeSelf());
}

TEST_F(Shop, RosterShowsEveryLevelOfTheTypeWithTheReachedOnesUnlocked) {
    save->newestRangeId = 3;
    sc->ShowPopupAllCharacter();
    PopupAllCharacter* roster = sc->current_popupAllCharacter.Get();
    ASSERT_NE(roster, nullptr);

    roster->Btn_Range();

    int shown = 0, unlocked = 0;
    // Rows are kept when the tab changes and only hidden, so the length of the list can exceed the
    // number of levels shown. Hence the active rows are counted.
    for (const Weak<CharacterStatUI>& row : roster->listCharacterStat) {
        if (!row->gameObject().activeSelf())
            continue;
        ++shown;
        unlocked += row->obj_Unlock->activeSelf();
    }
    EXPECT_EQ(shown, kRangeLevels);
    EXPECT_EQ(unlocked, 3);
    // Row 2 is level 3: its stats, both pictures its portrait.
    CharacterStatUI* third = roster->listCharacterStat[2].Get();
    EXPECT_EQ(third->hp->text, "400");
    EXPECT_EQ(third->damage->text, "40");
    EXPECT_EQ(third->iconUnlock->sprite, "range3");

    // The melee tab has more levels: rows are added, none lost; back to ranged hides them.
    roster->Btn_Melee();
    EXPECT_EQ(roster->listCharacterStat.size(), static_cast<std::size_t>(kMeleeLevels));
    roster->Btn_Range();
    // The list does not shrink on the way back; the surplus melee rows are switched off.
    EXPECT_FALSE(roster->listCharacterStat[kMeleeLevels - 1]->gameObject().activeSelf());
}

TEST_F(Shop, RosterRowsScrollUnderTheFingerAndStopAtTheLastRow) {
    sc->ShowPopupAllCharacter();
    // Lets the popup open and its layout settle before anything is measured.
    RunSeconds(1);
    PopupAllCharacter* roster = sc->current_popupAllCharacter.Get();
    ASSERT_NE(roster, nullptr);
    auto* view = roster->scrollRect->GetComponent<RectTransform>();
    auto* content = roster->contentTransform->GetComponent<RectTransform>();
    const Rect shown = view->WorldRect();
    // If all rows fitted, the drag would have nothing to scroll and the checks below would prove
    // nothing.
    ASSERT_GT(content->WorldRect().height, shown.height) << "more rows than the view holds";

    // A long drag upward, started on a row.
    const Vector2 from{shown.x + shown.width * 0.5f, shown.y + shown.height * 0.3f};
    // Takes points in the same coordinates as WorldRect, from which the start point is computed.
    Input::InjectPointerReference(PointerPhase::Down, from);
    RunFrames(1);
    for (int k = 1; k <= 10; ++k) {
        // Ten moves of 90 end at 900, the same point where the pointer is lifted, so the release
        // adds no jump.
        Input::InjectPointerReference(PointerPhase::Move, from + Vector2{0, 90.0f * k});
        RunFrames(1);
    }
    Input::InjectPointerReference(PointerPhase::Up, from + Vector2{0, 900});
    RunSeconds(1);

    // The list ends at the view's bottom edge: the last row whole in view, no gap under it.
    const Rect list = content->WorldRect();
    // y grows upward, so these are the two bottom edges. A list pulled too far would leave its
    // edge above that of the view.
    EXPECT_NEAR(list.y, shown.y, 1);
    const CharacterStatUI* last = roster->listCharacterStat[kMeleeLevels - 1].Get();
    EXPECT_GE(last->GetComponent<RectTransform>()->WorldRect().y, shown.y);

    // Back to the first tab's top when the tab changes.
    roster->Btn_Range();
    // Compares the top edges, since a new tab has to start at its first row and not keep the old
    // scroll offset.
    EXPECT_NEAR(content->WorldRect().YMax(), shown.YMax(), 1);
}

TEST_F(Shop, NewCharacterPopupShowsTheTemplateOfTheLevelReached) {
    // Nothing is placed in the arena here, so the figures must come from the character's template.
    sc->ShowPopupNewCharacter(SoldierType::Melee, 4);
    PopupNewCharacter* popup = sc->current_popupNewCharacter.Get();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->hp->text, "800");
    EXPECT_EQ(popup->damage->text, "80");
    EXPECT_EQ(popup->icon->sprite, "melee4");
}

}  // namespace
}  // namespace legion::test

namespace legion::test {
namespace {

TEST_F(Shop, EveryPurchaseButNotTheDeveloperSpawnsCountsTowardsTheSoldierMission) {
    // Progress counts down: the two purchases take 5 to 3. The soldier from SpawnMeleeLv must not
    // count, or the result would be 2.
    SaveMission mission;
    mission.idMission = 3;
    mission.progressMission = 5;
    save->saveMission = {mission};
    save->gold = 10000;

    shop->Btn_BuyMelee();
    shop->Btn_BuyRanger();
    arena->SpawnMeleeLv(3);

    EXPECT_FLOAT_EQ(save->saveMission[0].progressMission, 3);
}

}  // namespace
}  // namespace legion::test
