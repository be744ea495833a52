// JSON text in and out, safe on outside input.
//
//     JsonResult parsed = ParseJson(text);            // never throws
//     if (!parsed) { LogError(parsed.error); return; }
//     const Json& root = *parsed;
//
//     JsonResult file = ReadJsonFile("assets/data/spin.json");   // error names the file
//     std::string text = ToJsonText(record);          // compact, never throws
//
// `Json` is nlohmann's ordered form: objects keep their fields in the order they were written
// or read, which the save record's format relies on and which keeps error reports in file order.
// Every parse bounds the nesting depth before nlohmann builds anything, so hostile text cannot
// exhaust the stack or memory through deep nesting.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace legion {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a parse accepts by default ("[[1]]" is depth 2).
inline constexpr int kDefaultJsonMaxDepth = 64;

// The outcome of a parse: a value, or a message saying what is wrong and where.
struct JsonResult {
    Json value;         // null when the parse failed
    std::string error;  // empty on success; else "line L, column C: what is wrong" (with the
                        // file name in front when the text came from a file)

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    const Json& operator*() const { return value; }
    const Json* operator->() const { return &value; }
};

// Parses `text` as one JSON value (white space around it allowed, nothing else). Text nested
// deeper than `maxDepth` (>= 0) is refused with an error naming the line and column where the
// bound was passed. Never throws.
JsonResult ParseJson(std::string_view text, int maxDepth = kDefaultJsonMaxDepth);

// Reads a whole file and parses it; every error message starts with the file's path
// ("assets/data/spin.json: line 3, column 7: ..."). Never throws.
JsonResult ReadJsonFile(const std::filesystem::path& file, int maxDepth = kDefaultJsonMaxDepth);

// Compact text (no white space) or, with indent >= 0, indented by that many spaces. Invalid
// UTF-8 inside strings is written as U+FFFD instead of throwing.
std::string ToJsonText(const Json& value, int indent = -1);

}  // namespace legion
