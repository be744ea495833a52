/*
 * Ends a fight for either mode: navigation is switched off first, then the winners are sent into
 * their victory state, and last comes the screen's victory sequence or the delayed popup. A null
 * agent system, arena or screen drops only its own step.
 */
#include "game/modes/mode_result.h"

#include <vector>

#include "engine/navigation_scene/agent_system_component.h"
#include "game/arena/arena.h"
#include "game/core/main_screen.h"
#include "game/core/scene_shell.h"
#include "game/run/soldier_base.h"
#include "game/services/timer.h"

namespace legion::mode_result {

namespace {
// The winning side celebrates; the arena may have switched them already when it decided.
void Celebrate(const std::vector<Weak<SoldierBase>>& units) {
    // A copy: switching a state may change the list.
    std::vector<Weak<SoldierBase>> copy = units;
    // A unit already in victory is skipped, so that state is not entered a second time.
    for (const Weak<SoldierBase>& w : copy)
        if (SoldierBase* s = w.Get(); s && s->stateE != SoldierState::victory)
            s->SwitchState(s->victoryState);
}
}  // namespace

GameObject* AgentSystemOf(Arena* arena) {
    AgentSystemComponent* nav = arena ? arena->navigation.Get() : nullptr;
    return nav ? &nav->gameObject() : nullptr;
}

void Win(GameObject* agentSystem, Arena* arena) {
    if (agentSystem)
        agentSystem->SetActive(false);
    if (arena)
        Celebrate(arena->soldiersInArena);
    if (MainScreen* form = MainScreen::TryGet())
        form->Win();
}

void Lose(Component& host, GameObject* agentSystem, Arena* arena) {
    if (agentSystem)
        agentSystem->SetActive(false);
    if (arena)
        Celebrate(arena->enemyInArena);
    // The shell is looked up when the timer fires, not captured now, because it may be gone by
    // then.
    Timer::Schedule(&host, kLosePopupDelay, [] {
        if (SceneShell* sc = SceneShell::TryGet())
            sc->ShowPopupEndLevel(false);
    });
}

}  // namespace legion::mode_result
