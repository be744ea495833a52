#include "engine/platform/json.h"

#include <fstream>
#include <sstream>

namespace legion {

namespace {

// Larger data files than this are refused rather than read into memory (bytes).
constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;

std::string Position(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Walks the text once, outside strings counting the brackets that open and close arrays and
// objects. Only the depth matters here: malformed text that stays within the bound is left for
// the real parser to report. Returns an empty string when the bound holds.
std::string CheckDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    int line = 1;
    int column = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth)
                    return Position(line, column) + ": nesting deeper than " +
                           std::to_string(maxDepth) + " levels";
                break;
            case ']':
            case '}':
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return {};
}

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1, column 3:
// syntax error ..."; we keep only the position and the reason.
std::string TidyParseError(const std::string& what) {
    constexpr std::string_view marker = "parse error at ";
    auto at = what.find(marker);
    if (at != std::string::npos)
        return what.substr(at + marker.size());
    auto bracket = what.find("] ");
    if (what.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos)
        return what.substr(bracket + 2);
    return what;
}

}  // namespace

JsonResult ParseJson(std::string_view text, int maxDepth) {
    JsonResult result;
    // The parser stops at a NUL byte as at the end of the text, so "{}\0garbage" would pass as
    // "{}". JSON has no place for one outside a string, and inside a string it must be escaped.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        result.error = "a NUL byte at offset " + std::to_string(nul) + " (not JSON text)";
        return result;
    }
    result.error = CheckDepth(text, maxDepth < 0 ? 0 : maxDepth);
    if (!result.error.empty())
        return result;
    try {
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        result.value = nullptr;
        result.error = TidyParseError(e.what());
    } catch (const std::bad_alloc&) {
        result.value = nullptr;
        result.error = "out of memory while parsing";
    }
    return result;
}

JsonResult ReadJsonFile(const std::filesystem::path& file, int maxDepth) {
    JsonResult result;
    const std::string name = file.string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        result.error = name + ": cannot read the file (" + ec.message() + ")";
        return result;
    }
    if (size > kMaxJsonFileBytes) {
        result.error =
            name + ": file is larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MiB";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = name + ": cannot open the file";
        return result;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        result.error = name + ": reading the file failed";
        return result;
    }
    result = ParseJson(buffer.str(), maxDepth);
    if (!result.Ok())
        result.error = name + ": " + result.error;
    return result;
}

std::string ToJsonText(const Json& value, int indent) {
    return value.dump(indent < 0 ? -1 : indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace legion
