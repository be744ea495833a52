/*
 * Copies the pattern in one pass, replacing slots as it meets them; inserted arguments are not
 * scanned again, so "{1}" inside an argument stays literal.
 */
#include "game/localization/text_format.h"

namespace legion {

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // Reads three digits at most: "{1000}" stops before its last 0, finds no "}" and is
            // copied as written.
            while (j < pattern.size() && j - i <= 3 && pattern[j] >= '0' && pattern[j] <= '9')
                index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

}  // namespace legion
