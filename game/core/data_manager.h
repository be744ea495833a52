// DataManager: owns the live save record, loads it once at start-up, saves it when asked and
// when the application pauses, resumes or quits, and is the way gold and bricks change.
//
//     DataManager* dm = DataManager::ins();
//     dm->gameSave->level += 1;
//     dm->SaveData();
//     dm->ChangeCurrency(Currency::Gold, -price, "buy_melee");   // callers check affordability
//
// Nothing is saved until a load has succeeded: an unreadable stored text is logged, the run
// plays on a fresh record, and the stored text survives for a later start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "game/data/game_save.h"
#include "game/data/mission_data.h"
#include "game/services/singleton.h"

namespace legion {

class DataManager : public Singleton<DataManager> {
  public:
    bool isCheatOn = false;  // developer switch: gold 999999 after every load, no ads
    bool isLoaded = false;
    std::shared_ptr<GameSave> gameSave;         // the live record; may go missing
    std::shared_ptr<GameSave> gameSave_BackUp;  // the record last written (the same object)
    std::string nameGameSave = "GameSave";      // the preferences key
    DateTime spinResetTimestamp;                // next free lucky spin, local time
    int BossModeLevel = 0;
    std::vector<float> Rewards;            // boss-mode gold rewards in thousands
    std::vector<std::string> spritesBoss;  // boss portraits, by image name

    DataManager();

    // The live record, or nullptr when there is no data manager (or no record) right now.
    static GameSave* Record() {
        DataManager* data = TryGet();
        return data ? data->gameSave.get() : nullptr;
    }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void LoadData();
    void SaveData();
    void ChangeCurrency(Currency currency, int amount, const std::string& nameEvent,
                        bool isFirebase = true, bool isReloadTextGold = true);
    int GetSoldierPrice(SoldierType type) const;
    void Load_SaveMission(const MissionData& missionsData);

  private:
    static std::shared_ptr<GameSave> FreshRecord();
};

}  // namespace legion
