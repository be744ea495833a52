/*
 * Drives DataManager through a started game and compares three views of its record: the fields in
 * memory, the text in the preferences store and the events the game reports. Currency changes save
 * by themselves, while direct writes to gameSave reach the store only through SaveData or a pause
 * or resume, which is how the tests tell a save from no save. LoadedGame clears the start-up
 * events first, so its counts cover just the test's own actions. The last two tests run their own
 * harness because they need a second load.
 */
#include "game/core/data_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/game_manager.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// The start-up managers, loaded, without running the start-up sequence to its end.
struct LoadedGame : ::testing::Test {
    GameHarness game;
    // Points at the running game's singleton, so it is null until SetUp has started the game.
    DataManager* data = nullptr;

    void SetUp() override {
        game.Start();
        // One frame is enough for the load to finish, which the assertion below checks before a
        // test touches the record.
        game.RunFrames(1);
        data = DataManager::ins();
        ASSERT_TRUE(data && data->isLoaded);
        game.events.clear();
    }
    int Count(const std::string& type) const {
        return static_cast<int>(std::count_if(game.events.begin(), game.events.end(),
                                              [&](const auto& e) { return e.type == type; }));
    }
};

TEST_F(LoadedGame, ChangeCurrencyByZeroDoesNothing) {
    // The stored text is compared whole: had the call saved, the changed starRate would make it
    // differ.
    std::string before = game.env().prefs().GetString("GameSave");
    data->gameSave->starRate = 4;  // an unsaved change that a save would write

    data->ChangeCurrency(Currency::Gold, 0, "nothing");

    EXPECT_EQ(game.env().prefs().GetString("GameSave"), before);
    EXPECT_EQ(Count("analytics") + Count("currency"), 0);
}

TEST_F(LoadedGame, SpendingReportsTheAmountWithoutItsSignAndSaves) {
    data->ChangeCurrency(Currency::Gold, -150, "buy_melee");
    data->ChangeCurrency(Currency::Brick, 7, "mission");

    // A new record holds 200 gold and no bricks, so spending 150 leaves 50 and earning 7 gives 7.
    EXPECT_EQ(game.StoredRecord()["gold"], 50);
    EXPECT_EQ(game.StoredRecord()["bricks"], 7);
    const RecordedEvent* spend = game.Find("analytics", "spend_virtual_currency");
    ASSERT_NE(spend, nullptr);
    // Comparing the dumped text also fixes the order of the keys and shows 150, not -150, as the
    // value.
    EXPECT_EQ(spend->fields["params"].dump(),
              R"({"virtual_currency_name":"Gold","value":150,"item_name":"buy_melee"})");
    const RecordedEvent* earn = game.Find("analytics", "earn_virtual_currency");
    ASSERT_NE(earn, nullptr);
    EXPECT_EQ(earn->fields["params"]["virtual_currency_name"], "Brick");
    EXPECT_EQ(Count("currency"), 2);
}

TEST_F(LoadedGame, UnknownCurrencyIsAnErrorButStillReportedAndSaved) {
    data->ChangeCurrency(Currency::None, 5, "odd", true);

    ASSERT_FALSE(game.errors.empty());
    EXPECT_EQ(game.errors.back(), "ChangeCurrency: Lỗi loại Currency");
    // No balance matches Currency::None, so gold keeps its starting 200 although the event and the
    // save still happen.
    EXPECT_EQ(game.StoredRecord()["gold"], 200);
    EXPECT_TRUE(game.Saw("analytics", "earn_virtual_currency"));
}

TEST_F(LoadedGame, SoldierPriceRisesWithEachPurchaseOfThatType) {
    data->gameSave->countBuyMeleeGold = 3;
    data->gameSave->countBuyRangerGold = 1;

    // The price is 100 plus 305 for each earlier purchase of the same type: 100 + 3 * 305 = 1015
    // for melee and 100 + 1 * 305 = 405 for ranger.
    EXPECT_EQ(data->GetSoldierPrice(SoldierType::Melee), 1015);
    EXPECT_EQ(data->GetSoldierPrice(SoldierType::Range), 405);
    // The cast makes a value that has no price, which gives 0 and a logged error.
    EXPECT_EQ(data->GetSoldierPrice(static_cast<SoldierType>(7)), 0);
    EXPECT_EQ(game.errors.back(), "Khong ton tai SoldierType nay");
}

TEST_F(LoadedGame, CountersAndPricesStopAtTheEndOfTheirRangeInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    GameSave& save = *data->gameSave;
    save.gold = kTop - 10;
    save.bricks = 5;
    save.countBuyMeleeGold = kTop;
    // This is the largest count whose price still fits an int: 7040929 * 305 + 100 = 2147483445,
    // about 200 below the top. It shows that the limit does not cut in too early.
    save.countBuyRangerGold = kTop / 305;

    data->ChangeCurrency(Currency::Gold, 1000, "reward");
    data->ChangeCurrency(Currency::Brick, -1000, "odd");

    // Only 10 short of the top, gold stops there when 1000 is added, and the melee price stops
    // likewise with its count at the top.
    EXPECT_EQ(save.gold, kTop);
    EXPECT_EQ(save.bricks, -995);  // a spend is the caller's to check; it still cannot wrap
    EXPECT_EQ(data->GetSoldierPrice(SoldierType::Melee), kTop);
    EXPECT_EQ(data->GetSoldierPrice(SoldierType::Range), 100 + (kTop / 305) * 305);
    // Taking kTop away twice would reach about -4.29 billion, so the balance stops at the lowest
    // int.
    save.bricks = -kTop;
    data->ChangeCurrency(Currency::Brick, -kTop, "odd");
    EXPECT_EQ(save.bricks, std::numeric_limits<int>::min());
}

TEST_F(LoadedGame, AMissingRecordIsRestoredFromTheLastWrittenOne) {
    data->gameSave->gold = 321;
    data->SaveData();

    // With no record in memory, SaveData has to bring back the stored one; writing an empty record
    // would lose the 321 gold.
    data->gameSave.reset();
    data->SaveData();

    ASSERT_TRUE(data->gameSave);
    EXPECT_EQ(data->gameSave->gold, 321);
    EXPECT_EQ(game.StoredRecord()["gold"], 321);
}

// A crash test compares the record it finds after a kill with the last one the stream said
// was stored: each write is reported once, after it is in the store, as the stored text reads.
TEST_F(LoadedGame, EveryWriteIsReportedAsTheRecordNowStored) {
    data->ChangeCurrency(Currency::Gold, 25, "reward");
    data->gameSave->starRate = 3;
    data->SaveData();

    // ChangeCurrency makes one write and the explicit SaveData the other; setting starRate between
    // them makes none.
    ASSERT_EQ(Count("save"), 2);
    const RecordedEvent* first = nullptr;
    const RecordedEvent* last = nullptr;
    for (const RecordedEvent& e : game.events)
        if (e.type == "save") {
            // The pointers reach into game.events, so they hold only while no further event is
            // recorded.
            first = first ? first : &e;
            last = &e;
        }
    EXPECT_EQ(first->fields["record"]["gold"], 225);
    EXPECT_EQ(first->fields["record"]["starRate"], -1);  // set after that write
    EXPECT_EQ(last->fields["record"]["starRate"], 3);
    EXPECT_EQ(last->fields["record"], game.StoredRecord());
}

TEST_F(LoadedGame, PauseAndResumeBothSave) {
    // Gold is set straight on the record, so the store can learn of it only through the pause
    // callback.
    data->gameSave->gold = 999;
    game.world().SendApplicationPause(true);
    EXPECT_EQ(game.StoredRecord()["gold"], 999);

    data->gameSave->gold = 1000;
    game.world().SendApplicationPause(false);
    EXPECT_EQ(game.StoredRecord()["gold"], 1000);
}

TEST(DataManagerRecord, SpinResetTimeSurvivesASaveAndLoadToTheSecond) {
    TempDir dir;
    DateTime due = DateTime::FromCivil(2026, 12, 30, 7, 15, 42);
    {
        GameHarness game(HarnessOptions().In(dir.path()));
        game.Start();
        game.RunFrames(1);
        DataManager::ins()->spinResetTimestamp = due;
        DataManager::ins()->SaveData();
    }

    GameHarness game(HarnessOptions().In(dir.path()));
    game.Start();
    game.RunFrames(1);

    EXPECT_EQ(DataManager::ins()->spinResetTimestamp, due);
}

TEST(DataManagerRecord, CheatSwitchSetsGoldAfterEveryLoad) {
    GameHarness game;
    game.Start();
    DataManager* data = DataManager::ins();
    data->isCheatOn = true;

    // This second load runs with the switch on, so the cheat amount replaces whatever gold the
    // store held.
    data->LoadData();

    EXPECT_EQ(data->gameSave->gold, 999999);
}

}  // namespace
}  // namespace legion::test
