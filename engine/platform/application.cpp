/*
 * Answers questions about the host (platform, language, network) and opens web addresses, next to
 * a few settings the program stores itself. The settings, the cached network answer and the list
 * of launched browser processes share one ApplicationState, reached through State() and not
 * guarded by a lock. Overrides come first: a set language hides the environment, offline mode
 * hides the network check, and a custom opener replaces the browser launch. The locale, route
 * table and URL helpers work on plain text and do not touch that state.
 */
#include "engine/platform/application.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program. LaunchBrowser passes it on so the child inherits
// our environment.
extern char** environ;

namespace legion {

namespace {

// One row serves lookups in both directions: from enum value to name, and from name or locale code
// to enum value.
struct LanguageEntry {
    SystemLanguage language;
    const char* name;
    const char* codes;  // ISO 639 codes, space separated
};

// Rows may list several codes: "iw" and "in" are the withdrawn codes of Hebrew and Indonesian,
// still met on older systems. SystemLanguageFromLocale settles "zh" before it searches here.
constexpr std::array kLanguages = {
    LanguageEntry{SystemLanguage::Afrikaans, "Afrikaans", "af"},
    LanguageEntry{SystemLanguage::Arabic, "Arabic", "ar"},
    LanguageEntry{SystemLanguage::Basque, "Basque", "eu"},
    LanguageEntry{SystemLanguage::Belarusian, "Belarusian", "be"},
    LanguageEntry{SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    LanguageEntry{SystemLanguage::Catalan, "Catalan", "ca"},
    LanguageEntry{SystemLanguage::Chinese, "Chinese", "zh"},
    LanguageEntry{SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    LanguageEntry{SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    LanguageEntry{SystemLanguage::Czech, "Czech", "cs"},
    LanguageEntry{SystemLanguage::Danish, "Danish", "da"},
    LanguageEntry{SystemLanguage::Dutch, "Dutch", "nl"},
    LanguageEntry{SystemLanguage::English, "English", "en"},
    LanguageEntry{SystemLanguage::Estonian, "Estonian", "et"},
    LanguageEntry{SystemLanguage::Faroese, "Faroese", "fo"},
    LanguageEntry{SystemLanguage::Finnish, "Finnish", "fi"},
    LanguageEntry{SystemLanguage::French, "French", "fr"},
    LanguageEntry{SystemLanguage::German, "German", "de"},
    LanguageEntry{SystemLanguage::Greek, "Greek", "el"},
    LanguageEntry{SystemLanguage::Hebrew, "Hebrew", "he iw"},
    LanguageEntry{SystemLanguage::Hindi, "Hindi", "hi"},
    LanguageEntry{SystemLanguage::Hungarian, "Hungarian", "hu"},
    LanguageEntry{SystemLanguage::Icelandic, "Icelandic", "is"},
    LanguageEntry{SystemLanguage::Indonesian, "Indonesian", "id in"},
    LanguageEntry{SystemLanguage::Italian, "Italian", "it"},
    LanguageEntry{SystemLanguage::Japanese, "Japanese", "ja"},
    LanguageEntry{SystemLanguage::Korean, "Korean", "ko"},
    LanguageEntry{SystemLanguage::Latvian, "Latvian", "lv"},
    LanguageEntry{SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    LanguageEntry{SystemLanguage::Malay, "Malay", "ms"},
    LanguageEntry{SystemLanguage::Norwegian, "Norwegian", "no nb nn"},
    LanguageEntry{SystemLanguage::Polish, "Polish", "pl"},
    LanguageEntry{SystemLanguage::Portuguese, "Portuguese", "pt"},
    LanguageEntry{SystemLanguage::Romanian, "Romanian", "ro"},
    LanguageEntry{SystemLanguage::Russian, "Russian", "ru"},
    LanguageEntry{SystemLanguage::SerboCroatian, "SerboCroatian", "sh sr hr bs"},
    LanguageEntry{SystemLanguage::Slovak, "Slovak", "sk"},
    LanguageEntry{SystemLanguage::Slovenian, "Slovenian", "sl"},
    LanguageEntry{SystemLanguage::Spanish, "Spanish", "es"},
    LanguageEntry{SystemLanguage::Swedish, "Swedish", "sv"},
    LanguageEntry{SystemLanguage::Thai, "Thai", "th"},
    LanguageEntry{SystemLanguage::Turkish, "Turkish", "tr"},
    LanguageEntry{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    LanguageEntry{SystemLanguage::Vietnamese, "Vietnamese", "vi"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can give for bytes above 127.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares whole words, so "hr" is found in "sh sr hr bs" but "h" is not. An empty code matches
// nothing, as the stream yields no empty words.
bool HasCode(const char* codes, std::string_view code) {
    std::istringstream words(codes);
    for (std::string word; words >> word;)
        if (word == code)
            return true;
    return false;
}

// How long a reachability answer is reused (the check reads files under /proc).
constexpr auto kReachabilityCacheTime = std::chrono::seconds(1);

struct ApplicationState {
    bool isEditor = false;
    // When set, this replaces the language found in the environment.
    std::optional<SystemLanguage> language;
    bool offline = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    std::function<bool(const std::string&)> urlOpener;
    std::vector<pid_t> browserProcesses;  // started by OpenURL, not yet reaped

    // A flag of its own marks the first check, since no clock value could reliably mean "not
    // checked yet".
    bool reachabilityKnown = false;
    bool reachable = false;
    std::chrono::steady_clock::time_point reachabilityCheckedAt;
};

// The application facts' single instance.
ApplicationState& State() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static ApplicationState state;
    return state;
}

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string, and
// CheckNetwork relies on the difference. Reading through the stream also suits /proc files, which
// report a size of zero.
std::optional<std::string> ReadSmallFile(const char* path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks for an interface that is up, running, not loopback and has an IPv4 or IPv6 address. The
// loop ends through its condition instead of returning, so the list is freed on every path after
// getifaddrs succeeds.
bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // getifaddrs may list an interface without an address.
        if (!it->ifa_addr)
            continue;
        const int family = it->ifa_addr->sa_family;
        const unsigned flags = it->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

// Judges by local routing state and sends nothing over the network. The interface scan is used
// only if neither table can be read: one readable table without a default route already means
// unreachable, even with an interface up.
bool CheckNetwork() {
    auto v4 = ReadSmallFile("/proc/net/route");
    auto v6 = ReadSmallFile("/proc/net/ipv6_route");
    if (!v4 && !v6)
        return AnyInterfaceUp();
    return (v4 && RouteTableHasDefaultRoute(*v4)) || (v6 && RouteTableHasDefaultRoute(*v6));
}

void ReapBrowserProcesses(std::vector<pid_t>& processes) {
    std::erase_if(processes, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child still runs, its pid once it has ended and -1 on an
        // error. The last two both drop the entry, so finished children do not linger as zombies
        // and lost ones are not asked about forever.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// Returns true once the helper process has started; whether a page opens is not known here.
// Children that finished since the previous launch are collected first.
bool LaunchBrowser(const std::string& url) {
    ApplicationState& state = State();
    ReapBrowserProcesses(state.browserProcesses);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    // The browser's chatter must not mix into our standard output (it may carry the event
    // stream) nor read our input.
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    // The argument array needs writable char pointers, hence the local copies. No shell takes
    // part, so the URL arrives as one argument and characters such as & keep their plain meaning.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns an error number directly instead of setting errno.
    const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    state.browserProcesses.push_back(pid);
    return true;
}

}  // namespace

// Values without a row, Unknown among them, fall through to the last line.
const char* SystemLanguageName(SystemLanguage language) {
    for (const LanguageEntry& entry : kLanguages)
        if (entry.language == language)
            return entry.name;
    return "Unknown";
}

// Reduces a locale to its language code and looks that up. "pt_BR.UTF-8" is cut at the dot,
// lowered to "pt_br" and shortened to "pt", which gives Portuguese. Without a separator the whole
// text is the code.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or the dash form "zh-Hant-TW".
    const size_t cut = locale.find_first_of(".@");
    std::string name = Lower(locale.substr(0, cut));
    std::replace(name.begin(), name.end(), '-', '_');
    const std::string code = name.substr(0, name.find('_'));
    // "C" and "POSIX" name the neutral locale, which says nothing about the user's language.
    if (code.empty() || code == "c" || code == "posix")
        return SystemLanguage::Unknown;

    // The code alone does not tell the scripts apart, so the rest of the name decides: "zh_TW"
    // leaves "_tw" and gives Traditional, "zh_CN" gives Simplified, and a bare "zh" stays plain
    // Chinese.
    if (code == "zh") {
        const std::string rest = name.size() > 2 ? name.substr(2) : std::string();
        for (const char* tag : {"hant", "_tw", "_hk", "_mo"})
            if (rest.find(tag) != std::string::npos)
                return SystemLanguage::ChineseTraditional;
        for (const char* tag : {"hans", "_cn", "_sg"})
            if (rest.find(tag) != std::string::npos)
                return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const LanguageEntry& entry : kLanguages)
        if (HasCode(entry.codes, code))
            return entry.language;
    return SystemLanguage::Unknown;
}

// Accepts a language name in any case, or a locale: "german" and "de_DE" both give German. The
// word "unknown" is a valid answer, while text that leads nowhere gives nullopt, so callers can
// tell a choice from a mistake.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    const std::string lower = Lower(text);
    if (lower == "unknown")
        return SystemLanguage::Unknown;
    for (const LanguageEntry& entry : kLanguages)
        if (lower == Lower(entry.name))
            return entry.language;
    const SystemLanguage fromLocale = SystemLanguageFromLocale(text);
    if (fromLocale != SystemLanguage::Unknown)
        return fromLocale;
    return std::nullopt;
}

// Reads either kernel table, telling the formats apart by the width of the address field: 8 hex
// digits for IPv4, 32 for IPv6. The IPv4 header line fits neither and is skipped.
bool RouteTableHasDefaultRoute(std::string_view table) {
    constexpr unsigned long kRouteUp = 0x0001;
    constexpr unsigned long kRouteReject = 0x0200;
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        std::string iface, destination, flags;
        bool isDefault = false;
        if (f.size() >= 8 && f[1].size() == 8) {
            // IPv4: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
            iface = f[0];
            flags = f[3];
            // The mask must be zero as well, since a default route matches every address.
            isDefault = f[1] == "00000000" && f[7] == "00000000";
        } else if (f.size() >= 10 && f[0].size() == 32) {
            // IPv6: dest dest_len src src_len next_hop metric refcnt use flags iface
            iface = f[9];
            flags = f[8];
            isDefault = f[0] == std::string(32, '0') && f[1] == "00";
        } else {
            continue;  // header or a line we do not understand
        }
        // The kernel can list default entries on the loopback device, and these lead nowhere.
        if (!isDefault || iface == "lo")
            continue;
        char* end = nullptr;
        const unsigned long bits = std::strtoul(flags.c_str(), &end, 16);
        // Flags must be hexadecimal to the last character; with no digits or trailing text the
        // line is ignored.
        if (end == flags.c_str() || *end != '\0')
            continue;
        // Flags "0003" include the up bit and pass; "00200200" has the reject bit without the up
        // bit and does not.
        if ((bits & kRouteUp) && !(bits & kRouteReject))
            return true;
    }
    return false;
}

// Accepts only http and https addresses that have something in the host's place. It checks the
// form and does not parse the URL fully.
bool IsOpenableUrl(std::string_view url) {
    constexpr size_t kMaxUrlLength = 8192;
    if (url.size() > kMaxUrlLength)
        return false;
    const std::string lower = Lower(url.substr(0, 8));
    size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (hostStart >= url.size())
        return false;
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@')
        return false;
    // Turns away spaces, control characters and DEL anywhere in the text; bytes above 127 pass.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// Android is tested before Linux because its compilers define __linux__ too.
RuntimePlatform Application::Platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__linux__)
    return RuntimePlatform::Linux;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#else
    return RuntimePlatform::Unknown;
#endif
}

const char* Application::PlatformName() {
    switch (Platform()) {
        case RuntimePlatform::Linux:
            return "Linux";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::MacOS:
            return "MacOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IOS:
            return "IOS";
        case RuntimePlatform::Unknown:
        default:
            return "Unknown";
    }
}

bool Application::IsEditor() {
    return State().isEditor;
}
void Application::SetEditor(bool isEditor) {
    State().isEditor = isEditor;
}

SystemLanguage Application::GetSystemLanguage() {
    if (State().language)
        return *State().language;
    // POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but the first filled one decides even if it maps to
        // Unknown: LC_ALL=C hides LANG=de_DE.
        if (value && *value)
            return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// Passing nullopt removes the override and brings back the environment lookup.
void Application::SetSystemLanguage(std::optional<SystemLanguage> language) {
    State().language = language;
}

bool Application::IsNetworkReachable() {
    ApplicationState& state = State();
    if (state.offline)
        return false;
    const auto now = std::chrono::steady_clock::now();
    // Answers less than a second old are reused, so polling every frame stays cheap. The steady
    // clock keeps a change of the system time from stretching or cutting that second.
    if (!state.reachabilityKnown || now - state.reachabilityCheckedAt >= kReachabilityCacheTime) {
        state.reachable = CheckNetwork();
        state.reachabilityKnown = true;
        state.reachabilityCheckedAt = now;
    }
    return state.reachable;
}

// Leaves the cached answer alone, so after going back online a recent result can still be used.
void Application::SetOffline(bool offline) {
    State().offline = offline;
}

bool Application::IsOffline() {
    return State().offline;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are all stored as -1, leaving a single value for "no target".
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}
int Application::VSyncCount() {
    return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    // Counts outside 0 to 4 are pulled to the nearer end: 7 becomes 4 and -1 becomes 0.
    State().vSyncCount = std::clamp(count, 0, 4);
}

bool Application::OpenURL(const std::string& url) {
    // The check runs before the choice of opener, so a custom opener also receives only accepted
    // URLs.
    if (!IsOpenableUrl(url))
        return false;
    const auto& opener = State().urlOpener;
    return opener ? opener(url) : LaunchBrowser(url);
}

// Passing an empty function goes back to LaunchBrowser.
void Application::SetUrlOpener(std::function<bool(const std::string& url)> opener) {
    State().urlOpener = std::move(opener);
}

}  // namespace legion
