// Reading an AnimatorController from an authored JSON file (assets/data/animations/*.json).
//
//     AnimatorControllerLoad unit = LoadAnimatorController("assets/data/animations/unit.json");
//     if (!unit) { LogError(unit.error); return; }
//     animator->SetController(unit.controller);
//
// The layout, every field checked (an unknown field is an error, so a misspelt "exitTime" cannot
// silently turn a timed transition into an instant one):
//
//   { "name": "unit",                                          optional text
//     "parameters": [ { "name": "Speed", "type": "float",       float | int | bool | trigger
//                       "default": 1 } ],                       optional; not for triggers
//     "clips": [ { "name": "attack", "length": 0.6,            seconds of one pass, > 0
//                  "loop": false,                               optional, default false
//                  "events": [ { "name": "Hit", "at": 0.4 },            normalized 0..1, or
//                              { "name": "End", "seconds": 0.6 } ] } ],       0..length
//     "states": [ { "name": "attack", "clip": "attack",
//                   "speed": 1,                                 optional multiplier, >= 0
//                   "speedParameter": "AttackSpeed",            optional float parameter
//                   "pose": "strike",                           optional, default: the name
//                   "transitions": [ TRANSITION ] } ],          optional
//     "anyStateTransitions": [ TRANSITION ],                     optional
//     "defaultState": "idle" }                                   optional, default: the first
//
//   TRANSITION: { "to": "idle",
//                 "conditions": [ { "parameter": "Attack" },    a trigger: "mode" may be left out
//                                 { "parameter": "Speed", "mode": "greater", "value": 0.1 } ],
//                 "exitTime": 1.0,             optional; present means the transition waits for it
//                 "duration": 0.1,             optional crossfade seconds, default 0
//                 "offset": 0,                 optional normalized start in the destination
//                 "canTransitionToSelf": false }          optional, any-state transitions only
//   modes: "set" (trigger), "true" / "false" (bool), "greater" / "less" (float, int),
//          "equals" / "notEqual" (int); every mode but set, true and false needs "value".
//
// Every fault is reported, one per line, each as "<source>: <path>: <what is wrong>", for
// example "assets/data/animations/unit.json: states[3].transitions[0].to: no state named
// 'idel'". Nothing here throws or crashes on bad input.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/platform/json.h"

namespace legion {

struct AnimatorControllerLoad {
    std::shared_ptr<const AnimatorController> controller;  // finalized; null on failure
    std::string error;  // empty on success; else every fault, one per line

    explicit operator bool() const { return controller != nullptr; }
};

// Reads and checks `file`; messages name the file.
AnimatorControllerLoad LoadAnimatorController(const std::filesystem::path& file);
// Checks an already parsed document; `source` names it in every message.
AnimatorControllerLoad ParseAnimatorController(const Json& document, const std::string& source);

}  // namespace legion
