// The main screen's widgets: builds the FormMain panel under the form canvas — level label, key
// row, side buttons with their marks, lucky-spin face, start button and swipe hint, the arena
// panel with the shop and fight buttons, the tutorials, the ad slots — and the two fireworks,
// and wires every field of FormMain. Buttons carry the names a player's taps and the bot use
// ("Btn_Start", "Btn_Fight", "Btn_BuyMelee", "Btn_BuyRanger", ...).
#pragma once

namespace legion {

class FormMain;
class Transform;

// `formCanvas`: the controller's form canvas. The currency counters are not made here (the scene
// builder adds them under the returned form's object).
FormMain* BuildFormMain(Transform* formCanvas);

}  // namespace legion
