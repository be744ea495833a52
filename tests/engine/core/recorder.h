// A component that writes every lifecycle message it receives into a shared journal, so that
// tests can compare the order of calls with the order the engine promises.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace legion::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates)
            Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    bool logUpdates = true;

  private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    Journal& journal_;
    std::string label_;
};

}  // namespace legion::test
