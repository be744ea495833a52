// Log, LogWarning, LogError: the game's log, written to the console (standard error, so that an
// event stream on standard output stays clean) and to `legion.log` in the data folder.
//
//     Logging::Init(dataDir, /*console=*/true);        // before it: console only
//     Logging::RegisterSecret(settings.sdkKey);       // masked as *** from now on
//     Log("scene {} loaded in {:.2f} s", name, seconds);
//     LogError("Lỗi LoadData: " + message);
//     LogListener listener = Logging::AddListener([](LogLevel, const std::string& line) { ... });
//     // ... it hears every line until `listener` is destroyed or Reset()
//
// Call from the main thread only: listeners run synchronously inside the call that logged.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace legion {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);

// Outside text as a message may quote it: whole when it has at most `most` bytes, else its
// first `most` bytes (cut between UTF-8 characters) and "… (N bytes)". A log line itself is held
// to kMaxLogLineBytes the same way, so no input can flood the log or the event stream.
inline constexpr std::size_t kMaxLogLineBytes = 4096;
std::string Excerpt(std::string_view text, std::size_t most = 160);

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

class LogListener;

class Logging {
  public:
    // Told every logged line after secrets are masked (the message only, no time or level
    // prefix). A listener may log itself; those lines are written but not told to listeners.
    using Listener = std::function<void(LogLevel level, const std::string& message)>;

    // Opens `dataDir`/legion.log (created, or emptied when it exists) and, when `console`,
    // keeps writing to standard error too. Returns an empty string on success, else a message;
    // logging then goes on to the console only.
    static std::string Init(const std::filesystem::path& dataDir, bool console = true);
    // Flushes and closes the log file; logging goes back to the console only.
    static void Shutdown();

    // The listener hears every line while the handle lives: keep the handle no longer than
    // what the listener refers to, and it can never be told a line after that is gone.
    [[nodiscard]] static LogListener AddListener(Listener listener);

    // Every later line has each occurrence of `text` replaced by "***", in the file, on the
    // console and for listeners. Empty text is ignored. Secrets stay registered for the process.
    static void RegisterSecret(std::string text);
    // `text` with every registered secret masked (for callers that print outside the log).
    static std::string Mask(std::string text);

    // What Log, LogWarning and LogError call.
    static void Write(LogLevel level, const std::string& message);

  private:
    friend class LogListener;
    // Safe to call from inside a listener; unknown ids are ignored.
    static void RemoveListener(int id);
};

// The handle of a listener added with Logging::AddListener: the listener is removed when the
// handle is destroyed or Reset (also from inside the listener itself). Move-only; an empty
// handle (default-made, moved from or Reset) removes nothing.
class LogListener {
  public:
    LogListener() = default;
    LogListener(LogListener&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    LogListener& operator=(LogListener&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener() { Reset(); }

    void Reset() {
        if (id_ != 0)
            Logging::RemoveListener(std::exchange(id_, 0));
    }
    explicit operator bool() const { return id_ != 0; }

  private:
    friend class Logging;
    explicit LogListener(int id) : id_(id) {}
    int id_ = 0;  // > 0 while registered
};

}  // namespace legion
