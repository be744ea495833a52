/*
 * Appends each reported error to a log file as a time-stamped entry, opening the file anew for
 * each one and counting those written.
 */
#include "sdk/crash_reporter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "sdk/sdk_scheduler.h"

namespace legion {

CrashReporter::CrashReporter(std::filesystem::path dataDir, const SdkScheduler& clock)
    : file_(std::move(dataDir) / "crash.log"), clock_(clock) {}

bool CrashReporter::RecordException(std::string_view text) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%.3f] exception: ", clock_.now());
    std::string entry = stamp;
    // Indenting the later lines keeps entries apart: "a" and "b" on two lines, recorded at
    // 12.3456, become "[12.346] exception: a" and an indented "b".
    for (char c : text) {
        entry += c;
        if (c == '\n')
            entry += "    ";
    }
    entry += '\n';

    // Opened per record: entries are rare, and nothing stays open that a crash could leave
    // half-flushed.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::out | std::ios::app | std::ios::binary);
    if (out)
        out << entry << std::flush;
    // Tested after the flush, so a failed open and a failed write both end here and leave the
    // count alone.
    if (!out) {
        error_ = file_.string() + ": cannot append: " + std::strerror(errno);
        return false;
    }
    ++recorded_;
    return true;
}

}  // namespace legion
