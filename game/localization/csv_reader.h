// CSVReader: the readers of the game's CSV texts — the language table above all (its format is
// described at the top of language_data_config.h). Every reader returns rows (a row maps a
// column name of the header line to its text) or a key-value map, and none can fail: text that
// is not what it should be gives fewer rows, never a crash.
//
//     auto rows = CSVReader::ReadStringData(text);        // what the language table uses
//     for (const CsvRow& row : rows) Use(row.at("id"));   // a short row lacks later columns
//
// The rules every reader shares:
// - A UTF-8 byte-order mark in front is dropped; lines end at a line feed or a carriage return
//   (so CR LF gives an empty line, and empty lines are skipped).
// - The first line is the header; each later line is one row, its field j under header column
//   j. Fields past the header are dropped; header columns past a row's last field are absent
//   from that row. A row whose first field is empty is skipped (blank lines and group labels
//   such as ",-- main screen --" in the language table).
// - Fields are separated by ",". A field that starts with a double quote runs to the closing
//   quote, and inside it commas, line breaks and doubled quotes ("") stand for themselves. Any
//   other field loses the double quotes at its start and end.
// - The readers marked so below turn every "|" into a space (the table's way to write a space
//   at the edge of a text).
// - Numbers are never parsed here; callers parse with std::from_chars, which is the same in
//   every locale, so no reader needs to switch the program's locale first.
// - A text of at most one line gives no rows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace legion {

using CsvRow = std::map<std::string, std::string, std::less<>>;

// One record of a CSV text as it stands in the text: its fields (quotes resolved, "|" left as
// written) and the bytes it spans, so a tool can rewrite one row and keep the rest untouched.
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t begin = 0;  // offset of its first byte
    std::size_t end = 0;    // offset just past its last byte (before the line break)
};

class CSVReader {
  public:
    static constexpr std::string_view SPLIT_RE = ",";             // field separator
    static constexpr std::string_view LINE_SPLIT_RE = "\\n|\\r";  // a line feed or a CR
    static constexpr char TRIM_CHARS = '"';
    static constexpr std::string_view space = "|";  // written for a space at a text's edge

    // A text asset's text; none gives no rows. "|" kept.
    static std::vector<CsvRow> Read(const std::string* data);
    // The text of the file at `file` (an asset path the caller resolved). An unreadable file is
    // logged, naming it, and gives no rows. "|" kept.
    static std::vector<CsvRow> Read(const std::filesystem::path& file);
    // The language table's reader. "|" becomes a space.
    static std::vector<CsvRow> ReadStringData(std::string_view data);
    // The same rules as ReadStringData.
    static std::vector<CsvRow> ReadStringDataType(std::string_view data);
    // Column 0 → column 1 of every line after the first (none gives an empty map; a line with
    // one field maps to an empty text; a later line with the same key wins). "|" becomes a space.
    static std::map<std::string, std::string, std::less<>> ReadKeyValue(const std::string* data);
    // As ReadKeyValue, with lines also ended by ';' ("key,value;key,value" on one line).
    static std::map<std::string, std::string, std::less<>> ReadKeyValueType(std::string_view data);

    // Every non-empty record of `text` (header included), lines ended by any character of
    // `lineBreaks`.
    static std::vector<CsvRecord> Records(std::string_view text,
                                          std::string_view lineBreaks = "\n\r");
};

}  // namespace legion
