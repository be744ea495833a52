// The bot in the defense challenge: it moves its strongest defenders to where the enemies are.
#include <algorithm>
#include <cmath>

#include "app/bot.h"
#include "app/bot_support.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"
#include "game/services/game_environment.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/scene_controller.h"

namespace legion {

using namespace bot_support;

namespace {

constexpr double kMoveInterval = 2.5;  // real seconds between two defender moves
constexpr float kGainToMove = 2;       // enemies more in reach that make a move worth it
constexpr float kPressHeight = 1.5f;   // world units above a spot: the defender's body
constexpr float kDropHeight = 0.5f;

// What a defender does per second, for ranking: damage over its attack interval.
float Power(const Soldier_challenge& s, const IngameManager_challenge& m) {
    float interval = 1;
    if (s.id >= 0 && s.id < static_cast<int>(m.atkSpeedSoldiers.size()))
        interval = std::max(0.05f, m.atkSpeedSoldiers[static_cast<std::size_t>(s.id)]);
    return static_cast<float>(s.damage) / interval;
}

// The enemies a defender on `spot` can reach and prefers: within range, on its own lane or a
// neighbouring one (the lanes its target search favours), nearer ones counting more.
float Reach(const Spot& spot, const IngameManager_challenge& m) {
    const Vector3 at = spot.transform().position();
    float value = 0;
    for (int lane = std::max(0, spot.id - 1);
         lane <= std::min(IngameManager_challenge::kLanes - 1, spot.id + 1); ++lane)
        for (const Weak<Enemy>& w : m.matrixEnemy[static_cast<std::size_t>(lane)])
            if (const Enemy* e = w.Get()) {
                float d = Vector3::Distance(at, e->transform().position());
                if (d < m.rangeAttack)
                    value += 1 + (m.rangeAttack - d) / m.rangeAttack;
            }
    return value;
}

}  // namespace

Bot::Status Bot::PlayDefense() {
    IngameManager_challenge* match = IngameManager_challenge::ins.Get();
    SceneController* sc = SceneController::TryGet();
    if (!match || !sc)
        return Status::Running;
    if (defenseSince_ < 0)
        defenseSince_ = Time::time();
    lastProgress_ = Now();
    if (PopupEndLevel* end = sc->current_popupEndLevel.Get(); Showing(end)) {
        if (fingerDown_)
            Release();
        ModeGameManager* mode = ModeGameManager::ins.Get();
        OrderedJson fields{{"mode", "defense"},
                           {"result", "lose"},
                           {"stages", mode ? mode->stageIndex_challenge : 0},
                           {"kills", match->countDied},
                           {"seconds", std::round((Time::time() - defenseSince_) * 1000) / 1000}};
        if (GameEnvironment* env = GameEnvironment::TryCurrent())
            env->Emit("level", fields);
        Log("bot: defense match lost after " +
            std::to_string(mode ? mode->stageIndex_challenge : 0) + " stages");
        ++levelsDone_;
        return Status::Finished;
    }
    if (match->isLoseGame || Now() - lastDefenseMove_ < kMoveInterval)
        return Status::Running;
    if (MoveDefender()) {
        lastDefenseMove_ = Now();
        lastAction_ = Now();
    }
    return Status::Running;
}

bool Bot::MoveDefender() {
    IngameManager_challenge* match = IngameManager_challenge::ins.Get();
    if (!match)
        return false;
    // The best trade: the strongest defender whose spot reaches clearly fewer enemies than a
    // spot held by a weaker defender (or by none).
    const int spots = static_cast<int>(match->frontline.size());
    int from = -1, to = -1;
    float best = kGainToMove;
    for (int a = 0; a < spots; ++a) {
        Spot* sa = match->frontline[static_cast<std::size_t>(a)].Get();
        Soldier_challenge* da = sa ? sa->soldier.Get() : nullptr;
        if (!da)
            continue;
        const float reachA = Reach(*sa, *match);
        for (int b = 0; b < spots; ++b) {
            Spot* sb = match->frontline[static_cast<std::size_t>(b)].Get();
            if (!sb || b == a)
                continue;
            Soldier_challenge* db = sb->soldier.Get();
            if (db && Power(*db, *match) >= Power(*da, *match))
                continue;
            const float gain = Reach(*sb, *match) - reachA;
            if (gain > best) {
                best = gain;
                from = a;
                to = b;
            }
        }
    }
    if (from < 0)
        return false;
    const Vector3 a =
        match->frontline[static_cast<std::size_t>(from)].Get()->transform().position();
    const Vector3 b = match->frontline[static_cast<std::size_t>(to)].Get()->transform().position();
    std::optional<Vector2> pa = ScreenOf(a + Vector3::Up() * kPressHeight);
    std::optional<Vector2> pb = ScreenOf(b + Vector3::Up() * kDropHeight);
    if (!pa || !pb)
        return false;
    Log("bot: defender from spot " + std::to_string(from) + " to spot " + std::to_string(to));
    drag_ = Drag{};
    drag_.from = *pa;
    drag_.to = *pb;
    drag_.active = true;
    return true;
}

}  // namespace legion
