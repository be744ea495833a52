// FirebaseManager: the analytics, crash-report and remote-configuration service of the game.
// It starts the analytics SDK, fetches the remote values that steer the ad rules, sets the user
// properties and sends every analytics event of the game under its fixed name and parameters.
//
// Build kinds: "release" events go out only in a release build; "not editor" ones in release and
// development builds. An event the build does not send is dropped silently.
#pragma once

#include <string>

#include "game/services/impression_data.h"
#include "game/services/singleton.h"
#include "sdk/analytics_sdk.h"

namespace legion {

class FirebaseManager : public Singleton<FirebaseManager> {
  public:
    bool fireBaseReady = false;
    bool firebaseIniting = false;
    bool is_remote_config_done = false;
    bool is_remote_config_success = false;

    void Awake() override;

    // The initialisation routine: dependency check, then the remote fetch.
    Routine InitFirebase();

    void ADS_RevenuePain(const ImpressionData& impression);
    void session_start();
    void earn_virtual_currency(const std::string& name, int amount, const std::string& source);
    void spend_virtual_currency(const std::string& name, int amount, const std::string& item_name);
    void Check_Point_Start(int level);
    void Check_Point_End(int level);
    void Level_Start(const std::string& level_id, const std::string& level_retry);
    void Level_End(const std::string& level_id, const std::string& level_retry,
                   const std::string& ingame_duration, const std::string& result);
    void Level_Win(const std::string& level_id, const std::string& level_retry,
                   const std::string& ingame_duration);
    void Level_Fail(const std::string& level_id, const std::string& level_retry,
                    const std::string& ingame_duration);
    void Ads_Reward_Click(const std::string& scene, const std::string& button_name);
    void Ads_Reward_Show(const std::string& scene, const std::string& button_name);
    void Ads_Reward_Fail(const std::string& scene, const std::string& button_name,
                         const std::string& error);
    void Ads_Reward_Complete(const std::string& scene, const std::string& button_name);
    void ads_inter_click();
    void ads_inter_load();
    void ads_inter_load_fail(const std::string& errormsg = "");
    void ads_inter_start_show();
    void ads_inter_displayed();
    void ads_inter_fail(const std::string& errormsg = "");
    void ads_inter_challenge_displayed();
    void ads_inter_morefun_displayed();
    void ads_mrecs_click();
    void ads_mrecs_show();
    void ads_mrecs_fail(const std::string& errormsg = "");
    void video_click(const std::string& numberVideo = "");
    void lvl_challenge_play(const std::string& game_name = "",
                            const std::string& ads_watch_value = "");
    void level_rise(const std::string& level_pass = "", const std::string& ads_watch_value = "");
    void button_more_fun_click();

    void StartGame_UserProperty();
    void OnSetProperty(const std::string& key, const std::string& value);

  private:
    enum class Audience { Release, NotEditor };
    void Send(Audience audience, const std::string& name, const AnalyticsParams& params = {});
    void Fetch();
    void OnFetched(bool ok);
    void RetryApply(int step);
    void RefrectProperties();
    std::string GetValue_RemoteConfig(const std::string& key, const std::string& fallback);
    bool GetValue_RemoteConfig(const std::string& key, bool fallback);
    long long GetValue_RemoteConfig(const std::string& key, long long fallback);
};

// The attribution events of the game (sent in every build kind).
class AppsflyerEventRegister {
  public:
    static void af_Session_Start();
    static void af_Level_Achived(int level, int level_retry, int ingame_duration,
                                 int session_start);
    static void af_inters_ad_eligible();
    static void af_inters_api_called();
    static void af_inters_displayed(int amount);
    static void af_rewarded_ad_eligible();
    static void af_rewarded_api_called();
    static void af_rewarded_displayed(int amount);
    static void af_rewarded_ad_completed();
    static void af_Tutorial_Completion(const std::string& tutId, bool isComplete);
    static void af_achievement_unlocked(int level, const std::string& nameMinigame, bool isWin);
};

}  // namespace legion
