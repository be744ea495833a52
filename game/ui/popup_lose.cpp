/*
 * Handles the loss of a run: it swaps the banner for the medium rectangle ad, opens the popup,
 * counts the loss in the save record and on some losses asks for an interstitial. Show changes the
 * count only in the record in memory; the button saves the data first and then reloads the main
 * scene.
 */
#include "game/ui/popup_lose.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/saturating.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 403;     // TRY AGAIN
constexpr int kTxtLostArmy = 404;  // Your army was lost on the road.
}  // namespace

Prefab PopupLose::Template() {
    return Prefab{"PopupLose", [](Transform* parent) {
                      using namespace widgets;
                      GameObject* go = GameObject::Create("PopupLose", parent);
                      auto* popup = go->AddComponent<PopupLose>();
                      PopupPanel panel = BuildPopupPanel(*popup, {kTxtTitle, Color::Hex(0xd64545)});
                      Transform* table = &panel.table->transform();
                      Label("Text", table, Place::At({0.5f, 0.5f}, {0, 120}, {700, 220}),
                            kTxtLostArmy, 56, Color::Hex(0x5a3d1e), true);
                      IconButton("Btn_TryAgain", table, Place::At({0.5f, 0}, {0, 200}, {560, 160}),
                                 Color::Hex(0x3cb44b), Icon::Retry, kTxtTitle, 56)
                          ->onClick.AddListener([popup] { popup->Btn_TryAgain(); });
                      return go;
                  }};
}

void PopupLose::Show() {
    GameManager* gm = GameManager::TryGet();
    if (gm) {
        gm->HideBanner();
        gm->ShowMRECsAds(MRECPosition::Bottom);
    }
    PopupBase::Show();
    DataManager* data = DataManager::TryGet();
    GameSave* save = data ? data->gameSave.get() : nullptr;
    if (!save)
        return;
    AddTo(save->amountLoseCurrentLevel, 1);
    // The count is raised first, so this test includes the present loss: with allLevelWin at 3,
    // the second and fourth losses bring an ad, the first and third do not. With allLevelWin at 2
    // or less none do, though the losses still count.
    if (save->allLevelWin > 2 && save->amountLoseCurrentLevel % 2 == 0 && gm) {
        // Input is blocked before the ad is requested, so a press on the retry button cannot start
        // the reload in between.
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(kBlockBeforeAd);
        gm->ShowInterstitial("Lose");
    }
}

void PopupLose::Btn_TryAgain() {
    SoundManager::Play(SoundEffect::ClickButton);
    // The loss count and the retry count of the level are kept across the reload.
    if (DataManager* data = DataManager::TryGet())
        data->SaveData();
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::Main);
}

}  // namespace legion
