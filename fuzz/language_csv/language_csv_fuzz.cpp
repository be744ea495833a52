// Feeds arbitrary bytes to the language table's readers, as a damaged or hand-edited table file
// would reach them: every reader, the filling of the tables, and the writer, whose output must
// read back to the same tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    const std::string text(reinterpret_cast<const char*>(data), size);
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
    return 0;
}
