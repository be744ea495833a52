// SdkConfig: how the SDK stand-ins behave — fill, latency, failures, the simulated user, the
// consent region — so that every branch of the game's services code can be driven on purpose.
//
//     SdkConfig config;
//     config.seed = options.seed;
//     for (const std::string& e : LoadSdkConfigFile(dataDir / "sdk_config.json", config))
//         LogError(e);                         // bad fields keep their defaults
//     MediationSdk mediation(config);
//
// Every duration is in seconds of real time; every rate is a chance in [0, 1]. The same seed,
// configuration and calls give the same outcomes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"
#include "sdk/ad_types.h"

namespace legion {

// Where the device is, as the consent stand-in decides what the law requires.
enum class ConsentRegion { EEA, USCalifornia, Other };
// "EEA", "US-CA", "OTHER"; parsing ignores letter case.
const char* ConsentRegionName(ConsentRegion region);
std::optional<ConsentRegion> ParseConsentRegion(std::string_view text);

// A choice on a consent or privacy-options form.
enum class ConsentChoice { None, Accept, Decline };
// "none", "accept", "decline".
const char* ConsentChoiceName(ConsentChoice choice);
std::optional<ConsentChoice> ParseConsentChoice(std::string_view text);

struct AdFormatSettings {
    double fillRate = 1;            // chance that a load gets an ad
    double loadLatencySeconds = 1;  // from a load request to its answer
    double displayFailureRate = 0;  // chance that showing a loaded ad fails
    double revenueUsd = 0.01;       // paid per impression, US dollars
};

struct SdkConfig {
    std::uint64_t seed = 1;

    // ----- ads (mediation and ad network) -----
    AdFormatSettings interstitial{1, 1.0, 0, 0.012};
    AdFormatSettings rewarded{1, 1.5, 0, 0.025};
    AdFormatSettings banner{1, 0.5, 0, 0.0008};
    AdFormatSettings mrec{1, 0.5, 0, 0.0015};
    AdFormatSettings appOpen{1, 1.0, 0, 0.008};
    AdFormatSettings native{1, 0.8, 0, 0.002};
    double adInitSeconds = 0.3;              // Initialize → initialised
    double fullScreenAdSeconds = 5;          // how long a full-screen ad plays
    double closeButtonAfterSeconds = 1;      // when its close button appears
    double userClosesEarlyRate = 0;          // chance the simulated user closes before the end
    double earlyCloseAfterSeconds = 1.5;     // when that user closes it
    bool autoClose = true;                   // closes itself once played through (headless)
    double bannerRefreshSeconds = 30;        // a shown banner or MREC loads a new creative
    double appOpenExpirySeconds = 4 * 3600;  // a loaded app-open ad can no longer be shown
    double screenDensity = 3;                // pixels per density-independent point
    std::string countryCode = "US";
    std::string networkName = "Legion Test Network";
    std::vector<NativeAdContent> nativeAds;  // creatives served in turn; empty: built-in ones

    // ----- analytics and remote configuration -----
    double dependencyCheckSeconds = 0.2;
    bool dependenciesAvailable = true;
    double remoteConfigFetchSeconds = 0.5;
    double remoteConfigActivateSeconds = 0.1;

    // ----- consent -----
    ConsentRegion consentRegion = ConsentRegion::Other;
    double consentUpdateSeconds = 0.3;
    bool consentUpdateFails = false;                          // the info update answers an error
    ConsentChoice consentAutoChoice = ConsentChoice::Accept;  // None: wait for the player
    double consentChoiceAfterSeconds = 1;

    // ----- the device's network as the SDKs see it -----
    bool noNetwork = false;  // every ad load and consent update fails with a network error

    const AdFormatSettings& Format(AdFormat format) const;
    // The stand-ins have no network: by `noNetwork`, or because the device is offline
    // (Application::SetOffline). Asked at every request, so that a device that comes back online
    // finds the network back at its next load: every ad load, consent update and remote fetch
    // fails while it is down.
    bool NetworkDown() const;
};

// Reads `file` (JSON, every field optional; see sdk_config.cpp for the names) over `config`.
// A missing file changes nothing and is not an error. Returns one message per problem, each
// naming the file and the field; a field in error keeps its current value, the rest still
// apply. Never throws.
std::vector<std::string> LoadSdkConfigFile(const std::filesystem::path& file, SdkConfig& config);
// The same for settings already read (the "sdk" object of assets/config/settings.json);
// `source` names them in the messages.
std::vector<std::string> ReadSdkConfig(const std::string& source, const Json& settings,
                                       SdkConfig& config);

// Applies the command line's `--ads KEY=VALUE,...` over `config`. Keys: fill, latency and
// display_fail (every format, or one with a prefix: "rewarded.fill=0"), close_early (a chance or
// true/false), no_network, ad_seconds, consent (accept, decline, none), consent_fails. Returns
// one message per item it did not understand; the others still apply.
std::vector<std::string> ApplySdkOptions(std::string_view options, SdkConfig& config);

}  // namespace legion
