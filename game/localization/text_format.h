// FormatText: fills the numbered slots of a localized text — "{0}", "{1}", … — with the given
// arguments, so that a translation can put the number where its language wants it
// ("Level {0}" / "Cấp {0}" / "Уровень {0}").
//
//     FormatText("Best prize {0}", {"1.2K"})   // "Best prize 1.2K"
//
// A slot without an argument stays as written (the gap shows in the game and in the fit test
// instead of vanishing); braces that do not form a slot are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace legion {

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace legion
