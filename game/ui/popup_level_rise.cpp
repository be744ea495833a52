#include "game/ui/popup_level_rise.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/services/game_environment.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/form_main.h"
#include "game/ui/level_reward.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 405;  // LEVEL RISE (assets/lang/language.csv)
}  // namespace

namespace {

using namespace widgets;

// Short enough to stay whole above the medium rectangle it shows under itself: AdClearance shrinks
// it into the band above the ad as far as its texts allow (to 0.78 for its 36-unit level marks).
constexpr Vector2 kPanelSize{900, 940};
constexpr float kBand = 120;  // the title band
// Room above the first row and below the last: a level mark at a row's very top or foot (one or
// three levels short of a milestone) reaches half its height past the row.
constexpr float kListEdge = 40;

std::vector<LevelRiseReward> LoadTable() {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    if (!env)
        return {};
    auto table = LoadLevelRiseRewards(env->AssetPath("data/level_rise.json"));
    if (!table) {
        env->ReportBrokenContent(table.error);
        return {};
    }
    return *table;
}

}  // namespace

Prefab PopupLevelRise::Template() {
    // Read once, when the templates are made at start-up.
    std::vector<LevelRiseReward> table = LoadTable();
    return Prefab{"PopupLevelRise", [table](Transform* parent) {
                      GameObject* go = GameObject::Create("PopupLevelRise", parent);
                      auto* popup = go->AddComponent<PopupLevelRise>();
                      PopupPanel panel = BuildPopupPanel(
                          *popup, {kTxtTitle, Color::Hex(0x8e44ad), kPanelSize, kBand});
                      if (panel.close) {
                          panel.close->onClick.RemoveAllListeners();
                          panel.close->onClick.AddListener([popup] { popup->Btn_Close(); });
                      }
                      popup->listReward = table;
                      popup->prefabLevelReward = LevelReward::Template();

                      Image* view = Box("scrollRect", &panel.table->transform(),
                                        Place::At({0.5f, 0}, {0, (kPanelSize.y - 210) / 2 + 40},
                                                  {kPanelSize.x - 80, kPanelSize.y - 210}),
                                        Color::Hex(0xf3e2c3), 24);
                      view->gameObject().AddComponent<RectMask>();
                      auto* scroll = view->gameObject().AddComponent<ScrollRect>();
                      scroll->horizontal = false;
                      GameObject* content = Panel("Content", &view->transform(),
                                                  {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
                      auto* layout = content->AddComponent<VerticalLayoutGroup>();
                      layout->childControlWidth = true;
                      layout->childForceExpandWidth = true;
                      layout->spacing = 0;
                      layout->padding.top = layout->padding.bottom = kListEdge;
                      content->AddComponent<ContentSizeFitter>()->verticalFit =
                          ContentSizeFitter::FitMode::PreferredSize;
                      scroll->content = content->GetComponent<RectTransform>();
                      popup->scrollRect = scroll;
                      popup->levelRewardParent = content;
                      popup->rewardSpawner =
                          CoinFlyIn::AddSpawner(&panel.table->transform(), "rewardSpawner");
                      return go;
                  }};
}

void PopupLevelRise::Show() {
    PopupBase::Show();
    if (!isOpened) {
        Init();
        isOpened = true;
    }
    UpdateReward();
    StartCoroutine(ScrollLater());
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
}

void PopupLevelRise::Init() {
    DataManager* data = DataManager::TryGet();
    if (GameSave* save = data ? data->gameSave.get() : nullptr) {
        // A table longer than the saved flags adds milestones nobody has collected yet.
        while (save->levelRewardCollected.size() < listReward.size())
            save->levelRewardCollected.push_back(false);
        while (save->levelRewardAdsCollected.size() < listReward.size())
            save->levelRewardAdsCollected.push_back(false);
    }
    GameObject* parent = levelRewardParent.Get();
    if (!parent)
        return;
    while (listShowReward.size() < listReward.size()) {
        GameObject* row = Instantiate(prefabLevelReward, &parent->transform());
        LevelReward* reward = row ? row->GetComponent<LevelReward>() : nullptr;
        if (!reward) {
            LogError("PopupLevelRise: the row template has no LevelReward");
            if (row)
                GameObject::Destroy(row);
            return;
        }
        listShowReward.emplace_back(reward);
    }
    // The first milestone sits at the bottom of the ladder: the rows go in top-down, last first.
    for (std::size_t i = 0; i < listShowReward.size(); ++i)
        if (LevelReward* row = listShowReward[i].Get()) {
            row->transform().SetAsFirstSibling();
            row->gameObject().SetActive(true);
        }
}

void PopupLevelRise::UpdateReward() {
    DataManager* data = DataManager::TryGet();
    GameSave* save = data ? data->gameSave.get() : nullptr;
    if (!save)
        return;
    for (std::size_t i = 0; i < listReward.size() && i < listShowReward.size(); ++i)
        if (LevelReward* row = listShowReward[i].Get())
            row->Init(this, static_cast<int>(i), listReward[i].level, listReward[i].coin,
                      i < save->levelRewardCollected.size() && save->levelRewardCollected[i],
                      i < save->levelRewardAdsCollected.size() && save->levelRewardAdsCollected[i]);
}

int PopupLevelRise::FocusMilestone(const GameSave& save,
                                   const std::vector<LevelRiseReward>& table) {
    const int count = static_cast<int>(table.size());
    for (int i = 0; i < count; ++i)
        if (save.allLevelWin >= table[static_cast<std::size_t>(i)].level &&
            !(static_cast<std::size_t>(i) < save.levelRewardCollected.size() &&
              save.levelRewardCollected[static_cast<std::size_t>(i)]))
            return i;
    for (int i = 0; i < count; ++i)
        if (save.allLevelWin < table[static_cast<std::size_t>(i)].level)
            return i;
    return std::max(0, count - 1);
}

float PopupLevelRise::ScrollPositionFor(int index, int rowCount, float rowHeight, float viewHeight,
                                        float edge) {
    const float scrollable = static_cast<float>(rowCount) * rowHeight + 2 * edge - viewHeight;
    if (scrollable <= 0 || rowCount <= 0)
        return 0;
    // Row `index` is child rowCount − 1 − index from the top; centre it in the view.
    const float rowTop = edge + static_cast<float>(rowCount - 1 - index) * rowHeight;
    const float fromTop = rowTop + rowHeight / 2 - viewHeight / 2;
    return std::clamp(1.0f - fromTop / scrollable, 0.0f, 1.0f);
}

Routine PopupLevelRise::ScrollLater() {
    co_await WaitForSeconds(kScrollDelay);
    DataManager* data = DataManager::TryGet();
    GameSave* save = data ? data->gameSave.get() : nullptr;
    ScrollRect* scroll = scrollRect.Get();
    GameObject* content = levelRewardParent.Get();
    if (!save || !scroll || !content || listShowReward.empty())
        co_return;
    auto* contentRect = content->GetComponent<RectTransform>();
    auto* viewRect = scroll->gameObject().GetComponent<RectTransform>();
    if (!contentRect || !viewRect)
        co_return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRect);
    // The ladder opens where the player has something to do: a reward to claim, or the next
    // milestone to reach — not at a position worked out from the level number alone.
    const int rows = static_cast<int>(listShowReward.size());
    const float rowHeight = (contentRect->size().y - 2 * kListEdge) / static_cast<float>(rows);
    scroll->SetVerticalNormalizedPosition(ScrollPositionFor(
        FocusMilestone(*save, listReward), rows, rowHeight, viewRect->size().y, kListEdge));
}

void PopupLevelRise::Close() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    PopupBase::Close();
}

void PopupLevelRise::Btn_Close() {
    if (FormMain* form = FormMain::TryGet())
        form->UpdateLevelRiseAnimation();
    Close();
}

}  // namespace legion
