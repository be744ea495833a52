// Feeds arbitrary bytes to the geo-IP answer's reader, as a broken or hostile service would send
// them. Beyond not crashing: a refused answer always says why, and an accepted one never holds a
// field longer than the reader's cap, whatever the service sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/services/country.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    constexpr std::size_t kFieldCap = 256;  // bytes; ParseCountry's promise
    std::string_view body(reinterpret_cast<const char*>(data), size);

    CountryParse parsed = ParseCountry(body);
    if (!parsed) {
        if (parsed.error.rfind("geo-IP answer: ", 0) != 0)
            __builtin_trap();  // a refusal that does not say what was refused
        return 0;
    }
    const Country& c = parsed.country;
    for (const std::string* field :
         {&c.status, &c.country, &c.countryCode, &c.region, &c.regionName, &c.city, &c.zip, &c.lat,
          &c.lon, &c.timezone, &c.isp, &c.org})
        if (field->size() > kFieldCap)
            __builtin_trap();
    // The one reading the game makes of it.
    (void)(c.regionName.find("California") != std::string::npos);
    return 0;
}
