// Wall: what the enemies attack. It takes their blows and shots, shakes, shows its health on a
// bar and as "health/maxHealth", and ends the match (IngameManager_challenge::LoseGame) when its
// health runs out. Health is in hit points.
//
//     Wall::ins->maxHealth = 2000;  Wall::ins->Setup();     // 2000/2000
//     Wall::ins->GetHit(7.5f, enemyX);                      // 1993/2000
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace legion {

class Image;
class Text;

class Wall : public Component {
  public:
    static inline Weak<Wall> ins;

    Weak<Image> img_wallHealth;  // fill bar
    Weak<Text> txt_wallHealth;
    Weak<GameObject> wallVFx;  // played by the wall upgrade
    float maxHealth = 2000;
    float health = 2000;
    bool isDie = false;
    Color defaultColor = Color::White(), dangerColor = Color::Hex(0xe74c3c);  // not used
    float countTimeVibration = 0;  // seconds since the last reset; not otherwise used
    Tween wallShaking, healthBarTween;

    void Awake() override;
    void Update() override;

    void Setup();
    // `xSpawnFx`: where along the wall the hit effect shows (world x).
    void GetHit(float damage, float xSpawnFx);

    // "1993/2000": the ceiling of the health left (never below 0) and the maximum.
    static std::string HealthText(float health, float maxHealth);
};

}  // namespace legion
