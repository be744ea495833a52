/*
 * Drives the statue collection screen. Awake hooks the form to the Collection's callbacks, which
 * then ask it to refresh the statue's name, progress and buttons. What is shown comes from the
 * current statue and from the bricks in the save record, while the arrows follow the camera rig's
 * index. The button handlers hand the real work to the Collection, the camera rig or the
 * GameManager and adjust the buttons around it.
 */
#include "game/ui/form_collection.h"

#include <cmath>
#include <string>

#include "game/collection/camera_collection.h"
#include "game/collection/collection.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"

namespace legion {

void FormCollection::Awake() {
    Collection* collection = Collection::TryGet();
    if (!collection)
        return;
    // The Collection keeps these callbacks and may outlive the form, so they hold a weak reference
    // and do nothing once the form is gone.
    Weak<FormCollection> self = this;
    collection->onRefreshScreen = [self] {
        if (FormCollection* f = self.Get()) {
            f->RefreshUICurrentStatue();
            f->RefreshUIButtonLeftRight();
        }
    };
    collection->onShowGetMoreBricks = [self] {
        if (FormCollection* f = self.Get())
            SetActive(f->obj_btnGetMoreBricks, true);
    };
    collection->onShowInfo = [self](Statue& s) {
        if (FormCollection* f = self.Get())
            f->ShowInfoUICurrentStatue(s);
    };
    // Needs nothing from the form, so it captures nothing and looks up the scene controller when
    // it is called.
    collection->onStatueFinished = [](Statue& s) {
        if (SceneController* sc = SceneController::TryGet())
            sc->ShowPopupRewardCollection(s.idStatue);
    };
}

void FormCollection::ShowCurrentBar(const Statue* current) {
    for (const Weak<StatueProgressBar>& b : progressBars)
        if (StatueProgressBar* bar = b.Get())
            bar->gameObject().SetActive(current && bar->statue.Get() == current);
}

void FormCollection::RefreshUICurrentStatue() {
    Collection* collection = Collection::TryGet();
    Statue* current = collection ? collection->currentstatue.Get() : nullptr;
    const GameSave* save = DataManager::Record();
    // Comes before the early return so that having no current statue hides all the bars.
    ShowCurrentBar(current);
    if (!current || !save)
        return;
    if (Text* name = txt_StatueName.Get())
        name->SetText(UiFormat("collection_statue",
                               {std::to_string(current->idStatue), UiText(current->titleTextId)}));
    if (current->isDone) {
        SetActive(obj_btnGetMoreBricks, false);
        SetActive(obj_btnBuild, false);
    } else {
        // Whatever bricks there are can be laid: the build button shows with any brick, and
        // the offer of more shows while they do not finish the statue.
        const int remaining = current->maxProgress - current->progress;
        // With progress 30 of 50, 20 bricks remain: 12 in hand show both buttons, 25 show only the
        // build button, and 0 show only the offer.
        SetActive(obj_btnGetMoreBricks, save->bricks < remaining);
        if (Text* t = txt_btnGetMoreBricks.Get())
            t->SetText("+ " + std::to_string(kAdBricks));
        SetActive(obj_btnBuild, save->bricks > 0);
    }
    ShowInfoUICurrentStatue(*current);
}

void FormCollection::RefreshUIButtonLeftRight() {
    Collection* collection = Collection::TryGet();
    CameraCollection* rig = CameraCollection::TryGet();
    if (!collection || !rig)
        return;
    const int index = rig->currentIndexStatue;
    const Statue* current = collection->StatueAt(index);
    SetActive(obj_BtnLeft, index != 0);
    // An unfinished statue hides the right arrow, so the player cannot step past it. The size is
    // cast to int before 1 is subtracted, so an empty list gives -1 instead of wrapping round.
    SetActive(obj_BtnRight, current && current->isDone &&
                                index < static_cast<int>(collection->statues.size()) - 1);
}

// Also called by itself through onShowInfo, without a full refresh.
void FormCollection::ShowInfoUICurrentStatue(Statue& currentStatue) {
    // Multiplying by 100.0 keeps the division out of integers: 2 of 3 gives 67. A statue with no
    // maxProgress reads 0 instead of dividing by zero.
    const int percent = currentStatue.maxProgress > 0
                            ? static_cast<int>(std::lround(100.0 * currentStatue.progress /
                                                           currentStatue.maxProgress))
                            : 0;
    if (Text* t = txt_progress.Get())
        t->SetText(UiFormat("collection_complete", {std::to_string(percent)}));
    const GameSave* save = DataManager::Record();
    // This only ever turns the offer on; hiding it is left to RefreshUICurrentStatue and
    // Btn_Build.
    if (!currentStatue.isDone && save && currentStatue.idStatue <= save->idStatueUnlock &&
        save->bricks < currentStatue.maxProgress - currentStatue.progress)
        SetActive(obj_btnGetMoreBricks, true);
}

void FormCollection::Btn_Left() {
    SoundManager::Play(SoundEffect::ClickButton);
    // RefreshUIButtonLeftRight hides this button at index 0, which is what keeps the target index
    // from going below 0.
    if (CameraCollection* rig = CameraCollection::TryGet())
        rig->MoveToStatue(rig->currentIndexStatue - 1);
}

void FormCollection::Btn_Right() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (CameraCollection* rig = CameraCollection::TryGet())
        rig->MoveToStatue(rig->currentIndexStatue + 1);
}

void FormCollection::Btn_Build() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (Collection* collection = Collection::TryGet())
        collection->Build();
    // Hidden after the Build call, so a refresh made during that call cannot leave the buttons
    // showing. The next refresh decides again whether they appear.
    SetActive(obj_btnBuild, false);
    SetActive(obj_btnGetMoreBricks, false);
}

void FormCollection::Btn_GetMoreBricks() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    Weak<FormCollection> self = this;
    // The reward does not depend on the form: the bricks are added even if it has been destroyed,
    // and only the final refresh needs it.
    gm->ShowRewardedAd("Collection", "get_more_bricks", [self] {
        DataManager* data = DataManager::TryGet();
        if (!data)
            return;
        // Input stays blocked until the fly-in runs its action, which releases it. Every path that
        // blocks here must therefore reach that action.
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(true);
        data->ChangeCurrency(Currency::Brick, kAdBricks, "GetMoreBrick", true, false);
        // On landing, input is released first, then the Collection looks for an unfinished statue
        // to move the camera to.
        CoinFlyIn::FlyBricks(kAdBrickIcons, kAdBrickIcons, kAdBrickIcons, [] {
            if (SceneController* sc = SceneController::TryGet())
                sc->BlockInput(false);
            if (Collection* collection = Collection::TryGet())
                collection->CheckNotDoneStatueAndMoveCam();
        });
        // Runs right after the flight is started, without waiting for the bricks to land.
        if (FormCollection* f = self.Get())
            f->RefreshUICurrentStatue();
    });
}

void FormCollection::Btn_Back() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::Main);
}

}  // namespace legion
