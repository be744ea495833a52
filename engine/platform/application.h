// Application: facts about the device and the running program that the game asks about, and
// opening an address in the desktop's browser.
//
//     Application::SetSystemLanguage(ParseSystemLanguage("Vietnamese"));   // --lang
//     Application::SetOffline(true);                                     // --offline
//     if (Application::IsNetworkReachable()) ads.Load();
//     Application::OpenURL("https://example.org/privacy");
//
// Everything here is read and set from the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace legion {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS, Unknown };

// Languages by their English names; the names are what the save record stores.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// "English", "ChineseSimplified", … "Unknown".
const char* SystemLanguageName(SystemLanguage language);
// Accepts an English name as written by SystemLanguageName (any letter case) or a locale such
// as "vi", "pt_BR" or "zh_TW.UTF-8"; none when it is neither.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);
// The language of a POSIX locale name ("vi_VN.UTF-8", "de", "zh_CN"); "C", "POSIX" and
// unrecognised codes give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// True when a route table in the text format of /proc/net/route (or /proc/net/ipv6_route) has
// a default route through an interface other than loopback.
bool RouteTableHasDefaultRoute(std::string_view table);

// True when `url` is an absolute http or https address with a host and no white space or
// control characters: the only kind OpenURL hands to the browser.
bool IsOpenableUrl(std::string_view url);

class Application {
  public:
    static RuntimePlatform Platform();
    // "Linux", "Windows", "MacOS", "Android", "IOS" or "Unknown".
    static const char* PlatformName();

    // Whether the game runs inside its authoring tools (a setting; false by default).
    static bool IsEditor();
    static void SetEditor(bool isEditor);

    // From the locale (LC_ALL, then LC_MESSAGES, then LANG) unless set.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);  // none: the locale

    // A real check of this machine's network (a default route through a non-loopback
    // interface, else any non-loopback interface that is up); sends nothing anywhere. Cached
    // for a second. False whenever offline is set.
    static bool IsNetworkReachable();
    // Offline: the device behaves as if it had no network at all (--offline, or a scenario's
    // step), whatever this machine's own network. Web requests are refused and the SDK
    // stand-ins answer as they do without a network; setting it back brings both back.
    static void SetOffline(bool offline);
    static bool IsOffline();

    // Frames per second the window backend aims for; -1 = as fast as vertical sync allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Vertical blanks to wait per frame: 0 = none, 1 (default) = every blank.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Opens an http or https address in the desktop's browser (xdg-open, started directly with
    // the address as its only argument, no shell, output discarded). Returns false for any
    // other address or when the browser could not be started.
    static bool OpenURL(const std::string& url);
    // Replaces the launcher used by OpenURL after its check (headless runs and tests record the
    // address instead); none restores xdg-open.
    static void SetUrlOpener(std::function<bool(const std::string& url)> opener);
};

}  // namespace legion
