#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace legion {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            double v = std::stod(text, &used);
            if (used != text.size() || !std::isfinite(v))
                return false;
            out = static_cast<T>(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    CommandLine& o = r.options;
    using Flag = std::function<void()>;
    using Value = std::function<std::string(const std::string&)>;  // returns an error or ""
    const std::map<std::string, Flag> flags{
        {"--headless", [&] { o.headless = true; }},
        {"--offline", [&] { o.offline = true; }},
        {"--bot", [&] { o.bot = true; }},
        {"--bot-watch-ads", [&] { o.botWatchAds = true; }},
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--version", [&] { o.version = true; }},
    };
    auto positive = [](const char* what) {
        return std::string(what) + " must be a positive number";
    };
    const std::map<std::string, Value> values{
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--now",
         [&](const std::string& v) {
             o.now = v;
             return std::string();
         }},
        {"--lang",
         [&](const std::string& v) {
             o.lang = v;
             return std::string();
         }},
        {"--script",
         [&](const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--events",
         [&](const std::string& v) {
             o.events = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             return ParseNumber(v, o.seed) ? std::string()
                                           : std::string("--seed must be a whole number");
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             if (!ParseNumber(v, s) || s <= 0)
                 return positive("--seconds");
             o.seconds = s;
             return std::string();
         }},
        {"--at",
         [&](const std::string& v) {
             double s = 0;
             if (!ParseNumber(v, s) || s < 0)
                 return std::string("--at must be a number of seconds");
             o.at = s;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             std::int64_t n = 0;
             if (!ParseNumber(v, n) || n <= 0)
                 return positive("--frames");
             o.frames = n;
             return std::string();
         }},
        {"--levels",
         [&](const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n <= 0)
                 return positive("--levels");
             o.levels = n;
             return std::string();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string inlineValue;
        bool hasInline = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        if (auto f = flags.find(arg); f != flags.end() && !hasInline) {
            f->second();
            continue;
        }
        auto v = values.find(arg);
        if (v == values.end()) {
            r.error = "unknown option '" + args[i] + "' (see legion --help)";
            return r;
        }
        if (!hasInline) {
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value";
                return r;
            }
            inlineValue = args[++i];
        }
        if (std::string e = v->second(inlineValue); !e.empty()) {
            r.error = e + ", got '" + inlineValue + "'";
            return r;
        }
    }
    if (o.at && o.screenshot.empty())
        r.error = "--at goes with --screenshot";
    if (!o.screenshot.empty() && !o.at)
        r.error = "--screenshot needs --at SECONDS";
    return r;
}

std::string HelpText() {
    return R"(legion — a crowd of soldiers runs a road of number gates and traps, then merges and fights.

Usage: legion [options]

  --headless            run without a window (fixed 1/60 s frames)
  --data-dir DIR        where the save record, logs and analytics go
                        (default $XDG_DATA_HOME/legion, else ~/.local/share/legion)
  --now ISO-8601        the local date and time the game sees, e.g. 2026-12-29T10:00:00
  --seed N              random seed (default 1); same seed and input, same run
  --lang NAME           device language: a name (English, Vietnamese) or a locale (vi_VN)
  --offline             behave as if the device had no network
  --seconds S           stop after S seconds of real time (headless: 60 frames a second)
  --frames N            stop after N frames
  --script FILE         play a scenario (JSON lines of steps)
  --bot                 let the game play itself
  --levels N            with --bot: stop after N levels
  --bot-watch-ads       with --bot: claim rewards through rewarded ads
  --events FILE|-       write the event stream (JSON lines) to FILE or standard output
  --screenshot FILE     write a PNG of the frame at --at seconds, then quit
  --at S                the moment of the screenshot, in seconds of real time
  --help, --version
)";
}

}  // namespace legion
