// EventStream: the run's events as JSON lines — {"t": seconds of real time, "type": ..., ...}.
#pragma once

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace legion {

class EventStream {
  public:
    using Clock = std::function<double()>;

    // `target` is a file path, "-" for standard output, or empty for no stream.
    // Returns an error message when the file cannot be opened.
    std::string Open(const std::string& target, Clock clock);
    ~EventStream();

    bool enabled() const { return out_ != nullptr; }
    // Writes one line: "t" and "type" first, then the fields in their order.
    void Write(std::string_view type, const nlohmann::ordered_json& fields);

  private:
    std::FILE* out_ = nullptr;
    bool ownsFile_ = false;
    Clock clock_;
};

}  // namespace legion
