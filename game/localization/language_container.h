// LanguageContainer: one language's texts and fonts.
//
//     LanguageContainer& vi = config.GetLanguageContainer("Vietnamese");
//     vi.GetTextData(201).textValue;   // "CHƠI"; an unknown id reads as an empty text
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "game/localization/text_data.h"

namespace legion {

// A font face of the interface, by the name the language setup gives it ("DejaVuSans",
// "DejaVuSans-Bold"). A bold face makes its texts bold; a regular face leaves a widget's own
// weight alone, so a caption the screen draws bold stays bold in the body font.
struct LanguageFont {
    std::string name;  // empty: the engine's default face
    bool bold = false;
};

struct LanguageContainer {
    SystemLanguage language = SystemLanguage::English;
    std::optional<LanguageFont> titleFont;  // none: titles use `font`
    LanguageFont font;
    // Unordered, looked up by id. A deque, so that the references lookups hand out stay valid
    // while later lookups append entries.
    std::deque<TextData> textData;

    // The first entry with that id; when there is none, a new entry with an empty text is
    // appended and returned (an unknown id shows as nothing rather than failing).
    TextData& GetTextData(int textId);
    // The entry with that id, or nullptr; never adds one.
    const TextData* FindTextData(int textId) const;
};

}  // namespace legion
