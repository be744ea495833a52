/*
 * Runs the collection scene around one shared value, currentstatue: the rig sets it through
 * SetCurrent when a glide starts, and Build works on whatever it holds. Build blocks input and
 * starts the statue's own routine, whose end calls OnBuilt to pick the follow-up and release the
 * input. AutoBuild chains the two, gliding first and building on arrival.
 */
#include "game/collection/collection.h"

#include <algorithm>

#include "game/collection/camera_collection.h"
#include "game/core/data_manager.h"
#include "game/core/particle_effect.h"
#include "game/core/scene_shell.h"
#include "game/services/timer.h"

namespace legion {

void Collection::Start() {
    // Must precede any camera move: the rig reads the predecessor's isDone, which is loaded from
    // the save here.
    for (const Weak<Statue>& s : statues)
        if (Statue* statue = s.Get())
            statue->RefreshStatueState();
    // Gives the scene a current statue even when all are finished; otherwise the call below
    // redirects the glide at once.
    if (CameraCollection* rig = cameraCollection.Get())
        rig->MoveToStatue(0);
    CheckNotDoneStatueAndMoveCam();
}

// The null test matters because a destroyed entry also reads as nullptr and would otherwise match
// a null argument.
int Collection::IndexOf(const Statue* statue) const {
    for (std::size_t i = 0; i < statues.size(); ++i)
        if (statues[i].Get() == statue && statue)
            return static_cast<int>(i);
    return -1;
}

Statue* Collection::StatueAt(int index) const {
    if (index < 0 || index >= static_cast<int>(statues.size()))
        return nullptr;
    return statues[static_cast<std::size_t>(index)].Get();
}

void Collection::SetCurrent(Statue* statue) {
    if (Statue* old = currentstatue.Get(); old && old != statue)
        old->StopSpin();
    currentstatue = statue;
}

Statue* Collection::FirstNotDone() const {
    for (const Weak<Statue>& s : statues)
        if (Statue* statue = s.Get(); statue && !statue->isDone)
            return statue;
    return nullptr;
}

void Collection::CheckNotDoneStatueAndMoveCam() {
    Statue* next = FirstNotDone();
    CameraCollection* rig = cameraCollection.Get();
    if (!next || !rig)
        return;
    if (Statue* current = currentstatue.Get())
        current->StopSpin();
    currentstatue = next;
    rig->MoveToStatue(*next, [this] {
        if (onRefreshScreen)
            onRefreshScreen();
    });
}

void Collection::Build() {
    Statue* statue = currentstatue.Get();
    const GameSave* save = DataManager::Record();
    if (!statue || !save)
        return;
    if (SceneShell* shell = SceneShell::TryGet())
        shell->BlockInput(true);
    // With 12 of 20 parts built and 5 bricks, min(8, 5) = 5 parts are added. With no bricks it is
    // 0, and the routine still runs, so OnBuilt can ask for more bricks and release the input.
    const int add = std::min(statue->maxProgress - statue->progress, std::max(save->bricks, 0));
    Weak<Statue> weak = statue;
    statue->StartCoroutine(statue->Build(add, [this, weak] { OnBuilt(weak); }));
}

void Collection::OnBuilt(Weak<Statue> built) {
    // A statue destroyed meanwhile skips both branches, but the refresh and the input release
    // below still happen.
    Statue* statue = built.Get();
    if (statue && !statue->isDone) {
        if (onShowGetMoreBricks)
            onShowGetMoreBricks();
    } else if (statue) {
        if (ParticleEffect* fx = confetti.Get()) {
            Vector3 at = fx->transform().position();
            at.x = statue->transform().position().x;
            fx->transform().SetPosition(at);
            fx->Stop();
            fx->Play();
        }
        // The statue is looked up again after the delay, as it may be gone by then. Input is
        // already released while this waits.
        Timer::Schedule(this, kRewardDelay, [this, built] {
            if (Statue* s = built.Get(); s && onStatueFinished)
                onStatueFinished(*s);
        });
    }
    if (onRefreshScreen)
        onRefreshScreen();
    if (SceneShell* shell = SceneShell::TryGet())
        shell->BlockInput(false);
}

void Collection::AutoBuild() {
    Statue* next = FirstNotDone();
    CameraCollection* rig = cameraCollection.Get();
    if (!next || !rig)
        return;
    SetCurrent(next);
    Weak<Statue> weak = next;
    rig->MoveToStatue(*next, [this, weak] {
        Statue* s = weak.Get();
        const GameSave* save = DataManager::Record();
        if (!s)
            return;
        if (save && save->bricks > 0) {
            Build();
        } else {
            if (onShowGetMoreBricks)
                onShowGetMoreBricks();
            if (onShowInfo)
                onShowInfo(*s);
        }
    });
}

}  // namespace legion
