#include "sdk/sdk_config.h"

#include <initializer_list>
#include <system_error>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"

namespace legion {

const char* ConsentRegionName(ConsentRegion region) {
    switch (region) {
        case ConsentRegion::EEA:
            return "EEA";
        case ConsentRegion::USCalifornia:
            return "US-CA";
        case ConsentRegion::Other:
            return "other";
    }
    return "other";
}

std::optional<ConsentRegion> ParseConsentRegion(std::string_view text) {
    for (ConsentRegion r : {ConsentRegion::EEA, ConsentRegion::USCalifornia, ConsentRegion::Other})
        if (text == ConsentRegionName(r))
            return r;
    return std::nullopt;
}

const char* ConsentChoiceName(ConsentChoice choice) {
    switch (choice) {
        case ConsentChoice::None:
            return "none";
        case ConsentChoice::Accept:
            return "accept";
        case ConsentChoice::Decline:
            return "decline";
    }
    return "none";
}

std::optional<ConsentChoice> ParseConsentChoice(std::string_view text) {
    for (ConsentChoice c : {ConsentChoice::None, ConsentChoice::Accept, ConsentChoice::Decline})
        if (text == ConsentChoiceName(c))
            return c;
    return std::nullopt;
}

const AdFormatSettings& SdkConfig::Format(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::Banner:
            return banner;
        case AdFormat::Mrec:
            return mrec;
        case AdFormat::AppOpen:
            return appOpen;
        case AdFormat::Native:
            return native;
    }
    return interstitial;
}

namespace {

// Field readers that keep the current value when the file's value is missing or wrong.
class ConfigReader {
  public:
    explicit ConfigReader(const JsonReader& node) : node_(node) {}

    void Rate(std::string_view key, double& out) const { Number(key, 0, 1, out); }
    void Seconds(std::string_view key, double& out) const { Number(key, 0, 1e9, out); }

    void Number(std::string_view key, double min, double max, double& out) const {
        const double value = node_.Optional<double>(key, out);
        if (!(value >= min && value <= max)) {
            node_.FailField(key, "expected a number from " + Text(min) + " to " + Text(max));
            return;
        }
        out = value;
    }
    void Flag(std::string_view key, bool& out) const { out = node_.Optional<bool>(key, out); }
    void Word(std::string_view key, std::string& out) const {
        out = node_.Optional<std::string>(key, out);
    }

    // Fails every field not in `known`: a misspelt name would otherwise be silently ignored.
    void RejectUnknown(std::initializer_list<std::string_view> known) const {
        const Json* value = node_.Value();
        if (!value || !value->is_object())
            return;
        for (const auto& item : value->items()) {
            bool found = false;
            for (std::string_view k : known)
                found = found || item.key() == k;
            if (!found)
                node_.FailField(item.key(), "unknown field");
        }
    }

  private:
    static std::string Text(double v) { return ToJsonText(Json(v)); }
    const JsonReader& node_;
};

void ReadFormat(const JsonReader& root, std::string_view key, AdFormatSettings& out) {
    JsonReader node = root.OptionalObject(key);
    if (!node.IsPresent())
        return;
    ConfigReader format(node);
    format.RejectUnknown({"fill_rate", "load_latency", "display_failure_rate", "revenue"});
    format.Rate("fill_rate", out.fillRate);
    format.Seconds("load_latency", out.loadLatencySeconds);
    format.Rate("display_failure_rate", out.displayFailureRate);
    format.Number("revenue", 0, 1000, out.revenueUsd);
}

void ReadNativeAds(const JsonReader& root, std::vector<NativeAdContent>& out) {
    JsonReader list = root.OptionalArray("native_ads");
    if (!list.IsPresent())
        return;
    std::vector<NativeAdContent> ads;
    for (JsonReader item : list) {
        ConfigReader ad(item);
        ad.RejectUnknown(
            {"headline", "body", "call_to_action", "advertiser", "icon", "ad_choices"});
        NativeAdContent content;
        ad.Word("headline", content.headline);
        ad.Word("body", content.body);
        ad.Word("call_to_action", content.callToAction);
        ad.Word("advertiser", content.advertiser);
        ad.Flag("icon", content.hasIcon);
        ad.Flag("ad_choices", content.hasAdChoicesLogo);
        ads.push_back(std::move(content));
    }
    out = std::move(ads);
}

}  // namespace

std::vector<std::string> LoadSdkConfigFile(const std::filesystem::path& file, SdkConfig& config) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return {};
    JsonResult parsed = ReadJsonFile(file);
    if (!parsed)
        return {parsed.error};
    if (!parsed->is_object())
        return {file.string() + ": expected an object of settings"};

    JsonReader root(file.string(), *parsed);
    ConfigReader top(root);
    top.RejectUnknown({"seed",
                       "interstitial",
                       "rewarded",
                       "banner",
                       "mrec",
                       "app_open",
                       "native",
                       "init_delay",
                       "ad_seconds",
                       "close_button_after",
                       "user_closes_early",
                       "early_close_after",
                       "auto_close",
                       "banner_refresh",
                       "app_open_expiry",
                       "screen_density",
                       "country_code",
                       "network_name",
                       "native_ads",
                       "dependency_check_delay",
                       "dependencies_available",
                       "remote_config_delay",
                       "remote_config_activate_delay",
                       "consent_region",
                       "consent_update_delay",
                       "consent_update_fails",
                       "consent_choice",
                       "consent_choice_after"});

    config.seed = root.Optional<std::uint64_t>("seed", config.seed);
    ReadFormat(root, "interstitial", config.interstitial);
    ReadFormat(root, "rewarded", config.rewarded);
    ReadFormat(root, "banner", config.banner);
    ReadFormat(root, "mrec", config.mrec);
    ReadFormat(root, "app_open", config.appOpen);
    ReadFormat(root, "native", config.native);

    top.Seconds("init_delay", config.adInitSeconds);
    top.Seconds("ad_seconds", config.fullScreenAdSeconds);
    top.Seconds("close_button_after", config.closeButtonAfterSeconds);
    // true / false is accepted as "always" / "never" besides a rate.
    if (root.Has("user_closes_early") && root.Value()->at("user_closes_early").is_boolean())
        config.userClosesEarlyRate = root.Optional<bool>("user_closes_early", false) ? 1 : 0;
    else
        top.Rate("user_closes_early", config.userClosesEarlyRate);
    top.Seconds("early_close_after", config.earlyCloseAfterSeconds);
    top.Flag("auto_close", config.autoClose);
    top.Number("banner_refresh", 1, 1e9, config.bannerRefreshSeconds);
    top.Seconds("app_open_expiry", config.appOpenExpirySeconds);
    top.Number("screen_density", 0.5, 8, config.screenDensity);
    top.Word("country_code", config.countryCode);
    top.Word("network_name", config.networkName);
    ReadNativeAds(root, config.nativeAds);

    top.Seconds("dependency_check_delay", config.dependencyCheckSeconds);
    top.Flag("dependencies_available", config.dependenciesAvailable);
    top.Seconds("remote_config_delay", config.remoteConfigFetchSeconds);
    top.Seconds("remote_config_activate_delay", config.remoteConfigActivateSeconds);

    std::string region = ConsentRegionName(config.consentRegion);
    top.Word("consent_region", region);
    if (auto parsedRegion = ParseConsentRegion(region))
        config.consentRegion = *parsedRegion;
    else
        root.FailField("consent_region", "expected \"EEA\", \"US-CA\" or \"other\"");
    top.Seconds("consent_update_delay", config.consentUpdateSeconds);
    top.Flag("consent_update_fails", config.consentUpdateFails);
    std::string choice = ConsentChoiceName(config.consentAutoChoice);
    top.Word("consent_choice", choice);
    if (auto parsedChoice = ParseConsentChoice(choice))
        config.consentAutoChoice = *parsedChoice;
    else
        root.FailField("consent_choice", "expected \"accept\", \"decline\" or \"none\"");
    top.Seconds("consent_choice_after", config.consentChoiceAfterSeconds);

    return root.Errors();
}

}  // namespace legion
