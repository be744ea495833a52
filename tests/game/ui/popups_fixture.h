// The fixture of the shell's tests that need a started game: its main scene, with the scene
// controller and the save record at hand. (A bare world is tests/support/world_fixture.h.)
#pragma once

#include <gtest/gtest.h>

#include "game/core/data_manager.h"
#include "game/ui/popup_language.h"
#include "game/ui/scene_controller.h"
#include "tests/support/game_harness.h"

namespace legion::test {

// A started game, run until its main scene has been built.
class MainSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.OpenMain();
        controller = SceneController::ins();
        save = DataManager::ins()->gameSave.get();
        ASSERT_TRUE(controller && save);
        AnswerLanguageQuestion();
    }
    // A first start asks for the language half a second into the main scene; the tests here
    // start once that question is answered, as a player would answer it.
    void AnswerLanguageQuestion() {
        auto showing = [&] {
            PopupBase* p = controller->current_popupLanguage.Get();
            return p && p->isShowing;
        };
        if (!game.RunUntil(showing, 1))
            return;
        controller->current_popupLanguage.Get()->Close();
        game.RunSeconds(0.3);
    }
    int Count(const std::string& type, const std::string& name) const {
        return game.Count(type, name);
    }

    GameHarness game;
    SceneController* controller = nullptr;
    GameSave* save = nullptr;
};

}  // namespace legion::test
