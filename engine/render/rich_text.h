// Rich-text markup of UI texts: colour and bold tags inside the string.
//
//     "1.5<color=yellow>K</color>"   "<color=#FF4040>-3</color>"   "<b>VICTORY</b>"
//
// Supported tags: <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA> (value optionally quoted),
// closed by </color> and nestable; <b>…</b> switches to the bold face; <i>…</i> and
// <size=…>…</size> are accepted and ignored (the text keeps its size, no slanted face ships).
// Anything else that looks like a tag — an unknown name, a bad colour value, a closing tag with
// nothing open, a '<' without '>' — is shown as plain text, so a typo is visible rather than
// swallowing characters. A tag's colour replaces the text colour's RGB; its alpha is multiplied by
// the text colour's alpha, so widget-group fades still apply to coloured runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace legion {

enum class FontStyle : std::uint8_t { Regular, Bold };

struct TextStyleState {
    Color color;
    FontStyle style = FontStyle::Regular;
};

// Colour names understood by <color=NAME> (lower case, matched without regard to case), or none.
std::optional<Color> NamedTextColor(std::string_view name);

// Walks a text one visible code point at a time, applying tags as it meets them. Copyable and
// allocation-free, so line layout can remember where each line starts and resume from there.
class RichTextCursor {
  public:
    // `richText` false shows every character literally.
    RichTextCursor(std::string_view text, Color baseColor, FontStyle baseStyle, bool richText);

    // The next visible code point and the style it is drawn in; false at the end of the text.
    // `charOffset`, when given, receives the byte offset at which the code point starts.
    bool Next(char32_t& codepoint, TextStyleState& style, std::size_t* charOffset = nullptr);
    // Byte offset of the next unread character.
    std::size_t Offset() const { return pos_; }
    bool AtEnd() const;

  private:
    // Tries to read the tag starting at pos_ (which holds '<'); on success applies it and moves
    // past it.
    bool TryTag();
    TextStyleState Current() const;

    static constexpr int kMaxDepth = 16;  // deeper colour nesting keeps the innermost colour
    std::string_view text_;
    std::size_t pos_ = 0;
    Color base_;
    FontStyle baseStyle_;
    bool richText_;
    std::array<Color, kMaxDepth> colors_{};
    int colorDepth_ = 0;  // may exceed kMaxDepth; pops are still matched
    int boldDepth_ = 0;
    int italicDepth_ = 0;
    int sizeDepth_ = 0;
};

// One stretch of text in a single style, for tests and tools.
struct RichTextRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    FontStyle style = FontStyle::Regular;
};

// Splits `text` into runs of equal style (consecutive characters of the same style merge).
std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor,
                                       FontStyle baseStyle = FontStyle::Regular);

// The visible characters of `text`, tags removed.
std::string StripRichText(std::string_view text);

}  // namespace legion
