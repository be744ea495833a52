// Feeds arbitrary bytes to the readers of the game's data tables, as a damaged or hand-edited
// table would reach the game at start-up. The first byte picks the table (even: the soldier
// catalogue, odd: the mission table); the rest is its text. Beyond not crashing, a refused table
// always says why, and a catalogue that loads answers every level it claims to have.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/mission_data.h"
#include "game/data/soldier_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    if (size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (data[0] % 2 == 0) {
        auto catalogue = ParseSoldierCatalogue(text, "soldiers.json");
        if (!catalogue) {
            if (catalogue.error.empty())
                __builtin_trap();
            return 0;
        }
        for (SoldierType type : {SoldierType::Melee, SoldierType::Range})
            for (int level = 1; level <= catalogue->TopLevel(type); ++level) {
                const SoldierLevel* entry = catalogue->Find(type, level);
                if (!entry || entry->level != level || entry->type != type)
                    __builtin_trap();  // a gap or a stray entry in the levels it says it has
            }
        return 0;
    }
    auto missions = ParseMissionData(text, "missions.json");
    if (!missions && missions.error.empty())
        __builtin_trap();
    return 0;
}
