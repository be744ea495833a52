// Feeds arbitrary bytes as the build settings (assets/config/settings.json), read as the game
// reads them at start-up: one JSON object, its "buildKind", and its "sdk" object into the SDK
// stand-ins' configuration. A wrong field is reported naming the file and keeps its default, so
// whatever the text, every rate stays a chance and every delay a time the stand-ins can wait.
#include "engine/platform/json.h"
#include "fuzz/support/fuzz_checks.h"
#include "game/services/game_environment.h"
#include "sdk/sdk_config.h"

namespace {

using namespace legion;
using fuzz::Require;

void CheckFormat(const AdFormatSettings& f) {
    Require(f.fillRate >= 0 && f.fillRate <= 1);
    Require(f.displayFailureRate >= 0 && f.displayFailureRate <= 1);
    Require(f.loadLatencySeconds >= 0 && f.loadLatencySeconds <= 1e9);
    Require(f.revenueUsd >= 0 && f.revenueUsd <= 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonResult settings = ParseJson(fuzz::Text(data, size));
    if (!settings) {
        Require(!settings.error.empty());
        return 0;
    }
    if (!settings->is_object())
        return 0;  // the game refuses the file as a whole
    if (auto kind = settings->find("buildKind"); kind != settings->end() && kind->is_string()) {
        BuildKind parsed = BuildKind::Release;
        if (ParseBuildKind(kind->get<std::string>(), parsed))
            Require(kind->get<std::string>() == BuildKindName(parsed));
    }
    auto sdk = settings->find("sdk");
    if (sdk == settings->end())
        return 0;
    const std::string source = "settings.json: sdk";
    SdkConfig config;
    for (const std::string& error : ReadSdkConfig(source, *sdk, config))
        Require(error.starts_with(source) && error.size() > source.size());
    for (const AdFormatSettings* f : {&config.interstitial, &config.rewarded, &config.banner,
                                      &config.mrec, &config.appOpen, &config.native})
        CheckFormat(*f);
    Require(config.userClosesEarlyRate >= 0 && config.userClosesEarlyRate <= 1);
    for (double seconds :
         {config.adInitSeconds, config.fullScreenAdSeconds, config.closeButtonAfterSeconds,
          config.earlyCloseAfterSeconds, config.appOpenExpirySeconds, config.dependencyCheckSeconds,
          config.remoteConfigFetchSeconds, config.remoteConfigActivateSeconds,
          config.consentUpdateSeconds, config.consentChoiceAfterSeconds})
        Require(seconds >= 0 && seconds <= 1e9);
    Require(config.bannerRefreshSeconds >= 1 && config.screenDensity >= 0.5 &&
            config.screenDensity <= 8);
    return 0;
}
