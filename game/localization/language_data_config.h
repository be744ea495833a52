// LanguageDataConfig: the languages the game ships and their text tables.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/application.h"

namespace legion {

struct LocalizedText {
    std::string textId;
    std::string text;
};

class LanguageDataConfig {
  public:
    std::vector<SystemLanguage> listLanguage{SystemLanguage::English, SystemLanguage::Vietnamese};

    // The given language when the game ships it, otherwise English.
    SystemLanguage GetLanguage(SystemLanguage systemLanguage) const;
    LocalizedText GetTextData(const std::string& language, const std::string& textId) const;
};

}  // namespace legion
