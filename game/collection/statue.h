// Statue: one statue of the collection scene — a figure of blocks, built part by part with one
// brick per part. Its progress lives in the save record (GameSave::SaveStatues); a finished
// statue spins on its stand while it is the current one.
//
//     statue->GetAllParts();                    // once, after the blocks exist: parts bottom-up
//     statue->RefreshStatueState();             // at scene start: the built parts show
//     StartCoroutine(statue->Build(7, done));   // 7 parts drop in, one block every 0.05 s
//
// The progress bar belongs to the screen above this layer: it listens through
// `onProgressBar(isDotween, start, goal, seconds)`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "game/data/game_save.h"

namespace legion {

struct Part {
    std::vector<Weak<GameObject>> blocks;
};

class Statue : public Component {
  public:
    using ProgressBar = std::function<void(bool isDotween, int start, int goal, float seconds)>;

    static constexpr float kBlockSeconds = 0.05f;  // game time: a block's fall, and the gap
    static constexpr float kSpinDegreesPerSecond = 30;

    int idStatue = 1;         // 1-based place in the row
    std::string titleTextId;  // its name, a text id
    bool isDone = false;
    bool isBuildDone = false;  // its build animation has finished
    float zoomCam = 60;
    float camY = 2.9f;
    float blockStartY = 3;
    std::vector<Weak<GameObject>> bodyParts;  // their children are the blocks
    std::vector<Part> parts;
    int maxProgress = 20;
    int progress = 0;  // parts built and shown
    Weak<GameObject> obj_lock;
    ProgressBar onProgressBar;
    Weak<GameObject> obj_Statue;  // what spins
    bool isRotate = false;
    Vector3 rotate{0, 180, 0};  // Euler angles, degrees

    // Shares the blocks out among maxProgress parts: body part by body part, each one's blocks
    // by local height and then depth, q = blocks div parts per part, the rest to the last.
    void GetAllParts();
    void RefreshStatueState();
    // Finds (or adds) this statue's save entry and takes its progress, clamped to maxProgress.
    void CheckDataSave();
    // This statue's save entry; nullptr without a record.
    SaveStatue* SaveEntry() const;

    // Builds `progressAdd` parts (0 spends nothing and only waits once): the bricks are spent
    // and the record written at once; the blocks drop in; `OnComplete` runs at the end.
    Routine Build(int progressAdd, std::function<void()> OnComplete);
    void Spin();
    void StopSpin();

    void Update() override;

    // How many blocks the parts [first, first + count) hold.
    int BlocksIn(int first, int count) const;
};

}  // namespace legion
