/*
 * Keeps a persistent device identifier and records events and ad revenue as JSON lines. The
 * constructor settles the identifier first, reusing the stored one if it is well formed. Records
 * are stamped with a clock that moves only through Update, so those logged between two updates
 * share the same time.
 */
#include "sdk/attribution_sdk.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/platform/log.h"
#include "engine/platform/prefs_store.h"
#include "sdk/sdk_config.h"
#include "sdk/sdk_random.h"

namespace legion {

namespace {

// A version-4 style identifier, 8-4-4-4-12 lower-case hex digits.
std::string MakeDeviceId(SdkRandom& rng) {
    // The literal 4 marks the version, and 0x8000 with a 14-bit mask limits the fourth group to
    // 8000 through bfff: top bits ffff become 3fff, then bfff. The text takes 36 characters and a
    // terminator, which fits the buffer.
    const std::uint64_t a = rng.NextU64();
    const std::uint64_t b = rng.NextU64();
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffull));
    return text;
}

bool LooksLikeDeviceId(const std::string& text) {
    // 32 digits and 4 dashes make 36. Checking the length first keeps the fixed dash positions
    // within the text.
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values, which damaged
        // stored text could contain.
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

}  // namespace

AttributionSdk::AttributionSdk(std::filesystem::path dataDir, PrefsStore& prefs,
                               const SdkConfig& config)
    : log_(dataDir / "attribution.jsonl") {
    deviceId_ = prefs.GetString(kDeviceIdKey);
    if (!LooksLikeDeviceId(deviceId_)) {
        // Saved at once: an identifier that changed on the next start would count this device
        // as a new install.
        SdkRandom rng(config.seed, SdkRandom::kAttributionStream);
        deviceId_ = MakeDeviceId(rng);
        prefs.SetString(kDeviceIdKey, deviceId_);
        prefsError_ = prefs.Save();
    }
}

bool AttributionSdk::Init(std::string_view devKey) {
    if (devKey.empty())
        return false;
    // Masked in the log from here on; see MediationSdk::Initialize for the length bound.
    if (devKey.size() >= 8)
        Logging::RegisterSecret(std::string(devKey));
    initialized_ = true;
    return true;
}

void AttributionSdk::Start() {
    started_ = true;
}

bool AttributionSdk::LogEvent(std::string_view name,
                              const std::map<std::string, std::string>& params) {
    Json fields = Json::object();
    // The map iterates in key order, so parameters are added sorted by name, not in the order the
    // caller wrote them.
    for (const auto& [key, value] : params)
        fields[key] = value;
    return log_.Write(now_, "event", name, std::move(fields));
}

bool AttributionSdk::LogAdRevenue(const AdRevenueReport& report) {
    // The finite check is needed beside the sign check because NaN < 0 is false. Zero revenue is
    // accepted.
    if (!adRevenueStarted_ || !std::isfinite(report.revenue) || report.revenue < 0)
        return false;
    Json fields = Json::object();
    fields["monetization_network"] = report.monetizationNetwork;
    fields["mediation_network"] = report.mediationNetwork;
    fields["currency"] = report.currency;
    fields["revenue"] = report.revenue;
    Json additional = Json::object();
    for (const auto& [key, value] : report.additionalParameters)
        additional[key] = value;
    // Nested under its own key so that a caller's parameter named "revenue" cannot overwrite the
    // field above.
    fields["additional"] = std::move(additional);
    log_.Write(now_, "ad_revenue", "ad_revenue", std::move(fields));
    return true;
}

JsonLinesLog::ObserverId AttributionSdk::AddObserver(JsonLinesLog::Observer observer) {
    return log_.AddObserver(std::move(observer));
}

void AttributionSdk::RemoveObserver(JsonLinesLog::ObserverId id) {
    log_.RemoveObserver(id);
}

void AttributionSdk::Update(double realDelta) {
    // Zero, negative, NaN and infinite deltas are ignored, so the clock never runs backwards and
    // one bad frame cannot spoil every later timestamp: after 0.5, -1 and NaN it has advanced by
    // 0.5.
    if (realDelta > 0 && std::isfinite(realDelta))
        now_ += realDelta;
}

}  // namespace legion
