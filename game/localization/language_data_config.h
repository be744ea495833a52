// LanguageDataConfig: the languages the game offers, each with its table of texts and its fonts.
// Every text a player reads is named by a whole-number text id and looked up here in the
// current language (GameManager::GetTextData, or a LocalizeObject on the text widget).
//
//     LanguageDataConfig config;
//     std::string error = LoadLanguageData(assets / "lang/languages.json",
//                                          assets / "lang/language.csv", config);
//     config.GetTextData("German", 201).textValue;   // "SPIELEN"
//
// ---- The language table, assets/lang/language.csv ----------------------------------------------
//
// One header line, then one row per text:
//
//     id,English,Vietnamese,Spanish,Portuguese,French,German,Russian,Indonesian
//     ,-- main screen (200-299) --
//     201,PLAY,CHƠI,JUGAR,JOGAR,JOUER,SPIELEN,ИГРАТЬ,MAIN
//     205,"Level {0}","Cấp {0}",...
//
// - Column "id" holds the text id, then one column per language, named as the language setup
//   (assets/lang/languages.json) names it. Other columns (notes for translators, say) are
//   ignored; their order does not matter.
// - Rows are grouped by screen, each group in its own block of 100 ids, opened by a label row
//   whose first field is empty (",-- lucky spin (800-899) --") and closed by a blank line. Both
//   are skipped when the table is read. A new text goes into its screen's group with the next
//   free id of the block; a new screen takes the next free block and adds its group before the
//   closing group of the file. So two people adding texts to two screens never touch the same
//   lines.
// - A text with a comma, a double quote or a line break is written in double quotes, its own
//   quotes doubled: "Tap, hold and ""drag""". Quotes around a plain text are harmless.
// - "|" reads as a space, for a text that must begin or end with one.
// - "{0}", "{1}" … mark where the screen puts its numbers (FormatText); every language keeps the
//   same slots. Rich-text colour tags (<color=yellow>…</color>) may stand in a text.
// - Every language gets every text: an empty cell leaves that language's text as it was, which
//   for the shipped table means empty on screen. Tests check that every cell is filled and
//   that every text fits its widget in every language (tests/game/localization/).
// - Id 55 is each language's own name, shown by the language popup.
//
// The authoring command tools/fetch_language_data refreshes the table from the online sheet
// (FetchLanguageData) and keeps this layout: rows it knows are rewritten in place, new ids go
// to a group at the end.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/application.h"
#include "game/localization/language_container.h"

namespace legion {

class ABakingSheet;

class LanguageDataConfig {
  public:
    std::string linkSheetId;                           // the online sheet's document id (a setting)
    std::string sheet = "Language";                    // the tab to fetch
    std::deque<LanguageContainer> languageContainers;  // a deque: containers never move
    std::vector<SystemLanguage> listLanguage;          // offered, in the language popup's order

    // The given language when it is offered, otherwise English.
    SystemLanguage GetLanguage(SystemLanguage systemLanguage) const;
    // The text of that id in that language (by its name, "English"); never fails: a missing
    // container or entry is created empty (see LanguageContainer::GetTextData).
    TextData& GetTextData(const std::string& language, int textId);
    // The language's title font when `isTitle` and it has one, otherwise its body font.
    const LanguageFont& GetTextFont(const std::string& language, bool isTitle);
    // The first container of that language; a new empty one (no fonts, no texts) is appended
    // when there is none.
    LanguageContainer& GetLanguageContainer(const std::string& language);

    // Fills the tables from language-table text: every row with an id (not -1) sets, for each
    // offered language whose cell is not empty, that id's text. Returns an empty text on
    // success, else what is wrong, naming `source`, the row's id and the column; a table
    // without an "id" column or without a column of an offered language changes nothing, and a
    // bad id stops the filling there (texts written by then stay written).
    std::string ApplyCsv(std::string_view csv, std::string_view source = "language table");

    // The authoring step: downloads tab `sheet` of sheet `linkSheetId` as CSV through `baking`
    // and applies it (ApplyCsv). `done` receives an empty text on success, else the error; a
    // failed download (empty answer) changes nothing. No game code calls this.
    void FetchLanguageData(ABakingSheet& baking,
                           std::function<void(const std::string& error)> done);
};

// A text id cell: a whole decimal number and nothing else (no sign but "-", no spaces).
bool ParseTextId(std::string_view text, int& out);

// Reads the language setup (offered languages, sheet tab, fonts) and the language table into
// `config`. Returns an empty text, or what is wrong naming the file, entry and field; whatever
// could be read is kept (English is always offered, so the game can always show texts).
std::string LoadLanguageData(const std::filesystem::path& setupFile,
                             const std::filesystem::path& tableFile, LanguageDataConfig& config);

}  // namespace legion
