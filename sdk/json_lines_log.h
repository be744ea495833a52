// JsonLinesLog: a record stream of an SDK stand-in — each record one JSON line appended to a file
// in the data folder (analytics.jsonl, attribution.jsonl) and handed to the observers, through
// which the app puts it on its event stream.
//
//     JsonLinesLog log(dataDir / "analytics.jsonl");
//     auto id = log.AddObserver([](const Json& line) { events.Write("analytics", line); });
//     log.Write(now, "event", "level_start", params);   // {"t":..,"kind":..,"name":..,"params":..}
//
// The file is opened on the first record (so a run that records nothing leaves none) and
// flushed after every line, so a crash loses at most the line being written.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"

namespace legion {

class JsonLinesLog {
  public:
    using Observer = std::function<void(const Json& line)>;
    using ObserverId = int;  // > 0

    explicit JsonLinesLog(std::filesystem::path file);

    // Appends {"t": t (seconds, to the millisecond), "kind", "name", "params"} and then tells
    // every observer, in the order they were added. Returns false when the line could not be
    // written (error() says why); the observers are told all the same.
    bool Write(double t, std::string_view kind, std::string_view name, Json params);

    // Safe to call from inside an observer; unknown ids are ignored.
    ObserverId AddObserver(Observer observer);
    void RemoveObserver(ObserverId id);

    const std::filesystem::path& file() const { return file_; }
    // The last write problem, naming the file; empty while every line was written.
    const std::string& error() const { return error_; }

  private:
    bool Append(const std::string& text);

    std::filesystem::path file_;
    std::ofstream out_;
    std::string error_;
    std::vector<std::pair<ObserverId, Observer>> observers_;
    ObserverId nextId_ = 1;
    int notifying_ = 0;
};

}  // namespace legion
