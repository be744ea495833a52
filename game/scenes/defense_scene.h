// The defense challenge's scene ("NewChallenge"): the field with its five lanes, the wall and
// the frontline spots, the match's managers and pools, and its interface (wave, warning and
// danger banners, the wall's health, the speed, settings and quit buttons, the gold counter).
#pragma once

#include "game/ui/widgets.h"

namespace legion {

class SceneGraph;
class SceneController;
class Transform;
struct DefenseHud;

void BuildDefenseScene(SceneGraph& scene);

// The field's look: ground, lanes, spawn gates, scenery and the wall's stones (on `wall`).
void BuildDefenseField(Transform* field, Transform* wall);

// The interface of the match, under `form` (the safe area of the scene controller's form
// canvas).
struct DefenseHud {
    class Text* txt_waveInfo = nullptr;
    class WaveBanner* waveBanner = nullptr;
    class GameObject* obj_warning = nullptr;
    class GameObject* obj_danger = nullptr;
    class Image* img_wallHealth = nullptr;
    class Text* txt_wallHealth = nullptr;
    class Text* txt_level = nullptr;
    class Image* img_levelProcess = nullptr;
    class Image* img_btnSpeedGame = nullptr;
    class Text* txt_speedGame = nullptr;
    class Button* btn_speed = nullptr;
    class Button* btn_setting = nullptr;
    class Button* btn_quit = nullptr;
};
DefenseHud BuildDefenseHud(Transform* form);

// The pictures of the ten upgrade cards (by card number) and of the boosters.
enum class DefenseBoosterKind { coin, attack, snow, stone, chest };
class Image* DefenseCardIcon(int card, Transform* parent, const widgets::Place& place);
class Image* DefenseBoosterIcon(DefenseBoosterKind kind, Transform* parent,
                                const widgets::Place& place);

// The upgrade cards and the pause popup, over everything under `canvas`, both hidden.
class Popup_levelUpChallenge* BuildLevelUpPopup(Transform* canvas);
class Popup_SettingChallenge* BuildSettingPopup(Transform* canvas);
// The timed boosters' buttons, the gift offers' buttons with their flying icons, and the
// stage reward labels, on the form; wires BoosterManager and GiftBoxManager.
struct DefenseBoosterHud {
    class Text* txt_goldPass = nullptr;
    class Text* txt_brickPass = nullptr;
    class GameObject* group = nullptr;  // everything of the match's own interface
};
DefenseBoosterHud BuildDefenseBoosters(Transform* form, class BoosterManager& boosters,
                                       class GiftBoxManager& gifts);

}  // namespace legion
