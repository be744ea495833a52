#include "game/services/firebase_manager.h"

#include <map>

#include "engine/platform/log.h"
#include "game/data/game_save.h"
#include "game/services/ads_manager.h"
#include "game/services/game_environment.h"
#include "game/services/plugin_manager.h"
#include "game/services/services_host.h"
#include "game/services/timer.h"
#include "sdk/attribution_sdk.h"

namespace legion {

namespace {
AnalyticsSdk& Sdk() {
    return GameEnvironment::Current().analytics();
}
GameSave* Record() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    return env ? env->record() : nullptr;
}
std::string Text(int v) {
    return std::to_string(v);
}
}  // namespace

void FirebaseManager::Awake() {
    RegisterOrDestroy();
}

void FirebaseManager::Send(Audience audience, const std::string& name,
                           const AnalyticsParams& params) {
    BuildKind kind = GameEnvironment::Current().buildKind();
    bool allowed =
        audience == Audience::Release ? kind == BuildKind::Release : kind != BuildKind::Editor;
    if (allowed)
        Sdk().LogEvent(name, params);
}

// ---- initialisation and remote configuration -------------------------------------------------

Routine FirebaseManager::InitFirebase() {
    firebaseIniting = true;
    Weak<FirebaseManager> self = this;
    Sdk().CheckAndFixDependencies([self](DependencyStatus status) {
        FirebaseManager* fm = self.Get();
        if (!fm)
            return;
        fm->firebaseIniting = false;
        if (status == DependencyStatus::Available) {
            fm->fireBaseReady = true;
            Log("Đã khởi tạo đc Firebase");
        } else {
            LogError(std::string("Lỗi dependencies của Firebase: ") + DependencyStatusName(status));
        }
    });
    co_await WaitWhile([this] { return firebaseIniting; });
    if (fireBaseReady)
        Fetch();
    else
        LogError("Ko khởi tạo đc Firebase");
}

void FirebaseManager::Fetch() {
    Weak<FirebaseManager> self = this;
    Sdk().remoteConfig().FetchAsync(0, [self](bool ok) {
        if (FirebaseManager* fm = self.Get())
            fm->OnFetched(ok);
    });
}

void FirebaseManager::OnFetched(bool ok) {
    is_remote_config_done = true;
    if (!ok) {
        // The reason (the file and what is wrong with it) goes with the line: the defaults play
        // on, and whoever reads the log should not have to guess why.
        const std::string& why = Sdk().remoteConfig().lastFetchError();
        LogError(why.empty() ? std::string("fetchTask Firebase Fail")
                             : "fetchTask Firebase Fail: " + why);
        is_remote_config_success = false;
        return;
    }
    RemoteConfig& remote = Sdk().remoteConfig();
    Log("fetchTask Firebase Commplete");
    Log("RemoteConfig count0s_" + std::to_string(remote.ValueCount()));
    remote.ActivateAsync();
    if (remote.ValueCount() > 0)
        RefrectProperties();
    else
        RetryApply(0);
}

// The fetched values may take a moment to become active: look again after 0.5 s and 2 s.
void FirebaseManager::RetryApply(int step) {
    float wait = step == 0 ? 0.5f : 1.5f;
    Timer::Schedule(this, wait, [this, step] {
        std::size_t count = Sdk().remoteConfig().ValueCount();
        Log((step == 0 ? "RemoteConfig count0.5s_" : "RemoteConfig count2s_") +
            std::to_string(count));
        if (count > 0) {
            RefrectProperties();
        } else if (step == 0) {
            RetryApply(1);
        } else {
            LogError("fetchTask Firebase Fail");
            is_remote_config_success = false;
        }
    });
}

void FirebaseManager::RefrectProperties() {
    RemoteConfig& remote = Sdk().remoteConfig();
    LogWarning("StartGetValue  RemoteConfig:" + std::to_string(remote.ValueCount()));
    if (remote.ValueCount() == 0) {
        LogError("Lỗi RemoteConfig bị Null");
        return;
    }
    AdsManager* ads = AdsManager::TryGet();
    PluginManager* plugins = PluginManager::TryGet();
    std::string openType = GetValue_RemoteConfig("OpenAppAdsType", std::string("AOA"));
    std::string switchType = GetValue_RemoteConfig("SwitchAppAdsType", std::string("AOA"));
    std::string nativeReload = GetValue_RemoteConfig("NativeAdsReloadTime", std::string("20"));
    bool firstOpen = GetValue_RemoteConfig("AOA_FirstOpen", false);
    bool sessionStart = GetValue_RemoteConfig("AOA_SessionStart", true);
    bool switchApps = GetValue_RemoteConfig("AOA_SwitchApps", true);
    long long switchSeconds = GetValue_RemoteConfig("AOA_SwitchApps_Seconds", 15LL);
    if (ads) {
        ads->openAppAdsTypeStr = openType;
        ads->switchAppAdsTypeStr = switchType;
        ads->nativeAdsReloadTimeStr = nativeReload;
    }
    if (plugins) {
        plugins->AOA_FirstOpen = firstOpen;
        plugins->AOA_SessionStart = sessionStart;
        plugins->AOA_SwitchApps = switchApps;
        plugins->AOA_SwitchApps_Seconds = switchSeconds;
    }
    is_remote_config_success = true;
}

std::string FirebaseManager::GetValue_RemoteConfig(const std::string& key,
                                                   const std::string& fallback) {
    RemoteConfigValue v = Sdk().remoteConfig().GetValue(key);
    LogWarning("RemoteConfig string: " + key + " = " + v.text);
    return v.text.empty() ? fallback : v.text;
}

bool FirebaseManager::GetValue_RemoteConfig(const std::string& key, bool fallback) {
    RemoteConfigValue v = Sdk().remoteConfig().GetValue(key);
    LogWarning("RemoteConfig bool: " + key + " = " + v.text);
    return v.text.empty() ? fallback : v.AsBool();
}

long long FirebaseManager::GetValue_RemoteConfig(const std::string& key, long long fallback) {
    RemoteConfigValue v = Sdk().remoteConfig().GetValue(key);
    LogWarning("RemoteConfig long: " + key + " = " + v.text);
    return v.text.empty() ? fallback : static_cast<long long>(v.AsLong());
}

// ---- events ---------------------------------------------------------------------------------

void FirebaseManager::ADS_RevenuePain(const ImpressionData& i) {
    AnalyticsParams params{
        {"ad_platform", GameEnvironment::Current().Setting("adPlatform", "mediation")},
        {"ad_source", i.NetworkName},
        {"ad_unit_name", i.AdUnitIdentifier},
        {"currency", "USD"},
        {"value", i.Revenue},
        {"placement", i.Placement},
        {"country_code", i.CountryCode},
        {"ad_format", i.AdFormat}};
    Send(Audience::Release, "ad_impression", params);
    Send(Audience::Release, "ad_impression_zev", params);
}

void FirebaseManager::session_start() {
    GameSave* save = Record();
    if (!save)
        return;
    if (save->totalSession == 0)
        Send(Audience::Release, "first_open_detail");
    if (save->totalSession < 5)
        Send(Audience::Release, "session_start_detail", {{"session_start", save->totalSession}});
}

void FirebaseManager::earn_virtual_currency(const std::string& name, int amount,
                                            const std::string& source) {
    Send(Audience::Release, "earn_virtual_currency",
         {{"virtual_currency_name", name}, {"value", amount}, {"source", source}});
}

void FirebaseManager::spend_virtual_currency(const std::string& name, int amount,
                                             const std::string& item_name) {
    Send(Audience::Release, "spend_virtual_currency",
         {{"virtual_currency_name", name}, {"value", amount}, {"item_name", item_name}});
}

void FirebaseManager::Check_Point_Start(int level) {
    GameSave* save = Record();
    if (GameEnvironment::Current().buildKind() == BuildKind::Editor || !save)
        return;
    if (level > 60 || !save->triggerCheckPoint)
        return;
    save->triggerCheckPoint = false;
    Sdk().LogEvent("checkpoint_start_" + Text(level), {{"level", Text(level)}});
}

void FirebaseManager::Check_Point_End(int level) {
    GameSave* save = Record();
    if (GameEnvironment::Current().buildKind() == BuildKind::Editor || !save)
        return;
    if (level > 60)
        return;
    save->triggerCheckPoint = true;
    Sdk().LogEvent("checkpoint_end_" + Text(level), {{"level", Text(level)}});
}

void FirebaseManager::Level_Start(const std::string& level_id, const std::string& level_retry) {
    Send(Audience::NotEditor, "level_start",
         {{"level_id", level_id}, {"level_retry", level_retry}});
}

void FirebaseManager::Level_End(const std::string& level_id, const std::string& level_retry,
                                const std::string& ingame_duration, const std::string& result) {
    Send(Audience::NotEditor, "level_end",
         {{"level_id", level_id},
          {"level_retry", level_retry},
          {"ingame_duration", ingame_duration},
          {"result", result}});
}

void FirebaseManager::Level_Win(const std::string& level_id, const std::string& level_retry,
                                const std::string& ingame_duration) {
    Send(Audience::NotEditor, "level_win",
         {{"level_id", level_id},
          {"level_retry", level_retry},
          {"ingame_duration", ingame_duration}});
}

void FirebaseManager::Level_Fail(const std::string& level_id, const std::string& level_retry,
                                 const std::string& ingame_duration) {
    Send(Audience::NotEditor, "level_fail",
         {{"level_id", level_id},
          {"level_retry", level_retry},
          {"ingame_duration", ingame_duration}});
}

void FirebaseManager::Ads_Reward_Click(const std::string& scene, const std::string& button_name) {
    Send(Audience::NotEditor, "ads_reward_click", {{"scene", scene}, {"button_name", button_name}});
}

void FirebaseManager::Ads_Reward_Show(const std::string& scene, const std::string& button_name) {
    Send(Audience::NotEditor, "ads_reward_show", {{"scene", scene}, {"button_name", button_name}});
}

void FirebaseManager::Ads_Reward_Fail(const std::string& scene, const std::string& button_name,
                                      const std::string& error) {
    Send(Audience::NotEditor, "ads_reward_fail",
         {{"scene", scene}, {"button_name", button_name}, {"error", error}});
}

void FirebaseManager::Ads_Reward_Complete(const std::string& scene,
                                          const std::string& button_name) {
    Send(Audience::NotEditor, "ads_reward_complete",
         {{"scene", scene}, {"button_name", button_name}});
}

void FirebaseManager::ads_inter_click() {
    Send(Audience::Release, "ads_inter_click");
}
void FirebaseManager::ads_inter_load() {
    Send(Audience::Release, "ads_inter_load");
}
void FirebaseManager::ads_inter_load_fail(const std::string& errormsg) {
    Send(Audience::Release, "ads_inter_load_fail", {{"errormsg", errormsg}});
}
void FirebaseManager::ads_inter_start_show() {
    Send(Audience::Release, "ads_inter_start_show");
}
void FirebaseManager::ads_inter_displayed() {
    Send(Audience::Release, "ads_inter_displayed");
}
void FirebaseManager::ads_inter_fail(const std::string& errormsg) {
    Send(Audience::Release, "ads_inter_fail", {{"errormsg", errormsg}});
}
void FirebaseManager::ads_inter_challenge_displayed() {
    Send(Audience::Release, "ads_inter_challenge_displayed");
}
void FirebaseManager::ads_inter_morefun_displayed() {
    Send(Audience::Release, "ads_inter_morefun_displayed");
}
void FirebaseManager::ads_mrecs_click() {
    Send(Audience::Release, "ads_mrecs_click");
}
void FirebaseManager::ads_mrecs_show() {
    Send(Audience::Release, "ads_mrecs_show");
}
void FirebaseManager::ads_mrecs_fail(const std::string& errormsg) {
    Send(Audience::Release, "ads_mrecs_fail", {{"errormsg", errormsg}});
}
void FirebaseManager::video_click(const std::string& numberVideo) {
    Send(Audience::Release, "video_click", {{"video_id", numberVideo}});
}
void FirebaseManager::lvl_challenge_play(const std::string& game_name,
                                         const std::string& ads_watch_value) {
    Send(Audience::Release, "lvl_challenge_play",
         {{"game_name", game_name}, {"ads_watch_value", ads_watch_value}});
}
void FirebaseManager::level_rise(const std::string& level_pass,
                                 const std::string& ads_watch_value) {
    Send(Audience::Release, "level_rise",
         {{"level_pass", level_pass}, {"ads_watch_value", ads_watch_value}});
}
void FirebaseManager::button_more_fun_click() {
    Send(Audience::Release, "button_more_fun_click");
}

void FirebaseManager::StartGame_UserProperty() {
    if (GameEnvironment::Current().buildKind() != BuildKind::Release)
        return;
    GameSave* save = Record();
    if (!save) {
        LogError("Lỗi StartGame_UserProperty:no save record");
        return;
    }
    OnSetProperty("days_played", Text(save->daysPlayed));
    OnSetProperty("paying_type", Text(save->amountRewardWatched));
    OnSetProperty("level_played", Text(save->allLevelWin));
    OnSetProperty("session_start", Text(save->totalSession));
    if (save->daysPlayed == 0)
        OnSetProperty("level_played_1stday", Text(save->allLevelWin));
}

void FirebaseManager::OnSetProperty(const std::string& key, const std::string& value) {
    if (!Sdk().SetUserProperty(key, value))
        LogError("Lỗi OnSetProperty: " + key);
}

// ---- attribution ----------------------------------------------------------------------------

namespace {
using AttributionParams = std::map<std::string, std::string>;
void Attribute(const std::string& name, const AttributionParams& params = {}) {
    GameEnvironment::Current().attribution().LogEvent(name, params);
}
std::string TrueFalse(bool v) {
    return v ? "True" : "False";
}
}  // namespace

void AppsflyerEventRegister::af_Session_Start() {
    GameSave* save = Record();
    int sessions = save ? save->totalSession : 0;
    Attribute("af_session_start", {{"session_start", Text(sessions)}});
    if (sessions <= 4)
        Attribute("session_start_" + Text(sessions + 1));
}

void AppsflyerEventRegister::af_Level_Achived(int level, int level_retry, int ingame_duration,
                                              int session_start) {
    Attribute("af_level_achieved", {{"af_level", Text(level)},
                                    {"af_level_retry", Text(level_retry)},
                                    {"af_ingame_duration", Text(ingame_duration)},
                                    {"af_session_start", Text(session_start)}});
    switch (level) {
        case 2:
        case 6:
        case 11:
        case 16:
        case 21:
        case 26:
        case 31:
        case 36:
        case 41:
        case 46:
            Attribute("level_completed_" + Text(level - 1));
            break;
        case 51:
            Attribute("level_completed_51");
            break;
        default:
            break;
    }
}

void AppsflyerEventRegister::af_inters_ad_eligible() {
    Attribute("af_inters_ad_eligible");
}
void AppsflyerEventRegister::af_inters_api_called() {
    Attribute("af_inters_api_called");
}
void AppsflyerEventRegister::af_inters_displayed(int amount) {
    Attribute("af_inters_displayed");
    if (amount <= 15)
        Attribute("inter_ad_displayed_" + Text(amount));
}
void AppsflyerEventRegister::af_rewarded_ad_eligible() {
    Attribute("af_rewarded_ad_eligible");
}
void AppsflyerEventRegister::af_rewarded_api_called() {
    Attribute("af_rewarded_api_called");
}
void AppsflyerEventRegister::af_rewarded_displayed(int amount) {
    Attribute("af_rewarded_displayed");
    if (amount <= 15)
        Attribute("rw_ad_displayed_" + Text(amount));
}
void AppsflyerEventRegister::af_rewarded_ad_completed() {
    Attribute("af_rewarded_ad_completed");
}
void AppsflyerEventRegister::af_Tutorial_Completion(const std::string& tutId, bool isComplete) {
    Attribute("af_tutorial_completion",
              {{"af_success", TrueFalse(isComplete)}, {"af_tutorial_id", tutId}});
}
void AppsflyerEventRegister::af_achievement_unlocked(int level, const std::string& nameMinigame,
                                                     bool isWin) {
    Attribute(
        "af_level_achieved",
        {{"af_level", Text(level)}, {"content_id", nameMinigame}, {"af_win", TrueFalse(isWin)}});
}

}  // namespace legion
