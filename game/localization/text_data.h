// TextData: one localized text of one language — the whole-number id every screen names its
// texts by, and the text itself (UTF-8, may hold rich-text colour tags and {0}, {1} … slots that
// the screen fills with numbers, see FormatText).
#pragma once

#include <string>

namespace legion {

struct TextData {
    int textId = 0;
    std::string textValue;
};

}  // namespace legion
