/*
 * Turns the program's argument strings into a CommandLine, or into one error message for the user.
 * A single table pairs each option's name and help text with a small function that checks its
 * value and stores it. The parser walks the arguments, looks each one up in that table and calls
 * its function, and the help text is built from the same table, so the two can't drift apart.
 * Reading stops at the first mistake. Rules that involve several options run only after the last
 * argument has been read, so the order of options doesn't affect them.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/input/screen_fit.h"
#include "game/core/scene_kind.h"
#include "game/data/game_save.h"
#include "sdk/sdk_config.h"

namespace legion {

namespace {

// The longest run or moment the program accepts, in seconds (about 31 years): far past any
// real use, and small enough that seconds × 60 frames is exact in a 64-bit frame count.
constexpr double kMaxSeconds = 1e9;
// The window sizes the program accepts, in points: from a small phone's to a large display's.
constexpr int kMinWindow = 240;
constexpr int kMaxWindow = 8192;

// The whole text must be a number: from_chars stops at the first character it can't use, so "1.5x"
// is caught by comparing where it stopped with the end of the text. It also reads "inf" and "nan",
// which is why the result must be finite; range checks in the callers can then ignore NaN. `out`
// is written only on success.
bool ParseNumber(const std::string& text, double& out) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Accepts a whole number that fills the entire text and fits T; overflow comes back as an error
// code. For an unsigned T a minus sign is refused, so "-1" is no seed. Unlike ParseNumber it
// writes straight into `out`, so "12x" returns false but leaves 12 there. Callers must not use
// `out` after a failure.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

using Handler = std::string (*)(CommandLine& o, const std::string& value);  // an error or ""

// One option of the program. A flag has no value name; an option with one takes a value, as
// `--name VALUE` or `--name=VALUE`.
struct Option {
    // Matched exactly, dashes included; no abbreviations.
    std::string_view name;
    // Also steers the parser: when empty, no value is read, and one given with "=" is refused.
    std::string_view valueName;
    // A '\n' starts a new line in the help's right-hand column. Empty hides the option from
    // --help, as for -h.
    std::string_view help;
    // A plain function pointer, so the table's lambdas can't capture anything; all they know comes
    // through the two parameters.
    Handler apply;
};

// Shared check for options given in seconds. `lowestAllowed` decides whether `lowest` itself
// passes: with 0, --at accepts 0 and --seconds doesn't. The messages name zero as the limit, so
// another `lowest` would need new wording. `out` stays untouched on an error.
std::string Seconds(const char* name, double lowest, bool lowestAllowed, double& out,
                    const std::string& v) {
    double s = 0;
    if (!ParseNumber(v, s) || (lowestAllowed ? s < lowest : s <= lowest) || s > kMaxSeconds)
        return std::string(name) +
               (lowestAllowed ? " must be a number of seconds from 0"
                              : " must be a positive number of seconds") +
               " up to 1e9";
    out = s;
    return {};
}

// Every option, in the order --help lists them. New options go here, and only here.
const Option kOptions[] = {
    {"--headless", "", "run without a window (fixed 1/60 s frames)",
     [](CommandLine& o, const std::string&) {
         o.headless = true;
         return std::string();
     }},
    {"--data-dir", "DIR",
     "where the save record, logs and analytics go\n"
     "(default $XDG_DATA_HOME/legion, else ~/.local/share/legion)",
     [](CommandLine& o, const std::string& v) {
         o.dataDir = v;
         return std::string();
     }},
    {"--now", "ISO-8601", "the local date and time the game sees, e.g. 2026-12-29T10:00:00",
     [](CommandLine& o, const std::string& v) {
         o.now = v;
         return std::string();
     }},
    {"--seed", "N", "random seed, 0 to 18446744073709551615 (default 1); same seed, same run",
     [](CommandLine& o, const std::string& v) {
         return ParseWhole(v, o.seed)
                    ? std::string()
                    : std::string("--seed must be a whole number from 0 to 18446744073709551615");
     }},
    {"--lang", "NAME", "device language: a name (English, Vietnamese) or a locale (vi_VN)",
     [](CommandLine& o, const std::string& v) {
         o.lang = v;
         return std::string();
     }},
    {"--offline", "", "behave as if the device had no network",
     [](CommandLine& o, const std::string&) {
         o.offline = true;
         return std::string();
     }},
    {"--seconds", "S", "stop after S seconds of real time (headless: 60 frames a second)",
     [](CommandLine& o, const std::string& v) {
         double s = 0;
         std::string e = Seconds("--seconds", 0, false, s, v);
         if (e.empty())
             o.seconds = s;
         return e;
     }},
    {"--frames", "N", "stop after N frames",
     [](CommandLine& o, const std::string& v) {
         // Read into a local first, so a refused value such as 0 never reaches the options, where
         // it would count as a limit.
         std::int64_t n = 0;
         if (!ParseWhole(v, n) || n <= 0)
             return std::string("--frames must be a positive number");
         o.frames = n;
         return std::string();
     }},
    {"--script", "FILE", "play a scenario (JSON lines of steps)",
     [](CommandLine& o, const std::string& v) {
         o.script = v;
         return std::string();
     }},
    {"--bot", "", "let the game play itself",
     [](CommandLine& o, const std::string&) {
         o.bot = true;
         return std::string();
     }},
    {"--levels", "N", "with --bot: stop after N levels",
     [](CommandLine& o, const std::string& v) {
         int n = 0;
         if (!ParseWhole(v, n) || n <= 0)
             return std::string("--levels must be a positive number");
         o.levels = n;
         return std::string();
     }},
    {"--scene", "NAME", "start in that scene once loading is done (NewChallenge, ...)",
     [](CommandLine& o, const std::string& v) {
         Scene scene = Scene::Main;
         // Loading is a known scene but can't be a starting point, since the chosen scene opens
         // once loading is done.
         if (!SceneFromName(v, scene) || scene == Scene::Loading)
             return "--scene: no scene named '" + v +
                    "' (Main, NewChallenge, LevelChallenge, BossMode, Collection, Home)";
         // Kept as text; CheckCombinations later compares it with the name of BossMode.
         o.scene = v;
         return std::string();
     }},
    {"--boss", "N", "with --scene BossMode: the boss level to fight, 1..8 (default 1)",
     [](CommandLine& o, const std::string& v) {
         int n = 0;
         // The upper bound follows the game's own constant, while the "1..8" in the help text is
         // written by hand and must be changed along with it.
         if (!ParseWhole(v, n) || n < 1 || n > GameSave::kBossLevelCount)
             return "--boss must be a boss level 1.." + std::to_string(GameSave::kBossLevelCount);
         o.boss = n;
         return std::string();
     }},
    {"--bot-watch-ads", "", "with --bot: claim rewards through rewarded ads",
     [](CommandLine& o, const std::string&) {
         o.botWatchAds = true;
         return std::string();
     }},
    {"--bot-until-next-level", "",
     "with --bot --levels N: after level N also play the modes before the next level, then stop",
     [](CommandLine& o, const std::string&) {
         o.botUntilNextLevel = true;
         return std::string();
     }},
    {"--bot-skill", "S",
     "with --bot: how well it plays, 0 (a casual player) to 1 (the expert, default)",
     [](CommandLine& o, const std::string& v) {
         double s = 0;
         if (!ParseNumber(v, s) || !(s >= 0 && s <= 1))
             return std::string("--bot-skill must be a number from 0 to 1");
         o.botSkill = s;
         return std::string();
     }},
    {"--bot-screenshots", "DIR",
     "with --bot: PNGs of the first level's main screen, run and arena into DIR",
     [](CommandLine& o, const std::string& v) {
         o.botScreenshots = v;
         return std::string();
     }},
    {"--ads", "KEY=VALUE,...",
     "how the ad SDKs behave this run: fill, latency, display_fail (every format,\n"
     "or one: rewarded.fill=0), close_early (a chance, or true: the player closes\n"
     "ads before their end), no_network (every ad load fails), ad_seconds,\n"
     "consent (accept, decline, none: the form waits for the player), consent_fails",
     [](CommandLine& o, const std::string& v) {
         // Applied to a throwaway config only to find mistakes now; the options keep the text
         // itself.
         SdkConfig scratch;
         std::vector<std::string> errors = ApplySdkOptions(v, scratch);
         if (!errors.empty())
             return "--ads " + errors.front();
         // Repeated --ads add up instead of replacing each other: "fill=0" and then "latency=2"
         // are kept as "fill=0,latency=2". Each piece has been checked on its own by then.
         o.ads = o.ads.empty() ? v : o.ads + "," + v;
         return std::string();
     }},
    {"--region", "R", "where the device is, for consent: EEA, US-CA or OTHER",
     [](CommandLine& o, const std::string& v) {
         if (!ParseConsentRegion(v))
             return std::string("--region must be EEA, US-CA or OTHER");
         o.region = v;
         return std::string();
     }},
    {"--setting", "KEY=VALUE",
     "replace a build setting (assets/config/settings.json) this run; safeArea=T,B,L,R\n"
     "lays the interface out inside a phone's safe area (pixels off each edge)",
     [](CommandLine& o, const std::string& v) {
         // Splits at the first '=', so the value may contain more of them. The key can't be empty,
         // but the value can.
         const std::size_t eq = v.find('=');
         if (eq == std::string::npos || eq == 0)
             return std::string("--setting needs KEY=VALUE");
         // The settings the program itself reads are checked here, where a mistake is the
         // player's to mend; the game's own are checked (and logged) when it reads them.
         if (v.substr(0, eq) == "safeArea") {
             std::string why;
             // An empty safeArea skips the check and is stored as it is.
             if (const std::string text = v.substr(eq + 1);
                 !text.empty() && !ParseSafeInsets(text, why))
                 return "--setting safeArea " + why;
         }
         // Appended, not merged: a key given twice is kept twice, in the order typed.
         o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return std::string();
     }},
    {"--window", "WxH",
     "the window's size, e.g. 1280x720 for landscape (default 540x960); headless,\n"
     "the screen the interface is laid out for",
     [](CommandLine& o, const std::string& v) {
         // "1280x720" splits at index 4 into 1280 and 720. With "1280x720x2" the second part is
         // "720x2", which ParseWhole refuses because it isn't wholly a number.
         const std::size_t x = v.find_first_of("xX");
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) ||
             !ParseWhole(v.substr(x + 1), h) || w < kMinWindow || h < kMinWindow ||
             w > kMaxWindow || h > kMaxWindow)
             return "--window must be WIDTHxHEIGHT, each " + std::to_string(kMinWindow) + " to " +
                    std::to_string(kMaxWindow) + " (e.g. 1280x720)";
         o.windowWidth = w;
         o.windowHeight = h;
         return std::string();
     }},
    {"--events", "FILE|-", "write the event stream (JSON lines) to FILE or standard output",
     [](CommandLine& o, const std::string& v) {
         o.events = v;
         return std::string();
     }},
    {"--screenshot", "FILE", "write a PNG of the frame at --at seconds, then quit",
     [](CommandLine& o, const std::string& v) {
         o.screenshot = v;
         return std::string();
     }},
    {"--at", "S", "the moment of the screenshot, in seconds of real time",
     [](CommandLine& o, const std::string& v) {
         double s = 0;
         std::string e = Seconds("--at", 0, true, s, v);
         if (e.empty())
             o.at = s;
         return e;
     }},
    {"--help", "", "this text",
     [](CommandLine& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"-h", "", "",
     [](CommandLine& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"--version", "", "the program's version",
     [](CommandLine& o, const std::string&) {
         o.version = true;
         return std::string();
     }},
};

// Short form for messages: %g keeps six significant digits and drops trailing zeros, so 2.0 shows
// as "2" and 1e9 as "1e+09".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Returns a pointer into the static table, valid for the whole run, or null for an unknown name.
const Option* Find(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Options that only mean something together, checked once every option is read.
std::string CheckCombinations(const CommandLine& o) {
    if (o.at && o.screenshot.empty())
        return "--at goes with --screenshot";
    if (!o.screenshot.empty() && !o.at)
        return "--screenshot needs --at SECONDS";
    if (o.boss && o.scene != SceneName(Scene::BossMode))
        return "--boss goes with --scene BossMode";
    if (o.levels && !o.bot)
        return "--levels goes with --bot (the bot stops after that many levels)";
    if (!o.botScreenshots.empty() && !o.bot)
        return "--bot-screenshots goes with --bot";
    // Compares with the default, so "--bot-skill 1" without --bot passes unnoticed.
    if (o.botSkill != 1 && !o.bot)
        return "--bot-skill goes with --bot";
    if (o.botWatchAds && !o.bot)
        return "--bot-watch-ads goes with --bot";
    // Testing `levels` is enough, because levels without the bot was already turned away above.
    if (o.botUntilNextLevel && !o.levels)
        return "--bot-until-next-level goes with --bot --levels N";
    // The run ends at whichever limit comes first, with kMaxSeconds standing in for a limit not
    // given. For example, --frames 120 --seconds 5 ends at min(2, 5) = 2 s, so --at 3 is refused
    // while --at 2 passes.
    if (o.at) {
        // The run must still be going at the moment of the screenshot.
        const double end = std::min(o.frames ? static_cast<double>(*o.frames) / 60.0 : kMaxSeconds,
                                    o.seconds ? *o.seconds : kMaxSeconds);
        if (*o.at > end)
            return "--at " + Number(*o.at) + " is after the end of the run (" + Number(end) +
                   " s): the screenshot would never be taken";
    }
    return {};
}

}  // namespace

// Expects the arguments without the program's name, since the first entry is already looked up as
// an option. When `error` is set, `options` may be partly filled. For options that store a single
// value, a later one replaces an earlier one.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInline = false;
        // Only the first '=' is cut, so "--setting=safeArea=1,2,3,4" passes on "safeArea=1,2,3,4"
        // whole. Arguments without the "--" prefix are never split.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        const Option* option = Find(arg);
        // `hasInline` is tested rather than the value, so "--bot=" is refused even though nothing
        // follows the '='.
        if (!option || (option->valueName.empty() && hasInline)) {
            r.error = "unknown option '" + args[i] + "' (see legion --help)";
            return r;
        }
        if (!option->valueName.empty() && !hasInline) {
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value";
                return r;
            }
            // Takes the next argument whatever it looks like, which lets "--events -" work, and
            // moves `i` past it so that it isn't read as an option.
            value = args[++i];
        }
        if (std::string e = option->apply(r.options, value); !e.empty()) {
            r.error = e + ", got '" + value + "'";
            return r;
        }
    }
    r.error = CheckCombinations(r.options);
    return r;
}

std::string HelpText() {
    std::string text =
        "legion — a crowd of soldiers runs a road of number gates and traps, then merges and "
        "fights.\n\nUsage: legion [options]\n\n";
    constexpr std::size_t kColumn = 24;
    for (const Option& option : kOptions) {
        if (option.help.empty())
            continue;
        std::string head = "  " + std::string(option.name);
        if (!option.valueName.empty())
            head += " " + std::string(option.valueName);
        // Pads the name to the help column, or by one space when it is already that wide. "
        // --data-dir DIR" has 16 characters and grows to 24; "  --bot-until-next-level" already
        // has 24 and becomes 25, so its help starts one column later.
        head.resize(std::max(head.size() + 1, kColumn), ' ');
        std::string_view help = option.help;
        for (bool first = true; !help.empty(); first = false) {
            const std::size_t cut = help.find('\n');
            text += (first ? head : std::string(kColumn, ' ')) + std::string(help.substr(0, cut)) +
                    "\n";
            // The last piece has no '\n', and npos + 1 wraps to 0: without this test the same text
            // would be printed again forever.
            help = cut == std::string_view::npos ? std::string_view() : help.substr(cut + 1);
        }
    }
    return text;
}

}  // namespace legion
