// UiText: the words of the meta screens (missions, spin, small popups, collection), looked up by
// text id. The language table answers first; an id it does not hold yet reads in English from
// the one list in ui_text.cpp, so every screen already speaks in ids and moving a text into the
// language table is a matter of adding its row.
//
//     title->SetText(UiText("daily_missions_title"));              // "DAILY MISSIONS"
//     txt->SetText(UiFormat("statue_complete_percent", {"45"}));   // "Complete 45%"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace legion {

// The text of `textId` in the current language; the English fallback when the table has no
// text for it; the id itself when neither knows it (a missing row shows, it never crashes).
std::string UiText(std::string_view textId);

// UiText with "{0}", "{1}", ... replaced by the arguments in order; a placeholder without an
// argument stays as it is.
std::string UiFormat(std::string_view textId, std::initializer_list<std::string_view> args);

// Whether the English list knows `textId` (tests check that authored ids resolve).
bool HasUiText(std::string_view textId);

}  // namespace legion
