// CommandLine: the options of the `legion` program (`legion --help` lists them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace legion {

struct CommandLine {
    bool headless = false;
    std::string dataDir;             // empty: $XDG_DATA_HOME/legion
    std::optional<std::string> now;  // ISO-8601 local time
    std::uint64_t seed = 1;
    std::optional<std::string> lang;  // device language, a name or a locale
    bool offline = false;
    std::optional<double> seconds;       // stop after this much real time
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::string script;                  // scenario file
    bool bot = false;
    std::optional<int> levels;  // the bot stops after this many levels
    std::string scene;          // the scene the start-up opens instead of "Main"; empty: Main
    bool botWatchAds = false;
    bool botUntilNextLevel = false;  // with --levels: stop as the level after them would start
    double botSkill = 1;             // the bot's player model, 0 (casual) .. 1 (expert)
    std::string botScreenshots;      // folder for the bot's pictures of its first level
    std::string events;              // event stream file, "-" for standard output
    std::string screenshot;          // PNG written at `at` seconds
    std::optional<double> at;
    std::optional<int> boss;            // with --scene BossMode: the boss level to fight, 1..8
    std::string ads;                    // --ads KEY=VALUE,... (checked when parsed)
    std::optional<std::string> region;  // --region EEA|US-CA|OTHER
    std::vector<std::pair<std::string, std::string>> settings;  // --setting KEY=VALUE
    // --window WxH: the window's size in points (the screenshot's in pixels); headless, the
    // screen the interface is laid out for. 540 × 960 when not given.
    int windowWidth = 540, windowHeight = 960;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace legion
