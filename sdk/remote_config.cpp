/*
 * Loads remote values in two delayed steps that both run through the scheduler passed in. A fetch
 * goes through Read and ReadRemoteValues into fetched_; activation copies that map into active_,
 * which is the one GetValue and Keys look at. New values can therefore be read only after a fetch
 * has answered and a later activation has run. Both delayed callbacks capture `this`, so the
 * object must still be alive when they run.
 */
#include "sdk/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/platform/json.h"
#include "sdk/call_handler.h"
#include "sdk/sdk_config.h"
#include "sdk/sdk_scheduler.h"

namespace legion {

bool RemoteConfigValue::AsBool() const {
    std::string lower = text;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::int64_t RemoteConfigValue::AsLong() const {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing has to end exactly at the end of the text. "12" gives 12, while "12.5" stops at the
    // dot and gives 0, as do an empty text and a number too large for 64 bits.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

double RemoteConfigValue::AsDouble() const {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

RemoteValues ReadRemoteValues(const Json& root, const std::string& source) {
    RemoteValues out;
    if (!root.is_object()) {
        out.error = source + ": expected an object of keys and values";
        return out;
    }
    for (const auto& item : root.items()) {
        const Json& v = item.value();
        if (v.is_string())
            out.values[item.key()] = v.get<std::string>();
        else if (v.is_boolean())
            out.values[item.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            out.values[item.key()] = ToJsonText(v);
        else if (v.is_null())
            out.values[item.key()] = "";
        else {
            // Values accepted before the bad one are dropped, so a failed result never carries
            // part of a file.
            out.values.clear();
            out.error = source + ": " + item.key() + ": expected a text, a number or true/false";
            return out;
        }
    }
    return out;
}

RemoteConfig::RemoteConfig(std::filesystem::path dataDir, std::filesystem::path assetsDir,
                           const SdkConfig& config, SdkScheduler& scheduler)
    : dataDir_(std::move(dataDir)),
      assetsDir_(std::move(assetsDir)),
      config_(config),
      scheduler_(scheduler) {}

void RemoteConfig::FetchAsync(double cacheAgeSeconds, std::function<void(bool ok)> done) {
    scheduler_.After(config_.remoteConfigFetchSeconds, [this, cacheAgeSeconds, done] {
        // Age is measured when the delay has passed, not when FetchAsync was called. With a limit
        // of 60, values read at second 100 still answer at 160 but are read again at 161.
        const bool cached =
            haveFetched_ && cacheAgeSeconds > 0 && scheduler_.now() - fetchedAt_ <= cacheAgeSeconds;
        // Without a network only a fresh enough earlier fetch can answer.
        const bool down = !cached && config_.NetworkDown();
        if (down)
            lastFetchError_ = "no network connection";
        const bool ok = cached || (!down && Read());
        CallHandler(done, ok);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    scheduler_.After(config_.remoteConfigActivateSeconds, [this, done] {
        // The comparison has to come before the copy, after which the two maps are equal. With
        // nothing fetched yet, active_ stays as it is and `done` gets false.
        const bool changed = haveFetched_ && fetched_ != active_;
        if (haveFetched_)
            active_ = fetched_;
        CallHandler(done, changed);
    });
}

RemoteConfigValue RemoteConfig::GetValue(std::string_view key) const {
    auto it = active_.find(key);
    if (it == active_.end())
        return {};
    return {it->second, true};
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active_)
        keys.push_back(key);
    return keys;
}

bool RemoteConfig::Read() {
    std::error_code ec;
    std::filesystem::path file = dataDir_ / "remote_config.json";
    if (!std::filesystem::exists(file, ec))
        file = assetsDir_ / "config" / "remote_config.json";
    if (!std::filesystem::exists(file, ec)) {
        // Having no file counts as fetching an empty set, so the next activation removes the
        // values that were active.
        fetched_.clear();
        haveFetched_ = true;
        fetchedAt_ = scheduler_.now();
        lastFetchSource_.clear();
        lastFetchError_.clear();
        return true;
    }

    // A broken file fails the whole fetch: half a configuration would mix remote values with
    // defaults in a way nobody chose. The last good values stay fetched.
    JsonResult parsed = ReadJsonFile(file);
    if (!parsed) {
        lastFetchError_ = parsed.error;
        return false;
    }
    RemoteValues read = ReadRemoteValues(*parsed, file.string());
    if (!read) {
        lastFetchError_ = std::move(read.error);
        return false;
    }
    // Reached only when the whole file was accepted, so values, time and source change together.
    fetched_ = std::move(read.values);
    haveFetched_ = true;
    fetchedAt_ = scheduler_.now();
    lastFetchSource_ = file;
    lastFetchError_.clear();
    return true;
}

}  // namespace legion
