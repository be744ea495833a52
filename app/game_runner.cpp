#include "app/game_runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/bot.h"
#include "app/event_stream.h"
#include "app/scenario.h"
#include "app/window_frontend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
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
#include "game/core/main_camera.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "sdk/analytics_sdk.h"
#include "sdk/attribution_sdk.h"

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

int RunGame(const CommandLine& o) {
    ScenarioLoad scenario;
    if (!o.script.empty()) {
        scenario = LoadScenario(o.script);
        if (!scenario.error.empty())
            return Fail(scenario.error);
    }

    fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec)
        return Fail("cannot use the data folder '" + dataDir.string() + "': " + ec.message());
    // One game per data folder: two would each write their own record over the other's. The
    // second one leaves before it writes anything, not even a log line.
    FolderLock folderLock;
    const FolderLock::Result locked = folderLock.Acquire(dataDir / "legion.lock");
    if (locked == FolderLock::Result::Busy) {
        std::fprintf(stderr, "legion: %s\n", folderLock.message().c_str());
        return 3;
    }
    if (o.now) {
        DateTime::ParseResult now = DateTime::Parse(*o.now);
        if (!now)
            return Fail("--now: " + now.error);
        Clock::Set(now.value);
    }
    if (o.lang) {
        auto language = ParseSystemLanguage(*o.lang);
        if (!language) {
            std::string known;
            for (int i = 0; i < static_cast<int>(SystemLanguage::Unknown); ++i)
                known += (i ? ", " : "") +
                         std::string(SystemLanguageName(static_cast<SystemLanguage>(i)));
            return Fail("--lang: unknown language '" + *o.lang + "'; known names: " + known +
                        " (or a locale such as vi_VN)");
        }
        Application::SetSystemLanguage(language);
    }
    if (o.offline)
        Application::SetOffline(true);

    if (std::string e = Logging::Init(dataDir, true); !e.empty())
        std::fprintf(stderr, "%s\n", e.c_str());
    if (locked == FolderLock::Result::Unavailable)
        Log(folderLock.message());

    fs::path assets = AssetsDir();
    GameEnvironment env({dataDir, assets, o.seed, std::nullopt});
    env.SetFirstScene(o.scene);
    if (!env.openError().empty())
        LogError(env.openError());

    World world;
    AddEngineModules(world);
    SceneRenderModule& render = *world.GetModule<SceneRenderModule>();
    UiDrawCollector uiCollector;
    render.SetCameraSource([]() -> Camera* {
        MainCamera* main = MainCamera::main();
        return main ? &main->camera() : nullptr;
    });
    render.SetUiSource([&uiCollector, &world](DrawList& list, const Camera&) {
        uiCollector.Collect(world, list);
    });

    // A window when one is wanted and possible; a screenshot needs a frame even without one.
    std::unique_ptr<WindowFrontend> window;
    bool wantWindow = !o.headless || !o.screenshot.empty();
    if (wantWindow) {
        bool offscreen = o.headless || !HasDisplay();
        if (!o.headless && !HasDisplay() && o.screenshot.empty())
            Log("No display here: playing headless");
        else {
            std::string error;
            window = WindowFrontend::Create(offscreen, render, error);
            if (!window) {
                if (!o.screenshot.empty())
                    return Fail("cannot render the screenshot: " + error);
                LogError("No window (" + error + "): playing headless");
            } else if (!offscreen && window->offscreen()) {
                const std::string line = "the display '" + DisplayName() +
                                         "' cannot be opened: running offscreen, without a window";
                std::fprintf(stderr, "legion: %s\n", line.c_str());
                Log(line);
            }
        }
    }

    EventStream events;
    if (std::string e =
            events.Open(o.events, [&world] { return world.time().realtimeSinceStartup; });
        !e.empty())
        return Fail(e);
    auto forward = [&events](const char* type) {
        return [&events, type](const Json& line) {
            OrderedJson fields{{"name", line.value("name", "")},
                               {"params", line.value("params", Json::object())}};
            if (std::string kind = line.value("kind", "event"); kind != "event")
                fields["kind"] = kind;
            events.Write(type, fields);
        };
    };
    env.analytics().AddObserver(forward("analytics"));
    env.attribution().AddObserver(forward("attribution"));
    Logging::AddListener([&events](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            events.Write("error", OrderedJson{{"message", message}});
    });
    // Sound reaches the speakers only with a real window; headless runs keep every source's state.
    std::unique_ptr<SdlAudioOutput> speakers;
    if (window && !window->offscreen()) {
        std::string error;
        speakers = SdlAudioOutput::Open(AudioOutput::Of(world), error);
        if (!speakers)
            Log(error);
    }

    std::unique_ptr<ScenarioRunner> runner;
    if (!o.script.empty()) {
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
        hooks.pause = [&world](bool paused) { world.SendApplicationPause(paused); };
        runner = std::make_unique<ScenarioRunner>(std::move(scenario.steps), std::move(hooks));
    }
    ScenarioRunner* observer = runner.get();
    env.SetEventSink([&events, observer](std::string_view type, const OrderedJson& fields) {
        events.Write(type, fields);
        if (observer && fields.is_object() && fields.contains("name") && fields["name"].is_string())
            observer->Observe(std::string(type), fields["name"].get<std::string>());
        if (observer && type == "state")
            observer->Observe("state", fields.value("state", ""));
    });
    Logging::AddListener([observer](LogLevel, const std::string& message) {
        if (observer)
            observer->Observe("log", message);
    });
    world.AddSceneLoadedListener([&events, observer](SceneGraph& scene) {
        events.Write("scene", OrderedJson{{"name", scene.name()}});
        if (observer)
            observer->Observe("scene", scene.name());
    });

    // The bot plays through the same pointer as a player; it stops the run after --levels.
    std::unique_ptr<Bot> bot;
    if (o.bot)
        bot = std::make_unique<Bot>(BotOptions{o.levels, o.botWatchAds});

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    RegisterScenes(world);
    world.LoadSceneImmediately("Loading");

    std::int64_t frameLimit = -1;
    if (o.frames)
        frameLimit = *o.frames;
    if (o.seconds) {
        auto bySeconds = static_cast<std::int64_t>(*o.seconds * 60.0 + 0.5);
        frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
    }
    const bool realTime = window && !o.headless && !window->offscreen();
    int exitCode = 0;
    bool screenshotTaken = false;
    auto last = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; (frameLimit < 0 || frame < frameLimit) && !gStopRequested;
         ++frame) {
        float dt = kHeadlessStep;
        if (realTime) {
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (window && !window->PumpEvents())
            break;
        if (runner) {
            ScenarioRunner::Status status = runner->Update(world.time().realtimeSinceStartup);
            if (status == ScenarioRunner::Status::Failed) {
                LogError(runner->failure());
                std::fprintf(stderr, "legion: %s\n", runner->failure().c_str());
                exitCode = 1;
                break;
            }
            // With its last step done the player quits, unless the run was given a length
            // (--seconds, --frames) or a screenshot still to take.
            if (status == ScenarioRunner::Status::Quit)
                break;
            if (status == ScenarioRunner::Status::Finished && frameLimit < 0 &&
                o.screenshot.empty())
                break;
        }
        if (bot) {
            Bot::Status status = bot->Update();
            if (status == Bot::Status::Failed) {
                LogError(bot->failure());
                std::fprintf(stderr, "legion: %s\n", bot->failure().c_str());
                exitCode = 1;
                break;
            }
            if (status == Bot::Status::Finished)
                break;
        }
        env.Update(dt);
        Clock::Advance(dt);
        WebRequests::Pump();
        world.Step(dt);
        if (window)
            window->Present();
        if (!o.screenshot.empty() && world.time().realtimeSinceStartup + 1e-6 >= *o.at) {
            if (std::string e = window->SaveScreenshot(o.screenshot); !e.empty()) {
                LogError(e);
                exitCode = 1;
            }
            screenshotTaken = true;
            break;
        }
    }

    // A screenshot asked for and never taken (the bot, a scenario or the window ended the run
    // first) is a failure, never a silent success.
    if (!o.screenshot.empty() && !screenshotTaken && exitCode == 0) {
        std::fprintf(stderr,
                     "legion: the run ended at %.2f s, before the screenshot moment --at %.2f s; "
                     "nothing was written to %s\n",
                     world.time().realtimeSinceStartup, *o.at, o.screenshot.c_str());
        exitCode = 2;
    }
    world.SendApplicationQuit();
    Json record = Json::object();
    if (env.prefs().HasKey("GameSave")) {
        JsonResult parsed = ParseJson(env.prefs().GetString("GameSave"));
        record = parsed ? parsed.value : Json(env.prefs().GetString("GameSave"));
    }
    events.Write("save", OrderedJson{{"record", record}});
    WebRequests::Shutdown();
    speakers.reset();
    window.reset();
    Logging::Shutdown();
    return exitCode;
}

}  // namespace legion
