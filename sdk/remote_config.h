// RemoteConfig: the remote-configuration part of the analytics stand-in. Values come from
// `remote_config.json` in the data folder, else from `assets/config/remote_config.json`: a flat
// JSON object whose values are texts, numbers or true/false ("OpenAppAdsType": "AOA").
//
//     remote.FetchAsync(0, [&](bool ok) {
//         if (!ok) { LogError(remote.lastFetchError()); return; }
//         remote.ActivateAsync();
//     });
//     ... later: if (remote.ValueCount() > 0) remote.GetValue("AOA_FirstOpen").AsBool();
//
// A fetch answers after the configured delay; activation makes the fetched values the ones read,
// after its own short delay — so, as with a real service, values read right after a fetch may
// still be the old (at first, none).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"

namespace legion {

class SdkScheduler;
struct SdkConfig;

struct RemoteConfigValue {
    std::string text;     // empty when the key has no active value
    bool exists = false;  // the key has an active value

    // "true", "1", "yes", "on" (any case) read as true; everything else as false.
    bool AsBool() const;
    // The whole text as a decimal integer; 0 when it is not one.
    std::int64_t AsLong() const;
    // The whole text as a number; 0 when it is not one.
    double AsDouble() const;
};

// The values of a parsed remote-configuration file, each as its text (numbers as their JSON
// text, true/false as "true"/"false", null as empty), or an error naming `source` and the key.
struct RemoteValues {
    std::map<std::string, std::string, std::less<>> values;
    std::string error;  // empty when `values` holds the whole file
    explicit operator bool() const { return error.empty(); }
};
RemoteValues ReadRemoteValues(const Json& root, const std::string& source);

class RemoteConfig {
  public:
    // `scheduler` (the analytics stand-in's) must outlive this object.
    RemoteConfig(std::filesystem::path dataDir, std::filesystem::path assetsDir,
                 const SdkConfig& config, SdkScheduler& scheduler);

    // Fetches the values; `done(ok)` is called from a later Update. A successful fetch younger
    // than `cacheAgeSeconds` is answered from the cache without reading again (0: always read).
    // A file that is not a flat JSON object of texts, numbers and true/false fails the fetch
    // (lastFetchError() names the file and what is wrong); no file at all is a successful fetch
    // of no values. With the network down (SdkConfig::NetworkDown) a fetch that the cache cannot
    // answer fails, and the values fetched before stay.
    void FetchAsync(double cacheAgeSeconds, std::function<void(bool ok)> done);
    // Makes the last fetched values the active ones; `done(changed)` tells whether they differ
    // from the values active before.
    void ActivateAsync(std::function<void(bool changed)> done = {});

    RemoteConfigValue GetValue(std::string_view key) const;
    std::size_t ValueCount() const { return active_.size(); }
    std::vector<std::string> Keys() const;

    const std::string& lastFetchError() const { return lastFetchError_; }
    // The file the last successful fetch read; empty when there was none.
    const std::filesystem::path& lastFetchSource() const { return lastFetchSource_; }

  private:
    bool Read();

    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    const SdkConfig& config_;
    SdkScheduler& scheduler_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool haveFetched_ = false;
    double fetchedAt_ = 0;
    std::string lastFetchError_;
    std::filesystem::path lastFetchSource_;
};

}  // namespace legion
