#include "game/services/ads_manager.h"

#include <charconv>
#include <cmath>

#include "engine/platform/log.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/app_open_ads_manager.h"
#include "game/services/game_environment.h"
#include "game/services/max_manager.h"

namespace legion {

namespace {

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

void AdsManager::LoadConfig() {
    // A value outside the enumeration (a number such as 7) acts like no known type: None, and
    // None means AOA.
    auto open = openAppAdsTypeStr.empty() ? std::nullopt : ParseOpenAppAdsType(openAppAdsTypeStr);
    openAppAdsType = open && *open >= OpenAppAdsType::Inter && *open <= OpenAppAdsType::AOA
                         ? *open
                         : OpenAppAdsType::AOA;
    auto back =
        switchAppAdsTypeStr.empty() ? std::nullopt : ParseSwitchAppAdsType(switchAppAdsTypeStr);
    switchAppAdsType = back && *back >= SwitchAppAdsType::Inter && *back <= SwitchAppAdsType::AOA
                           ? *back
                           : SwitchAppAdsType::AOA;
    if (!nativeAdsReloadTimeStr.empty()) {
        float seconds = 0;
        const char* first = nativeAdsReloadTimeStr.data();
        const char* last = first + nativeAdsReloadTimeStr.size();
        auto [end, ec] = std::from_chars(first, last, seconds);
        // A period must be a positive number of seconds, or native requests would run every
        // frame.
        nativeAdsReloadTime =
            ec == std::errc() && end == last && std::isfinite(seconds) && seconds > 0 ? seconds
                                                                                      : 20.0f;
    }
}

void AdsManager::Init() {
    if (initialized_)
        return;
    initialized_ = true;
    LoadConfig();
    if (MaxManager* max = MaxManager::TryGet())
        max->Init();
    if (AdMobManager* admob = AdMobManager::TryGet())
        admob->Init(openAppAdsType == OpenAppAdsType::Inter);
    RegisterAppStateChange();
}

void AdsManager::RegisterAppStateChange() {
    if (appStateSubscription_ != 0)
        return;
    Weak<AdsManager> self = this;
    appStateSubscription_ = GameEnvironment::Current().appState().Subscribe([self](AppState state) {
        if (AdsManager* ads = self.Get())
            ads->OnAppStateChanged(state);
    });
}

void AdsManager::OnDestroy() {
    if (appStateSubscription_ != 0)
        if (GameEnvironment* env = GameEnvironment::TryCurrent())
            env->appState().Unsubscribe(appStateSubscription_);
    appStateSubscription_ = 0;
}

void AdsManager::OnAppStateChanged(AppState state) {
    LogWarning(std::string("OnAppStateChanged: ") + AppStateName(state));
    switch (switchAppAdsType) {
        case SwitchAppAdsType::Inter:
        case SwitchAppAdsType::Banner:
        case SwitchAppAdsType::Rewarded:
            if (MaxManager* max = MaxManager::TryGet())
                max->OnAppStateChanged(state, switchAppAdsType);
            break;
        case SwitchAppAdsType::AOA:
            if (AppOpenAdsManager* aoa = AppOpenAdsManager::TryGet())
                aoa->OnAppStateChanged(state);
            break;
        case SwitchAppAdsType::None:
            break;
    }
}

}  // namespace legion
