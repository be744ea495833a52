// The end of a fight in the merge challenge and in boss mode, shared by their managers: the
// agent system stops, the winning side celebrates, and the main screen's victory sequence — or,
// 2 s of game time after a loss, the end-level popup — follows.
#pragma once

namespace legion {

class Arena;
class Component;
class GameObject;

namespace mode_result {

inline constexpr float kLosePopupDelay = 2.0f;  // game time

void Win(GameObject* agentSystem, Arena* arena);
// `host` carries the delayed popup (it is lost when the host goes first).
void Lose(Component& host, GameObject* agentSystem, Arena* arena);
// The arena's agent system object (its navigation), or nullptr.
GameObject* AgentSystemOf(Arena* arena);

}  // namespace mode_result

}  // namespace legion
