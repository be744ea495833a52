// GameHarness: the whole game in a test — a temporary data folder (or a given one), the game
// environment, a world with the engine modules, and every event of the stream kept in order.
//
//     GameHarness game(HarnessOptions().At("2026-12-29T10:00:00"));
//     game.Start();                 // builds the "Loading" scene
//     game.RunSeconds(12);          // fixed 1/60 s frames, the clock moving with them
//     EXPECT_TRUE(game.Saw("scene", "Main"));
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/web_request.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "sdk/analytics_sdk.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdk_config.h"
#include "tests/support/temp_dir.h"
#include "tests/support/world_fixture.h"

namespace legion::test {

struct HarnessOptions {
    std::string now = "2026-12-29T10:00:00";
    std::optional<std::filesystem::path> dataDir;  // default: a fresh temporary folder
    BuildKind buildKind = BuildKind::Release;
    std::uint64_t seed = 1;
    // How the SDK stand-ins behave (`--ads`). The open-app ad would cover the first seconds of
    // every game; the tests of the ad rules ask for it.
    std::string ads = "app_open.fill=0";
    std::optional<ConsentRegion> region;

    std::vector<std::pair<std::string, std::string>> settings;  // `--setting`

    HarnessOptions& Setting(std::string key, std::string value) {
        settings.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    HarnessOptions& Ads(std::string a) { return ads = std::move(a), *this; }
    HarnessOptions& Region(ConsentRegion r) { return region = r, *this; }
    HarnessOptions& At(std::string n) { return now = std::move(n), *this; }
    HarnessOptions& In(std::filesystem::path d) { return dataDir = std::move(d), *this; }
    HarnessOptions& Kind(BuildKind k) { return buildKind = k, *this; }
};

struct RecordedEvent {
    std::string type;
    OrderedJson fields;
};

// Lines the ad and consent services log at error level as a matter of course (the consent
// step's "Load 1"/"Load 2", an open-app ad that did not fill): not faults of the game.
inline bool IsRoutineServiceLine(const std::string& message) {
    for (const char* line :
         {"Load 1", "Load 2", "Failed to load AOA with error", "App open ad is not ready yet."})
        if (message.rfind(line, 0) == 0)
            return true;
    return false;
}

class GameHarness : public FixedFrames<GameHarness> {
  public:
    explicit GameHarness(HarnessOptions options = {}) {
        auto now = DateTime::Parse(options.now);
        EXPECT_TRUE(now) << now.error;
        Clock::Set(now.value);
        std::filesystem::path dir = options.dataDir ? *options.dataDir : temp_.path();
        env_ = std::make_unique<GameEnvironment>(
            GameOptions{dir, std::filesystem::path(LEGION_SOURCE_DIR) / "assets", options.seed,
                        options.buildKind},
            RunOverrides{options.ads, options.region, options.settings});
        env_->SetEventSink([this](std::string_view type, const OrderedJson& fields) {
            events.push_back({std::string(type), fields});
        });
        auto forward = [this](const char* type) {
            return [this, type](const Json& line) {
                events.push_back(
                    {type, OrderedJson{{"name", line.value("name", "")},
                                       {"params", line.value("params", Json::object())}}});
            };
        };
        env_->analytics().AddObserver(forward("analytics"));
        env_->attribution().AddObserver(forward("attribution"));
        logListener_ = Logging::AddListener([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Error && !IsRoutineServiceLine(message))
                errors.push_back(message);
        });
        world_ = std::make_unique<World>();
        AddEngineModules(*world_);
        world_->AddSceneLoadedListener([this](SceneGraph& scene) {
            events.push_back({"scene", OrderedJson{{"name", scene.name()}}});
        });
        RegisterScenes(*world_);
    }

    ~GameHarness() {
        world_.reset();
        env_.reset();
        logListener_.Reset();
        Clock::Unset();
    }

    void Start() { world_->LoadSceneImmediately("Loading"); }

    // Starts the game and opens the main scene on the shipped levels.
    void OpenMain() {
        Start();
        ASSERT_TRUE(RunUntil([&] { return Saw("scene", "Main"); }, 15));
        RunFrames(2);  // the level is built when the level manager starts
    }
    // Opens the main scene and replaces its level 1 by `level`.
    void PlayLevel(const LevelTemplate& level) {
        OpenMain();
        GameManager* gm = GameManager::ins();
        ASSERT_NE(gm, nullptr);
        auto table = std::make_shared<LevelData>(*gm->levelsData);
        table->Levels[1] = level;
        gm->levelsData = table;
        LevelManager::ins()->InitLevel(1);
        RunFrames(2);  // a physics step sees the new level
    }

    // A frame as the headless program runs one: the SDK stand-ins and the clock move with it.
    void StepFrame(float step) {
        env_->Update(step);
        Clock::Advance(step);
        WebRequests::Pump();
        world_->Step(step);
    }
    // What a real quit does: every component hears of it, the record is saved.
    void Quit() { world_->SendApplicationQuit(); }

    bool Saw(const std::string& type, const std::string& name) const {
        return Find(type, name) != nullptr;
    }
    // How many events of `type` named `name` came so far.
    int Count(const std::string& type, const std::string& name) const {
        int n = 0;
        for (const auto& e : events)
            if (e.type == type && e.fields.value("name", "") == name)
                ++n;
        return n;
    }
    const RecordedEvent* Find(const std::string& type, const std::string& name) const {
        for (const auto& e : events)
            if (e.type == type && e.fields.value("name", "") == name)
                return &e;
        return nullptr;
    }
    // The stored record as JSON, or null when there is none.
    Json StoredRecord() {
        if (!env_->prefs().HasKey("GameSave"))
            return nullptr;
        JsonResult r = ParseJson(env_->prefs().GetString("GameSave"));
        return r ? r.value : nullptr;
    }

    World& world() { return *world_; }
    GameEnvironment& env() { return *env_; }
    std::vector<RecordedEvent> events;
    std::vector<std::string> errors;

  private:
    TempDir temp_;
    std::unique_ptr<GameEnvironment> env_;
    std::unique_ptr<World> world_;
    LogListener logListener_;
};

}  // namespace legion::test
