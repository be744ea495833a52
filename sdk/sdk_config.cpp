/*
 * Fills an SdkConfig from two sources: a JSON settings file and a comma-separated text of
 * KEY=VALUE options. Both write into the config the caller passes and return their problems as a
 * list of texts, so a setting that is not mentioned keeps its value, and the source applied last
 * wins where they overlap. The file goes through ConfigReader, which checks ranges and unknown
 * names and reports to a JsonReader. The options are looked up in static tables that map each key
 * to a field or a small parsing function.
 */
#include "sdk/sdk_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <map>
#include <system_error>

#include "engine/platform/application.h"
#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"

namespace legion {

// ParseConsentRegion compares against these same texts, so changing one also changes what the
// settings file accepts. The return after the switch covers a value outside the enum.
const char* ConsentRegionName(ConsentRegion region) {
    switch (region) {
        case ConsentRegion::EEA:
            return "EEA";
        case ConsentRegion::USCalifornia:
            return "US-CA";
        case ConsentRegion::Other:
            return "OTHER";
    }
    return "OTHER";
}

// Letter case is ignored, so "us-ca" and "other" both match. A new region has to be added to the
// loop's list as well as to ConsentRegionName, or its name will not parse.
std::optional<ConsentRegion> ParseConsentRegion(std::string_view text) {
    auto same = [](std::string_view a, std::string_view b) {
        // The size test must come first: this form of std::equal reads as many characters from `b`
        // as `a` has, and would run past the end of a shorter `b`.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) ==
                          std::toupper(static_cast<unsigned char>(y));
               });
    };
    for (ConsentRegion r : {ConsentRegion::EEA, ConsentRegion::USCalifornia, ConsentRegion::Other})
        if (same(text, ConsentRegionName(r)))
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

// Unlike the region, the match is exact: "accept" is understood, "Accept" gives nullopt.
std::optional<ConsentChoice> ParseConsentChoice(std::string_view text) {
    for (ConsentChoice c : {ConsentChoice::None, ConsentChoice::Accept, ConsentChoice::Decline})
        if (text == ConsentChoiceName(c))
            return c;
    return std::nullopt;
}

// Returns a reference to the member itself, not a copy. FormatOf relies on this to write settings
// through it. A value outside the enum gets the interstitial settings.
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

// Either condition is enough, so switching the setting off does not bring the network back while
// the application itself is offline.
bool SdkConfig::NetworkDown() const {
    return noNetwork || Application::IsOffline();
}

namespace {

// Field readers that keep the current value when the file's value is missing or wrong.
class ConfigReader {
  public:
    explicit ConfigReader(const JsonReader& node) : node_(node) {}

    void Rate(std::string_view key, double& out) const { Number(key, 0, 1, out); }
    void Seconds(std::string_view key, double& out) const { Number(key, 0, 1e9, out); }

    // Passing `out` as the default means a missing key hands back the current value, which then
    // goes through the same range check. A "fill_rate" of 1.5 is reported and the earlier rate
    // stays.
    void Number(std::string_view key, double min, double max, double& out) const {
        const double value = node_.Optional<double>(key, out);
        // Written as a negated "inside the range" test so that NaN, for which every comparison
        // here is false, is refused too.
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
    // Held by reference, so the JsonReader must outlive this object; the callers keep it in a
    // local variable declared first.
    const JsonReader& node_;
};

// A missing section leaves the format as it was, and a present one changes only the fields it
// names: {"rewarded": {"fill_rate": 0.5}} leaves the latency, failure rate and revenue of rewarded
// ads alone.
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
    // Built apart and moved over `out` at the end, so a list in the file replaces the earlier ads
    // instead of adding to them. Fields an entry leaves out keep the defaults of NativeAdContent.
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

// A file that does not exist gives an empty list, the same answer as a file read without problems,
// because the settings file is optional. The error_code form of exists keeps a file system error
// from throwing; such a file counts as absent.
std::vector<std::string> LoadSdkConfigFile(const std::filesystem::path& file, SdkConfig& config) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return {};
    JsonResult parsed = ReadJsonFile(file);
    // Text that cannot be parsed gives this one error and leaves `config` untouched.
    if (!parsed)
        return {parsed.error};
    return ReadSdkConfig(file.string(), *parsed, config);
}

// Settings are stored one by one as they are read, and a bad one does not stop the rest. A list of
// errors therefore does not mean that `config` is unchanged: the valid settings of the same file
// have been applied.
std::vector<std::string> ReadSdkConfig(const std::string& source, const Json& settings,
                                       SdkConfig& config) {
    if (!settings.is_object())
        return {source + ": expected an object of settings"};

    JsonReader root(source, settings);
    ConfigReader top(root);
    // Every name read below must also stand in this list, or a file that uses it is reported as
    // having an unknown field.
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
                       "consent_choice_after",
                       "no_network"});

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
    // The lower limit of 1 keeps the refresh period above zero, which a plain Seconds field would
    // allow.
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

    // The current region is turned into text first and serves as the default, so a missing key
    // parses back to the same region. An unknown word is reported and the region stays.
    std::string region = ConsentRegionName(config.consentRegion);
    top.Word("consent_region", region);
    if (auto parsedRegion = ParseConsentRegion(region))
        config.consentRegion = *parsedRegion;
    else
        root.FailField("consent_region", "expected \"EEA\", \"US-CA\" or \"other\"");
    top.Seconds("consent_update_delay", config.consentUpdateSeconds);
    top.Flag("consent_update_fails", config.consentUpdateFails);
    // Takes the same round trip through text as the region, but here the case of the letters
    // counts.
    std::string choice = ConsentChoiceName(config.consentAutoChoice);
    top.Word("consent_choice", choice);
    if (auto parsedChoice = ParseConsentChoice(choice))
        config.consentAutoChoice = *parsedChoice;
    else
        root.FailField("consent_choice", "expected \"accept\", \"decline\" or \"none\"");
    top.Seconds("consent_choice_after", config.consentChoiceAfterSeconds);
    top.Flag("no_network", config.noNetwork);

    return root.Errors();
}

namespace {

// Accepts only a whole number text from 0 to `max`, and writes `out` only on success. "0.25"
// passes; "0.5x" is refused because parsing stops at the x; "1.5" is refused with the default
// limit but fits the latency limit. The negated range test also turns NaN away.
bool ReadRate(std::string_view text, double& out, double max = 1) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !(v >= 0 && v <= max))
        return false;
    out = v;
    return true;
}

// The return value says whether the word was understood, and the flag itself goes to `out`: "no"
// returns true and sets `out` to false. Other words, including "True" with a capital, return false
// and leave `out` alone.
bool ReadFlag(std::string_view text, bool& out) {
    if (text == "1" || text == "true" || text == "yes" || text == "on")
        return out = true, true;
    if (text == "0" || text == "false" || text == "no" || text == "off")
        return out = false, true;
    return false;
}

using FormatField = double AdFormatSettings::*;

// The per-format knobs of --ads: "fill=0" sets every format, "rewarded.fill=0" one of them.
const std::map<std::string_view, std::pair<FormatField, double>>& FormatOptions() {
    // Each entry pairs a pointer to the member with its largest allowed value, so ApplyOne handles
    // every knob with the same code. The keys are views of string literals, which last for the
    // whole run.
    static const std::map<std::string_view, std::pair<FormatField, double>> table{
        {"fill", {&AdFormatSettings::fillRate, 1}},
        {"latency", {&AdFormatSettings::loadLatencySeconds, 1e6}},
        {"display_fail", {&AdFormatSettings::displayFailureRate, 1}},
    };
    return table;
}

// These names match the section names of the settings file. The table also decides which formats
// an option without a prefix reaches, so a new format has to be added here.
const std::map<std::string_view, AdFormat>& FormatNames() {
    static const std::map<std::string_view, AdFormat> table{
        {"interstitial", AdFormat::Interstitial},
        {"rewarded", AdFormat::Rewarded},
        {"banner", AdFormat::Banner},
        {"mrec", AdFormat::Mrec},
        {"app_open", AdFormat::AppOpen},
        {"native", AdFormat::Native},
    };
    return table;
}

// Reuses the switch in SdkConfig::Format instead of repeating it for writing. Casting const away
// is allowed because the caller already holds a non-const config.
AdFormatSettings& FormatOf(SdkConfig& config, AdFormat format) {
    return const_cast<AdFormatSettings&>(std::as_const(config).Format(format));
}

// The run-wide knobs: each reads its value into `config` and says whether it was understood.
using RunOption = std::function<bool(std::string_view value, SdkConfig& config)>;
// The text beside each function completes the message "KEY: expected ..." that ApplyOne returns
// when the function says no.
const std::map<std::string_view, std::pair<RunOption, const char*>>& RunOptions() {
    static const std::map<std::string_view, std::pair<RunOption, const char*>> table{
        {"close_early",
         {[](std::string_view v, SdkConfig& c) {
              // Words are tried before numbers. "true" gives a rate of 1, and "0.3" is no flag, so
              // it falls through to ReadRate. "0" and "1" are taken as flags and end up as the
              // same rates.
              bool always = false;
              if (ReadFlag(v, always))
                  return c.userClosesEarlyRate = always ? 1 : 0, true;
              return ReadRate(v, c.userClosesEarlyRate);
          },
          "a chance from 0 to 1, or true/false"}},
        {"no_network",
         {[](std::string_view v, SdkConfig& c) { return ReadFlag(v, c.noNetwork); },
          "true or false"}},
        {"ad_seconds",
         {[](std::string_view v, SdkConfig& c) {
              return ReadRate(v, c.fullScreenAdSeconds, 3600) && c.fullScreenAdSeconds > 0;
          },
          "seconds from 0 to 3600"}},
        {"consent",
         {[](std::string_view v, SdkConfig& c) {
              auto choice = ParseConsentChoice(v);
              return choice ? (c.consentAutoChoice = *choice, true) : false;
          },
          "accept, decline or none"}},
        {"consent_fails",
         {[](std::string_view v, SdkConfig& c) { return ReadFlag(v, c.consentUpdateFails); },
          "true or false"}},
    };
    return table;
}

// Returns an empty text on success, else the message to show. Run-wide names are looked up first,
// so a per-format knob with the same name could not be reached.
std::string ApplyOne(std::string_view key, std::string_view value, SdkConfig& config) {
    if (auto run = RunOptions().find(key); run != RunOptions().end())
        return run->second.first(value, config)
                   ? std::string()
                   : std::string(key) + ": expected " + run->second.second;
    // "rewarded.fill" splits into format "rewarded" and field "fill"; without a dot the format
    // name stays empty, which below means all formats.
    std::string_view formatName, field = key;
    if (auto dot = key.find('.'); dot != std::string_view::npos) {
        formatName = key.substr(0, dot);
        field = key.substr(dot + 1);
    }
    auto option = FormatOptions().find(field);
    if (option == FormatOptions().end())
        return std::string(key) + ": unknown option";
    const auto [member, max] = option->second;
    double v = 0;
    // The message knows just two limits, 1 and 1000000, the ones used in FormatOptions. A knob
    // with another limit needs this text changed too.
    if (!ReadRate(value, v, max))
        return std::string(key) + ": expected a number from 0 to " + (max == 1 ? "1" : "1000000");
    if (formatName.empty()) {
        for (const auto& [name, format] : FormatNames())
            FormatOf(config, format).*member = v;
        return {};
    }
    // The format name is checked before anything is written, so an unknown one leaves the config
    // as it was.
    auto format = FormatNames().find(formatName);
    if (format == FormatNames().end())
        return std::string(key) + ": unknown ad format '" + std::string(formatName) + "'";
    FormatOf(config, format->second).*member = v;
    return {};
}

}  // namespace

// Options apply from left to right and a later one overrides an earlier one.
// "fill=0,rewarded.fill=1" leaves only rewarded ads filling, while the reverse order sets every
// format to 0. A bad option adds an error and the rest are still applied.
std::vector<std::string> ApplySdkOptions(std::string_view options, SdkConfig& config) {
    std::vector<std::string> errors;
    while (!options.empty()) {
        const std::size_t comma = options.find(',');
        std::string_view item = options.substr(0, comma);
        // The npos case needs its own branch: npos + 1 wraps round to 0, so substr would return
        // the same text again and the loop would not end.
        options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
        if (item.empty())
            continue;
        // The split is at the first '=', and spaces are not trimmed, so " fill=0" is reported as
        // an unknown option.
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            errors.push_back(std::string(item) + ": expected KEY=VALUE");
            continue;
        }
        if (std::string e = ApplyOne(item.substr(0, eq), item.substr(eq + 1), config); !e.empty())
            errors.push_back(std::move(e));
    }
    return errors;
}

}  // namespace legion
