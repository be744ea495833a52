#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

namespace legion {

namespace {

constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::pair<int, Logging::Listener>> listeners;
    int nextId = 1;  // 0 is never handed out: it marks an empty LogListener
    // Longest first, so that a secret containing another one is masked whole.
    std::vector<std::string> secrets;
    bool dispatching = false;

    LogState() { UseSinks(true, nullptr); }

    void UseSinks(bool console, std::shared_ptr<spdlog::sinks::sink> file) {
        std::vector<spdlog::sink_ptr> sinks;
        if (console)
            sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        if (file)
            sinks.push_back(std::move(file));
        logger = std::make_shared<spdlog::logger>("legion", sinks.begin(), sinks.end());
        logger->set_pattern(kPattern);
        logger->set_level(spdlog::level::info);
        // A crash must not lose the lines that led to it, and the game logs little.
        logger->flush_on(spdlog::level::info);
    }
};

// The log's single instance, created on first use so that logging works before Init.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Info:
        default:
            return spdlog::level::info;
    }
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Info:
        default:
            return "info";
    }
}

void Log(const std::string& message) {
    Logging::Write(LogLevel::Info, message);
}
void LogWarning(const std::string& message) {
    Logging::Write(LogLevel::Warning, message);
}
void LogError(const std::string& message) {
    Logging::Write(LogLevel::Error, message);
}

std::string Logging::Init(const std::filesystem::path& dataDir, bool console) {
    LogState& state = State();
    const std::filesystem::path file = dataDir / "legion.log";
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
        state.UseSinks(console, std::move(sink));
    } catch (const std::exception& e) {
        state.UseSinks(true, nullptr);
        return "cannot open the log file " + file.string() + ": " + e.what();
    }
    return {};
}

void Logging::Shutdown() {
    LogState& state = State();
    state.logger->flush();
    state.UseSinks(true, nullptr);
}

LogListener Logging::AddListener(Listener listener) {
    LogState& state = State();
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return LogListener(id);
}

void Logging::RemoveListener(int id) {
    LogState& state = State();
    for (auto& [listenerId, listener] : state.listeners) {
        // During a dispatch the entry is only emptied; Write compacts the list afterwards.
        if (listenerId == id)
            listener = nullptr;
    }
    if (!state.dispatching)
        std::erase_if(state.listeners, [](const auto& entry) { return !entry.second; });
}

void Logging::RegisterSecret(std::string text) {
    if (text.empty())
        return;
    auto& secrets = State().secrets;
    if (std::find(secrets.begin(), secrets.end(), text) != secrets.end())
        return;
    secrets.push_back(std::move(text));
    std::stable_sort(
        secrets.begin(), secrets.end(),
        [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string Logging::Mask(std::string text) {
    for (const std::string& secret : State().secrets) {
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

std::string Excerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most)
        return std::string(text);
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 character
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

void Logging::Write(LogLevel level, const std::string& message) {
    LogState& state = State();
    const std::string masked = message.size() > kMaxLogLineBytes
                                   ? Mask(Excerpt(message, kMaxLogLineBytes))
                                   : Mask(message);
    state.logger->log(ToSpdlog(level), spdlog::string_view_t(masked));
    if (state.dispatching)
        return;

    state.dispatching = true;
    // Indexing (not iterators) because a listener may add another one while we walk the list;
    // one added now hears from the next line on.
    const size_t count = state.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        if (state.listeners[i].second) {
            // Copied: the listener may remove itself, which empties the stored function.
            Listener listener = state.listeners[i].second;
            listener(level, masked);
        }
    }
    state.dispatching = false;
    std::erase_if(state.listeners, [](const auto& entry) { return !entry.second; });
}

}  // namespace legion
