// The faces of the first scene and of the main scene's loading cover: the studio splash, and the
// loading screen (title, a row of little soldiers, the loading bar, a tip), in the game's
// palette. Reference-screen units (1080 × 1920, portrait).
//
//     BuildSplashScreen(*gm, &controller->canvasBlock->transform());
//     controller->formLoading = BuildLoadingScreen(&controller->canvasForm->transform());
#pragma once

#include "engine/math/vector.h"
#include "engine/tween/animation_curve.h"

namespace legion {

class FormLoading;
class GameManager;
class Image;
class Slider;
class Transform;

// Where the loading bar sits: its centre at this fraction of the screen's height (horizontally
// centred), with this size in reference-screen units.
inline constexpr float kLoadingBarAnchorY = 0.17f;
inline constexpr Vector2 kLoadingBarSize{780, 60};

// The splash: the studio card on the warm orange background, made inactive (the game manager
// shows it at start-up) and stored in `gm.obj_SplashScreen`.
void BuildSplashScreen(GameManager& gm, Transform* layer);

// The full-screen backdrop of the loading screens: the blue background with its hills, the
// title and the soldier row. Returns the background image (the screen's root).
Image* LoadingBackdrop(const char* name, Transform* parent);

// The loading bar at the bottom of a loading backdrop, with its caption.
Slider* LoadingBar(const char* name, Transform* backdrop);

// The loading form with its bar and fill curve, under the form canvas.
FormLoading* BuildLoadingScreen(Transform* formCanvas);

// How the first scene's bar fills over its 3 s: quickly to about a third (the player sees it
// move at once), a slower stretch while the services start, then a rush to the end.
AnimationCurve LoadingBarCurve();

}  // namespace legion
