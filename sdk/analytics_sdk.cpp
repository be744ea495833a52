/*
 * Writes events and user properties as JSON lines, stamped with the time of one scheduler. That
 * scheduler also delivers the dependency answer and is handed to remote configuration and crash
 * reporting, so advancing it moves them all on one clock. Logging does not consult the outcome of
 * the check.
 */
#include "sdk/analytics_sdk.h"

#include "sdk/call_handler.h"
#include "sdk/sdk_config.h"

namespace legion {

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

// The scheduler must stay declared ahead of the two members that are given a reference to it, so
// that it is built first and destroyed last.
AnalyticsSdk::AnalyticsSdk(std::filesystem::path dataDir, std::filesystem::path assetsDir,
                           const SdkConfig& config)
    : config_(config),
      log_(dataDir / "analytics.jsonl"),
      remoteConfig_(dataDir, std::move(assetsDir), config, scheduler_),
      crashReporter_(dataDir, scheduler_) {}

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    scheduler_.After(config_.dependencyCheckSeconds, [this, done] {
        const DependencyStatus status = config_.dependenciesAvailable
                                            ? DependencyStatus::Available
                                            : DependencyStatus::Unavailable;
        // Set before the callback runs, so a handler that asks ready() already sees the new
        // answer.
        ready_ = status == DependencyStatus::Available;
        CallHandler(done, status);
    });
}

bool AnalyticsSdk::LogEvent(std::string_view name, const AnalyticsParams& params) {
    Json fields = Json::object();
    // Each value keeps its own type: 3 is written as a number, "3" as text. A repeated name
    // overwrites the earlier value.
    for (const AnalyticsParam& p : params)
        std::visit([&](const auto& v) { fields[p.name] = v; }, p.value);
    return log_.Write(scheduler_.now(), "event", name, std::move(fields));
}

bool AnalyticsSdk::SetUserProperty(std::string_view key, std::string_view value) {
    Json fields = Json::object();
    fields["value"] = value;
    return log_.Write(scheduler_.now(), "user_property", key, std::move(fields));
}

JsonLinesLog::ObserverId AnalyticsSdk::AddObserver(JsonLinesLog::Observer observer) {
    return log_.AddObserver(std::move(observer));
}

void AnalyticsSdk::RemoveObserver(JsonLinesLog::ObserverId id) {
    log_.RemoveObserver(id);
}

}  // namespace legion
