// Feeds arbitrary bytes to the save record's reader, as a damaged or hostile stored text would
// reach it. Beyond not crashing, two properties must hold: a refused text always says why, and a
// text that loads writes back to a text that loads to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/game_save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    constexpr int kDay = 19700, kHour = 472810;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto loaded = FromJson(text, kDay, kHour);
    if (!loaded) {
        if (loaded.error.empty())
            __builtin_trap();  // a refusal without a reason
        return 0;
    }
    std::string written = ToJson(*loaded);
    auto again = FromJson(written, kDay, kHour);
    if (!again || !(*again == *loaded))
        __builtin_trap();  // the record did not survive a save
    return 0;
}
