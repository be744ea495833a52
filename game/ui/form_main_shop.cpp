// FormMain's shop operations: the arena panel's shop (game/arena/army_shop.h) owns the prices,
// the button faces and the extra-coin offer; the main screen's buttons reach it through here.
#include "game/arena/army_shop.h"
#include "game/ui/form_main.h"

namespace legion {

void FormMain::Btn_BuyMelee() {
    if (ArmyShop* shop = armyShop.Get())
        shop->Btn_BuyMelee();
}

void FormMain::Btn_BuyRanger() {
    if (ArmyShop* shop = armyShop.Get())
        shop->Btn_BuyRanger();
}

void FormMain::Btn_ExtraCoin() {
    if (ArmyShop* shop = armyShop.Get())
        shop->Btn_ExtraCoin();
}

void FormMain::Btn_AllCharacter() {
    if (ArmyShop* shop = armyShop.Get())
        shop->Btn_AllCharacter();
}

void FormMain::UpdatePriceBuyArmyObject() {
    if (ArmyShop* shop = armyShop.Get())
        shop->UpdatePriceBuyArmyObject();
}

void FormMain::CheckForExtraCoin() {
    if (ArmyShop* shop = armyShop.Get())
        shop->CheckForExtraCoin();
}

}  // namespace legion
