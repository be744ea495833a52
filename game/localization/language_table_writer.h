// WriteLanguageTable: the language table's text after the tables changed (a sheet fetch), with
// the file's own layout kept — its group labels, blank lines, line ends, row order and columns
// that are not languages stay as they were; only the offered languages' cells are rewritten.
//
//     std::string text = ReadFile("assets/lang/language.csv");
//     config.ApplyCsv(sheetCsv);
//     WriteFile("assets/lang/language.csv", WriteLanguageTable(text, config));
//
// An id the tables know but the file lacks is added in a group of its own at the end; an
// offered language the header lacks gets a column at the end. A table that did not change
// comes back byte for byte. A file whose first column is not "id", or that names a column
// twice, has no layout worth keeping: it comes back as a fresh table (the id, then one column
// per offered language).
#pragma once

#include <string>
#include <string_view>

#include "game/localization/language_data_config.h"

namespace legion {

std::string WriteLanguageTable(std::string_view original, const LanguageDataConfig& config);

}  // namespace legion
