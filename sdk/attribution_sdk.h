// AttributionSdk: the stand-in for the attribution SDK and its ad-revenue module.
//
//     AttributionSdk attribution(dataDir, prefs, config);
//     attribution.Init(settings.attributionDevKey);   // a setting; never logged or stored
//     attribution.Start();
//     attribution.LogEvent("af_level_achieved", {{"af_level", "3"}});
//     attribution.StartAdRevenue();
//     attribution.LogAdRevenue({.monetizationNetwork = "...", .revenue = 0.01, ...});
//     std::string id = attribution.DeviceId();        // the mediation SDK's user identifier
//
// Records go to `attribution.jsonl` in the data folder as {"t", "kind": "event" | "ad_revenue",
// "name", "params"} and to the observers. The device identifier is made once from the seed and
// kept in the preferences under "attribution_device_id", so it survives restarts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/json_lines_log.h"

namespace legion {

class PrefsStore;
struct SdkConfig;

struct AdRevenueReport {
    std::string monetizationNetwork;  // who paid ("Legion Test Network")
    std::string mediationNetwork;     // the mediation platform's identifier
    std::string currency = "USD";
    double revenue = 0;  // in `currency`, finite and >= 0
    std::vector<std::pair<std::string, std::string>> additionalParameters;  // kept in order
};

class AttributionSdk {
  public:
    static constexpr const char* kDeviceIdKey = "attribution_device_id";

    // `prefs` and `config` must outlive the stand-in. Reads the device identifier, or makes one
    // and saves it at once; a failed save is reported by prefsError().
    AttributionSdk(std::filesystem::path dataDir, PrefsStore& prefs, const SdkConfig& config);

    // Returns false (and stays uninitialised) for an empty key. The key itself is not kept.
    bool Init(std::string_view devKey);
    void Start();
    bool initialized() const { return initialized_; }
    bool started() const { return started_; }

    const std::string& DeviceId() const { return deviceId_; }

    // Recorded whether or not Start was called. Returns false when the line could not be
    // written (writeError()); observers are told anyway.
    bool LogEvent(std::string_view name, const std::map<std::string, std::string>& params = {});

    void StartAdRevenue() { adRevenueStarted_ = true; }
    bool adRevenueStarted() const { return adRevenueStarted_; }
    // Records the report; false, and nothing recorded, before StartAdRevenue or for a revenue
    // that is negative or not a number.
    bool LogAdRevenue(const AdRevenueReport& report);

    JsonLinesLog::ObserverId AddObserver(JsonLinesLog::Observer observer);
    void RemoveObserver(JsonLinesLog::ObserverId id);
    const std::string& writeError() const { return log_.error(); }
    const std::string& prefsError() const { return prefsError_; }

    // Every frame: the clock of the records' "t".
    void Update(double realDelta);

  private:
    JsonLinesLog log_;
    std::string deviceId_;
    std::string prefsError_;
    double now_ = 0;
    bool initialized_ = false;
    bool started_ = false;
    bool adRevenueStarted_ = false;
};

}  // namespace legion
