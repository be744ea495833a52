// ImpressionData: one paid advertisement impression, as the revenue handlers report it.
#pragma once

#include <string>

namespace legion {

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;  // US dollars
    std::string AdFormat;
};

}  // namespace legion
