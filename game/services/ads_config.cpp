/*
 * Turns remote texts into ad rules that callers can use without checking for errors. A shared
 * template matches a text against a name table or reads it as a decimal number, and the two Parse
 * functions apply it to their own enumerations. The FromRemote functions add the range check and
 * the fallback value on top.
 */
#include "game/services/ads_config.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace legion {

namespace {

// The index of the matching name becomes the enumerator, so "Banner" in kSwitchNames gives 2.
// Numbers are not range-checked here: "7" yields an E of 7, which callers must reject. Comparing
// `end` with the end of the text refuses a partly numeric text such as "3x".
template <class E, std::size_t N>
std::optional<E> ParseType(std::string_view text, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i])
            return static_cast<E>(i);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty())
        return static_cast<E>(value);  // a number is taken as the value, as the SDK's parse does
    return std::nullopt;
}

// The order must follow the enumerators' values, because a position in the table is cast straight
// to the type.
constexpr const char* kOpenNames[] = {"None", "Inter", "Rewarded", "AOA"};
constexpr const char* kSwitchNames[] = {"None", "Inter", "Banner", "Rewarded", "AOA"};

}  // namespace

const char* OpenAppAdsTypeName(OpenAppAdsType type) {
    auto i = static_cast<std::size_t>(type);
    return i < std::size(kOpenNames) ? kOpenNames[i] : "None";
}

const char* SwitchAppAdsTypeName(SwitchAppAdsType type) {
    auto i = static_cast<std::size_t>(type);
    return i < std::size(kSwitchNames) ? kSwitchNames[i] : "None";
}

std::optional<OpenAppAdsType> ParseOpenAppAdsType(std::string_view text) {
    return ParseType<OpenAppAdsType>(text, kOpenNames);
}

std::optional<SwitchAppAdsType> ParseSwitchAppAdsType(std::string_view text) {
    return ParseType<SwitchAppAdsType>(text, kSwitchNames);
}

// "7" parses but lies above AOA (3), and "None" lies below Inter (1), so both end as AOA.
OpenAppAdsType OpenAppAdsTypeFromRemote(std::string_view text) {
    auto open = text.empty() ? std::nullopt : ParseOpenAppAdsType(text);
    return open && *open >= OpenAppAdsType::Inter && *open <= OpenAppAdsType::AOA
               ? *open
               : OpenAppAdsType::AOA;
}

SwitchAppAdsType SwitchAppAdsTypeFromRemote(std::string_view text) {
    auto back = text.empty() ? std::nullopt : ParseSwitchAppAdsType(text);
    return back && *back >= SwitchAppAdsType::Inter && *back <= SwitchAppAdsType::AOA
               ? *back
               : SwitchAppAdsType::AOA;
}

// "15" gives 15; "15s" stops before the end of the text and gives 20, as do "0" and "-5".
float NativeAdsReloadTimeFromRemote(std::string_view text, float current) {
    if (text.empty())
        return current;
    float seconds = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, seconds);
    // A period must be a positive number of seconds, or native requests would run every frame.
    return ec == std::errc() && end == last && std::isfinite(seconds) && seconds > 0 ? seconds
                                                                                     : 20.0f;
}

}  // namespace legion
