// Whether a text fits its widget, measured with the glyph atlas's own layout: no word wider than
// the box and the lines no taller than it. Shared by the language fit test and the readability
// test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/font_atlas.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace legion::test {

inline const FontAtlas& Fonts() {
    static std::unique_ptr<FontAtlas> fonts = [] {
        std::string error;
        auto f = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, error);
        EXPECT_TRUE(f) << error;
        return f;
    }();
    return *fonts;
}

inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Why `text` does not fit `widget`'s box, or empty when it fits.
inline std::string Misfit(const Text& widget, const std::string& text) {
    Rect box;
    UiMapping mapping;
    ResolveRect(widget.transform(), box, mapping);
    TextParams params;
    params.fontSize = widget.fontSize;
    params.style = widget.bold ? FontStyle::Bold : FontStyle::Regular;
    params.richText = widget.richText;
    params.wrap = widget.wrap;
    params.lineSpacing = widget.lineSpacing;
    constexpr float kSlack = 0.5f;  // reference units
    std::ostringstream why;
    for (const std::string& word : Words(text)) {
        TextParams one = params;
        one.wrap = false;
        float w = TextLayout::Measure(Fonts(), word, one).x;
        if (w > box.width + kSlack)
            why << "word \"" << word << "\" is " << w << " wide in a box of " << box.width << "; ";
    }
    Vector2 size = TextLayout::Measure(Fonts(), text, params, widget.wrap ? box.width : 0);
    if (size.y > box.height + kSlack)
        why << "its lines are " << size.y << " tall in a box of " << box.height << "; ";
    if (!widget.wrap && size.x > box.width + kSlack)
        why << size.x << " wide in a box of " << box.width << "; ";
    return why.str();
}

inline std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

}  // namespace legion::test
