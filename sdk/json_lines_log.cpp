/*
 * Turns each record into one line of JSON, appends it to a file and passes it to the registered
 * observers. Write() does both in that order, and the stream stays open between records. The
 * observer list may change while it is being walked, so notifying_ counts the Write() calls in
 * progress and removed entries are erased only when it is zero.
 */
#include "sdk/json_lines_log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include "sdk/call_handler.h"

namespace legion {

JsonLinesLog::JsonLinesLog(std::filesystem::path file) : file_(std::move(file)) {}

bool JsonLinesLog::Write(double t, std::string_view kind, std::string_view name, Json params) {
    Json line = Json::object();
    // 1.23456 is written as 1.235; an infinite or NaN time becomes 0.
    line["t"] = std::isfinite(t) ? std::round(t * 1000) / 1000 : 0.0;
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = params.is_null() ? Json::object() : std::move(params);
    const bool written = Append(ToJsonText(line));

    // Observers added or removed by an observer take effect from the next record.
    ++notifying_;
    // A fixed count and an index rather than iterators, since an observer that adds another may
    // make the vector reallocate.
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count && i < observers_.size(); ++i)
        if (observers_[i].second)
            CallHandler(observers_[i].second, line);
    if (--notifying_ == 0)
        std::erase_if(observers_, [](const auto& o) { return !o.second; });
    return written;
}

JsonLinesLog::ObserverId JsonLinesLog::AddObserver(Observer observer) {
    observers_.emplace_back(nextId_, std::move(observer));
    return nextId_++;
}

void JsonLinesLog::RemoveObserver(ObserverId id) {
    // Emptied first and erased later, so that the indices of a running Write() do not shift.
    for (auto& [oid, fn] : observers_)
        if (oid == id)
            fn = nullptr;
    if (notifying_ == 0)
        std::erase_if(observers_, [](const auto& o) { return !o.second; });
}

bool JsonLinesLog::Append(const std::string& text) {
    if (!out_.is_open()) {
        std::error_code ec;
        if (file_.has_parent_path())
            std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
        if (!out_.is_open()) {
            error_ = file_.string() + ": cannot open for appending: " + std::strerror(errno);
            return false;
        }
    }
    out_ << text << '\n';
    out_.flush();
    if (!out_) {
        error_ = file_.string() + ": write failed: " + std::strerror(errno);
        out_.close();  // reopened on the next record
        // close() may set the fail bit again, so the state is cleared after it.
        out_.clear();
        return false;
    }
    return true;
}

}  // namespace legion
