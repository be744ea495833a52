// The defense challenge's scene ("NewChallenge"): the field with its five lanes, the wall and
// the frontline spots, the match's managers and pools, and its interface (wave, warning and
// danger banners, the wall's health, the speed, settings and quit buttons, the gold counter).
#pragma once

namespace legion {

class SceneGraph;
class SceneController;
class Transform;
struct DefenseHud;

void BuildDefenseScene(SceneGraph& scene);

// The field's look: ground, lanes, spawn gates, scenery and the wall's stones (on `wall`).
void BuildDefenseField(Transform* field, Transform* wall);

// The interface of the match, under the scene controller's form canvas.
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
DefenseHud BuildDefenseHud(SceneController& controller);

}  // namespace legion
