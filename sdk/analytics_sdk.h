// AnalyticsSdk: the stand-in for the analytics, remote-configuration and crash-report SDK.
//
//     AnalyticsSdk analytics(dataDir, assetsDir, config);
//     analytics.AddObserver([&](const Json& line) { events.Write("analytics", line); });
//     analytics.CheckAndFixDependencies([&](DependencyStatus s) { ready = s == ...Available; });
//     analytics.LogEvent("level_start", {{"level_id", "3"}, {"level_retry", "0"}});
//     analytics.SetUserProperty("days_played", "2");
//     analytics.remoteConfig().FetchAsync(0, ...);
//     analytics.crashReporter().RecordException("...");
//     analytics.Update(realDelta);       // every frame: delivers the asynchronous answers
//
// Events and user properties are appended as JSON lines to `analytics.jsonl` in the data folder,
// {"t": seconds, "kind": "event" | "user_property", "name": ..., "params": {...}} with the
// parameters in the order given (a user property's value is its one parameter "value"), and
// handed to the observers at once.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/crash_reporter.h"
#include "sdk/json_lines_log.h"
#include "sdk/remote_config.h"
#include "sdk/sdk_scheduler.h"

namespace legion {

struct SdkConfig;

enum class DependencyStatus { Available, Unavailable };
// "Available", "Unavailable".
const char* DependencyStatusName(DependencyStatus status);

// One event parameter: a text, a whole number or a number.
struct AnalyticsParam {
    AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    template <std::integral I>
    AnalyticsParam(std::string n, I v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    template <std::floating_point F>
    AnalyticsParam(std::string n, F v) : name(std::move(n)), value(static_cast<double>(v)) {}

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

class AnalyticsSdk {
  public:
    // `config` must outlive the stand-in. Files go to `dataDir`; remote values fall back to
    // `assetsDir`/config/remote_config.json.
    AnalyticsSdk(std::filesystem::path dataDir, std::filesystem::path assetsDir,
                 const SdkConfig& config);

    // Answers `done(status)` from an Update after the configured delay.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    // The dependency check has answered Available.
    bool ready() const { return ready_; }

    // Both are recorded whether or not the check has answered. Return false when the line
    // could not be written to the file (writeError() says why); observers are told anyway.
    bool LogEvent(std::string_view name, const AnalyticsParams& params = {});
    bool SetUserProperty(std::string_view key, std::string_view value);

    JsonLinesLog::ObserverId AddObserver(JsonLinesLog::Observer observer);
    void RemoveObserver(JsonLinesLog::ObserverId id);
    const std::string& writeError() const { return log_.error(); }

    RemoteConfig& remoteConfig() { return remoteConfig_; }
    CrashReporter& crashReporter() { return crashReporter_; }

    // Every frame, with the frame's real time in seconds.
    void Update(double realDelta) { scheduler_.Advance(realDelta); }
    // Seconds of real time since the stand-in started (the "t" of its records).
    double now() const { return scheduler_.now(); }

  private:
    const SdkConfig& config_;
    SdkScheduler scheduler_;
    JsonLinesLog log_;
    RemoteConfig remoteConfig_;
    CrashReporter crashReporter_;
    bool ready_ = false;
};

}  // namespace legion
