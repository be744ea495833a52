/*
 * Splits a figure's blocks into ordered parts and shows as many of them as the save entry says are
 * built. Build commits the result first, to the entry and the brick balance, and only then plays
 * the drop, so the progress member trails the entry until the animation ends. GetAllParts must run
 * before RefreshStatueState or Build, which otherwise find no blocks to show. Spinning is
 * separate: Spin and StopSpin set the state that Update turns into a pose.
 */
#include "game/collection/statue.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/core/pool_collection.h"
#include "game/data/statue_data.h"

namespace legion {

void Statue::GetAllParts() {
    std::vector<Weak<GameObject>> blocks;
    for (const Weak<GameObject>& bodyPart : bodyParts) {
        GameObject* body = bodyPart.Get();
        if (!body)
            continue;
        std::vector<GameObject*> children;
        for (Transform* child : body->transform().children())
            children.push_back(&child->gameObject());
        // Sorted within one body part only, so the order of bodyParts decides what is built first.
        // The stable sort keeps child order for blocks equal in height and depth.
        std::stable_sort(children.begin(), children.end(), [](GameObject* a, GameObject* b) {
            const Vector3 pa = a->transform().localPosition(), pb = b->transform().localPosition();
            return pa.y != pb.y ? pa.y < pb.y : pa.z < pb.z;
        });
        for (GameObject* c : children)
            blocks.emplace_back(c);
    }
    parts.clear();
    for (const auto& [first, count] :
         SplitIntoParts(static_cast<int>(blocks.size()), maxProgress)) {
        Part part;
        part.blocks.assign(blocks.begin() + first, blocks.begin() + first + count);
        parts.push_back(std::move(part));
    }
}

// The pointer leads into the record itself, so writing through it changes what the next save
// stores.
SaveStatue* Statue::SaveEntry() const {
    if (GameSave* save = DataManager::Record())
        for (SaveStatue& s : save->SaveStatues)
            if (s.idStatue == idStatue)
                return &s;
    return nullptr;
}

void Statue::CheckDataSave() {
    if (SaveStatue* entry = SaveEntry()) {
        isDone = entry->isDone;
        // A statue finished in an earlier session has no animation to wait for, so Update may turn
        // it as soon as Spin is called.
        isBuildDone = entry->isDone;
        // A stored progress beyond the statue (an edited record, a shorter statue) is clamped
        // and written back; a negative one counts as nothing built.
        entry->progress = std::clamp(entry->progress, 0, maxProgress);
        progress = entry->progress;
        return;
    }
    progress = 0;
    if (GameSave* save = DataManager::Record())
        save->SaveStatues.emplace_back(idStatue, 0);
}

void Statue::RefreshStatueState() {
    CheckDataSave();
    // Everything is hidden first, so the result depends on progress alone and not on what the
    // scene showed before.
    for (const Part& part : parts)
        for (const Weak<GameObject>& block : part.blocks)
            if (GameObject* b = block.Get())
                b->SetActive(false);
    if (GameObject* lock = obj_lock.Get())
        lock->SetActive(progress <= 0);
    for (int i = 0; i < progress && i < static_cast<int>(parts.size()); ++i)
        for (const Weak<GameObject>& block : parts[static_cast<std::size_t>(i)].blocks)
            if (GameObject* b = block.Get())
                b->SetActive(true);
    if (onProgressBar)
        onProgressBar(false, progress, progress, 0);
}

int Statue::BlocksIn(int first, int count) const {
    int n = 0;
    for (int i = std::max(first, 0); i < first + count && i < static_cast<int>(parts.size()); ++i)
        n += static_cast<int>(parts[static_cast<std::size_t>(i)].blocks.size());
    return n;
}

// OnComplete is taken by value so that it lives in the coroutine frame across the waits.
Routine Statue::Build(int progressAdd, std::function<void()> OnComplete) {
    // At 18 of 20 parts, a request for 5 becomes 2, so no brick is spent beyond the last part.
    progressAdd = std::clamp(progressAdd, 0, std::max(0, maxProgress - progress));
    if (progressAdd > 0)
        if (GameObject* lock = obj_lock.Get())
            lock->SetActive(false);
    const int start = progress;
    const int goal = progress + progressAdd;
    if (SaveStatue* entry = SaveEntry()) {
        // A statue already finished unlocks nothing more.
        if (goal >= maxProgress && !entry->isDone) {
            // Set before the animation, because OnBuilt reads isDone to choose between the reward
            // and the call for bricks.
            entry->isDone = true;
            isDone = true;
            if (GameSave* save = DataManager::Record())
                save->idStatueUnlock += 1;
        }
        entry->progress = goal;
    }
    // Comes after the entry is updated: ChangeCurrency ends in SaveData, so the new progress and
    // the spent bricks are stored together. Leaving during the drop loses neither.
    if (progressAdd > 0)
        if (DataManager* data = DataManager::TryGet())
            data->ChangeCurrency(Currency::Brick, -progressAdd, "", false, true);

    // Six blocks give 0.3 s, the time the loop below takes to release them.
    const float seconds = kBlockSeconds * static_cast<float>(BlocksIn(start, progressAdd));
    if (onProgressBar)
        onProgressBar(true, start, goal, seconds);

    Weak<Statue> self = this;
    for (int i = start; i < goal && i < static_cast<int>(parts.size()); ++i)
        for (const Weak<GameObject>& block : parts[static_cast<std::size_t>(i)].blocks) {
            if (GameObject* b = block.Get()) {
                Transform& t = b->transform();
                // Read before the lift, since this is the block's built place: at y = 1.2 with
                // blockStartY 3 it starts at 4.2 and falls back to 1.2.
                const float landY = t.localPosition().y;
                Vector3 lifted = t.localPosition();
                lifted.y += blockStartY;
                t.SetLocalPosition(lifted);
                // Shown only once lifted, so it does not appear at its landing place first.
                b->SetActive(true);
                Weak<GameObject> weak = b;
                TweenManager::Current()
                    .MoveLocalY(t, landY, kBlockSeconds)
                    .SetEase(Ease::Linear)
                    .OnComplete([weak] {
                        GameObject* landed = weak.Get();
                        if (PoolCollection* pool = PoolCollection::TryGet(); pool && landed)
                            pool->GetPool(landed->transform().position());
                    });
            }
            // Outside the null check, so a destroyed block still takes its slot, just as BlocksIn
            // counts it.
            co_await WaitForSeconds(kBlockSeconds);
        }
    // Gives the last block time to land; with nothing to build it is the only wait.
    co_await WaitForSeconds(kBlockSeconds);
    isBuildDone = true;
    // Updated before OnComplete, whose handlers may read the new progress.
    progress = goal;
    if (OnComplete)
        OnComplete();
}

void Statue::Spin() {
    isRotate = true;
    rotate.y = 180;
}

void Statue::StopSpin() {
    isRotate = false;
    rotate = {0, 180, 0};
    // Written here because Update stops touching the pose once isRotate is false.
    if (GameObject* s = obj_Statue.Get())
        s->transform().SetLocalEulerAngles(rotate);
}

void Statue::Update() {
    if (!isRotate || !isBuildDone)
        return;
    // Starting at 180, a full turn takes 12 s and ends at 540, which wraps back to 180.
    rotate.y += kSpinDegreesPerSecond * Time::deltaTime();
    if (rotate.y >= 540)
        rotate.y -= 360;  // keeps the angle small over a long look; the pose is the same
    if (GameObject* s = obj_Statue.Get())
        s->transform().SetLocalEulerAngles(rotate);
}

}  // namespace legion
