// A small sound level shared by the level tests: three straight pieces along +z (the third with
// its billboards), a gate pair, a trap, a hidden tnt behind its switch, a key, a waiting ranged
// soldier and an arena with one enemy on a cell and one placed by position.
#pragma once

namespace legion::test {

inline constexpr const char* kFixtureLevel = R"({
  "level": 1,
  "startCrowd": 2,
  "roads": [
    {"position": [0, 0, 0], "length": 20, "wayPoints": [[0, 0, 5], [0, 0, 15]]},
    {"position": [0, 0, 20], "length": 20, "wayPoints": [[0, 0, 25], [0, 0, 35]]},
    {"kind": "straight", "position": [0, 0, 40], "length": 20, "width": 6,
     "wayPoints": [[0, 0, 45], [0, 0, 55]],
     "billboards": [{"position": [-4.5, 0, 50], "yaw": 90}, {"position": [4.5, 0, 50], "yaw": -90}]}
  ],
  "obstacles": [
    {"type": "gate", "id": "gate_a", "position": [0, 0, 10], "left": {"value": 5}, "right": {"value": -2}},
    {"type": "trap", "id": "trap_a", "position": [1.75, 0, 18]},
    {"type": "switch", "id": "switch_a", "position": [0, 0, 22], "traps": ["tnt_a"]},
    {"type": "tnt", "id": "tnt_a", "position": [0, 0, 30], "hidden": true},
    {"type": "key", "id": "key_a", "position": [0, 0, 45]}
  ],
  "soldiers": [{"id": "soldier_a", "type": "Range", "level": 2, "position": [1, 0, 38]}],
  "arena": {
    "position": [0, 0, 72],
    "grid": {"origin": [-4, 0, -6]},
    "enemyGrid": {"origin": [-4, 0, 3]},
    "enemies": [{"type": "Melee", "cell": [2, 0]}, {"type": "Range", "level": 2, "position": [0, 0, 8]}]
  }
})";

}  // namespace legion::test
