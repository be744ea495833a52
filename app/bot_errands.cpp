// The bot's errands between two levels: the daily missions, the free spin, the statues.
#include "app/bot.h"
#include "app/bot_support.h"
#include "engine/platform/clock.h"
#include "engine/ui/event_system.h"
#include "game/collection/collection.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/popup_claim_brick.h"
#include "game/ui/popup_daily_mission.h"
#include "game/ui/popup_lucky_spin.h"
#include "game/ui/popup_reward_collection.h"
#include "game/ui/scene_controller.h"

namespace legion {

using namespace bot_support;

namespace {

GameSave* Save() {
    return DataManager::Record();
}

// Real seconds the collection scene settles (the camera glides to the first unfinished statue)
// before the bot decides, and after a build tap before it may leave (a finished statue's reward
// comes 1.5 s of game time after the last block).
constexpr double kCollectionSettle = 1.5;
constexpr double kAfterBuild = 3.0;
constexpr int kCollectionLooks = 30;

bool MissionToClaim(const GameSave& save) {
    bool allClaimed = !save.saveMission.empty();
    for (const SaveMission& m : save.saveMission) {
        if (m.progressMission <= 0 && !m.isGotReward)
            return true;
        allClaimed = allClaimed && m.isGotReward;
    }
    return allClaimed && !save.isClaimMissionCompleteReward;
}

bool StatueToBuild(const GameSave& save) {
    const GameManager* gm = GameManager::TryGet();
    if (!gm || save.bricks <= 0)
        return false;
    for (std::size_t i = 0; i < gm->maxBlocks.size(); ++i) {
        const bool done = i < save.SaveStatues.size() && save.SaveStatues[i].isDone;
        if (!done)
            return true;
    }
    return false;
}

// Whether `popup` is up and no other popup has come up over it (a rate request opening over the
// brick claim, say): the bot answers the popup on top first.
bool OnTop(const PopupBase* popup) {
    if (!Showing(popup))
        return false;
    const Transform* parent = popup->transform().parent();
    if (!parent)
        return true;
    const auto& siblings = parent->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        const GameObject& o = (*it)->gameObject();
        if (!o.activeInHierarchy())
            continue;
        const PopupBase* top = o.GetComponent<PopupBase>();
        if (top && top->isShowing)
            return top == popup;
    }
    return true;
}

}  // namespace

bool Bot::NextErrand() {
    const GameSave* save = Save();
    const DataManager* data = DataManager::TryGet();
    if (!save || !data)
        return false;
    if (collectionPending_)
        return true;  // on the way to the collection scene
    // Each errand is under way until its condition goes: a tap that did not land yet (the
    // pacing, an animation) is tried again on the next look.
    if (MissionToClaim(*save)) {
        Tap("Btn_DailyMission");
        return true;
    }
    if (data->spinResetTimestamp < Clock::Now()) {
        spun_ = false;
        Tap("Btn_LuckySpin");
        return true;
    }
    // The collection button may still sit under a closing popup: a few looks' grace, then the
    // statues wait for the next level.
    if (!collectionVisited_ && StatueToBuild(*save) && collectionLooks_ < kCollectionLooks) {
        ++collectionLooks_;
        if (Tap("Btn_Collection")) {
            collectionVisited_ = true;
            collectionPending_ = true;
            collectionSince_ = -1;
        }
        return true;
    }
    return false;
}

// With ads, a claim popup's ad button is tried once per showing: an ad that does not fill leaves
// the popup open, and the plain claim (shown after 2 s) ends it instead of a retry loop.
bool Bot::TapAdClaimOnce(const char* adButton) {
    if (!options_.watchAds || claimAdTried_ || !Tap(adButton))
        return false;
    claimAdTried_ = true;
    return true;
}

bool Bot::HandleMetaPopups() {
    SceneController* sc = SceneController::TryGet();
    if (!sc)
        return false;
    PopupClaimBrick* claim = sc->current_popupClaimBrick.Get();
    PopupRewardCollection* reward = sc->current_popupRewardCollection.Get();
    if (!OnTop(claim) && !OnTop(reward))
        claimAdTried_ = false;
    if (OnTop(claim)) {
        if (!TapAdClaimOnce("Btn_ClaimX2"))
            Tap("Btn_NoThanks");
        return true;
    }
    if (PopupDailyMission* missions = sc->current_popupDailyMission.Get(); OnTop(missions)) {
        for (std::size_t i = 0; i < missions->missionTasks.size(); ++i)
            if (Tap(("Btn_Claim_" + std::to_string(i)).c_str()))
                return true;
        if (!Tap("Btn_ClaimTarget") && !sc->isBlockInput)
            Tap("Btn_Close");
        return true;
    }
    if (PopupLuckySpin* spin = sc->current_popupLuckySpin.Get(); OnTop(spin)) {
        if (spin->isSpinning())
            return true;
        if (!spun_ && Tap("Btn_Spin"))
            spun_ = true;
        else if (spun_ || !spin->isSpinEnable)
            Tap("Btn_Close");
        return true;
    }
    if (OnTop(reward)) {
        if (!TapAdClaimOnce("Btn_ClaimX3"))
            Tap("Btn_NoThanks");
        return true;
    }
    return false;
}

void Bot::PlayCollection() {
    if (collectionSince_ < 0) {
        collectionSince_ = Now();
        collectionPending_ = false;
    }
    SceneController* sc = SceneController::TryGet();
    if (Now() - collectionSince_ < kCollectionSettle || (sc && sc->isBlockInput))
        return;
    if (Tap("Btn_Build")) {
        buildTapped_ = Now();
        return;
    }
    if (Now() - buildTapped_ > kAfterBuild)
        Tap("Btn_Back");
}

}  // namespace legion
