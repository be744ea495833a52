#include "game/localization/language_table_writer.h"

#include <algorithm>
#include <set>

#include "game/localization/a_baking_sheet.h"
#include "game/localization/csv_reader.h"

namespace legion {

namespace {

const LanguageContainer* Container(const LanguageDataConfig& config, SystemLanguage language) {
    for (const LanguageContainer& c : config.languageContainers)
        if (c.language == language)
            return &c;
    return nullptr;
}

// A cell as the readers read it back: quoted when it must be, a space at an edge written "|".
std::string Cell(const std::string& text) {
    std::string out = text;
    if (!out.empty() && out.front() == ' ')
        out.front() = '|';
    if (!out.empty() && out.back() == ' ')
        out.back() = '|';
    return ABakingSheet::EscapeCsvField(out);
}

std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        line += fields[i];
    }
    return line;
}

std::string HeaderLine(const std::vector<std::string>& header) {
    std::vector<std::string> cells;
    for (const std::string& column : header)
        cells.push_back(ABakingSheet::EscapeCsvField(column));
    return Join(cells);
}

bool KeepsLayout(const std::vector<std::string>& header) {
    const std::set<std::string> names(header.begin(), header.end());
    return !header.empty() && header.front() == "id" && names.size() == header.size();
}

// The tables as a fresh table: the id, then one column per offered language, a row per id in
// order. For a file whose layout cannot be kept.
std::string FreshTable(const LanguageDataConfig& config) {
    std::vector<std::string> header{"id"};
    std::vector<const LanguageContainer*> containers;
    std::set<int> ids;
    for (SystemLanguage lang : config.listLanguage) {
        header.push_back(SystemLanguageName(lang));
        containers.push_back(Container(config, lang));
        if (const LanguageContainer* c = containers.back())
            for (const TextData& t : c->textData)
                if (!t.textValue.empty() && t.textId != -1)
                    ids.insert(t.textId);
    }
    std::string out = HeaderLine(header) + "\n";
    for (int id : ids) {
        std::vector<std::string> cells{std::to_string(id)};
        for (const LanguageContainer* c : containers) {
            const TextData* t = c ? c->FindTextData(id) : nullptr;
            cells.push_back(t ? Cell(t->textValue) : std::string());
        }
        out += Join(cells) + "\n";
    }
    return out;
}

}  // namespace

std::string WriteLanguageTable(std::string_view original, const LanguageDataConfig& config) {
    std::vector<CsvRecord> records = CSVReader::Records(original);
    // The layout is kept for a table as this game writes it: "id" first and every column name
    // once. In any other the readers' rules (a later column of a name wins, a row with an empty
    // first field is skipped) would make rows mean different things as they grow or shrink.
    if (records.empty() || !KeepsLayout(records.front().fields))
        return FreshTable(config);
    std::vector<std::string> header = records.front().fields;
    for (SystemLanguage lang : config.listLanguage)
        if (std::find(header.begin(), header.end(), SystemLanguageName(lang)) == header.end())
            header.push_back(SystemLanguageName(lang));
    const std::size_t idColumn = 0;
    // For each column, the offered language it holds (or none).
    std::vector<const LanguageContainer*> containers(header.size(), nullptr);
    for (std::size_t j = 0; j < header.size(); ++j)
        for (SystemLanguage lang : config.listLanguage)
            if (header[j] == SystemLanguageName(lang))
                containers[j] = Container(config, lang);

    // The line of `id`: offered languages from the tables, other cells from `cells` (as written).
    auto rowFor = [&](int id, const std::vector<std::string>& cells) {
        std::vector<std::string> out(header.size());
        for (std::size_t j = 0; j < header.size(); ++j) {
            const TextData* text = containers[j] ? containers[j]->FindTextData(id) : nullptr;
            if (j == idColumn)
                out[j] = std::to_string(id);
            else if (text && !text->textValue.empty())
                out[j] = Cell(text->textValue);
            else if (j < cells.size())
                out[j] = cells[j];
        }
        return Join(out);
    };

    std::string result;
    std::set<int> written;
    std::size_t copied = 0;
    for (std::size_t r = 0; r < records.size(); ++r) {
        const CsvRecord& rec = records[r];
        result.append(original.substr(copied, rec.begin - copied));
        copied = rec.end;
        const std::string_view raw = original.substr(rec.begin, rec.end - rec.begin);
        int id = 0;
        const bool isRow = r > 0 && idColumn < rec.fields.size() &&
                           ParseTextId(rec.fields[idColumn], id) && id != -1;
        if (r == 0) {
            result += rec.fields == header ? std::string(raw) : HeaderLine(header);
            continue;
        }
        if (!isRow) {
            result.append(raw);
            continue;
        }
        std::vector<std::string> cells;
        for (const std::string& f : rec.fields)
            cells.push_back(ABakingSheet::EscapeCsvField(f));
        std::string line = rowFor(id, cells);
        // A row whose texts did not change is kept as written, quoting and all.
        std::vector<CsvRecord> reread = CSVReader::Records(HeaderLine(header) + "\n" + line);
        bool same = reread.size() == 2 && rec.fields.size() <= header.size();
        for (std::size_t j = 0; same && j < header.size(); ++j) {
            std::string before = j < rec.fields.size() ? rec.fields[j] : "";
            std::string after = j < reread[1].fields.size() ? reread[1].fields[j] : "";
            same = before == after;
        }
        result += same ? std::string(raw) : line;
        written.insert(id);
    }
    result.append(original.substr(copied));

    std::set<int> added;
    for (const LanguageContainer* c : containers)
        if (c)
            for (const TextData& t : c->textData)
                if (!t.textValue.empty() && !written.count(t.textId) && t.textId != -1)
                    added.insert(t.textId);
    if (!added.empty()) {
        if (!result.empty() && result.back() != '\n')
            result += '\n';
        result += ",-- new from the sheet --\n";
        for (int id : added)
            result += rowFor(id, {}) + "\n";
        result += "\n";
    }
    return result;
}

}  // namespace legion
