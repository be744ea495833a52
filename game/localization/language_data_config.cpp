/*
 * Turns the language setup and the text table into per-language containers and answers lookups
 * from them. LoadLanguageData settles the offered languages first, gives their containers fonts,
 * and then passes the table to ApplyCsv, which reads the offered list to know which columns it
 * needs. FetchLanguageData sends a downloaded sheet through the same ApplyCsv. Lookups by language
 * name go through GetLanguageContainer, which may append a container, so even a read can change
 * the config.
 */
#include "game/localization/language_data_config.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/platform/json.h"
#include "game/localization/a_baking_sheet.h"
#include "game/localization/csv_reader.h"

namespace legion {

namespace {

// The faces the interface can draw (the engine's glyph atlas holds DejaVu Sans, regular and
// bold); a setup naming another face is refused at load.
const LanguageFont* KnownFace(std::string_view name) {
    // Static storage keeps the returned pointer valid after the call.
    static const LanguageFont kFaces[] = {{"DejaVuSans", false}, {"DejaVuSans-Bold", true}};
    for (const LanguageFont& f : kFaces)
        if (f.name == name)
            return &f;
    return nullptr;
}

}  // namespace

// The end check refuses trailing characters: "12a" parses up to the "a" and returns false, yet
// `out` already holds 12. Empty text and numbers too large for an int fail too, so callers must
// use `out` only when the result is true.
bool ParseTextId(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// English is returned without looking for it in the list; LoadLanguageData makes sure it is there.
SystemLanguage LanguageDataConfig::GetLanguage(SystemLanguage systemLanguage) const {
    bool offered =
        std::find(listLanguage.begin(), listLanguage.end(), systemLanguage) != listLanguage.end();
    return offered ? systemLanguage : SystemLanguage::English;
}

LanguageContainer& LanguageDataConfig::GetLanguageContainer(const std::string& language) {
    for (LanguageContainer& c : languageContainers)
        if (language == SystemLanguageName(c.language))
            return c;
    LanguageContainer added;
    added.language = ParseSystemLanguage(language).value_or(SystemLanguage::Unknown);
    return languageContainers.emplace_back(std::move(added));
}

TextData& LanguageDataConfig::GetTextData(const std::string& language, int textId) {
    return GetLanguageContainer(language).GetTextData(textId);
}

// The reference points into the container, so it stays valid when more languages are appended, but
// shows new values once that container's fonts are reassigned.
const LanguageFont& LanguageDataConfig::GetTextFont(const std::string& language, bool isTitle) {
    const LanguageContainer& c = GetLanguageContainer(language);
    return isTitle && c.titleFont ? *c.titleFont : c.font;
}

std::string LanguageDataConfig::ApplyCsv(std::string_view csv, std::string_view source) {
    std::vector<CsvRecord> records = CSVReader::Records(csv);
    if (records.empty())
        return std::string(source) + ": empty, no header line";
    const std::vector<std::string>& header = records.front().fields;
    auto has = [&](const std::string& column) {
        return std::find(header.begin(), header.end(), column) != header.end();
    };
    if (!has("id"))
        return std::string(source) + ": no \"id\" column";
    // Every offered column is checked before the first text is written, so a table with a missing
    // language is refused whole instead of filling some languages only.
    for (SystemLanguage lang : listLanguage)
        if (!has(SystemLanguageName(lang)))
            return std::string(source) + ": no \"" + SystemLanguageName(lang) + "\" column";

    for (CsvRow& row : CSVReader::ReadStringData(csv)) {
        auto idCell = row.find("id");
        if (idCell == row.end() || idCell->second.empty())
            continue;
        int id = 0;
        // By now empty ids, such as those of label rows, have been skipped, so only a filled cell
        // that is no number ends the run; rows after it are not applied.
        if (!ParseTextId(idCell->second, id))
            return std::string(source) + ": row \"" + idCell->second + "\": id: not a whole number";
        if (id == -1)
            continue;
        for (SystemLanguage lang : listLanguage) {
            const std::string name = SystemLanguageName(lang);
            auto cell = row.find(name);
            // The empty check comes before GetTextData, so a blank cell neither erases an existing
            // text nor appends an entry. Moving the cell out is fine while each language is listed
            // once, as LoadLanguageData ensures: each column is then read once per row.
            if (cell != row.end() && !cell->second.empty())
                GetTextData(name, id).textValue = std::move(cell->second);
        }
    }
    return {};
}

void LanguageDataConfig::FetchLanguageData(ABakingSheet& baking,
                                           std::function<void(const std::string&)> done) {
    // The callback holds `this`, so the config must outlive the request if the answer comes later.
    // An empty answer is reported here and never reaches ApplyCsv, which would call it a missing
    // header.
    baking.GetCsv(linkSheetId, sheet, [this, done = std::move(done)](const std::string& csv) {
        std::string error = csv.empty() ? "the sheet gave no rows (see the error above)"
                                        : ApplyCsv(csv, "sheet " + sheet);
        if (done)
            done(error);
    });
}

std::string LoadLanguageData(const std::filesystem::path& setupFile,
                             const std::filesystem::path& tableFile, LanguageDataConfig& config) {
    const std::string setupName = setupFile.string();
    std::string error;
    // Keeps the first problem only; loading goes on after it, so a bad setup entry does not stop
    // the table from being read.
    auto note = [&](const std::string& e) {
        if (error.empty())
            error = e;
    };
    config.listLanguage.clear();
    LanguageFont font{"DejaVuSans", false};
    std::optional<LanguageFont> titleFont;

    JsonResult setup = ReadJsonFile(setupFile);
    if (!setup) {
        note(setup.error);
    } else if (!setup->is_object()) {
        note(setupName + ": expected one JSON object");
    } else {
        const Json& s = *setup;
        if (auto it = s.find("sheet"); it != s.end()) {
            if (it->is_string() && !it->get<std::string>().empty())
                config.sheet = it->get<std::string>();
            else
                note(setupName + ": sheet: expected the name of the sheet's tab");
        }
        // A missing field leaves `out` unset without an error, while an unknown face or a value
        // that is not a string leaves it unset and is noted.
        auto face = [&](const char* field, std::optional<LanguageFont>& out) {
            auto it = s.find(field);
            if (it == s.end())
                return;
            const LanguageFont* known =
                it->is_string() ? KnownFace(it->get<std::string>()) : nullptr;
            if (known)
                out = *known;
            else
                note(setupName + ": " + field + ": expected \"DejaVuSans\" or \"DejaVuSans-Bold\"");
        };
        // Read into an optional so that a missing or refused "font" keeps the default set above.
        std::optional<LanguageFont> body;
        face("font", body);
        if (body)
            font = *body;
        face("titleFont", titleFont);
        auto list = s.find("listLanguage");
        if (list == s.end() || !list->is_array()) {
            note(setupName + ": listLanguage: expected a list of language names");
        } else {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Json& entry = (*list)[i];
                auto lang = entry.is_string() ? ParseSystemLanguage(entry.get<std::string>())
                                              : std::nullopt;
                // Only full names: a locale code ("de") would not name a table column.
                if (!lang || entry.get<std::string>() != SystemLanguageName(*lang)) {
                    note(setupName + ": listLanguage[" + std::to_string(i) +
                         "]: expected a language name such as \"English\"");
                    continue;
                }
                // A repeated language is dropped silently; the first mention fixes its place in
                // the order.
                if (std::find(config.listLanguage.begin(), config.listLanguage.end(), *lang) ==
                    config.listLanguage.end())
                    config.listLanguage.push_back(*lang);
            }
        }
    }
    // Runs even when the setup could not be read, leaving a list of English alone. A setup listing
    // German and French becomes English, German, French; one that already names English keeps its
    // order.
    if (std::find(config.listLanguage.begin(), config.listLanguage.end(),
                  SystemLanguage::English) == config.listLanguage.end())
        config.listLanguage.insert(config.listLanguage.begin(), SystemLanguage::English);
    // Creates the container of each offered language, so it has its fonts even if the table then
    // fails to load.
    for (SystemLanguage lang : config.listLanguage) {
        LanguageContainer& c = config.GetLanguageContainer(SystemLanguageName(lang));
        c.font = font;
        c.titleFont = titleFont;
    }

    // Binary mode hands the CSV reader the file's bytes without line-end translation.
    std::ifstream in(tableFile, std::ios::binary);
    if (!in) {
        note(tableFile.string() + ": cannot be read");
        return error;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Must follow the completed language list: English was added above if missing, so the table
    // needs an English column even when the setup does not name it.
    std::string tableError = config.ApplyCsv(text.str(), tableFile.string());
    if (!tableError.empty())
        note(tableError);
    return error;
}

}  // namespace legion
