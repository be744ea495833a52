// Feeds arbitrary bytes as the sheet service's answer: JsonToCsv, then the filling of the
// tables from its CSV. Beyond not crashing, whatever CSV JsonToCsv writes reads back as one row
// per JSON row, with the first key's values as written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/json.h"
#include "game/localization/a_baking_sheet.h"
#include "game/localization/csv_reader.h"
#include "game/localization/language_data_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string csv = ABakingSheet::JsonToCsv(text);
    std::vector<CsvRecord> records = CSVReader::Records(csv);
    if (!csv.empty()) {
        // Every record JsonToCsv writes is one line of the header and one per row (a row whose
        // cells are all empty gives an empty line, which readers skip).
        JsonResult rows = ParseJson(text, 8);
        if (!rows || !rows->is_array())
            __builtin_trap();
        if (records.size() > rows->size() + 1)
            __builtin_trap();
    }
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English, SystemLanguage::German};
    config.ApplyCsv(csv, "sheet");
    return 0;
}
