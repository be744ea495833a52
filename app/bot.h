// Bot: plays whole levels by itself, through the same pointer a player uses — taps on named
// buttons (EventSystem::TapObject) and injected drags (Input::InjectPointerReference). It reads
// the screen's state the way a player reads the screen (the level's road, the crowd, the grid, the
// prices, which popup is up) but never changes the game's state itself.
//
//     Bot bot({.levels = 2});
//     for (;;) {                                 // the program's loop, once per frame
//         if (bot.Update() != Bot::Status::Running) break;
//         world.Step(dt);
//     }
//
// Beside the normal levels it plays the other modes when it can: from the main screen it enters
// the merge challenge while a free try is left (the challenge button, then
// "Btn_GoToOldChallenge") and each unlocked boss level it has not beaten yet, once per run (the
// boss button, then "Btn_LevelBoss_<i>"). In the merge challenge it draws the chain of the
// highest summed level; in boss mode it merges, buys and fights as on a normal arena.
//
// A level: tap "Btn_Start"; steer with sideways strokes by the level checker's own policy
// (RunPlanner, level_simulation.h), so that a level the checker passes is one the bot can play;
// on the arena merge equal pairs by dragging one onto the other, buy the soldiers it can
// afford (a free credit or gold, never an ad), tap "Btn_Fight"; at the end claim the reward —
// "Btn_NoThanks", or first "Btn_Claim" (the ad multiplier) with `watchAds` — and go on. Other
// popups are closed with their "Btn_Close". Each finished level sends one "level" event through
// GameEnvironment::Current().Emit once its reward has been paid: mode ("normal", "challenge",
// "boss"), number (levels won plus one when it started), level (the level file played; the
// puzzle's number in the merge challenge, the boss level from 1 in boss mode), result ("win",
// "lose" for a lost battle, "lose_run" for a crowd lost on the road), goldBefore, goldAfter,
// reward (the gold the end-level popup paid), soldiers (on the grid when the fight started),
// seconds (game time from the start to the result). `levels` counts normal levels only: the
// attempts of the other modes come on top.
//
// In the defense challenge (bot_defense.cpp) it moves defenders: every few seconds it drags the
// strongest defender that stands where it reaches fewer enemies than another spot onto that
// spot (swapping with whoever stands there), the way a player would. At each level-up it picks
// an upgrade card (with `watchAds` the advertisement card first, otherwise the free card that
// helps most: the wall when it is low, then damage, attack speed, double shot, crit, gold); it
// uses its snow and space stones when many enemies are on the lanes, and with `watchAds` takes
// the timed boosters and the gift chests' offers. When the wall falls and
// the loss popup is up it sends one "level" event — mode "defense", result "lose", stages
// (cleared), kills (in the stage it fell in), seconds (of game time) — and its run is over.
// Between a level's end and its report the bot runs its errands, so that their gold counts in
// the level's goldAfter: it claims finished daily missions (and the bonus for all three), takes
// the free spin of the lucky wheel when one is due, and builds statues while it has bricks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_skill.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace legion {

class RunPlanner;
struct CrowdView;
class FormMain;

struct BotOptions {
    std::optional<int> levels;  // stop after this many levels; none: play on
    // With `levels`: after the last of them, play what comes before the next level (the errands,
    // the merge challenge, the boss levels) and stop on the main screen as it would tap
    // "Btn_Start", so the data folder is what the next level of a longer run starts from.
    bool untilNextLevel = false;
    bool watchAds = false;   // try the ad multiplier before the plain claim
    double skill = 1;        // the player model, 0..1 (bot_skill.h); 1 is the expert
    std::uint64_t seed = 1;  // the player model's random stream
    // Called once each, in the first level, with "main" (the main screen before the start tap),
    // "run" (two seconds into the run) and "arena" (the grid once the camera has settled): the
    // moments a picture of the game shows best.
    std::function<void(const char* moment)> onMoment;
};

class Bot {
  public:
    enum class Status { Running, Finished, Failed };

    // Seconds of real time the bot waits for the game to move on before it gives up. A screen
    // that can never move on (DeadEnd) ends the run at once instead.
    static constexpr double kStallSeconds = 900;

    explicit Bot(BotOptions options);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // One frame: looks at the screen, then acts (at most one tap or one drag step). Call before
    // the world steps, so that the injected pointer is read by this frame's input phase.
    Status Update();

    int levelsDone() const { return levelsDone_; }
    const std::string& failure() const { return failure_; }

  private:
    enum class Phase { Menu, Run, Arena, Chain, Battle, Result };
    enum class Mode { Normal, Challenge, Boss };
    void Moment(const char* name, bool& done);
    struct LevelRun {
        Mode mode = Mode::Normal;
        int number = 0, level = 0, goldBefore = 0, soldiers = 0, reward = 0;
        int soldiersAtArena = 0;  // the crowd that arrived
        // Health × damage summed over each side in the battle's first frame.
        std::int64_t enemyPower = 0, armyPower = 0;
        bool powerMeasured = false;
        // Game time of the start tap, the crowd's arrival, the fight button and the result; a
        // level lost on the road has no arrival or fight (-1).
        float startTime = 0, arriveTime = -1, fightTime = -1, endTime = 0;
        std::string result;
        bool paid = false;  // the plain claim (or the retry) was tapped
    };

    bool AllLevelsDone() const { return options_.levels && levelsDone_ >= *options_.levels; }
    bool HandlePopups();
    // What is on screen when it can never move on, whatever the bot taps: why, or nothing.
    std::optional<std::string> DeadEnd() const;
    Status PlayDefense();
    bool MoveDefender();
    // The defense match's popups and help (bot_defense.cpp): an upgrade card when the cards are
    // up (nothing while the pause is up), a stocked booster when the lanes are busy, offers with
    // `watchAds`.
    bool PickUpgradeCard();
    bool UseDefenseHelp();
    // Between two levels (bot_errands.cpp): claims finished missions, takes a free spin when it
    // is due, and lays the bricks it has on the collection's statues. True while one is under way.
    bool NextErrand();
    bool HandleMetaPopups();
    bool TapAdClaimOnce(const char* adButton);
    void PlayCollection();
    bool HandleModePopups();
    void StartLevel();
    // From the main screen: opens the merge challenge's or a boss level's popup when one may be
    // played now. True when it tapped.
    bool EnterMode();
    bool ChallengeOpen() const;          // a free try of the merge challenge is left
    int NextBoss() const;                // the boss level (from 0) to try now, or -1
    static bool BossUnlocked(int boss);  // the record has reached boss level `boss` (from 0)
    // In the boss scene: why its boss cannot be played on this record, or nothing.
    static std::optional<std::string> LockedBoss();
    // A mode scene came up: its attempt starts.
    void BeginModeAttempt(Mode mode);
    // The merge challenge: the chain of the highest summed level, drawn by the finger.
    void PlayChain();
    void StepChain();
    void Steer();
    // The shift the model steers for now: the planner's choice as it was one reaction delay ago,
    // off by the aim error of that choice, or the other side of a gate it picked wrongly.
    float SkilledTarget(const CrowdView& view);
    void Arrive();
    void PlayArena();
    // In a battle: the two armies' power, once, as the battle starts.
    void MeasureFight();
    bool StartMerge();
    bool Buy();
    void StepDrag();
    void Finish(const std::string& result);
    void EmitLevel();
    bool Tap(const char* name);
    bool CanTap(const char* name) const;
    void Press(Vector2 at);
    void MoveTo(Vector2 at);
    void Release();

    BotOptions options_;
    Phase phase_ = Phase::Menu;
    std::optional<LevelRun> current_;
    Weak<FormMain> levelForm_;             // the screen the current level was played on
    std::unique_ptr<RunPlanner> planner_;  // the level checker's steering policy
    BotSkill skill_;
    // The planner's choices of the last frames with their game time, oldest first: the reaction
    // delay reads the one it acts on from here. 128 frames hold the longest delay (0.6 s) at up
    // to 200 frames a second; at more the oldest are dropped and the delay is that much shorter.
    struct Choice {
        float time = 0, target = 0;
    };
    std::array<Choice, 128> choices_{};
    std::size_t choiceCount_ = 0, choiceHead_ = 0;
    float lastChoice_ = 0;            // the planner's last choice, to see a new one
    float aimError_ = 0;              // world units, drawn with each new choice
    std::string gateRolled_;          // the gate whose pick was last drawn
    std::optional<float> wrongGate_;  // the shift onto the worse side, while it is the focus
    // Pairs of cells (first × cells + second) the model let go on this arena: not merged there.
    std::vector<int> pairsLetGo_;
    int levelsDone_ = 0;
    std::string failure_;
    bool shotMain_ = false, shotRun_ = false, shotArena_ = false;

    double lastAction_ = -1;   // real time of the last tap
    double lastLook_ = -1;     // real time the screen was last looked over
    double lastProgress_ = 0;  // real time something last moved on
    bool adTried_ = false;
    // Errands between levels: done for this level; the collection visited; a free spin taken in
    // the open wheel; when the collection scene came up and its build button was last tapped.
    bool errandsDone_ = false;
    bool collectionVisited_ = false;
    bool collectionPending_ = false;  // the collection was asked for and has not come up yet
    int collectionLooks_ = 0;         // looks spent trying to open the collection
    bool spun_ = false;
    bool claimAdTried_ = false;  // the open claim popup's ad button was tried
    double collectionSince_ = -1;
    double buildTapped_ = -1;
    int failedMerges_ = 0;

    // The finger: a sideways stroke of the run, or a merge drag.
    bool fingerDown_ = false;
    Vector2 finger_;
    float gain_ = 0;             // learnt crowd shift per reference unit of finger travel
    float lastShift_ = 0;        // the crowd's sideways shift last frame (world units)
    float lastFingerDelta_ = 0;  // the finger's travel last frame (reference units)
    struct Drag {
        Vector2 from, to;
        int frame = 0;
        bool active = false;
        int gridBefore = 0;
        double judgeAt = -1;  // real time to see whether the last drop merged; -1: none due
    } drag_;
    double arenaSince_ = 0;       // real time the run handed over to the arena
    double lastDefenseMove_ = 0;  // real time of the last defender drag
    double defenseSince_ = -1;    // game time the defense match was first seen
    int cardOffer_ = -1;          // the pick count of the card offer seen last
    bool cardAdTried_ = false;    // that offer's advertisement card was tried
    double lastHelp_ = 0;         // real time of the last booster or offer tap

    // The other modes.
    double enteringSince_ = -1;     // real time an entry was tapped; the scene changes after it
    std::vector<int> bossesTried_;  // boss levels attempted in this run
    struct ChainDrag {
        std::vector<Vector2> points;  // the soldiers of the chain, in drawing order
        int frame = 0;
        bool active = false;
    } chain_;
};

}  // namespace legion
