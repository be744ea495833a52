/*
 * Lowers the remaining amount of a daily mission in the live save record, then has the main screen
 * refresh its mark, even when no mission moved.
 */
#include "game/core/mission_events.h"

#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/main_screen.h"

namespace legion {

void MissionEvents::OnEventMission(int idMission, float progressGet) {
    // Asking first keeps a kind that is not on today's list from being logged as an error by the
    // lookup.
    if (CheckIdMission(idMission))
        if (SaveMission* mission = GetSaveMissionInGameSave(idMission);
            mission && !mission->isGotReward) {
            // With 5 left, a report of 2.5 leaves 2.5; a further 3 would give -0.5, which is
            // stored as 0.
            mission->progressMission -= progressGet;
            if (mission->progressMission <= 0)
                mission->progressMission = 0;
        }
    if (MainScreen* main = MainScreen::TryGet())
        main->CheckSignDailyMissionAndCollection();
}

bool MissionEvents::CheckIdMission(int idMission) {
    GameSave* save = DataManager::Record();
    if (!save)
        return false;
    for (const SaveMission& m : save->saveMission)
        if (m.idMission == idMission)
            return true;
    return false;
}

SaveMission* MissionEvents::GetSaveMissionInGameSave(int idMission) {
    if (GameSave* save = DataManager::Record())
        for (SaveMission& m : save->saveMission)
            if (m.idMission == idMission)
                return &m;
    LogError("Error : ko tim thay idmission trong savemission");
    return nullptr;
}

}  // namespace legion
