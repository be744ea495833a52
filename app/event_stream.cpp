/*
 * Turns each event into one JSON object on its own line, sent to a file or standard output; with
 * no target open, writing does nothing.
 */
#include "app/event_stream.h"

#include <cmath>

namespace legion {

std::string EventStream::Open(const std::string& target, Clock clock) {
    clock_ = std::move(clock);
    if (target.empty())
        return {};
    if (target == "-") {
        out_ = stdout;
        return {};
    }
    out_ = std::fopen(target.c_str(), "w");
    if (!out_)
        return "cannot write the event stream to '" + target + "'";
    ownsFile_ = true;
    return {};
}

EventStream::~EventStream() {
    // Standard output is borrowed, so only a file opened here gets closed.
    if (out_ && ownsFile_)
        std::fclose(out_);
}

void EventStream::Write(std::string_view type, const nlohmann::ordered_json& fields) {
    if (!out_)
        return;
    nlohmann::ordered_json line;
    // Milliseconds are enough and keep lines short; frames are 1/60 s.
    double t = clock_ ? std::round(clock_() * 1000.0) / 1000.0 : 0.0;
    line["t"] = t;
    line["type"] = type;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            line[it.key()] = it.value();
    // Invalid UTF-8 in a value is replaced instead of making dump throw; the indent of -1 keeps
    // the object on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

}  // namespace legion
