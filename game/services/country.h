// Country: the geo-IP service's answer, a JSON object of texts. Only `regionName` is used (to tell
// a Californian device); the rest is kept as sent.
//
//     CountryParse parsed = ParseCountry(response.body);
//     if (!parsed) LogError(parsed.error);
//     bool california = parsed.country.regionName.find("California") != std::string::npos;
#pragma once

#include <string>
#include <string_view>

namespace legion {

struct Country {
    std::string status, country, countryCode, region, regionName, city, zip, lat, lon, timezone,
        isp, org;
};

struct CountryParse {
    Country country;
    std::string error;  // empty when the answer was a JSON object
    explicit operator bool() const { return error.empty(); }
};

// A field that is absent or not a text reads as empty (numbers such as "lat" are kept as their
// JSON text); anything but a JSON object, or nesting deeper than 8, is an error. Texts longer
// than 256 bytes are cut: no answer can grow the record past a few kilobytes.
CountryParse ParseCountry(std::string_view body);

}  // namespace legion
