// CrashReporter: the crash-report part of the analytics stand-in. Recorded errors are appended
// to `crash.log` in the data folder, which exists only once something went wrong.
//
//     try { ... } catch (const std::exception& e) { crashes.RecordException(e.what()); }
//
// One entry per record: "[t] exception: text", where t is the seconds of real time since the
// analytics stand-in started; the lines of a multi-line text after the first are indented.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace legion {

class SdkScheduler;

class CrashReporter {
  public:
    // `clock` (the analytics stand-in's scheduler) must outlive this object.
    CrashReporter(std::filesystem::path dataDir, const SdkScheduler& clock);

    // Whether the app should treat an uncaught error as fatal (recorded, then the process
    // ends). The stand-in only keeps the setting for the app to read.
    void SetUncaughtExceptionsFatal(bool fatal) { uncaughtFatal_ = fatal; }
    bool uncaughtExceptionsFatal() const { return uncaughtFatal_; }

    // Appends one entry. Returns false when crash.log could not be written (error() says why).
    bool RecordException(std::string_view text);
    int recordedCount() const { return recorded_; }
    const std::filesystem::path& file() const { return file_; }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path file_;
    const SdkScheduler& clock_;
    bool uncaughtFatal_ = false;
    int recorded_ = 0;
    std::string error_;
};

}  // namespace legion
