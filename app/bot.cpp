#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot_support.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/ui/event_system.h"
#include "game/arena/arena.h"
#include "game/arena/data_matrix.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/data/level_simulation.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/soldier_base.h"
#include "game/services/game_environment.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_end_level.h"
#include "game/ui/popup_lose.h"
#include "game/ui/popup_lucky_box.h"
#include "game/ui/popup_no_internet.h"
#include "game/ui/scene_controller.h"

namespace legion {

namespace {

// Real-time pacing of taps, so that a tap lands after the last one's effects (popup animations,
// timed input blocks) have shown.
constexpr double kTapInterval = 0.25;
constexpr double kLookInterval = 0.1;
// The sideways strokes of the run: where the finger goes down and how far it travels per frame
// (reference units). A stroke crosses most of the screen in two frames, then the finger lifts and
// comes down again — a fast, repeated swipe.
constexpr float kStrokeY = 820;
constexpr float kStrokeLeft = 90, kStrokeRight = 990;
constexpr float kStrokeStep = 450;
constexpr float kSteerDeadZone = 0.005f;  // world units: close enough to the planned shift
// The first guess of the crowd's shift per reference unit of finger travel, and the range a
// learnt value is kept in (world units per reference unit).
constexpr float kFirstGain = 0.002f, kMinGain = 1e-5f, kMaxGain = 0.05f;
// Merge drags: frames to travel from one soldier to the other, then frames held on the target.
constexpr int kDragTravelFrames = 10;
constexpr int kDragHoldFrames = 4;
constexpr float kPickHeight = 0.6f;  // world units above a soldier's feet: its body
constexpr int kMaxFailedMerges = 4;
// Real seconds: a drop's move to its cell and the merge after it; the camera's flight over the
// arena, with a margin.
constexpr double kMergeJudgeSeconds = 0.5;
constexpr double kArenaSettleSeconds = 1.0;
// Game seconds into the first run for its picture: the crowd is under way, the first gates near.
constexpr float kRunPictureSeconds = 2.0f;
// Real seconds an entry to another mode may take to change the scene before the bot plays on.
constexpr double kEnterSeconds = 5.0;

GameSave* Save() {
    return DataManager::Record();
}

bool InScene(const char* name) {
    World* world = World::TryCurrent();
    SceneGraph* scene = world ? world->activeScene() : nullptr;
    return scene && scene->name() == name;
}

bool InCollectionScene() {
    return InScene("Collection");
}

std::string CurrentScene() {
    World* world = World::TryCurrent();
    SceneGraph* scene = world ? world->activeScene() : nullptr;
    return scene ? scene->name() : std::string();
}

// Seconds from `from` to `to` (game time), to the millisecond.
double Seconds(float from, float to) {
    return std::round(std::max(0.0f, to - from) * 1000.0) / 1000.0;
}

// Health × damage summed over the living units of a side.
std::int64_t Power(const std::vector<Weak<SoldierBase>>& side) {
    std::int64_t sum = 0;
    for (const Weak<SoldierBase>& s : side)
        if (const SoldierBase* unit = s.Get(); unit && unit->health > 0)
            sum += std::int64_t{unit->health} * unit->damage;
    return sum;
}

// The cheaper of the shop's two soldiers, as its buttons show it now.
int SoldierPrice() {
    const DataManager* data = DataManager::TryGet();
    return data ? std::min(data->GetSoldierPrice(SoldierType::Melee),
                           data->GetSoldierPrice(SoldierType::Range))
                : 0;
}

int GridCount(const Arena& arena) {
    int n = 0;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            if (arena.ReturnSoldierByCoordinate(x, y))
                ++n;
    return n;
}

}  // namespace

namespace bot_support {

bool InDefenseScene() {
    World* world = World::TryCurrent();
    SceneGraph* scene = world ? world->activeScene() : nullptr;
    return scene && scene->name() == "NewChallenge";
}

double Now() {
    return Time::realtimeSinceStartup();
}

bool Showing(const PopupBase* popup) {
    return popup && popup->isShowing && popup->gameObject().activeInHierarchy();
}

std::optional<Vector2> ScreenOf(Vector3 world) {
    MainCamera* main = MainCamera::main();
    if (!main)
        return std::nullopt;
    const Vector3 px = main->camera().WorldToScreenPoint(world);
    if (px.z <= 0)
        return std::nullopt;
    return Input::PixelsToReference({px.x, px.y});
}

}  // namespace bot_support

using namespace bot_support;

Bot::Bot(BotOptions options) : options_(options), skill_(options.skill, options.seed) {
    gain_ = kFirstGain;
}
Bot::~Bot() = default;

// ---- the frame -------------------------------------------------------------------------------

Bot::Status Bot::Update() {
    if (AllLevelsDone() && !options_.untilNextLevel)
        return Status::Finished;
    if (Now() - lastProgress_ > kStallSeconds) {
        failure_ = "bot: nothing moved on for " + std::to_string(static_cast<int>(kStallSeconds)) +
                   " s (phase " + std::to_string(static_cast<int>(phase_)) + ")";
        return Status::Failed;
    }
    if (std::optional<std::string> end = DeadEnd()) {
        failure_ = "bot: " + *end;
        return Status::Failed;
    }
    // A drag under way finishes first: the finger is on the screen.
    if (drag_.active) {
        StepDrag();
        return Status::Running;
    }
    if (InDefenseScene())
        return PlayDefense();
    if (InCollectionScene()) {
        if (Now() - lastLook_ >= kLookInterval) {
            lastLook_ = Now();
            if (!HandlePopups())
                PlayCollection();
        }
        return Status::Running;
    }
    if (chain_.active) {
        StepChain();
        return Status::Running;
    }
    const std::string scene = CurrentScene();
    const bool mainScene = scene == SceneName(Scene::Main);
    const bool challengeScene = scene == SceneName(Scene::LevelChallenge);
    const bool bossScene = scene == SceneName(Scene::BossMode);
    if (!(mainScene || challengeScene || bossScene) || !FormMain::TryGet()) {
        if (fingerDown_)
            Release();
        return Status::Running;
    }
    // A finished level is reported once the next screen is up and the errands are run, its
    // reward and theirs counted in.
    const bool levelOver =
        current_ && !current_->result.empty() && levelForm_.Get() != FormMain::TryGet();
    if (levelOver && errandsDone_) {
        EmitLevel();
        if (AllLevelsDone() && !options_.untilNextLevel)
            return Status::Finished;
    }
    if ((challengeScene || bossScene) && !current_)
        BeginModeAttempt(challengeScene ? Mode::Challenge : Mode::Boss);
    if (phase_ == Phase::Battle)
        MeasureFight();
    // Steering needs every frame; looking for buttons and popups (a walk over the interface)
    // only a few times a second, as often as a tap can come anyway.
    if (phase_ == Phase::Run) {
        Steer();
        if (current_ && Time::time() - current_->startTime >= kRunPictureSeconds)
            Moment("run", shotRun_);
    }
    if (Now() - lastLook_ < kLookInterval)
        return Status::Running;
    lastLook_ = Now();
    if (HandlePopups())
        return Status::Running;
    if (levelOver) {
        if (!NextErrand())
            errandsDone_ = true;
        return Status::Running;
    }

    switch (phase_) {
        case Phase::Menu:
            // An entry was tapped: the scene is changing.
            if (enteringSince_ >= 0 && Now() - enteringSince_ < kEnterSeconds)
                break;
            enteringSince_ = -1;
            if (mainScene && !EnterMode()) {
                // Nothing else is left before the next level: here a longer run would start it.
                if (AllLevelsDone())
                    return CanTap("Btn_Start") ? Status::Finished : Status::Running;
                StartLevel();
            }
            break;
        case Phase::Run:
            break;
        case Phase::Arena:
            PlayArena();
            break;
        case Phase::Chain:
            PlayChain();
            break;
        case Phase::Battle:
        case Phase::Result:
            break;  // the result comes as a popup
    }
    return Status::Running;
}

// ---- popups ----------------------------------------------------------------------------------

std::optional<std::string> Bot::DeadEnd() const {
    const SceneController* sc = SceneController::TryGet();
    if (!sc)
        return std::nullopt;
    // The notice has no close button and its OK does nothing until the network is back, which an
    // offline run never sees.
    if (Showing(sc->current_popupNoInternet.Get()) && !Application::IsNetworkReachable())
        return std::string(
            "the no-internet notice is up and the device is offline: it cannot be dismissed, so "
            "the game cannot move on (run the bot online)");
    if (CurrentScene() == SceneName(Scene::BossMode))
        return LockedBoss();
    return std::nullopt;
}

bool Bot::HandlePopups() {
    SceneController* sc = SceneController::TryGet();
    if (!sc)
        return false;

    if (PopupEndLevel* end = sc->current_popupEndLevel.Get(); Showing(end)) {
        if (fingerDown_)
            Release();
        if (phase_ != Phase::Result)
            Finish(end->isVictory ? "win" : "lose");
        // What the claim paid, as the counter shows it: the needle may move on between the
        // look and the tap, and an ad that fails pays nothing.
        if (current_ && end->goldPaid >= 0) {
            current_->reward = end->goldPaid;
            current_->paid = true;
        }
        if (current_ && !current_->paid) {
            // With ads, the multiplier first; when its ad fails the needle runs on and the plain
            // claim is still there.
            if (options_.watchAds && !adTried_) {
                if (Tap("Btn_Claim"))
                    adTried_ = true;
            } else if (Tap("Btn_NoThanks")) {
                current_->paid = true;
                current_->reward = end->goldEarned;
            }
        }
        return true;
    }
    if (PopupLose* lose = sc->current_popupLose.Get(); Showing(lose)) {
        if (fingerDown_)
            Release();
        if (phase_ != Phase::Result)
            Finish("lose_run");
        if (current_ && !current_->paid && Tap("Btn_TryAgain"))
            current_->paid = true;
        return true;
    }
    if (PopupLuckyBox* box = sc->current_popupLuckyBox.Get(); Showing(box)) {
        // The box opens after a paid win: that level is over for the bot.
        if (current_ && !current_->result.empty())
            EmitLevel();
        // Each key opens one box; with the keys spent, Continue appears (no ad for more keys).
        if (box->countKey > 0) {
            for (int i = 0; i < PopupLuckyBox::kBoxes; ++i)
                if (Box* b = box->boxes[static_cast<std::size_t>(i)].Get(); b && !b->isOpened) {
                    Tap(("Box_" + std::to_string(i)).c_str());
                    break;
                }
        } else if (!Tap("Btn_Continue")) {
            Tap("Btn_Close");
        }
        return true;
    }
    if (HandleMetaPopups() || HandleModePopups())
        return true;
    // Anything else that came up (language, offline gift, rate request, notices): close it.
    if (CanTap("Btn_Close")) {
        Tap("Btn_Close");
        return true;
    }
    return false;
}

void Bot::Finish(const std::string& result) {
    phase_ = Phase::Result;
    lastProgress_ = Now();
    if (!current_)
        return;
    current_->result = result;
    current_->endTime = Time::time();
}

void Bot::EmitLevel() {
    if (!current_)
        return;
    const GameSave* save = Save();
    const char* mode = current_->mode == Mode::Challenge ? "challenge"
                       : current_->mode == Mode::Boss    ? "boss"
                                                         : "normal";
    // A level lost on the road ran until its end; one that never fought fought for no time.
    const float arrive = current_->arriveTime >= 0 ? current_->arriveTime : current_->endTime;
    const float fight = current_->fightTime >= 0 ? current_->fightTime : current_->endTime;
    OrderedJson fields{{"mode", mode},
                       {"number", current_->number},
                       {"level", current_->level},
                       {"result", current_->result},
                       {"goldBefore", current_->goldBefore},
                       {"goldAfter", save ? save->gold : 0},
                       {"reward", current_->reward},
                       {"soldiers", current_->soldiers},
                       {"seconds", Seconds(current_->startTime, current_->endTime)},
                       {"runSeconds", Seconds(current_->startTime, arrive)},
                       {"arenaSeconds", Seconds(arrive, fight)},
                       {"battleSeconds", Seconds(fight, current_->endTime)},
                       {"soldiersAtArena", current_->soldiersAtArena},
                       {"enemyPower", current_->enemyPower},
                       {"armyPower", current_->armyPower},
                       {"soldierPrice", SoldierPrice()}};
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("level", fields);
    Log(std::string("bot: ") + mode + " level " + std::to_string(current_->level) + " " +
        current_->result);
    // Only normal levels count towards --levels: the other modes come on top.
    if (current_->mode == Mode::Normal)
        ++levelsDone_;
    current_.reset();
    errandsDone_ = false;
    collectionVisited_ = false;
    collectionLooks_ = 0;
    phase_ = Phase::Menu;
    lastProgress_ = Now();
}

// ---- the menu and the run --------------------------------------------------------------------

void Bot::Moment(const char* name, bool& done) {
    if (done || levelsDone_ > 0 || !options_.onMoment)
        return;
    done = true;
    options_.onMoment(name);
}

void Bot::StartLevel() {
    LevelManager* lm = LevelManager::TryGet();
    GameSave* save = Save();
    if (!lm || !save || !CanTap("Btn_Start"))
        return;
    LevelRun level;
    level.number = save->allLevelWin;
    level.goldBefore = save->gold;
    level.startTime = Time::time();
    const legion::Level* built = lm->currentLevel.Get();
    level.level = built ? built->level : save->level;
    Moment("main", shotMain_);
    if (!Tap("Btn_Start"))
        return;
    current_ = level;
    levelForm_ = FormMain::TryGet();
    adTried_ = false;
    failedMerges_ = 0;
    planner_.reset();
    RunPolicy policy;
    policy.lookAhead = skill_.lookAhead();
    if (GameManager* gm = GameManager::TryGet())
        if (gm->levelsData)
            if (const LevelTemplate* t = gm->levelsData->Find(level.level))
                planner_ = std::make_unique<RunPlanner>(*t, policy);
    choiceCount_ = choiceHead_ = 0;
    lastChoice_ = aimError_ = 0;
    gateRolled_.clear();
    wrongGate_.reset();
    phase_ = Phase::Run;
    lastProgress_ = Now();
}

void Bot::Steer() {
    LevelManager* lm = LevelManager::TryGet();
    Player* player = Player::TryGet();
    if (lm && lm->levelState == LevelState::ArenaMode) {
        if (fingerDown_)
            Release();
        Arrive();
        return;
    }
    GameObject* container = player ? player->containerArmy.Get() : nullptr;
    if (!player || !container || !planner_ || player->CrowdCount() == 0) {
        if (fingerDown_)
            Release();
        return;
    }
    // The crowd as a player sees it: where each soldier stands in it, how far down the road it
    // is and how far it has been pushed sideways.
    CrowdView view;
    view.shift = container->transform().localPosition().x;
    float lateral = 0;
    planner_->Locate(player->transform().position(), view.along, lateral);
    for (const Weak<SoldierBase>& s : player->baseSoldiers)
        if (SoldierBase* unit = s.Get()) {
            const Vector3 local = unit->transform().localPosition();
            view.units.push_back({local.x, local.z, unit->level});
        }
    if (view.units.empty())
        return;
    // The same policy the level checker plays by: a step towards its lane for the next obstacle,
    // never a drag through a trap the crowd is passing.
    const float wanted = planner_->Toward(view, SkilledTarget(view), Time::deltaTime());
    const float shift = view.shift;
    const float error = wanted - shift;

    // How far the crowd moves per unit of finger travel, learnt from what the last move did —
    // the way a player gets a feel for the controls.
    if (lastFingerDelta_ != 0 && shift != lastShift_) {
        const float measured = (shift - lastShift_) / lastFingerDelta_;
        if (measured > 0)
            gain_ = std::clamp(0.5f * gain_ + 0.5f * measured, kMinGain, kMaxGain);
    }
    lastShift_ = shift;
    lastFingerDelta_ = 0;

    if (std::fabs(error) < kSteerDeadZone) {
        if (fingerDown_ && std::fabs(planner_->target() - shift) >= kSteerDeadZone)
            return;  // still on the way there: keep the finger down, this frame it rests
        if (fingerDown_)
            Release();
        return;
    }
    const float dir = error > 0 ? 1.0f : -1.0f;
    if (!fingerDown_) {
        Press({dir > 0 ? kStrokeLeft : kStrokeRight, kStrokeY});
        return;
    }
    const float travel = std::clamp(error / gain_, -kStrokeStep, kStrokeStep);
    const float next = std::clamp(finger_.x + travel, kStrokeLeft, kStrokeRight);
    if (std::fabs(next - finger_.x) < 1) {
        Release();  // the edge of the screen: lift and start a new stroke
        return;
    }
    lastFingerDelta_ = next - finger_.x;
    MoveTo({next, kStrokeY});
}

void Bot::Arrive() {
    phase_ = Phase::Arena;
    arenaSince_ = Now();
    lastProgress_ = Now();
    pairsLetGo_.clear();
    if (!current_)
        return;
    current_->arriveTime = Time::time();
    if (Player* player = Player::TryGet())
        current_->soldiersAtArena = player->CrowdCount();
}

float Bot::SkilledTarget(const CrowdView& view) {
    const float choice = planner_->Choose(view);
    if (skill_.expert())
        return choice;
    // A new choice comes with its own slip of the finger, and at a pair of gates perhaps with
    // the wrong pick, held until the planner looks past that gate.
    if (choice != lastChoice_) {
        lastChoice_ = choice;
        aimError_ = skill_.AimError();
    }
    const auto other = planner_->OtherSideOfGate();
    if (!other) {
        wrongGate_.reset();
    } else if (other->gateId != gateRolled_) {
        gateRolled_ = other->gateId;
        wrongGate_.reset();
        if (skill_.TakesWorseGate())
            wrongGate_ = other->shift;
    }
    const float now = Time::time();
    const float target = (wrongGate_ ? *wrongGate_ : choice) + aimError_;
    // The delay line: the newest choice at least one reaction delay old is the one acted on.
    choices_[(choiceHead_ + choiceCount_) % choices_.size()] = {now, target};
    if (choiceCount_ < choices_.size())
        ++choiceCount_;
    else
        choiceHead_ = (choiceHead_ + 1) % choices_.size();
    const float delay = static_cast<float>(skill_.reactionSeconds());
    while (choiceCount_ > 1 && now - choices_[(choiceHead_ + 1) % choices_.size()].time >= delay) {
        choiceHead_ = (choiceHead_ + 1) % choices_.size();
        --choiceCount_;
    }
    const Choice& acted = choices_[choiceHead_];
    if (now - acted.time < delay)
        return view.shift;  // the start of the run: nothing seen long enough ago yet
    return acted.target;
}

// ---- the arena -------------------------------------------------------------------------------

void Bot::PlayArena() {
    if (Now() - lastAction_ < kTapInterval)
        return;
    SceneController* sc = SceneController::TryGet();
    Arena* arena = Arena::TryGet();
    if (!sc || !arena)
        return;
    // A dropped soldier moves to its cell before the two merge: the drag is judged once that
    // has had time, and no other starts meanwhile. A merge leaves one soldier fewer on the grid;
    // anything else was a miss.
    if (drag_.judgeAt >= 0) {
        if (Now() < drag_.judgeAt)
            return;
        if (GridCount(*arena) >= drag_.gridBefore)
            ++failedMerges_;
        drag_.judgeAt = -1;
    }
    // The camera flies over the arena first; a drag aimed while it moves would miss.
    if (Now() - arenaSince_ < kArenaSettleSeconds)
        return;
    Moment("arena", shotArena_);
    const bool dragsAllowed = !sc->isBlockControl && !sc->isBlockInput;
    if (dragsAllowed && failedMerges_ < kMaxFailedMerges && StartMerge())
        return;
    if (Buy())
        return;
    if (CanTap("Btn_Fight")) {
        const int soldiers = GridCount(*arena);
        if (Tap("Btn_Fight")) {
            if (current_) {
                current_->soldiers = soldiers;
                current_->fightTime = Time::time();
            }
            phase_ = Phase::Battle;
            lastProgress_ = Now();
        }
    }
}

void Bot::MeasureFight() {
    // The fight button starts the battle at once, but the merge challenge's only after its
    // chain has gathered into one soldier: either way the armies are read in the first frame the
    // battle runs, before a blow has landed.
    const Arena* arena = Arena::TryGet();
    if (!current_ || current_->powerMeasured || !arena || !arena->battleStarted())
        return;
    // The challenge's chain became one soldier since it was drawn: the grid is what fights now.
    if (current_->mode == Mode::Challenge)
        current_->soldiers = GridCount(*arena);
    current_->armyPower = Power(arena->soldiersInArena);
    current_->enemyPower = Power(arena->enemyInArena);
    current_->powerMeasured = true;
}

bool Bot::StartMerge() {
    Arena* arena = Arena::TryGet();
    if (!arena)
        return false;
    for (int i = 0; i < kArenaCells; ++i) {
        SoldierBase* a = arena->ReturnSoldierByCoordinate(i % kArenaColumns, i / kArenaColumns);
        if (!a || a->isEnemy || a->level >= Arena::TopLevel(a->type) || arena->IsMerging(*a))
            continue;
        for (int j = i + 1; j < kArenaCells; ++j) {
            SoldierBase* b = arena->ReturnSoldierByCoordinate(j % kArenaColumns, j / kArenaColumns);
            if (!b || b->isEnemy || b->type != a->type || b->level != a->level ||
                arena->IsMerging(*b))
                continue;
            auto from = ScreenOf(a->transform().position() + Vector3(0, kPickHeight, 0));
            // Picked by its body, dropped on the floor of the partner's cell: the dragged
            // soldier follows the floor under the finger and lands in the nearest cell, and a
            // point above a back-row soldier lies over the floor of the row behind it.
            auto to = ScreenOf(arena->CellMarkerPosition(j % kArenaColumns, j / kArenaColumns));
            if (!from || !to)
                continue;
            // A casual player lets some pairs go: a pair let go stays as it is on this arena.
            const int pair = i * kArenaCells + j;
            if (std::find(pairsLetGo_.begin(), pairsLetGo_.end(), pair) != pairsLetGo_.end())
                continue;
            if (!skill_.MergesPair()) {
                pairsLetGo_.push_back(pair);
                continue;
            }
            drag_ = {*from, *to, 0, true, GridCount(*arena), -1};
            StepDrag();
            return true;
        }
    }
    return false;
}

void Bot::StepDrag() {
    const int f = drag_.frame++;
    if (f == 0) {
        Press(drag_.from);
    } else if (f <= kDragTravelFrames) {
        const float t = static_cast<float>(f) / kDragTravelFrames;
        MoveTo(drag_.from + (drag_.to - drag_.from) * t);
    } else if (f <= kDragTravelFrames + kDragHoldFrames) {
        MoveTo(drag_.to);
    } else {
        Release();
        drag_.active = false;
        drag_.judgeAt = Now() + kMergeJudgeSeconds;
        lastAction_ = Now();
        lastProgress_ = Now();
    }
}

bool Bot::Buy() {
    Arena* arena = Arena::TryGet();
    DataManager* data = DataManager::TryGet();
    GameSave* save = Save();
    if (!arena || !data || !save)
        return false;
    // The first level's tutorial holds the grid until the buy button its hand points at is
    // tapped, as a player follows the hand, even when the grid is full or the gold short.
    if (SceneController* sc = SceneController::TryGet();
        sc && sc->isBlockControl && !save->isDoneTutorial && CanTap("Btn_BuyMelee"))
        return Tap("Btn_BuyMelee");
    if (arena->CheckFullMatrix())
        return false;
    const int melee = data->GetSoldierPrice(SoldierType::Melee);
    const int ranger = data->GetSoldierPrice(SoldierType::Range);
    const bool meleeOk = save->countFreeMelee > 0 || skill_.Buys(melee, save->gold);
    const bool rangerOk = save->countFreeRanger > 0 || skill_.Buys(ranger, save->gold);
    // The cheaper type first; on a tie, the melee front line.
    const bool meleeFirst = meleeOk && (!rangerOk || melee <= ranger);
    if (meleeFirst && CanTap("Btn_BuyMelee"))
        return Tap("Btn_BuyMelee");
    if (rangerOk && CanTap("Btn_BuyRanger"))
        return Tap("Btn_BuyRanger");
    if (meleeOk && CanTap("Btn_BuyMelee"))
        return Tap("Btn_BuyMelee");
    return false;
}

// ---- the pointer -----------------------------------------------------------------------------

bool Bot::CanTap(const char* name) const {
    EventSystem* ui = EventSystem::Current();
    return ui && ui->IsTappable(name);
}

bool Bot::Tap(const char* name) {
    if (Now() - lastAction_ < kTapInterval)
        return false;
    EventSystem* ui = EventSystem::Current();
    if (!ui || !ui->TapObject(name).empty())
        return false;
    lastAction_ = Now();
    lastProgress_ = Now();
    return true;
}

void Bot::Press(Vector2 at) {
    finger_ = at;
    fingerDown_ = true;
    Input::InjectPointerReference(PointerPhase::Down, at);
}

void Bot::MoveTo(Vector2 at) {
    finger_ = at;
    Input::InjectPointerReference(PointerPhase::Move, at);
}

void Bot::Release() {
    fingerDown_ = false;
    Input::InjectPointerReference(PointerPhase::Up, finger_);
}

}  // namespace legion
