// CDPR_CCPA: the game's own regional privacy notice. It locates the device through the geo-IP
// service (a setting), then shows the California notice or the general data-protection notice
// with agree and no-thanks buttons, and remembers the answer in the preferences ("CDPR/CCPA"
// 1 or 0, "IsCalifornia" 1 or 0). After one answer later starts complete at once.
//
//     notice->Init();                          // start-up: locating starts
//     notice->StartCoroutine(notice->Popup()); // first-open step; waits for isComplete
//
// The panels are the interface's (game/ui builds them and sets the fields below); this component
// shows and hides them. The geo-IP address must be https (plain http only to this machine, for
// tests): its answer decides which notice the player sees, so the peer must be the one named.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/web_request.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/services/singleton.h"

namespace legion {

class GameObject;

class CDPR_CCPA : public Singleton<CDPR_CCPA> {
  public:
    static constexpr const char* kAnswerKey = "CDPR/CCPA";
    static constexpr const char* kCaliforniaKey = "IsCalifornia";
    // The geo-IP exchange: short, small and without redirects. The whole exchange may take
    // the setting "geoIpTimeoutSeconds" (real time; default kTimeoutSeconds); connecting at most
    // kConnectTimeoutSeconds of it.
    static constexpr double kConnectTimeoutSeconds = 3;
    static constexpr double kTimeoutSeconds = 5;
    static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

    Weak<GameObject> GDPR, CCPA;  // the two notice panels
    Weak<Toggle> toggleAgeGDPR, toggleAgeCCPA, toggleAge;
    Weak<RectTransform> transContentGDPR, transContentCCPA;
    bool isComplete = false;
    bool isAgree = false;
    bool isCalifornia = false;
    bool isDetectCountryDone = false;
    bool waitDetech = false;
    Weak<GameObject> popupRoot;  // the popup's first child: hidden once answered

    void Awake() override { RegisterOrDestroy(); }
    void OnDestroy() override;

    void Init();
    Routine DetectCountry();
    void ShowPopup();
    Routine Popup();
    void Btn_Agree();
    void BtnNoThanks();
    void Btn_Ruler2();

    // The geo-IP request DetectCountry sends, or an error for an address it must not use.
    static WebRequest CountryRequest(const std::string& url, std::string& error,
                                     double timeoutSeconds = kTimeoutSeconds);

  private:
    void OnCountryAnswer(const WebResponse& response);
    void Answer(bool agree);
    void ShowPanel(bool california);

    WebRequestId request_ = 0;
    std::optional<WebResponse> answer_;
};

}  // namespace legion
