#include "game/services/game_environment.h"

#include <charconv>
#include <cmath>

#include "engine/core/assert.h"
#include "engine/core/time.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "sdk/ad_network_sdk.h"
#include "sdk/analytics_sdk.h"
#include "sdk/app_state_notifier.h"
#include "sdk/attribution_sdk.h"
#include "sdk/consent_sdk.h"
#include "sdk/mediation_sdk.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {
GameEnvironment* gCurrent = nullptr;
}

const char* BuildKindName(BuildKind kind) {
    switch (kind) {
        case BuildKind::Release:
            return "release";
        case BuildKind::Development:
            return "development";
        case BuildKind::Editor:
            return "editor";
    }
    return "release";
}

bool ParseBuildKind(std::string_view text, BuildKind& out) {
    for (BuildKind k : {BuildKind::Release, BuildKind::Development, BuildKind::Editor})
        if (text == BuildKindName(k)) {
            out = k;
            return true;
        }
    return false;
}

GameEnvironment::GameEnvironment(GameOptions options, RunOverrides overrides)
    : options_(std::move(options)),
      overrides_(std::move(overrides)),
      rng_(static_cast<std::mt19937::result_type>(options_.seed)),
      sdkConfig_(std::make_unique<SdkConfig>()) {
    LEGION_ASSERT(!gCurrent, "only one GameEnvironment may exist at a time");
    gCurrent = this;
    LoadSettings();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    openError_ = prefs_.Open(options_.dataDir / "prefs.sqlite3");
    ConfigureSdks();
    analytics_ = std::make_unique<AnalyticsSdk>(options_.dataDir, options_.assetsDir, *sdkConfig_);
    attribution_ = std::make_unique<AttributionSdk>(options_.dataDir, prefs_, *sdkConfig_);
    mediation_ = std::make_unique<MediationSdk>(*sdkConfig_);
    adNetwork_ = std::make_unique<AdNetworkSdk>(*sdkConfig_);
    consent_ = std::make_unique<ConsentSdk>(prefs_, *sdkConfig_);
    appState_ = std::make_unique<AppStateNotifier>();
}

void GameEnvironment::ConfigureSdks() {
    const std::string source = (options_.assetsDir / "config/settings.json").string() + ": sdk";
    if (auto it = settings_.find("sdk"); it != settings_.end())
        for (const std::string& e : ReadSdkConfig(source, *it, *sdkConfig_))
            LogError(e);
    sdkConfig_->seed = options_.seed;
    for (const std::string& e : ApplySdkOptions(overrides_.adsOptions, *sdkConfig_))
        LogError("--ads " + e);
    if (overrides_.region)
        sdkConfig_->consentRegion = *overrides_.region;
}

GameEnvironment::~GameEnvironment() {
    gCurrent = nullptr;
}

void GameEnvironment::LoadSettings() {
    std::filesystem::path file = options_.assetsDir / "config/settings.json";
    if (std::filesystem::exists(file)) {
        JsonResult read = ReadJsonFile(file);
        if (read && read.value.is_object())
            settings_ = read.value;
        else
            LogError(read ? file.string() + ": expected one JSON object of settings" : read.error);
    }
    for (const auto& [key, value] : overrides_.settings)
        settings_[key] = value;
    // Before anything can print them.
    for (const char* key : kSecretSettings)
        if (auto it = settings_.find(key); it != settings_.end() && it->is_string())
            Logging::RegisterSecret(it->get<std::string>());
    if (options_.buildKind) {
        buildKind_ = *options_.buildKind;
        return;
    }
    if (auto it = settings_.find("buildKind"); it != settings_.end())
        if (!it->is_string() || !ParseBuildKind(it->get<std::string>(), buildKind_))
            LogError(file.string() +
                     ": buildKind: expected \"release\", \"development\" or \"editor\"");
}

std::string GameEnvironment::Setting(std::string_view key, std::string_view fallback) const {
    auto it = settings_.find(std::string(key));
    if (it == settings_.end() || !it->is_string())
        return std::string(fallback);
    return it->get<std::string>();
}

void GameEnvironment::ReportBrokenContent(const std::string& message) {
    LogError(message);
    brokenContent_.push_back(message);
}

bool GameEnvironment::FlagSetting(std::string_view key, bool fallback) const {
    auto it = settings_.find(std::string(key));
    if (it == settings_.end())
        return fallback;
    if (it->is_boolean())
        return it->get<bool>();
    // Overrides from the command line arrive as text.
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
    }
    return fallback;
}

double GameEnvironment::SecondsSetting(std::string_view key, double fallback) const {
    auto it = settings_.find(std::string(key));
    if (it == settings_.end())
        return fallback;
    double seconds = 0;
    bool ok = false;
    if (it->is_number()) {
        seconds = it->get<double>();
        ok = true;
    } else if (it->is_string()) {
        const std::string text = it->get<std::string>();
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(text.data(), last, seconds);
        ok = ec == std::errc() && end == last && !text.empty();
    }
    if (ok && std::isfinite(seconds) && seconds > 0)
        return seconds;
    LogError((options_.assetsDir / "config/settings.json").string() + ": " + std::string(key) +
             ": expected a number of seconds above 0");
    return fallback;
}

GameEnvironment& GameEnvironment::Current() {
    LEGION_ASSERT(gCurrent,
                  "GameEnvironment::Current() with none made: construct the "
                  "GameEnvironment before the World's first scene, or call "
                  "TryCurrent() where a component may run without one");
    return *gCurrent;
}

GameEnvironment* GameEnvironment::TryCurrent() {
    return gCurrent;
}

void GameEnvironment::Update(double realDelta) {
    analytics_->Update(realDelta);
    attribution_->Update(realDelta);
    mediation_->Update(realDelta);
    adNetwork_->Update(realDelta);
    consent_->Update(realDelta);
    // A full-screen ad of either SDK covers the whole screen, as the platform's own view would:
    // the game is paused under it (its time stands, from this frame on) and the small ads of
    // both SDKs are hidden behind it.
    const bool covered = mediation_->ShowingAd() || adNetwork_->ShowingAd();
    mediation_->SetCovered(covered);
    adNetwork_->SetCovered(covered);
    Time::SetSuspended(covered);
}

}  // namespace legion
