// Scenario: a scripted play-through, one JSON step per line:
//   {"wait": 2.5}                                      seconds of real time
//   {"tap": "Btn_Start"}                               the visible, interactable button so named
//   {"drag": {"from": [x, y], "to": [x, y], "seconds": 0.4}}   reference-screen units (1080 × 1920)
//   {"until": {"popup": "PopupEndLevel"}, "timeout": 120}      also "scene", "log", "state"
//   {"set_now": "2026-12-30T09:00:00"}                 the local clock
//   {"pause": true} / {"pause": false}                 application pause notifications
//   {"offline": true} / {"offline": false}             the device loses or regains its network
//   {"quit": true}
// Blank lines and lines starting with # are skipped. A step that cannot be done stops the run
// with a message naming its line and the step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace legion {

struct ScenarioStep {
    enum class Kind { Wait, Tap, Drag, Until, SetNow, Pause, Offline, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;       // the line as written, for messages
    double seconds = 0;     // wait; drag duration
    std::string name;       // tap target; until: the awaited name or log text
    std::string untilType;  // "popup", "scene", "log" or "state"
    double timeout = 60;    // until
    Vector2 from, to;       // drag
    bool pause = false;
    bool offline = false;
};

struct ScenarioLoad {
    std::vector<ScenarioStep> steps;
    std::string error;  // "FILE:LINE: what is wrong"
};

ScenarioLoad ParseScenario(const std::string& text, const std::string& fileName);
ScenarioLoad LoadScenario(const std::string& path);

// What the runner needs from the game, so that it drives it only as a player would.
struct ScenarioHooks {
    // Taps the named button through the pointer; returns an empty string or why it can't.
    std::function<std::string(const std::string& name)> tap;
    // Pointer at a reference-screen position: phase 0 down, 1 move, 2 up.
    std::function<void(int phase, Vector2 position)> pointer;
    // Returns an empty string or the error of the date text.
    std::function<std::string(const std::string& iso)> setNow;
    std::function<void(bool paused)> pause;
    std::function<void(bool offline)> offline;
};

class ScenarioRunner {
  public:
    enum class Status { Running, Finished, Quit, Failed };

    ScenarioRunner(std::vector<ScenarioStep> steps, ScenarioHooks hooks);

    // Something the game reported: an event ("popup", "scene", "state") or a log line ("log").
    void Observe(const std::string& type, const std::string& name);
    // Runs the steps that are due at `now` (seconds of real time); called once per frame.
    Status Update(double now);
    const std::string& failure() const { return failure_; }

  private:
    bool Seen(const std::string& type, const std::string& name) const;
    void Fail(const ScenarioStep& step, const std::string& why);

    std::vector<ScenarioStep> steps_;
    ScenarioHooks hooks_;
    std::size_t next_ = 0;
    double stepStart_ = -1;  // when the current step began
    bool dragDown_ = false;
    std::vector<std::pair<std::string, std::string>> observed_;
    std::size_t observedMark_ = 0;  // an until step looks only at what came after it began
    Status status_ = Status::Running;
    std::string failure_;
};

}  // namespace legion
