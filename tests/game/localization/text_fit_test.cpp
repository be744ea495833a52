// Every text of every screen fits its widget in every offered language: laid out with the glyph
// atlas's own measure, no word is wider than its box and the lines are not taller than it.
#include "tests/support/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/localize_object.h"
#include "game/localization/text_format.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// Numbers as wide as the screens are expected to show (three-digit levels, amounts with a
// suffix), put in every slot of a text that has them.
const std::vector<std::string> kWideArgs{"888", "888", "888"};

// Checks every text of the loaded scenes in every offered language; returns one line per
// misfit.
std::vector<std::string> MisfitsInEveryLanguage() {
    GameManager* gm = GameManager::ins();
    std::vector<std::string> misfits;
    if (!gm)
        return {"no game manager"};
    const std::vector<SystemLanguage> languages = gm->languageDataConfig.listLanguage;
    for (SystemLanguage language : languages) {
        gm->ChangeLanguage(language);
        World::Current().ForEachObject([&](GameObject& object) {
            auto* text = object.GetComponent<Text>();
            if (!text || object.destroyRequested())
                return;
            auto* localized = object.GetComponent<LocalizeObject>();
            if (localized) {
                localized->SetLocalizeText();  // inactive objects too
                if (localized->textId >= 0 && text->text.empty())
                    misfits.push_back(std::string(SystemLanguageName(language)) + " " +
                                      PathOf(object) + ": text " +
                                      std::to_string(localized->textId) + " is missing");
            }
            std::vector<std::string> variants{text->text};
            if (localized && !localized->args.empty()) {
                std::string pattern = gm->GetTextData(localized->textId).textValue;
                variants.push_back(FormatText(pattern, kWideArgs));
            }
            for (const std::string& shown : variants) {
                if (shown.empty())
                    continue;
                std::string why = Misfit(*text, shown);
                if (!why.empty())
                    misfits.push_back(std::string(SystemLanguageName(language)) + " " +
                                      PathOf(object) + " \"" + shown + "\": " + why);
            }
        });
    }
    gm->ChangeLanguage(SystemLanguage::English);
    return misfits;
}

TEST(TextFit, EveryTextOfTheFirstSceneFitsInEveryLanguage) {
    GameHarness game;
    game.Start();
    game.RunFrames(3);

    std::vector<std::string> misfits = MisfitsInEveryLanguage();

    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

TEST(TextFit, EveryTextOfTheMainScreenAndEveryPopupFitsInEveryLanguage) {
    GameHarness game;
    game.OpenMain();
    GameManager* gm = GameManager::ins();
    SceneController* sc = SceneController::ins();
    ASSERT_TRUE(gm && sc);
    GameObject* canvas = sc->canvasPopup.Get();
    ASSERT_NE(canvas, nullptr);
    // Every popup the game can open, built from its template as the scene controller builds it.
    for (Prefab GameManager::*popup : {&GameManager::popupExample,
                                       &GameManager::popupAllCharacter,
                                       &GameManager::popupNewCharacter,
                                       &GameManager::popupLuckySpin,
                                       &GameManager::popupEndLevel,
                                       &GameManager::popupLuckyBox,
                                       &GameManager::popupSetting,
                                       &GameManager::popupLose,
                                       &GameManager::popupExtraCoin,
                                       &GameManager::popupLevelRise,
                                       &GameManager::popupNoInternet,
                                       &GameManager::popupRateGame,
                                       &GameManager::popupCheat,
                                       &GameManager::popupOfflineEarning,
                                       &GameManager::popupDailyChallenge,
                                       &GameManager::popupDailyMission,
                                       &GameManager::popupRewardCollection,
                                       &GameManager::popupClaimBrick,
                                       &GameManager::popupPlayVideo,
                                       &GameManager::popupBossMode,
                                       &GameManager::popupLanguage})
        ASSERT_NE(Instantiate(gm->*popup, &canvas->transform()), nullptr);
    game.RunFrames(2);  // popups make their rows when they start

    std::vector<std::string> misfits = MisfitsInEveryLanguage();

    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

class OtherScenes : public ::testing::TestWithParam<Scene> {};

TEST_P(OtherScenes, EveryTextOfTheSceneFitsInEveryLanguage) {
    GameHarness game;
    game.OpenMain();
    const std::string name = SceneName(GetParam());
    GameManager::ins()->ChangeScene(GetParam());
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("scene", name); }, 10));
    game.RunSeconds(1);

    std::vector<std::string> misfits = MisfitsInEveryLanguage();

    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

INSTANTIATE_TEST_SUITE_P(Scenes, OtherScenes,
                         ::testing::Values(Scene::NewChallenge, Scene::LevelChallenge,
                                           Scene::BossMode, Scene::Collection),
                         [](const auto& info) { return std::string(SceneName(info.param)); });

}  // namespace
}  // namespace legion::test
