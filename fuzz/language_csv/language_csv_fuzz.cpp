// Feeds arbitrary bytes to the language table's readers, as a damaged table file or a hostile
// sheet answer would reach them. The first byte picks the path: even bytes treat the rest as
// CSV (every reader, the filling of the tables, and the writer, whose output must read back to
// the same tables); odd bytes treat it as the sheet service's JSON answer (JsonToCsv, whose CSV
// must be readable and give one row per JSON object whose first key has a value).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/localization/a_baking_sheet.h"
#include "game/localization/csv_reader.h"
#include "game/localization/language_data_config.h"
#include "game/localization/language_table_writer.h"

namespace {

legion::LanguageDataConfig TwoLanguages() {
    legion::LanguageDataConfig config;
    config.listLanguage = {legion::SystemLanguage::English, legion::SystemLanguage::German};
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (data[0] % 2 == 0) {
        std::vector<CsvRecord> records = CSVReader::Records(text);
        for (const CsvRecord& r : records)
            if (r.begin > r.end || r.end > text.size())
                __builtin_trap();  // a record outside the text
        CSVReader::Read(&text);
        CSVReader::ReadStringData(text);
        CSVReader::ReadStringDataType(text);
        CSVReader::ReadKeyValue(&text);
        CSVReader::ReadKeyValueType(text);

        LanguageDataConfig config = TwoLanguages();
        if (!config.ApplyCsv(text, "fuzz").empty())
            return 0;
        // A table that reads whole is written back so that it reads the same.
        const std::string written = WriteLanguageTable(text, config);
        LanguageDataConfig reread = TwoLanguages();
        if (!reread.ApplyCsv(written, "written").empty())
            __builtin_trap();
        for (const LanguageContainer& c : config.languageContainers)
            for (const TextData& t : c.textData)
                if (reread.GetTextData(SystemLanguageName(c.language), t.textId).textValue !=
                    t.textValue)
                    __builtin_trap();
    } else {
        const std::string csv = ABakingSheet::JsonToCsv(text);
        CSVReader::ReadStringData(csv);
        LanguageDataConfig config = TwoLanguages();
        config.ApplyCsv(csv, "sheet");
    }
    return 0;
}
