#include "app/game_runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "app/bot.h"
#include "app/event_stream.h"
#include "app/scenario.h"
#include "app/window_frontend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl/sdl_audio_output.h"
#include "engine/platform/web_request.h"
#include "engine/render_scene/scene_render_module.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_draw_collector.h"
#include "game/core/audio_output.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "sdk/analytics_sdk.h"
#include "sdk/app_state_notifier.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace fs = std::filesystem;

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
volatile std::sig_atomic_t gStopRequested = 0;

void OnStopSignal(int) {
    gStopRequested = 1;
}

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "legion";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/legion";
    return fs::current_path() / "legion-data";
}

fs::path AssetsDir() {
    if (const char* env = std::getenv("LEGION_ASSETS"); env && *env)
        return env;
    return LEGION_ASSETS_DIR;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "legion: %s\n", message.c_str());
    return 2;
}

// The application goes to the background (paused) or comes back: the pause notices to every
// component, then the app-state notice the ad rules listen to.
void SendPause(World& world, GameEnvironment& env, bool paused) {
    world.SendApplicationPause(paused);
    env.appState().Notify(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace

// The display the environment names, for messages: X11's first, else Wayland's.
std::string DisplayName() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return x && *x ? x : w && *w ? w : "";
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

// One run of the game: built in SetUp, played in Loop, closed in TearDown. The members are in the
// order they are made, so they go in the reverse one: the log listeners first (they refer to the
// event stream and the scenario), the world before the environment, the data-folder lock last.
class GameRun {
  public:
    explicit GameRun(const CommandLine& options) : o_(options) {}
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The data folder, the clock and language, the log, the environment, the world and its
    // window, the event stream and what feeds it, the scenario and the bot, the first scene.
    // An exit code when the run must end before its first frame.
    std::optional<int> SetUp();
    // Frames until the run is told to stop (its length, the scenario, the bot, the window, a
    // signal, the screenshot); the exit code so far.
    int Loop();
    // What a real quit does (the quit message, the stored record into the stream), then the
    // platform closed in order. The exit code of the run.
    int TearDown(int exitCode);

  private:
    std::optional<int> OpenDataFolder();
    std::optional<int> ApplyClockAndLanguage();
    void MakeWorld();
    std::optional<int> OpenWindow();
    std::optional<int> OpenEventStream();
    void MakeScenarioRunner();
    void ObserveTheGame();
    // One frame's player (scenario, then bot): an exit code when it ends the run.
    std::optional<int> Players(std::int64_t frameLimit);
    std::optional<int> RefuseBrokenInstall() const;
    void DrawOnlyPictures();
    void ApplySafeArea(InputModule& input) const;
    void DrawThisFrame();
    void TakeBotPicture();

    const CommandLine& o_;
    ScenarioLoad scenario_;
    fs::path dataDir_;
    FolderLock folderLock_;
    FolderLock::Result locked_ = FolderLock::Result::Acquired;
    std::unique_ptr<GameEnvironment> env_;
    std::unique_ptr<World> world_;
    UiDrawCollector uiCollector_;
    std::unique_ptr<WindowFrontend> window_;
    EventStream events_;
    std::unique_ptr<SdlAudioOutput> speakers_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::unique_ptr<Bot> bot_;
    bool screenshotTaken_ = false;
    Renderer* pictureRenderer_ =
        nullptr;                  // offscreen: the window's, attached only to draw a picture
    std::string pendingPicture_;  // the bot's picture to take after this frame
    LogListener errorsToStream_;
    LogListener logToScenario_;
};

std::optional<int> GameRun::SetUp() {
    // From the first moment: a stop asked for while the game starts up ends it as cleanly as one
    // asked for later (the first frame sees it), never by the signal's default of dying at once.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!o_.script.empty()) {
        scenario_ = LoadScenario(o_.script);
        if (!scenario_.error.empty())
            return Fail(scenario_.error);
    }
    if (auto code = OpenDataFolder())
        return code;
    if (auto code = ApplyClockAndLanguage())
        return code;

    if (std::string e = Logging::Init(dataDir_, true); !e.empty())
        std::fprintf(stderr, "%s\n", e.c_str());
    if (locked_ == FolderLock::Result::Unavailable)
        Log(folderLock_.message());

    RunOverrides overrides{o_.ads, std::nullopt, o_.settings};
    if (o_.region)
        overrides.region = ParseConsentRegion(*o_.region);
    env_ = std::make_unique<GameEnvironment>(
        GameOptions{dataDir_, AssetsDir(), o_.seed, std::nullopt}, std::move(overrides));
    env_->SetFirstScene(o_.scene);
    if (!env_->openError().empty())
        LogError(env_->openError());
    MakeWorld();
    // Headless, the interface is laid out for the --window screen all the same; a window
    // replaces it with its drawable size, and again whenever it is resized.
    if (auto* input = world_->GetModule<InputModule>()) {
        input->SetScreenSize(o_.windowWidth, o_.windowHeight);
        ApplySafeArea(*input);
    }
    if (auto code = OpenWindow())
        return code;
    DrawOnlyPictures();
    if (auto code = OpenEventStream())
        return code;
    MakeScenarioRunner();
    ObserveTheGame();

    // The bot plays through the same pointer as a player; it stops the run after --levels.
    if (o_.bot) {
        BotOptions bot{o_.levels, o_.botUntilNextLevel, o_.botWatchAds, o_.botSkill, o_.seed, {}};
        if (!o_.botScreenshots.empty() && window_) {
            SceneRenderModule& render = *world_->GetModule<SceneRenderModule>();
            bot.onMoment = [this, &render](const char* moment) {
                pendingPicture_ = moment;
                render.SetRenderer(pictureRenderer_);
            };
        }
        bot_ = std::make_unique<Bot>(std::move(bot));
    }

    RegisterScenes(*world_);
    world_->LoadSceneImmediately("Loading");
    // The boss level a direct start of the boss scene fights (--boss, from 1).
    if (o_.boss)
        if (DataManager* dm = DataManager::TryGet())
            dm->BossModeLevel = *o_.boss - 1;
    return std::nullopt;
}

// A phone's safe area, from the build setting "safeArea" (T,B,L,R pixels; --setting checked its
// own value already): a desktop window has none, so this is how a notched layout is seen.
void GameRun::ApplySafeArea(InputModule& input) const {
    const std::string text = env_->Setting("safeArea");
    if (text.empty())
        return;
    std::string why;
    if (std::optional<SafeInsets> insets = ParseSafeInsets(text, why))
        input.SetSafeInsets(*insets);
    else
        LogError((AssetsDir() / "config/settings.json").string() + ": safeArea: " + why +
                 "; the interface uses the whole window");
}

std::optional<int> GameRun::OpenDataFolder() {
    dataDir_ = o_.dataDir.empty() ? DefaultDataDir() : fs::path(o_.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec)
        return Fail("cannot use the data folder '" + dataDir_.string() + "': " + ec.message());
    // One game per data folder: two would each write their own record over the other's. The
    // second one leaves before it writes anything, not even a log line.
    locked_ = folderLock_.Acquire(dataDir_ / "legion.lock");
    if (locked_ == FolderLock::Result::Busy) {
        std::fprintf(stderr, "legion: %s\n", folderLock_.message().c_str());
        return 3;
    }
    return std::nullopt;
}

std::optional<int> GameRun::ApplyClockAndLanguage() {
    if (o_.now) {
        DateTime::ParseResult now = DateTime::Parse(*o_.now);
        if (!now)
            return Fail("--now: " + now.error);
        Clock::Set(now.value);
    }
    if (o_.lang) {
        auto language = ParseSystemLanguage(*o_.lang);
        if (!language) {
            std::string known;
            for (int i = 0; i < static_cast<int>(SystemLanguage::Unknown); ++i)
                known += (i ? ", " : "") +
                         std::string(SystemLanguageName(static_cast<SystemLanguage>(i)));
            return Fail("--lang: unknown language '" + *o_.lang + "'; known names: " + known +
                        " (or a locale such as vi_VN)");
        }
        Application::SetSystemLanguage(language);
    }
    if (o_.offline)
        Application::SetOffline(true);
    return std::nullopt;
}

void GameRun::MakeWorld() {
    world_ = std::make_unique<World>();
    AddEngineModules(*world_);
    SceneRenderModule& render = *world_->GetModule<SceneRenderModule>();
    render.SetCameraSource([]() -> Camera* {
        MainCamera* main = MainCamera::main();
        return main ? &main->camera() : nullptr;
    });
    render.SetUiSource(
        [this](DrawList& list, const Camera&) { uiCollector_.Collect(*world_, list); });
}

// A window when one is wanted and possible; a screenshot needs a frame even without one.
std::optional<int> GameRun::OpenWindow() {
    const bool pictures = !o_.screenshot.empty() || !o_.botScreenshots.empty();
    if (o_.headless && !pictures)
        return std::nullopt;
    const bool offscreen = o_.headless || !HasDisplay();
    if (!o_.headless && !HasDisplay() && !pictures) {
        Log("No display here: playing headless");
        return std::nullopt;
    }
    std::string error;
    window_ = WindowFrontend::Create(offscreen, o_.windowWidth, o_.windowHeight,
                                     *world_->GetModule<SceneRenderModule>(), error);
    if (!window_) {
        if (!o_.screenshot.empty())
            return Fail("cannot render the screenshot: " + error);
        LogError("No window (" + error + "): playing headless");
    } else if (!offscreen && window_->offscreen()) {
        const std::string line = "the display '" + DisplayName() +
                                 "' cannot be opened: running offscreen, without a window";
        std::fprintf(stderr, "legion: %s\n", line.c_str());
        Log(line);
    }
    if (!window_)
        return std::nullopt;
    // Losing the window's focus is going to the background; regaining it, coming back.
    window_->SetFocusHandler([this](bool focused) { SendPause(*world_, *env_, !focused); });
    // In a window a person plays: the consent form waits for their answer and a full-screen ad
    // stays until its close button is pressed, unless --ads says otherwise.
    if (!o_.headless && !window_->offscreen()) {
        if (o_.ads.find("consent=") == std::string::npos)
            env_->sdkConfig().consentAutoChoice = ConsentChoice::None;
        env_->sdkConfig().autoClose = false;
    }
    return std::nullopt;
}

std::optional<int> GameRun::OpenEventStream() {
    if (std::string e =
            events_.Open(o_.events, [this] { return world_->time().realtimeSinceStartup; });
        !e.empty())
        return Fail(e);
    auto forward = [this](const char* type) {
        return [this, type](const Json& line) {
            OrderedJson fields{{"name", line.value("name", "")},
                               {"params", line.value("params", Json::object())}};
            if (std::string kind = line.value("kind", "event"); kind != "event")
                fields["kind"] = kind;
            events_.Write(type, fields);
        };
    };
    env_->analytics().AddObserver(forward("analytics"));
    env_->attribution().AddObserver(forward("attribution"));
    errorsToStream_ = Logging::AddListener([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            events_.Write("error", OrderedJson{{"message", message}});
    });
    // Sound reaches the speakers only with a real window; headless runs keep every source's state.
    if (window_ && !window_->offscreen()) {
        std::string error;
        speakers_ = SdlAudioOutput::Open(AudioOutput::Of(*world_), error);
        if (!speakers_)
            Log(error);
    }
    return std::nullopt;
}

void GameRun::MakeScenarioRunner() {
    if (o_.script.empty())
        return;
    ScenarioHooks hooks;
    hooks.tap = [](const std::string& name) {
        EventSystem* ui = EventSystem::Current();
        return ui ? ui->TapObject(name) : std::string("no user interface");
    };
    hooks.pointer = [](int phase, Vector2 at) {
        Input::InjectPointerReference(static_cast<PointerPhase>(phase), at);
    };
    hooks.setNow = [](const std::string& iso) {
        DateTime::ParseResult now = DateTime::Parse(iso);
        if (now)
            Clock::Set(now.value);
        return now.error;
    };
    hooks.pause = [this](bool paused) { SendPause(*world_, *env_, paused); };
    hooks.offline = [](bool offline) { Application::SetOffline(offline); };
    runner_ = std::make_unique<ScenarioRunner>(std::move(scenario_.steps), std::move(hooks));
}

// The game's events, log lines and scene changes go to the stream and to the scenario waiting
// on them.
void GameRun::ObserveTheGame() {
    ScenarioRunner* observer = runner_.get();
    env_->SetEventSink([this, observer](std::string_view type, const OrderedJson& fields) {
        events_.Write(type, fields);
        if (observer && fields.is_object() && fields.contains("name") && fields["name"].is_string())
            observer->Observe(std::string(type), fields["name"].get<std::string>());
        if (observer && type == "state")
            observer->Observe("state", fields.value("state", ""));
    });
    if (observer) {
        logToScenario_ = Logging::AddListener([observer](LogLevel, const std::string& message) {
            observer->Observe("log", message);
        });
    }
    world_->AddSceneLoadedListener([this, observer](SceneGraph& scene) {
        events_.Write("scene", OrderedJson{{"name", scene.name()}});
        if (observer)
            observer->Observe("scene", scene.name());
    });
}

std::optional<int> GameRun::Players(std::int64_t frameLimit) {
    if (runner_) {
        ScenarioRunner::Status status = runner_->Update(world_->time().realtimeSinceStartup);
        if (status == ScenarioRunner::Status::Failed) {
            LogError(runner_->failure());
            std::fprintf(stderr, "legion: %s\n", runner_->failure().c_str());
            return 1;
        }
        // With its last step done the player quits, unless the run was given a length
        // (--seconds, --frames) or a screenshot still to take.
        if (status == ScenarioRunner::Status::Quit)
            return 0;
        if (status == ScenarioRunner::Status::Finished && frameLimit < 0 && o_.screenshot.empty())
            return 0;
    }
    if (bot_) {
        Bot::Status status = bot_->Update();
        if (status == Bot::Status::Failed) {
            LogError(bot_->failure());
            std::fprintf(stderr, "legion: %s\n", bot_->failure().c_str());
            return 1;
        }
        if (status == Bot::Status::Finished)
            return 0;
    }
    return std::nullopt;
}

// The bot's picture of this frame, named on standard output; a headless run stops drawing again.
void GameRun::TakeBotPicture() {
    const std::string moment = std::exchange(pendingPicture_, std::string());
    const fs::path file = fs::path(o_.botScreenshots) / (moment + ".png");
    if (std::string e = window_->SaveScreenshot(file.string()); !e.empty())
        LogError(e);
    else
        std::printf("screenshot of the %s: %s\n", moment == "main" ? "main screen" : moment.c_str(),
                    file.c_str());
    if (pictureRenderer_)
        world_->GetModule<SceneRenderModule>()->SetRenderer(nullptr);
}

// Nobody watches an offscreen frame, so it draws only the frames it keeps (the screenshot, the
// bot's pictures): drawing every one on the software rasteriser makes a run many times slower.
void GameRun::DrawOnlyPictures() {
    if (!window_ || !window_->offscreen())
        return;
    SceneRenderModule& render = *world_->GetModule<SceneRenderModule>();
    pictureRenderer_ = render.renderer();
    render.SetRenderer(nullptr);
}

// Draws the frame just stepped when it was not drawn (offscreen): the same list the step would
// have built, since nothing has moved since.
void GameRun::DrawThisFrame() {
    SceneRenderModule& render = *world_->GetModule<SceneRenderModule>();
    if (render.renderer() || !pictureRenderer_)
        return;
    render.SetRenderer(pictureRenderer_);
    render.OnRender(*world_);
}

// An authored file that did not load is a broken install: the game refuses to go on (it would
// run with a crowd that never moves or an arena with nobody in it), with code 4.
std::optional<int> GameRun::RefuseBrokenInstall() const {
    if (env_->brokenContent().empty())
        return std::nullopt;
    for (const std::string& message : env_->brokenContent())
        std::fprintf(stderr, "legion: %s\n", message.c_str());
    std::fprintf(stderr, "legion: the game's files are broken; reinstall it\n");
    return 4;
}

int GameRun::Loop() {
    std::int64_t frameLimit = -1;
    if (o_.frames)
        frameLimit = *o_.frames;
    if (o_.seconds) {
        auto bySeconds = static_cast<std::int64_t>(*o_.seconds * 60.0 + 0.5);
        frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
    }
    const bool realTime = window_ && !o_.headless && !window_->offscreen();
    if (std::optional<int> broken = RefuseBrokenInstall())
        return *broken;
    auto last = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; (frameLimit < 0 || frame < frameLimit) && !gStopRequested;
         ++frame) {
        float dt = kHeadlessStep;
        if (realTime) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        } else if (WebRequests::PendingCount() > 0) {
            // While a web request is out, a headless run keeps the real pace, as a device does:
            // the answer takes the time it takes, and game time must not race past the game's
            // own waits for it (the privacy notice waits 3 s for the geo-IP answer).
            std::this_thread::sleep_until(
                last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(kHeadlessStep)));
            last = std::chrono::steady_clock::now();
        } else {
            last = std::chrono::steady_clock::now();
        }
        if (window_ && !window_->PumpEvents())
            break;
        if (std::optional<int> ended = Players(frameLimit))
            return *ended;
        env_->Update(dt);
        Clock::Advance(dt);
        WebRequests::Pump();
        world_->Step(dt);
        if (std::optional<int> broken = RefuseBrokenInstall())
            return *broken;
        if (window_ && !pictureRenderer_)
            window_->Present();
        if (!pendingPicture_.empty())
            TakeBotPicture();
        if (!o_.screenshot.empty() && world_->time().realtimeSinceStartup + 1e-6 >= *o_.at) {
            screenshotTaken_ = true;
            DrawThisFrame();
            if (std::string e = window_->SaveScreenshot(o_.screenshot); !e.empty()) {
                LogError(e);
                return 1;
            }
            return 0;
        }
    }
    return 0;
}

int GameRun::TearDown(int exitCode) {
    // A screenshot asked for and never taken (the bot, a scenario or the window ended the run
    // first) is a failure, never a silent success.
    if (!o_.screenshot.empty() && !screenshotTaken_ && exitCode == 0) {
        std::fprintf(stderr,
                     "legion: the run ended at %.2f s, before the screenshot moment --at %.2f s; "
                     "nothing was written to %s\n",
                     world_->time().realtimeSinceStartup, *o_.at, o_.screenshot.c_str());
        exitCode = 2;
    }
    world_->SendApplicationQuit();
    Json record = Json::object();
    if (env_->prefs().HasKey("GameSave")) {
        JsonResult parsed = ParseJson(env_->prefs().GetString("GameSave"));
        record = parsed ? parsed.value : Json(env_->prefs().GetString("GameSave"));
    }
    events_.Write("save", OrderedJson{{"record", record}});
    WebRequests::Shutdown();
    speakers_.reset();
    window_.reset();
    Logging::Shutdown();
    return exitCode;
}

}  // namespace

int RunGame(const CommandLine& options) {
    GameRun run(options);
    if (std::optional<int> failed = run.SetUp())
        return *failed;
    return run.TearDown(run.Loop());
}

}  // namespace legion
