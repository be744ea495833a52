// UTF-8 decoding that never fails: every text shown in the game (Vietnamese included) is UTF-8,
// and a malformed byte shows as U+FFFD instead of stopping the text or reading past its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace legion {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at byte `pos` and moves `pos` past it. Truncated sequences,
// stray continuation bytes, overlong forms, surrogates and values above U+10FFFF yield U+FFFD
// and advance by one byte. Precondition: pos < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `codepoint` (U+FFFD for values that are not scalar values).
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace legion
