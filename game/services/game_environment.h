// GameEnvironment: what the program hands to the game — the data and asset folders, the
// preferences store, the build kind, the seed, the SDK stand-ins and the event stream.
//
//     GameEnvironment env({.dataDir = dir, .assetsDir = root / "assets", .seed = 7});
//     env.SetEventSink([&](std::string_view type, const OrderedJson& fields) { ... });
//     // the scene builders and managers reach it through GameEnvironment::Current()
//
// One exists per process (tests make their own); it outlives the World that runs the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/prefs_store.h"

namespace legion {

class AdNetworkSdk;
class AnalyticsSdk;
class AppStateNotifier;
struct GameSave;
class AttributionSdk;
class ConsentSdk;
class MediationSdk;
struct SdkConfig;
enum class ConsentRegion;

using OrderedJson = nlohmann::ordered_json;

// Which events are sent depends on the kind of build (see the analytics manager).
enum class BuildKind { Release, Development, Editor };
const char* BuildKindName(BuildKind kind);
bool ParseBuildKind(std::string_view text, BuildKind& out);

struct GameOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::uint64_t seed = 1;
    // None: the `buildKind` of assets/config/settings.json, else release.
    std::optional<BuildKind> buildKind;
};

// What the command line changes for one run.
struct RunOverrides {
    // How the SDK stand-ins behave, over the "sdk" object of the settings: `--ads
    // KEY=VALUE,...` (checked by the caller, see ApplySdkOptions) and `--region`.
    std::string adsOptions;
    std::optional<ConsentRegion> region;
    // Build settings replaced for this run (`--setting KEY=VALUE`).
    std::vector<std::pair<std::string, std::string>> settings;
};

class GameEnvironment {
  public:
    using EventSink = std::function<void(std::string_view type, const OrderedJson& fields)>;

    explicit GameEnvironment(GameOptions options, RunOverrides overrides = {});
    ~GameEnvironment();
    GameEnvironment(const GameEnvironment&) = delete;
    GameEnvironment& operator=(const GameEnvironment&) = delete;

    // The environment of this process. Current() asserts when there is none (the program and
    // the test harness make one before the first scene); code that may also run without one, in
    // a test of a single component, asks TryCurrent().
    static GameEnvironment& Current();
    static GameEnvironment* TryCurrent();  // nullptr when none exists

    const GameOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
    std::filesystem::path AssetPath(std::string_view relative) const {
        return options_.assetsDir / relative;
    }
    BuildKind buildKind() const { return buildKind_; }
    // The build's settings (assets/config/settings.json): a text setting, or `fallback` when
    // it is absent. The secrets among them (kSecretSettings) are registered with the log's
    // masking as soon as the settings are read, before anything can print them.
    std::string Setting(std::string_view key, std::string_view fallback = "") const;
    // A true/false setting, or `fallback` when it is absent or not one.
    bool FlagSetting(std::string_view key, bool fallback) const;
    // A duration setting in seconds (a number, or its text from the command line), or
    // `fallback` when it is absent; one that is not a positive number is logged (naming the
    // file and the key) and gives `fallback`.
    double SecondsSetting(std::string_view key, double fallback) const;
    static constexpr const char* kSecretSettings[] = {"sdkKey", "attributionDevKey"};

    // The preferences store in the data folder; openError() says why it is memory-only.
    PrefsStore& prefs() { return prefs_; }
    const std::string& openError() const { return openError_; }

    // The game's one random source, seeded from the options, so runs repeat exactly.
    std::mt19937& rng() { return rng_; }

    SdkConfig& sdkConfig() { return *sdkConfig_; }
    AnalyticsSdk& analytics() { return *analytics_; }
    AttributionSdk& attribution() { return *attribution_; }
    MediationSdk& mediation() { return *mediation_; }
    AdNetworkSdk& adNetwork() { return *adNetwork_; }
    ConsentSdk& consent() { return *consent_; }
    // Background and foreground notices; the program sends them on focus changes.
    AppStateNotifier& appState() { return *appState_; }

    // The live save record, for the services that report from it (sessions, check points). The
    // data manager above them hands its reader in when it wakes; until then, and whenever the
    // reader has none, it is nullptr.
    using RecordSource = GameSave* (*)();
    void SetRecordSource(RecordSource source) { recordSource_ = source; }
    GameSave* record() const { return recordSource_ ? recordSource_() : nullptr; }

    // An authored file that did not load (a level, the soldier table, another table the game
    // cannot play without): logged as an error and kept, so that the program can refuse to go
    // on with a broken install instead of running unplayable. Tables with defaults of their
    // own do not report here.
    void ReportBrokenContent(const std::string& message);
    const std::vector<std::string>& brokenContent() const { return brokenContent_; }

    // The event stream. Events with no sink are dropped.
    void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
    // Whether anyone listens: an event that is costly to build need not be built otherwise.
    bool HasEventSink() const { return static_cast<bool>(sink_); }
    void Emit(std::string_view type, const OrderedJson& fields) const {
        if (sink_)
            sink_(type, fields);
    }

    // The scene the start-up opens once loading is done ("NewChallenge", ...); empty: "Main".
    void SetFirstScene(std::string name) { firstScene_ = std::move(name); }
    const std::string& firstScene() const { return firstScene_; }

    // Advances the SDK stand-ins by the frame's real time (called once per frame).
    void Update(double realDelta);

  private:
    void LoadSettings();
    void ConfigureSdks();

    GameOptions options_;
    RunOverrides overrides_;
    BuildKind buildKind_ = BuildKind::Release;
    OrderedJson settings_ = OrderedJson::object();
    PrefsStore prefs_;
    std::string openError_;
    std::mt19937 rng_;
    std::unique_ptr<SdkConfig> sdkConfig_;
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<AttributionSdk> attribution_;
    std::unique_ptr<MediationSdk> mediation_;
    std::unique_ptr<AdNetworkSdk> adNetwork_;
    std::unique_ptr<ConsentSdk> consent_;
    std::unique_ptr<AppStateNotifier> appState_;
    EventSink sink_;
    RecordSource recordSource_ = nullptr;
    std::string firstScene_;
    std::vector<std::string> brokenContent_;
};

}  // namespace legion
