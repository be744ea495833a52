// The bot in the defense challenge: it moves its strongest defenders to where the enemies are,
// picks upgrade cards and uses its boosters.
#include <algorithm>
#include <cmath>

#include "app/bot.h"
#include "app/bot_support.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "game/core/data_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/enemy.h"
#include "game/defense/gift_box_manager.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/popup_setting_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"
#include "game/defense/wall.h"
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
constexpr double kHelpInterval = 3;  // real seconds between two booster or offer taps
constexpr int kBusyLanes = 8;        // enemies on the lanes that call for snow or stones
constexpr float kLowWall = 0.6f;     // the wall card first below this share of health

// Free cards from the most to the least useful for holding the wall.
constexpr int kFreeOrder[] = {
    Popup_levelUpChallenge::kDamage,     Popup_levelUpChallenge::kAtkSpeed,
    Popup_levelUpChallenge::kDoubleShot, Popup_levelUpChallenge::kCrit,
    Popup_levelUpChallenge::kGold,       Popup_levelUpChallenge::kWall};

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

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
    if (match->isLoseGame)
        return Status::Running;
    if (PickUpgradeCard() || UseDefenseHelp())
        return Status::Running;
    if (Now() - lastDefenseMove_ < kMoveInterval)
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

bool Bot::PickUpgradeCard() {
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (!mode)
        return false;
    // The pause is the player's (or a scenario's) to close: nothing moves under it meanwhile.
    if (Popup_SettingChallenge* pause = mode->popup_SettingChallenge.Get(); pause && pause->isOpen)
        return true;
    Popup_levelUpChallenge* cards = mode->popup_levelUpChallenge.Get();
    if (!cards || !cards->isOpen)
        return false;
    // The cards are readable once all three have faded in.
    for (int c : cards->choosedIndex) {
        CanvasGroup* g = cards->canvasGroups[static_cast<std::size_t>(c)].Get();
        if (!g || g->alpha < 0.99f)
            return true;
    }
    if (cardOffer_ != mode->countUpdateStateGame) {
        cardOffer_ = mode->countUpdateStateGame;
        cardAdTried_ = false;
    }
    if (options_.watchAds && !cardAdTried_)
        for (int c : cards->choosedIndex)
            if (Popup_levelUpChallenge::IsAdCard(c) && Tap(Popup_levelUpChallenge::ButtonName(c))) {
                cardAdTried_ = true;
                Log("bot: upgrade card " + std::string(Popup_levelUpChallenge::ButtonName(c)));
                return true;
            }
    const Wall* wall = Wall::ins.Get();
    const bool low = wall && wall->health < kLowWall * wall->maxHealth;
    auto offered = [cards](int card) {
        return std::find(cards->choosedIndex.begin(), cards->choosedIndex.end(), card) !=
               cards->choosedIndex.end();
    };
    int pick = low && offered(Popup_levelUpChallenge::kWall) ? Popup_levelUpChallenge::kWall : -1;
    for (int c : kFreeOrder)
        if (pick < 0 && offered(c))
            pick = c;
    if (pick >= 0 && Tap(Popup_levelUpChallenge::ButtonName(pick)))
        Log("bot: upgrade card " + std::string(Popup_levelUpChallenge::ButtonName(pick)));
    return true;
}

bool Bot::UseDefenseHelp() {
    if (Now() - lastHelp_ < kHelpInterval)
        return false;
    IngameManager_challenge* match = IngameManager_challenge::ins.Get();
    GiftBoxManager* gifts = GiftBoxManager::ins.Get();
    GameSave* save = DataManager::Record();
    if (!match || !gifts || !save)
        return false;
    int busy = 0;
    for (const auto& lane : match->matrixEnemy)
        busy += static_cast<int>(lane.size());
    auto tap = [this](const char* name, const char* what) {
        if (!Tap(name))
            return false;
        lastHelp_ = Now();
        Log(std::string("bot: ") + what + " at " + std::to_string(Now()) + " s");
        return true;
    };
    const bool snowing = SnowBoosterManager::ins && SnowBoosterManager::ins.Get()->isActive;
    if (busy >= kBusyLanes && save->snowBoosterAmount > 0 && !snowing &&
        Shown(gifts->obj_btnSnow.Get()))
        return tap("Btn_Snow", "snow");
    if (busy >= kBusyLanes && save->spaceStoneAmount > 0 && Shown(gifts->obj_btnSpaceStone.Get()))
        return tap("Btn_SpaceStone", "space stones");
    if (!options_.watchAds)
        return false;
    // With advertisements: the gift offers while they run, then the timed boosters.
    if (Shown(gifts->obj_chest.Get()))
        return tap("Btn_Chest", "money chest offer");
    if (save->snow_offering && Shown(gifts->obj_btnSnow.Get()))
        return tap("Btn_Snow", "snow offer");
    if (save->spaceStone_offering && Shown(gifts->obj_btnSpaceStone.Get()))
        return tap("Btn_SpaceStone", "space-stone offer");
    if (BoosterManager* b = BoosterManager::ins.Get()) {
        if (b->timeAmount_atk <= 0)
            return tap("Btn_x2AtkSpeed", "attack-speed booster");
        if (b->timeAmount_gold <= 0)
            return tap("Btn_x2Coin", "coin booster");
    }
    return false;
}

}  // namespace legion
