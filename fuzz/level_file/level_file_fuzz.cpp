// Feeds arbitrary bytes to the level-file reader, as a damaged or hand-edited level would reach
// the game. Beyond not crashing: a refused file always says why, and a level that loads is
// written back to text that loads to the same level (the level tools rewrite files this way).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/level_file.h"
#include "game/data/level_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto loaded = ParseLevel(text, "level_7.json");
    if (!loaded) {
        if (loaded.error.empty())
            __builtin_trap();  // a refusal without a reason
        return 0;
    }
    std::string written = LevelToJson(*loaded);
    auto again = ParseLevel(written, "level_7.json");
    if (!again || !(*again == *loaded))
        __builtin_trap();  // the level did not survive being written
    return 0;
}
