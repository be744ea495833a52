// Changing the language in a running game: every visible text follows at once, the choice
// survives a restart, and the language popup offers every language in its own words.
#include <gtest/gtest.h>

#include "game/core/data_manager.h"
#include "game/localization/localize_object.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_language.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// Drives a whole game through its harness and checks which language it starts in, what a change
// does to the texts on screen, and what ends up in the record. A test sets a device language if it
// needs one, opens a scene, acts through the popup's buttons or the GameManager, then compares
// captions found by object path. A widget that cannot be found reads as a marker text, so it fails
// a comparison instead of crashing. The device language is set through a static call that no game
// object owns, so each test that sets it also clears it.
const std::string& Caption(const char* buttonPath) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "<missing>";
    GameObject* button = GameObject::Find(buttonPath);
    if (!button)
        return none;
    Transform* caption = button->transform().Find("Text");
    Text* text = caption ? caption->gameObject().GetComponent<Text>() : nullptr;
    return text ? text->text : none;
}

// Opens the main scene and answers the first start's language question with the popup's OK.
PopupLanguage* OpenMainAndLanguagePopup(GameHarness& game) {
    game.OpenMain();
    SceneController* sc = SceneController::ins();
    // Not an ASSERT, since those only work in functions returning void; callers check the returned
    // pointer themselves.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            PopupLanguage* p = sc->current_popupLanguage.Get();
            return p && p->isShowing;
        },
        2));
    game.RunSeconds(1);  // its buttons are made when it starts; the panel grows in
    // The question is still open at this point; pressing a button is left to the caller.
    return sc->current_popupLanguage.Get();
}

TEST(LanguageChange, EveryVisibleTextFollowsAtOnce) {
    GameHarness game;
    PopupLanguage* popup = OpenMainAndLanguagePopup(game);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Caption("Btn_Start"), "PLAY");
    FormMain* form = FormMain::ins();

    LanguageSelectorBtn* vietnamese = nullptr;
    for (const auto& b : popup->buttons)
        if (b.Get() && b.Get()->language == SystemLanguage::Vietnamese)
            vietnamese = b.Get();
    ASSERT_NE(vietnamese, nullptr);
    vietnamese->mainBtn.Get()->Click();

    // No frame has run: the texts changed within the press.
    EXPECT_EQ(Caption("Btn_Start"), "CHƠI");
    EXPECT_EQ(form->txt_Level.Get()->text, "Cấp 1");
    Transform* title = popup->transform().Find("Fit/Table/TitleBand/txt_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().GetComponent<Text>()->text, "NGÔN NGỮ");
    EXPECT_EQ(Caption("ConfirmBtn"), "OK");
    EXPECT_TRUE(vietnamese->selectedMark.Get()->activeSelf());
    // The choice is in the record before OK is pressed.
    EXPECT_EQ(DataManager::Record()->language, "Vietnamese");
}

TEST(LanguageChange, EveryLanguageButtonIsLabelledInItsOwnLanguage) {
    GameHarness game;
    PopupLanguage* popup = OpenMainAndLanguagePopup(game);
    ASSERT_NE(popup, nullptr);

    std::vector<std::string> labels;
    for (const auto& b : popup->buttons)
        labels.push_back(b.Get()->languageText.Get()->text);

    EXPECT_EQ(labels,
              (std::vector<std::string>{"English", "Tiếng Việt", "Español", "Português", "Français",
                                        "Deutsch", "Русский", "Bahasa Indonesia"}));
}

TEST(LanguageChange, TheChoiceSurvivesARestartAndTheQuestionIsNotAskedAgain) {
    TempDir dir;
    {
        // The scope ends the first game before the second opens the same directory; dir outlives
        // both.
        GameHarness game(HarnessOptions().In(dir.path()));
        game.OpenMain();
        GameManager::ins()->ChangeLanguage(SystemLanguage::Russian);
        game.Quit();
    }
    GameHarness game(HarnessOptions().In(dir.path()));
    Application::SetSystemLanguage(SystemLanguage::German);  // the stored choice wins

    game.OpenMain();
    // Gives the popup time to appear, so that the count of 0 below means something.
    game.RunSeconds(1.5);

    Application::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(GameManager::ins()->language, SystemLanguage::Russian);
    EXPECT_EQ(Caption("Btn_Start"), "ИГРАТЬ");
    EXPECT_EQ(game.Count("popup", "PopupLanguage"), 0);
}

TEST(LanguageChange, AStoredLanguageTheGameNoLongerOffersStartsInEnglish) {
    TempDir dir;
    {
        GameHarness game(HarnessOptions().In(dir.path()));
        game.OpenMain();
        // Goes straight into the record without ChangeLanguage, and SaveData then stores it for
        // the second game to find.
        DataManager::Record()->language = "Thai";  // an older build's choice
        DataManager::ins()->SaveData();
        game.Quit();
    }
    GameHarness game(HarnessOptions().In(dir.path()));

    game.OpenMain();

    EXPECT_EQ(GameManager::ins()->language, SystemLanguage::English);
    EXPECT_EQ(Caption("Btn_Start"), "PLAY");
}

TEST(LanguageChange, ClosingTheFirstStartQuestionStoresTheLanguageShown) {
    GameHarness game;
    Application::SetSystemLanguage(SystemLanguage::French);
    PopupLanguage* popup = OpenMainAndLanguagePopup(game);
    // Cleared before the ASSERT, which could return early. It also means the press below cannot
    // take French from the device: it has to store what the game already shows.
    Application::SetSystemLanguage(std::nullopt);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Caption("Btn_Start"), "JOUER");

    popup->ConfirmBtn.Get()->Click();

    EXPECT_EQ(DataManager::Record()->language, "French");
}

TEST(LanguageChange, ADeviceLanguageThatIsNotOfferedStartsInEnglish) {
    GameHarness game;
    Application::SetSystemLanguage(SystemLanguage::Thai);

    game.OpenMain();

    Application::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(GameManager::ins()->language, SystemLanguage::English);
    EXPECT_EQ(Caption("Btn_Start"), "PLAY");
}

TEST(LanguageChange, TheLoadingScreenShowsTheDeviceLanguage) {
    GameHarness game;
    Application::SetSystemLanguage(SystemLanguage::German);

    // Start, not OpenMain, so the loading screen is still up when its text is read.
    game.Start();
    game.RunFrames(2);

    Application::SetSystemLanguage(std::nullopt);
    GameObject* loading = GameObject::Find("Loading");
    ASSERT_NE(loading, nullptr);
    // The text sits on the object itself, not on a child named Text, so Caption does not serve
    // here.
    EXPECT_EQ(loading->GetComponent<Text>()->text, "Wird geladen...");
}

}  // namespace
}  // namespace legion::test
