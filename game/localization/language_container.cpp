/*
 * Looks up a language's text by scanning its entries from the front, so a repeated id yields its
 * first entry.
 */
#include "game/localization/language_container.h"

namespace legion {

TextData& LanguageContainer::GetTextData(int textId) {
    for (TextData& entry : textData)
        if (entry.textId == textId)
            return entry;
    return textData.emplace_back(TextData{textId, {}});
}

const TextData* LanguageContainer::FindTextData(int textId) const {
    for (const TextData& entry : textData)
        if (entry.textId == textId)
            return &entry;
    return nullptr;
}

}  // namespace legion
