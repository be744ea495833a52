/*
 * Turns ad and consent steps into events of the current game environment, with enum values written
 * as text. Both reports do nothing when no environment exists, so callers need no check of their
 * own.
 */
#include "game/services/ad_audit.h"

#include "game/services/game_environment.h"

namespace legion {

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Request:
            return "request";
        case AdAction::Loaded:
            return "loaded";
        case AdAction::Shown:
            return "shown";
        case AdAction::Reward:
            return "reward";
        case AdAction::Failed:
            return "failed";
        case AdAction::Closed:
            return "closed";
        case AdAction::Revenue:
            return "revenue";
    }
    // Reached only by a value outside the enumerators, since each listed action returns from the
    // switch.
    return "request";
}

// The placement is passed on as given, even when empty. A source other than Mediation is written
// as "ad_network".
void ReportAd(AdAction action, AdFormat format, std::string_view placement, AdSource source) {
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("ad", OrderedJson{{"action", AdActionName(action)},
                                    {"format", AdFormatName(format)},
                                    {"placement", placement},
                                    {"network",
                                     source == AdSource::Mediation ? "mediation" : "ad_network"}});
}

void ReportConsent(ConsentRegion region, ConsentStatus status, bool canRequestAds) {
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("consent", OrderedJson{{"region", ConsentRegionName(region)},
                                         {"status", ConsentStatusName(status)},
                                         {"canRequestAds", canRequestAds}});
}

}  // namespace legion
