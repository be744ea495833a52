/*
 * Walks marked-up text and hands out its visible code points, each with the colour and face in
 * force there. Next consumes tags through TryTag, which changes the nesting state only when a tag
 * is wholly valid; a rejected tag leaves the position on '<', and Next then decodes that character
 * as text. Current derives the style from the colour stack and the bold depth. ParseRichText and
 * StripRichText are loops over the same cursor, so they agree on what counts as a tag.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <cctype>

#include "engine/render/utf8.h"

namespace legion {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for a negative char, which UTF-8 bytes can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes, then reads hex digits after '#' or looks the value up as a
// name. For #FF4040 the pairs give 255, 64 and 64, and alpha keeps its preset 255.
std::optional<Color> ParseColorValue(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8)
            return std::nullopt;
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::FromBytes(
            static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
            static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    }
    return NamedTextColor(v);
}

}  // namespace

std::optional<Color> NamedTextColor(std::string_view name) {
    for (const NamedColor& c : kNamedColors)
        if (EqualsIgnoreCase(c.name, name))
            return Color::Hex(c.rgb);
    return std::nullopt;
}

RichTextCursor::RichTextCursor(std::string_view text, Color baseColor, FontStyle baseStyle,
                               bool richText)
    : text_(text), base_(baseColor), baseStyle_(baseStyle), richText_(richText) {}

TextStyleState RichTextCursor::Current() const {
    TextStyleState s;
    s.color = base_;
    if (colorDepth_ > 0) {
        Color c = colors_[static_cast<std::size_t>(std::min(colorDepth_, kMaxDepth) - 1)];
        s.color = {c.r, c.g, c.b, c.a * base_.a};
    }
    s.style = boldDepth_ > 0 ? FontStyle::Bold : baseStyle_;
    return s;
}

// Splits "<color=#FF4040>" into name "color" and value "#FF4040", then applies it. Every return of
// false comes before any change to depth, colours or pos_, which lets Next show the rejected '<'
// as text.
bool RichTextCursor::TryTag() {
    // Tags are short; a '>' further away than this is not the end of a tag.
    constexpr std::size_t kMaxTagLength = 40;
    std::size_t close = text_.find('>', pos_ + 1);
    if (close == std::string_view::npos || close - pos_ > kMaxTagLength)
        return false;
    std::string_view body = text_.substr(pos_ + 1, close - pos_ - 1);
    bool closing = !body.empty() && body[0] == '/';
    if (closing)
        body.remove_prefix(1);
    std::string_view name = body.substr(0, body.find('='));
    std::string_view value =
        name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view{};
    // Kept apart from an empty value, so that <b=> is refused while <b> is accepted.
    bool hasValue = name.size() < body.size();

    if (EqualsIgnoreCase(name, "color")) {
        if (closing) {
            if (hasValue || colorDepth_ == 0)
                return false;
            --colorDepth_;
        } else {
            std::optional<Color> c = hasValue ? ParseColorValue(value) : std::nullopt;
            if (!c)
                return false;
            // A 17th nested colour is not stored, yet the depth still rises to 17, so each closing
            // tag pairs with its opening one; meanwhile Current reads the 16th entry.
            if (colorDepth_ < kMaxDepth)
                colors_[static_cast<std::size_t>(colorDepth_)] = *c;
            ++colorDepth_;
        }
    } else if (EqualsIgnoreCase(name, "b") || EqualsIgnoreCase(name, "i")) {
        int& depth = EqualsIgnoreCase(name, "b") ? boldDepth_ : italicDepth_;
        if (hasValue)
            return false;
        if (closing) {
            if (depth == 0)
                return false;
            --depth;
        } else {
            ++depth;
        }
    } else if (EqualsIgnoreCase(name, "size")) {
        if (closing) {
            if (hasValue || sizeDepth_ == 0)
                return false;
            --sizeDepth_;
        } else {
            if (!hasValue || value.empty())
                return false;
            // Only the depth is kept, so that a later </size> finds something to close; the value
            // itself is not checked.
            ++sizeDepth_;
        }
    } else {
        return false;
    }
    pos_ = close + 1;
    return true;
}

bool RichTextCursor::AtEnd() const {
    // Probing a copy leaves this cursor in place, and text that holds only valid tags from here on
    // counts as ended.
    RichTextCursor probe = *this;
    char32_t cp;
    TextStyleState s;
    return !probe.Next(cp, s);
}

bool RichTextCursor::Next(char32_t& codepoint, TextStyleState& style, std::size_t* charOffset) {
    while (pos_ < text_.size()) {
        if (richText_ && text_[pos_] == '<' && TryTag())
            continue;
        style = Current();
        if (charOffset)
            *charOffset = pos_;
        codepoint = DecodeUtf8(text_, pos_);
        return true;
    }
    return false;
}

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor,
                                       FontStyle baseStyle) {
    std::vector<RichTextRun> runs;
    RichTextCursor cursor(text, baseColor, baseStyle, true);
    char32_t cp;
    TextStyleState s;
    while (cursor.Next(cp, s)) {
        // Tags that enclose nothing do not split a run: "a<b></b>c" gives the single run "ac".
        if (runs.empty() || !(runs.back().color == s.color) || runs.back().style != s.style)
            runs.push_back({{}, s.color, s.style});
        AppendUtf8(runs.back().text, cp);
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    RichTextCursor cursor(text, Color::White(), FontStyle::Regular, true);
    char32_t cp;
    TextStyleState s;
    while (cursor.Next(cp, s))
        AppendUtf8(out, cp);
    return out;
}

}  // namespace legion
