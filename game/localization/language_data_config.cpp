#include "game/localization/language_data_config.h"

#include <algorithm>

namespace legion {

SystemLanguage LanguageDataConfig::GetLanguage(SystemLanguage systemLanguage) const {
    bool shipped =
        std::find(listLanguage.begin(), listLanguage.end(), systemLanguage) != listLanguage.end();
    return shipped ? systemLanguage : SystemLanguage::English;
}

LocalizedText LanguageDataConfig::GetTextData(const std::string&, const std::string& textId) const {
    return {textId, ""};
}

}  // namespace legion
