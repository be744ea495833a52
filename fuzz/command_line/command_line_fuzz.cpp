// Feeds arbitrary bytes as the program's arguments, split at NUL bytes. A refused command line
// says why; an accepted one holds values in the ranges the run relies on, and the run's own
// readings of them (the clock, the device language, the region, the SDK options) never fail
// without a reason.
#include <cmath>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "fuzz/support/fuzz_checks.h"
#include "sdk/sdk_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    std::vector<std::string> args;
    std::string_view text = fuzz::Text(data, size);
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty())
        return 0;
    const CommandLine& o = parsed.options;
    if (o.seconds)
        Require(std::isfinite(*o.seconds) && *o.seconds >= 0 && *o.seconds <= 1e9);
    if (o.frames)
        Require(*o.frames >= 0);
    if (o.at)
        Require(std::isfinite(*o.at) && *o.at >= 0);
    if (o.levels)
        Require(*o.levels >= 0);
    if (o.boss)
        Require(*o.boss >= 1 && *o.boss <= 8);
    if (o.now)
        DateTime::Parse(*o.now);
    if (o.lang)
        ParseSystemLanguage(*o.lang);
    if (o.region)
        ParseConsentRegion(*o.region);
    SdkConfig config;
    for (const std::string& error : ApplySdkOptions(o.ads, config))
        Require(!error.empty());
    return 0;
}
