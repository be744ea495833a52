#include "game/ui/popup_rate_game.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/services/game_environment.h"
#include "game/ui/form_main.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_panel.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 903;  // the title (assets/lang/language.csv)
using namespace widgets;
constexpr Color kInk = Color::Hex(0x5a3d1e);
constexpr Color kStar = Color::Hex(0xffc83d);
}  // namespace

Prefab PopupRateGame::Template() {
    return PopupTemplate<PopupRateGame>(
        "PopupRateGame", {kTxtTitle, Color::Hex(0xf39c12), {860, 900}},
        [](PopupRateGame& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            Label("txt_Body", table, Place::At({0.5f, 1}, {0, -300}, {760, 160}),
                  UiText("rate_body"), 46, kInk, true);
            // Five stars: the last one rates five, any other one below five.
            for (int k = 0; k < 5; ++k) {
                Image* hit = Box("Btn_Star" + std::to_string(k + 1), table,
                                 Place::At({0.5f, 0.5f}, {-280.0f + 140.0f * k, -60}, {130, 130}),
                                 Color::Clear());
                auto* button = hit->gameObject().AddComponent<Button>();
                button->targetGraphic = hit;
                StarIcon(&hit->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {130, 130}), kStar);
                if (k == 4)
                    button->onClick.AddListener([&popup] { popup.Btn_5Stars(); });
                else
                    button->onClick.AddListener([&popup] { popup.Btn_Below5Stars(); });
            }
            Button* later =
                IconButton("Btn_Later", table, Place::At({0.5f, 0}, {0, 120}, {380, 110}),
                           Color::Hex(0xb0a28a), Icon::Later, UiText("rate_later"), 48);
            later->onClick.AddListener([&popup] { popup.Btn_Below5Stars(); });
            // The close button answers as fewer stars do.
            panel.close->onClick.RemoveAllListeners();
            panel.close->onClick.AddListener([&popup] { popup.Btn_Below5Stars(); });
        });
}

std::string PopupRateGame::StorePage(bool isIOS) {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    if (!env)
        return {};
    std::string address = isIOS ? env->Setting("storePageIos") : env->Setting("storePageAndroid");
    if (!isIOS) {
        const std::string id = env->Setting("applicationId");
        const bool safe = !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '_';
        });
        if (!safe) {
            LogError(
                "PopupRateGame: applicationId: expected letters, digits, dots and underscores");
            return {};
        }
        address += id;
    }
    if (!IsOpenableUrl(address)) {
        LogError("PopupRateGame: the store page is not an http or https address");
        return {};
    }
    return address;
}

void PopupRateGame::Show() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    PopupBase::Show();
    StartCoroutine(OnTop());
}

Routine PopupRateGame::OnTop() {
    for (int i = 0; i < 2; ++i) {
        co_await WaitForSeconds(kOnTopDelay);
        transform().SetAsLastSibling();
        if (FormMain* main = FormMain::TryGet())
            main->HideNativeAds();
    }
}

void PopupRateGame::Btn_5Stars() {
    const GameManager* gm = GameManager::TryGet();
    const std::string page = StorePage(gm && gm->isIOS);
    if (!page.empty())
        Application::OpenURL(page);
    if (DataManager* data = DataManager::TryGet(); data && data->gameSave) {
        data->gameSave->starRate = 5;
        data->SaveData();
    }
    Close();
}

void PopupRateGame::Btn_Below5Stars() {
    if (GameSave* save = DataManager::Record())
        save->starRate = 0;
    Close();
}

void PopupRateGame::Close() {
    if (!isShowing)
        return;
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    PopupBase::Close();
    if (FormMain* main = FormMain::TryGet()) {
        main->ShowMrec();
        main->ShowStartNativeAds();
    }
}

}  // namespace legion
