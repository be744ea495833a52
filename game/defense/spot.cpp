/*
 * Seats a defender on a lane's spot, or empties the spot when given none.
 */
#include "game/defense/spot.h"

#include "game/defense/booster_manager.h"
#include "game/defense/soldier_challenge.h"

namespace legion {

void Spot::SetSoldier(Soldier_challenge* newSoldier, SoldierType soldierType) {
    soldier = newSoldier;
    if (!newSoldier)
        return;
    newSoldier->transform().SetPosition(transform().position());
    newSoldier->laneIndex = id;
    newSoldier->soldierType = soldierType;
    // Position, lane and type are set first, so the search state starts with them in place.
    newSoldier->ChangeState(newSoldier->soldier_findEnemyState);
    if (GameObject* fx = newSoldier->fx_PowerUp.Get())
        fx->SetActive(BoosterManager::AtkFactor() > 1.1f);
}

}  // namespace legion
