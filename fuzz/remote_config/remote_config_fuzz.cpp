// Feeds arbitrary bytes to the remote-configuration reader, as a damaged or hostile values file
// would reach it, and every value it accepts through the readings the game makes of it (the
// ad types, the native-ad period, booleans and whole numbers). Beyond not crashing: a refused
// file always says why and keeps no values, and whatever a value says, the rules it feeds stay
// in their ranges (a known ad type, a positive finite period).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "game/services/ads_config.h"
#include "sdk/remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    JsonResult parsed = ParseJson(text);
    if (!parsed) {
        if (parsed.error.empty())
            __builtin_trap();  // a refusal without a reason
        return 0;
    }
    RemoteValues read = ReadRemoteValues(*parsed, "remote_config.json");
    if (!read) {
        if (read.error.rfind("remote_config.json: ", 0) != 0 || !read.values.empty())
            __builtin_trap();  // an unnamed refusal, or half a configuration kept
        return 0;
    }
    for (const auto& [key, value] : read.values) {
        RemoteConfigValue v{value, true};
        (void)v.AsBool();
        (void)v.AsLong();
        (void)v.AsDouble();
        OpenAppAdsType open = OpenAppAdsTypeFromRemote(value);
        if (open < OpenAppAdsType::Inter || open > OpenAppAdsType::AOA)
            __builtin_trap();
        SwitchAppAdsType back = SwitchAppAdsTypeFromRemote(value);
        if (back < SwitchAppAdsType::Inter || back > SwitchAppAdsType::AOA)
            __builtin_trap();
        float period = NativeAdsReloadTimeFromRemote(value, 20.0f);
        if (!std::isfinite(period) || period <= 0)
            __builtin_trap();  // native requests every frame, or never
        if (std::string(OpenAppAdsTypeName(open)).empty() ||
            std::string(SwitchAppAdsTypeName(back)).empty())
            __builtin_trap();
    }
    return 0;
}
