#include "game/core/data_manager.h"

#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "game/core/constant.h"
#include "game/core/scene_shell.h"
#include "game/data/saturating.h"
#include "game/services/firebase_manager.h"
#include "game/services/game_environment.h"

namespace legion {

namespace {
DateTime OriginalTime() {
    return Constant::ORIGINAL_TIME;
}

// PRICE_BASE + bought × PRICE_STEP, held to the int range however many were bought.
int Price(int bought) {
    return ClampToInt(Constant::PRICE_BASE + std::int64_t{bought} * Constant::PRICE_STEP);
}
}  // namespace

DataManager::DataManager() : gameSave(FreshRecord()) {}

std::shared_ptr<GameSave> DataManager::FreshRecord() {
    return std::make_shared<GameSave>(Clock::DayNumber(), Clock::HourNumber());
}

void DataManager::Awake() {
    if (!RegisterOrDestroy())
        return;
    // The services below report from the record without knowing who keeps it.
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->SetRecordSource(&DataManager::Record);
}

void DataManager::OnApplicationPause(bool) {
    SaveData();
}

void DataManager::OnApplicationQuit() {
    SaveData();
}

void DataManager::LoadData() {
    if (!isLoaded) {
        PrefsStore& prefs = GameEnvironment::Current().prefs();
        std::shared_ptr<GameSave> record = gameSave ? gameSave : FreshRecord();
        std::string failure;
        if (prefs.HasKey(nameGameSave)) {
            auto parsed =
                FromJson(prefs.GetString(nameGameSave), Clock::DayNumber(), Clock::HourNumber());
            if (parsed)
                record = std::make_shared<GameSave>(std::move(*parsed));
            else
                failure = parsed.error;
        }
        if (!failure.empty()) {
            // The stored text stays untouched: isLoaded remains false, so nothing is saved.
            LogError("Lỗi LoadData:" + failure);
            LogError(
                "The stored record cannot be read: this session's progress will not be "
                "saved over it");
        } else {
            if (record->isNew) {
                record = FreshRecord();
                record->isNew = false;
                record->timeFreeChallenge_Merge = 2;
                record->timeFreeChallenge_Defense = 2;
                spinResetTimestamp = Clock::Now();  // a free spin is due at once
            } else {
                AddTo(record->totalSession, 1);
                const int today = Clock::DayNumber();
                if (std::int64_t{today} - record->timeLastOpen > 0) {
                    record->timeFreeChallenge_Merge = 2;
                    record->timeFreeChallenge_Defense = 2;
                    AddTo(record->daysPlayed, 1);
                    record->totalDays = ClampToInt(std::int64_t{today} - record->timeInstall);
                }
                record->timeLastOpen = today;  // also when the clock went back
                spinResetTimestamp = OriginalTime() + static_cast<double>(record->spinResetTime);
            }
            gameSave = record;
            isLoaded = true;
            SaveData();
            if (prefs.IsReadOnly())
                LogError("The data folder cannot be written (" + prefs.readOnlyReason() +
                         "): playing from the stored record; progress will not be kept");
            else if (!prefs.IsOpen())
                LogError(
                    "The preferences store cannot be opened: this session's progress "
                    "will not be kept");
        }
    }
    if (isCheatOn && gameSave)
        gameSave->gold = 999999;
}

void DataManager::SaveData() {
    if (!isLoaded)
        return;
    if (!gameSave) {
        if (gameSave_BackUp) {
            gameSave = gameSave_BackUp;
            Log("gameSave bị null, backup thành công");
        } else {
            gameSave = FreshRecord();
            Log("gameSave bị null, backup ko thành công. Reset data");
        }
    }
    // The stored field is an int of seconds (about 68 years either side of the epoch): a clock
    // outside that span is held to its ends instead of wrapping round.
    gameSave->spinResetTime = ClampToInt(spinResetTimestamp.SecondsSince(OriginalTime()));
    gameSave_BackUp = gameSave;
    GameEnvironment& env = GameEnvironment::Current();
    PrefsStore& prefs = env.prefs();
    std::string text = ToJson(*gameSave);
    prefs.SetString(nameGameSave, text);
    // A store that cannot be written was reported once, at load; the record stays in memory.
    if (!prefs.IsWritable())
        return;
    if (std::string error = prefs.Save(); !error.empty()) {
        LogError("Lỗi LoadData:" + error);
        return;
    }
    // Every record that reached the store goes to the event stream once it is there, so that a
    // crash at any moment can be checked against what was written last.
    if (env.HasEventSink())
        if (JsonResult stored = ParseJson(text))
            env.Emit("save", OrderedJson{{"record", std::move(stored.value)}});
}

void DataManager::ChangeCurrency(Currency currency, int amount, const std::string& nameEvent,
                                 bool isFirebase, bool isReloadTextGold) {
    if (amount == 0 || !gameSave)
        return;
    SceneShell* controller = SceneShell::TryGet();
    const char* name = "None";
    if (currency == Currency::Brick) {
        name = "Brick";
        AddTo(gameSave->bricks, amount);
        if (controller && isReloadTextGold)
            controller->ShowBrickBalance(gameSave->bricks);
    } else if (currency == Currency::Gold) {
        name = "Gold";
        AddTo(gameSave->gold, amount);
        if (controller && isReloadTextGold)
            controller->ShowGoldBalance(gameSave->gold);
    } else {
        LogError("ChangeCurrency: Lỗi loại Currency");
    }
    if (isFirebase)
        if (FirebaseManager* fm = FirebaseManager::TryGet()) {
            if (amount > 0)
                fm->earn_virtual_currency(name, amount, nameEvent);
            else
                fm->spend_virtual_currency(name, -amount, nameEvent);
        }
    GameEnvironment::Current().Emit(
        "currency", OrderedJson{{"gold", gameSave->gold}, {"bricks", gameSave->bricks}});
    SaveData();
}

int DataManager::GetSoldierPrice(SoldierType type) const {
    switch (type) {
        case SoldierType::Melee:
            return Price(gameSave->countBuyMeleeGold);
        case SoldierType::Range:
            return Price(gameSave->countBuyRangerGold);
    }
    LogError("Khong ton tai SoldierType nay");
    return 0;
}

void DataManager::Load_SaveMission(const MissionData& missionsData) {
    if (!gameSave)
        return;
    const int today = Clock::DayNumber();
    std::mt19937 rng(DailyMissionSeed(today));
    RefreshDailyMissions(*gameSave, missionsData, today, rng);
}

}  // namespace legion
