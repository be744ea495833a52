#include "app/game_runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/event_stream.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/web_request.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_environment.h"
#include "game/scenes/scenes.h"
#include "sdk/analytics_sdk.h"
#include "sdk/attribution_sdk.h"

namespace legion {

namespace fs = std::filesystem;

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
volatile std::sig_atomic_t gStopRequested = 0;

void OnStopSignal(int) { gStopRequested = 1; }

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "legion";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/legion";
    return fs::current_path() / "legion-data";
}

fs::path AssetsDir() {
    if (const char* env = std::getenv("LEGION_ASSETS"); env && *env) return env;
    return LEGION_ASSETS_DIR;
}

// The build kind is a setting of the build (assets/config/settings.json, "buildKind").
BuildKind ReadBuildKind(const fs::path& assets) {
    fs::path file = assets / "config/settings.json";
    if (!fs::exists(file)) return BuildKind::Release;
    JsonResult settings = ReadJsonFile(file);
    if (!settings) {
        LogError(settings.error);
        return BuildKind::Release;
    }
    BuildKind kind = BuildKind::Release;
    if (settings.value.contains("buildKind")) {
        const Json& v = settings.value["buildKind"];
        if (!v.is_string() || !ParseBuildKind(v.get<std::string>(), kind))
            LogError(file.string() +
                     ": buildKind: expected \"release\", \"development\" or \"editor\"");
    }
    return kind;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "legion: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunGame(const CommandLine& o) {
    fs::path dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return Fail("cannot use the data folder '" + dataDir.string() + "': " + ec.message());
    if (o.now) {
        DateTime::ParseResult now = DateTime::Parse(*o.now);
        if (!now) return Fail("--now: " + now.error);
        Clock::Set(now.value);
    }
    if (o.lang) {
        auto language = ParseSystemLanguage(*o.lang);
        if (!language) return Fail("--lang: unknown language '" + *o.lang + "'");
        Application::SetSystemLanguage(language);
    }
    if (o.offline) Application::SetOffline(true);

    if (std::string e = Logging::Init(dataDir, true); !e.empty()) std::fprintf(stderr, "%s\n", e.c_str());
    if (!o.headless) Log("No window in this build yet: playing headless");

    fs::path assets = AssetsDir();
    GameEnvironment env({dataDir, assets, o.seed, ReadBuildKind(assets)});
    if (!env.openError().empty()) LogError(env.openError());

    World world;
    world.AddModule<TweenManager>();

    EventStream events;
    if (std::string e = events.Open(o.events, [&world] { return world.time().realtimeSinceStartup; });
        !e.empty())
        return Fail(e);
    env.SetEventSink([&events](std::string_view type, const OrderedJson& fields) {
        events.Write(type, fields);
    });
    auto forward = [&events](const char* type) {
        return [&events, type](const Json& line) {
            OrderedJson fields{{"name", line.value("name", "")}, {"params", line.value("params", Json::object())}};
            if (std::string kind = line.value("kind", "event"); kind != "event") fields["kind"] = kind;
            events.Write(type, fields);
        };
    };
    env.analytics().AddObserver(forward("analytics"));
    env.attribution().AddObserver(forward("attribution"));
    Logging::AddListener([&events](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) events.Write("error", OrderedJson{{"message", message}});
    });
    world.AddSceneLoadedListener(
        [&events](SceneGraph& scene) { events.Write("scene", OrderedJson{{"name", scene.name()}}); });

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    RegisterScenes(world);
    world.LoadSceneImmediately("Loading");

    std::int64_t frameLimit = -1;
    if (o.frames) frameLimit = *o.frames;
    if (o.seconds) {
        auto bySeconds = static_cast<std::int64_t>(*o.seconds * 60.0 + 0.5);
        frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
    }
    for (std::int64_t frame = 0; (frameLimit < 0 || frame < frameLimit) && !gStopRequested; ++frame) {
        env.Update(kHeadlessStep);
        Clock::Advance(kHeadlessStep);
        WebRequests::Pump();
        world.Step(kHeadlessStep);
    }

    world.SendApplicationQuit();
    Json record = Json::object();
    if (env.prefs().HasKey("GameSave")) {
        JsonResult parsed = ParseJson(env.prefs().GetString("GameSave"));
        record = parsed ? parsed.value : Json(env.prefs().GetString("GameSave"));
    }
    events.Write("save", OrderedJson{{"record", record}});
    WebRequests::Shutdown();
    Logging::Shutdown();
    return 0;
}

}  // namespace legion
