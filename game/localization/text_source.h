// TextSource: where localized widgets get the current language's texts and fonts. The game
// manager (a layer above) is the source and registers itself when it is created; tests may
// register their own.
#pragma once

#include "game/localization/language_container.h"
#include "game/localization/text_data.h"

namespace legion {

class TextSource {
  public:
    virtual ~TextSource() = default;
    // The text of `textId` in the current language (never fails; unknown ids read empty).
    virtual TextData& GetTextData(int textId) = 0;
    virtual const LanguageFont& GetTextFont(bool isTitle) = 0;

    // The registered source, or nullptr (a widget then keeps the text it was built with).
    static TextSource* Current();
    // Registers `source`; nullptr clears. A source unregisters itself when it goes away.
    static void SetCurrent(TextSource* source);
};

}  // namespace legion
