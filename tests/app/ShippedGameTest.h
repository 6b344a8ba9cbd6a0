#pragma once

#include "Core/TypeName.h"
#include "Game/Game.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"

/// The shipped game as a player starts it: the loader, then the store, with its settings and content as they ship.
class ShippedGameTest : public AppTest {
protected:
    /// Starts the game and steps until the store runs behind no loader, with the start screen up. The first-run
    /// tutorial counts as passed unless told otherwise: it holds back the offers and the adverts that most tests are
    /// about.
    void Boot(bool tutorialPassed = true) {
        using KorvaltCore::Game::LevelManager;
        if (tutorialPassed) {
            SaveFile::Get().Write("TutorialPassed", TypeName<bool>(), true);
        }
        StartGame();
        ASSERT_TRUE(RunUntil(
            [] {
                return LevelManager::initialized() && LevelManager::instance().level() &&
                       LevelManager::instance().level()->started() && !Scenes::Get().Find("LoadScene");
            },
            20s));
        RunFor(1s);
    }
    template <class T>
    T* Resolve() const {
        return KorvaltCore::Game::LevelManager::instance().sceneContext()->container().Resolve<T>();
    }
};
