// SceneController: the one controller of every scene. It holds the scene's mode flags and its
// canvases, forms and currency counters, fades the black cover around scene changes, blocks
// input for a while, and opens the scene's popups.
#pragma once

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/core/singleton.h"

namespace legion {

class FormLoading;
class LevelManager;

class SceneController : public Singleton<SceneController> {
public:
    using Callback = std::function<void()>;

    // Mode flags.
    bool isStartGame = false;
    bool isBlockControl = false;
    bool isLevelBonus = false;
    bool isCollection = false;
    bool isBossMode = false;

    // Canvases and forms.
    Weak<GameObject> canvasForm, canvasPopup, canvasBlock;
    Weak<CanvasGroup> cgForm, cgPopup, cgBlock, allCanvas;
    Weak<FormLoading> formLoading;
    Weak<LevelManager> levelManager;

    // Currency display.
    Weak<Text> txt_UIMoney, txt_UIBrick;

    // Input blocking.
    bool isBlockInput = false;
    float timeBlock = 0;
    Weak<GameObject> obj_BlockInput;

    // Fades: the black cover, in seconds of real time.
    Weak<CanvasGroup> img_Black;
    float time_FadeIn = 0.5f;
    float time_FadeOut = 0.4f;

    void Awake() override;

    // Fades the black cover in (real time, so it runs while paused), then calls `action`.
    void FadeOut(Callback action = {});

    // Opens the end-of-level popup as a victory or a loss.
    void ShowPopupEndLevel(bool isVictory);

    void ShowGoldBalance(int gold);
    void ShowBrickBalance(int bricks);
};

}  // namespace legion
