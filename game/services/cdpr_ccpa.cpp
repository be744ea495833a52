/*
 * Finds out whether the player is in California, shows the matching privacy notice and stores the
 * answer. Init starts the geo-IP lookup as a coroutine, and ShowPopup starts another that waits
 * for its result or for a time limit. If an answer is already stored, Popup hides the panels and
 * finishes; otherwise ShowPanel opens one and a button ends in Answer. The two coroutines meet in
 * `isDetectCountryDone` and `isCalifornia`, and `isComplete` marks the end of the consent step.
 */
#include "game/services/cdpr_ccpa.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "game/services/country.h"
#include "game/services/game_environment.h"
#include "game/services/timer.h"

namespace legion {

namespace {

constexpr float kLocateWait = 3.0f;  // seconds of game time before the notice decides
// Parks the panels' content away from its shown position until ShowPanel moves it back to {0, 0}.
const Vector2 kContentAway{0, -1000};

// The IPv6 form keeps its brackets because HostOf returns them as part of the host.
bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The host of an absolute address: after "://", up to a port, path, query or fragment.
std::string_view HostOf(std::string_view url) {
    std::size_t start = url.find("://");
    if (start == std::string_view::npos)
        return {};
    // If localhost:8080/json follows the scheme, the slash cuts it to localhost:8080 and the colon
    // then to localhost.
    std::string_view rest = url.substr(start + 3);
    if (std::size_t at = rest.find_first_of("/?#"); at != std::string_view::npos)
        rest = rest.substr(0, at);
    if (rest.find('@') != std::string_view::npos)
        return {};  // no credentials in the address
    // An IPv6 literal contains colons, so it is cut after its closing bracket instead. With no
    // closing bracket, npos + 1 wraps to 0 and the host comes back empty, which CountryRequest
    // rejects.
    if (!rest.empty() && rest.front() == '[')
        return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

// The request is filled in even when the address is refused, so the caller must look at `error`
// before sending it. An empty `error` means the address was accepted.
WebRequest CDPR_CCPA::CountryRequest(const std::string& url, std::string& error,
                                     double timeoutSeconds) {
    WebRequest request;
    error.clear();
    const bool https = url.rfind("https://", 0) == 0;
    const bool http = url.rfind("http://", 0) == 0;
    std::string_view host = HostOf(url);
    if (host.empty())
        error = "its address (setting geoIpUrl) is not http(s)://host/...";
    else if (!https && !(http && IsLoopbackHost(host)))
        error = "its address (setting geoIpUrl) must be https (plain http only to this machine)";
    request.url = url;
    request.method = "POST";
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    // Connecting never gets more time than the whole request has.
    request.connectTimeoutSeconds = std::min(kConnectTimeoutSeconds, timeoutSeconds);
    request.timeoutSeconds = timeoutSeconds;
    request.maxResponseBytes = kMaxAnswerBytes;
    request.maxRedirects = 0;  // a moved service is a failed lookup, never another peer
    return request;
}

// Both flags are cleared before the lookup starts, so a result from an earlier run cannot satisfy
// Popup's wait.
void CDPR_CCPA::Init() {
    try {
        isComplete = false;
        isDetectCountryDone = false;
        for (const Weak<RectTransform>& content : {transContentGDPR, transContentCCPA})
            if (RectTransform* rect = content.Get())
                rect->anchoredPosition = kContentAway;
        StartCoroutine(DetectCountry());
    } catch (const std::exception& e) {
        LogError(std::string("Lỗi Init CDPR_CCPA:") + e.what());
    }
}

Routine CDPR_CCPA::DetectCountry() {
    // Clears an earlier answer, or the wait below would end at once with stale data.
    answer_.reset();
    std::string invalid;
    const GameEnvironment& env = GameEnvironment::Current();
    WebRequest request = CountryRequest(env.Setting("geoIpUrl"), invalid,
                                        env.SecondsSetting("geoIpTimeoutSeconds", kTimeoutSeconds));
    // A refused address goes through the same handler as a failed transfer, so the popup need not
    // wait out its time limit.
    if (!invalid.empty()) {
        WebResponse refused;
        refused.error = request.url.empty() ? "no address set (setting geoIpUrl)" : invalid;
        OnCountryAnswer(refused);
        co_return;
    }
    // The answer is kept on this component (not in the routine) and the wait reads it there.
    Weak<CDPR_CCPA> self = this;
    request_ = WebRequests::Send(std::move(request), [self](const WebResponse& r) {
        if (CDPR_CCPA* notice = self.Get())
            notice->answer_ = r;
    });
    co_await WaitUntil([this] { return answer_.has_value(); });
    // The request has ended, and 0 keeps OnDestroy from cancelling it.
    request_ = 0;
    OnCountryAnswer(*answer_);
}

// A failed lookup counts as done with California false, which leads to the GDPR panel. An empty
// error text means a reply came with a status that is not OK, so the status code is logged
// instead.
void CDPR_CCPA::OnCountryAnswer(const WebResponse& response) {
    if (!response.Ok()) {
        // The error text as the transfer gave it, named, so that the line says what failed.
        LogError("geo-IP lookup: " + (response.error.empty()
                                          ? "HTTP/1.1 " + std::to_string(response.statusCode)
                                          : response.error));
        isCalifornia = false;
        isDetectCountryDone = true;
        return;
    }
    CountryParse parsed = ParseCountry(response.body);
    if (!parsed) {
        // A garbled answer ends the lookup here; the notice decides after its wait.
        LogError(parsed.error);
        return;
    }
    // A substring match, so a region name that merely contains "California" also counts.
    isCalifornia = parsed.country.regionName.find("California") != std::string::npos;
    isDetectCountryDone = true;
}

// Cancels a lookup still in flight; the callback's weak reference covers an answer that comes
// anyway.
void CDPR_CCPA::OnDestroy() {
    if (request_ != 0)
        WebRequests::Cancel(request_);
    request_ = 0;
}

void CDPR_CCPA::ShowPopup() {
    StartCoroutine(Popup());
}

Routine CDPR_CCPA::Popup() {
    Timer::Schedule(this, kLocateWait, [this] {
        LogWarning("Detech location lau qua");
        waitDetech = true;
    });
    // Whichever comes first ends the wait. The limit counts from this popup, not from the start of
    // the lookup, so a lookup that finished earlier lets it go on without delay.
    co_await WaitUntil([this] { return isDetectCountryDone || waitDetech; });
    PrefsStore& prefs = GameEnvironment::Current().prefs();
    prefs.SetInt(kCaliforniaKey, isCalifornia ? 1 : 0);
    toggleAge = isCalifornia ? toggleAgeCCPA : toggleAgeGDPR;
    isComplete = false;
    // Having the key matters, not its value: a stored 0, a refusal, also skips the notice, with
    // isAgree false.
    if (prefs.HasKey(kAnswerKey)) {
        isAgree = prefs.GetInt(kAnswerKey) == 1;
        for (const Weak<GameObject>& panel : {GDPR, CCPA})
            if (GameObject* p = panel.Get())
                p->SetActive(false);
        if (GameObject* root = popupRoot.Get())
            root->SetActive(false);
        isComplete = true;
        prefs.Save();
        co_return;
    }
    prefs.Save();
    ShowPanel(isCalifornia);
}

// Exactly one panel is active: for true, CCPA is switched on and GDPR off. Panels that are not
// wired are skipped, but the "popup" event still names the chosen one.
void CDPR_CCPA::ShowPanel(bool california) {
    if (GameObject* root = popupRoot.Get())
        root->SetActive(true);
    if (GameObject* p = GDPR.Get())
        p->SetActive(!california);
    if (GameObject* p = CCPA.Get())
        p->SetActive(california);
    if (RectTransform* content = (california ? transContentCCPA : transContentGDPR).Get())
        content->anchoredPosition = {0, 0};
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("popup", OrderedJson{{"name", california ? "CCPA" : "GDPR"}});
}

// isAgree is set before isComplete, so code waiting for completion reads the new answer. A failed
// save is logged and the step still completes, with the answer held in isAgree for this run.
void CDPR_CCPA::Answer(bool agree) {
    isAgree = agree;
    PrefsStore& prefs = GameEnvironment::Current().prefs();
    prefs.SetInt(kAnswerKey, agree ? 1 : 0);
    if (std::string e = prefs.Save(); !e.empty())
        LogError(e);
    isComplete = true;
    if (GameObject* root = popupRoot.Get())
        root->SetActive(false);
}

void CDPR_CCPA::Btn_Agree() {
    Answer(true);
}

void CDPR_CCPA::BtnNoThanks() {
    Answer(false);
}

void CDPR_CCPA::Btn_Ruler2() {
    Application::OpenURL(GameEnvironment::Current().Setting("privacyPolicyUrl"));
}

}  // namespace legion
