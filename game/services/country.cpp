#include "game/services/country.h"

#include <utility>

#include "engine/platform/json.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 8;
constexpr std::size_t kMaxFieldBytes = 256;

std::string Field(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end())
        return {};
    std::string text;
    if (it->is_string())
        text = it->get<std::string>();
    else if (it->is_number())
        text = it->dump();
    if (text.size() > kMaxFieldBytes)
        text.resize(kMaxFieldBytes);
    return text;
}

}  // namespace

CountryParse ParseCountry(std::string_view body) {
    CountryParse out;
    JsonResult parsed = ParseJson(body, kMaxDepth);
    if (!parsed) {
        out.error = "geo-IP answer: " + parsed.error;
        return out;
    }
    if (!parsed->is_object()) {
        out.error = "geo-IP answer: expected a JSON object";
        return out;
    }
    const Json& o = *parsed;
    Country& c = out.country;
    c.status = Field(o, "status");
    c.country = Field(o, "country");
    c.countryCode = Field(o, "countryCode");
    c.region = Field(o, "region");
    c.regionName = Field(o, "regionName");
    c.city = Field(o, "city");
    c.zip = Field(o, "zip");
    c.lat = Field(o, "lat");
    c.lon = Field(o, "lon");
    c.timezone = Field(o, "timezone");
    c.isp = Field(o, "isp");
    c.org = Field(o, "org");
    return out;
}

}  // namespace legion
