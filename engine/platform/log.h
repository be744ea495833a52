// Log, LogWarning, LogError: the game's log, written to the console (standard error, so that an
// event stream on standard output stays clean) and to `legion.log` in the data folder.
//
//     Logging::Init(dataDir, /*console=*/true);        // before it: console only
//     Logging::RegisterSecret(settings.sdkKey);       // masked as *** from now on
//     Log("scene {} loaded in {:.2f} s", name, seconds);
//     LogError("Lỗi LoadData: " + message);
//     auto id = Logging::AddListener([](LogLevel level, const std::string& line) { ... });
//     Logging::RemoveListener(id);
//
// Call from the main thread only: listeners run synchronously inside the call that logged.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace legion {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

// fmt-style formatting; the format string is checked at compile time.
template <class A, class... Args>
void Log(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    Log(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
}
template <class A, class... Args>
void LogWarning(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
}
template <class A, class... Args>
void LogError(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    LogError(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
}

class Logging {
  public:
    // Told every logged line after secrets are masked (the message only, no time or level
    // prefix). A listener may log itself; those lines are written but not told to listeners.
    using Listener = std::function<void(LogLevel level, const std::string& message)>;
    using ListenerId = int;  // > 0; 0 is never handed out

    // Opens `dataDir`/legion.log (created, or emptied when it exists) and, when `console`,
    // keeps writing to standard error too. Returns an empty string on success, else a message;
    // logging then goes on to the console only.
    static std::string Init(const std::filesystem::path& dataDir, bool console = true);
    // Flushes and closes the log file; logging goes back to the console only.
    static void Shutdown();

    static ListenerId AddListener(Listener listener);
    // Safe to call from inside a listener; unknown ids are ignored.
    static void RemoveListener(ListenerId id);

    // Every later line has each occurrence of `text` replaced by "***", in the file, on the
    // console and for listeners. Empty text is ignored. Secrets stay registered for the process.
    static void RegisterSecret(std::string text);
    // `text` with every registered secret masked (for callers that print outside the log).
    static std::string Mask(std::string text);

    // What Log, LogWarning and LogError call.
    static void Write(LogLevel level, const std::string& message);
};

}  // namespace legion
