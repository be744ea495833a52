// MissionEvents: the one entry through which gameplay reports daily-mission progress.
//
//     MissionEvents::OnEventMission(static_cast<int>(MissionKind::EarnGold), gold / 1000.0f);
//     MissionEvents::OnEventMission(2, 1);   // a normal level won
//
// Progress goes to the first of today's missions of that kind (GameSave::saveMission), counting
// its missing amount down to 0; a claimed mission no longer moves. The record is not saved here:
// it goes out with the game's next save. Every report refreshes the main screen's mark.
#pragma once

#include "game/data/game_save.h"

namespace legion {

class MissionEvents {
  public:
    // `progressGet`: the amount done (for kind 1, thousands of gold, a fraction).
    static void OnEventMission(int idMission, float progressGet);
    // Whether today's list holds a mission of that kind.
    static bool CheckIdMission(int idMission);
    // The first of today's missions of that kind, or nullptr (logged as an error).
    static SaveMission* GetSaveMissionInGameSave(int idMission);
};

}  // namespace legion
