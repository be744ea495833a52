// The ad rules' remote texts: the open-app and switch-app ad types and the native-ad period,
// as the remote configuration sends them ("OpenAppAdsType": "AOA") and as AdsManager reads
// them. Plain functions of text, so that any text can be tried on them.
//
//     OpenAppAdsType open = OpenAppAdsTypeFromRemote(remoteText);   // never fails
#pragma once

#include <optional>
#include <string_view>

namespace legion {

// The ad shown when the game opens.
enum class OpenAppAdsType { None = 0, Inter = 1, Rewarded = 2, AOA = 3 };
// The ad shown when the game comes back from the background.
enum class SwitchAppAdsType { None = 0, Inter = 1, Banner = 2, Rewarded = 3, AOA = 4 };

const char* OpenAppAdsTypeName(OpenAppAdsType type);
const char* SwitchAppAdsTypeName(SwitchAppAdsType type);
// An enumerator's name (case-sensitive) or its decimal value; none for anything else.
std::optional<OpenAppAdsType> ParseOpenAppAdsType(std::string_view text);
std::optional<SwitchAppAdsType> ParseSwitchAppAdsType(std::string_view text);

// The rules as LoadConfig reads them from the remote texts: an empty, unparsable or None type
// (or a number outside the enumeration) is AOA; a reload time that is not a positive finite
// number of seconds is 20, and an empty one keeps `current`.
OpenAppAdsType OpenAppAdsTypeFromRemote(std::string_view text);
SwitchAppAdsType SwitchAppAdsTypeFromRemote(std::string_view text);
float NativeAdsReloadTimeFromRemote(std::string_view text, float current);

}  // namespace legion
