// ReportAd, ReportConsent: the audit records of the event stream — one `ad` event for every
// request, load, show, reward, failure, close and revenue report of any ad, and one `consent`
// event when the consent flow ends — so that a run can be checked against the ad rules.
//
//     ReportAd(AdAction::Request, AdFormat::Rewarded, "x2Coin", AdSource::Mediation);
//
//     {"type":"ad","action":"request","format":"rewarded","placement":"x2Coin",
//      "network":"mediation"}
//     {"type":"consent","region":"EEA","status":"obtained","canRequestAds":true}
#pragma once

#include <string_view>

#include "sdk/ad_types.h"
#include "sdk/consent_sdk.h"

namespace legion {

enum class AdAction { Request, Loaded, Shown, Reward, Failed, Closed, Revenue };
// "request", "loaded", "shown", "reward", "failed", "closed", "revenue".
const char* AdActionName(AdAction action);

// Which SDK served: "mediation" or "ad_network".
enum class AdSource { Mediation, AdNetwork };

void ReportAd(AdAction action, AdFormat format, std::string_view placement, AdSource source);
void ReportConsent(ConsentRegion region, ConsentStatus status, bool canRequestAds);

}  // namespace legion
