/*
 * Splits CSV text into records and shapes them into rows keyed by the header, or into a key-value
 * map. Records is the one scanner; the readers reach it through Rows or KeyValues, choosing the
 * line-break characters and, for rows, whether bars become spaces. Both helpers treat the first
 * record as a header and skip records with an empty first field. Breaks inside quotes are text, so
 * one record may span several lines.
 */
#include "game/localization/csv_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"

namespace legion {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBreak(char c, std::string_view breaks) {
    return breaks.find(c) != std::string_view::npos;
}

std::string TrimQuotes(std::string_view s) {
    // Strips every quote at either edge, not just one pair; a text of quotes alone becomes empty.
    std::size_t first = s.find_first_not_of(CSVReader::TRIM_CHARS);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = s.find_last_not_of(CSVReader::TRIM_CHARS);
    return std::string(s.substr(first, last - first + 1));
}

std::vector<CsvRow> Rows(std::string_view text, std::string_view breaks, bool replaceBar) {
    std::vector<CsvRecord> records = CSVReader::Records(text, breaks);
    std::vector<CsvRow> rows;
    if (records.size() < 2)
        return rows;
    // This reference stays valid while fields are moved out below, because the loop starts at
    // record 1 and records is not resized.
    const std::vector<std::string>& header = records.front().fields;
    rows.reserve(records.size() - 1);
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<std::string>& fields = records[r].fields;
        if (fields.empty() || fields.front().empty())
            continue;
        CsvRow row;
        // Under the header "id,en,vi" the line "a,Hi" gives a row with no "vi" key, so callers
        // must allow for its absence.
        const std::size_t n = std::min(fields.size(), header.size());
        for (std::size_t j = 0; j < n; ++j) {
            if (replaceBar)
                std::replace(fields[j].begin(), fields[j].end(), CSVReader::space[0], ' ');
            // If two header columns share a name, the later one wins.
            row.insert_or_assign(header[j], std::move(fields[j]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, std::string, std::less<>> KeyValues(std::string_view text,
                                                          std::string_view breaks) {
    std::map<std::string, std::string, std::less<>> map;
    std::vector<CsvRecord> records = CSVReader::Records(text, breaks);
    // Record 0 is skipped even when it looks like data, so the text needs a header line.
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<std::string>& fields = records[r].fields;
        if (fields.empty() || fields.front().empty())
            continue;
        for (std::size_t j = 0; j < std::min<std::size_t>(fields.size(), 2); ++j)
            std::replace(fields[j].begin(), fields[j].end(), CSVReader::space[0], ' ');
        map.insert_or_assign(std::move(fields[0]), fields.size() > 1 ? std::move(fields[1]) : "");
    }
    return map;
}

}  // namespace

std::vector<CsvRecord> CSVReader::Records(std::string_view text, std::string_view lineBreaks) {
    // Without this skip the mark would become part of the first column's name. Record offsets
    // still count its bytes, as they index the whole text.
    std::size_t i = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    std::vector<CsvRecord> records;
    const char sep = SPLIT_RE[0];
    while (i < text.size()) {
        // Also swallows the break that ended the previous record and the second half of a CR LF.
        if (IsBreak(text[i], lineBreaks)) {  // an empty line
            ++i;
            continue;
        }
        CsvRecord record;
        record.begin = i;
        std::string field;
        // One turn per field. A separator always leads to another turn, even at the end of the
        // text, so "a," gives two fields, the second empty.
        for (;;) {
            // One field, from text[i] up to a separator, a line break or the end.
            field.clear();
            bool quoted = i < text.size() && text[i] == '"';
            bool wholeQuoted = false;
            std::size_t rawBegin = i;
            if (quoted) {
                ++i;
                for (;;) {
                    if (i >= text.size())
                        break;  // unclosed: the rest of the text is the field
                    if (text[i] == '"') {
                        // A doubled quote adds one quote and stays inside the field; a single one
                        // closes it.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        wholeQuoted = true;
                        break;
                    }
                    field += text[i++];
                }
            }
            // For a quoted field, i moving past this point means that text follows the closing
            // quote.
            std::size_t restBegin = i;
            while (i < text.size() && text[i] != sep && !IsBreak(text[i], lineBreaks))
                ++i;
            // Stored untrimmed, so quotes that belong to the text survive at its edges: """Hi"""
            // keeps one pair around Hi.
            if (quoted && wholeQuoted && i == restBegin) {
                record.fields.push_back(field);
            } else if (quoted && wholeQuoted) {
                // "a"b: text after the closing quote; kept, with edge quotes trimmed.
                record.fields.push_back(
                    TrimQuotes(field + std::string(text.substr(restBegin, i - restBegin))));
            } else if (quoted) {
                record.fields.push_back(field);
            } else {
                // An unquoted field loses only its edge quotes; those in the middle stay.
                record.fields.push_back(TrimQuotes(text.substr(rawBegin, i - rawBegin)));
            }
            if (i < text.size() && text[i] == sep) {
                ++i;
                continue;
            }
            break;
        }
        // Stops on the line break, not past it. In "id,en" CR LF "a,Hi" the records span bytes 0
        // to 5 and 7 to 11.
        record.end = i;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<CsvRow> CSVReader::Read(const std::string* data) {
    if (!data)
        return {};
    return Rows(*data, "\n\r", false);
}

std::vector<CsvRow> CSVReader::Read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored; the scanner deals with CR LF itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError(file.string() + ": cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Rows(text.str(), "\n\r", false);
}

std::vector<CsvRow> CSVReader::ReadStringData(std::string_view data) {
    return Rows(data, "\n\r", true);
}

std::vector<CsvRow> CSVReader::ReadStringDataType(std::string_view data) {
    return Rows(data, "\n\r", true);
}

std::map<std::string, std::string, std::less<>> CSVReader::ReadKeyValue(const std::string* data) {
    if (!data)
        return {};
    return KeyValues(*data, "\n\r");
}

std::map<std::string, std::string, std::less<>> CSVReader::ReadKeyValueType(std::string_view data) {
    // The first piece is still the header: "key,value;a,1;b,2" maps only a and b. A semicolon
    // inside a quoted field does not end the line.
    return KeyValues(data, "\n\r;");
}

}  // namespace legion
