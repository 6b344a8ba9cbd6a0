/*
 * Sets up the app in which a small level is played, with installers for its containers and the
 * content folders it reads. Boot writes the level, adjusts the settings and only then loads the
 * scene, because the scene's bindings depend on those settings. Reboot goes through the same steps
 * after a restart.
 */
#include "LevelSupport/LevelTest.h"

#include "KorvaltCore.Game/Controllers/StepProgressDisplayBuilder.h"
#include "KorvaltCore.Game/Installers/KorvaltCorePreProjectInstaller.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreProjectInstaller.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"
#include "KorvaltCore.Game/Views/UI/StepProgressDisplays.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace KorvaltCore::Game {

namespace {

class FixturePreProjectInstaller final : public KorvaltCorePreProjectInstaller {};

class FixtureProjectInstaller final : public KorvaltCoreProjectInstaller {};

/// A game of the framework alone. Its bonus levels end through the level's win and fail windows, so it binds those.
class FixtureSceneInstaller final : public KorvaltCoreSceneInstaller {
    void InstallBindings() override {
        KorvaltCoreSceneInstaller::InstallBindings();
        // The flag is read while the bindings are made, so a test has to change it through
        // `configure`, not after Boot.
        if (GameCoreSettings::def()->bonusLevels.enable.value()) {
            BindLevelWindowController();
        }
    }
    std::string_view currSceneName() const override { return KCStr::GameScene; }
    void BindSeasonStepProgressDisplayBuilder() override {
        BindDefault<StepProgressDisplayBuilder<SeasonsProgressDisplay>>(container);
    }
};

CONTENT_TYPE(FixturePreProjectInstaller);
CONTENT_TYPE(FixtureProjectInstaller);
CONTENT_TYPE(FixtureSceneInstaller);

std::vector<std::string> WithOwnFolder(std::vector<std::string> folders) {
    folders.emplace_back("level-support/content");
    folders.emplace_back("support/framework-content");
    return folders;
}

}

LevelTest::LevelTest(std::vector<std::string> fixtureDirs) : AppTest(WithOwnFolder(std::move(fixtureDirs))) {}

void LevelTest::Boot(std::string_view levelKeys) {
    // Empty keys would leave a comma before the closing brace. Skipping the write also lets Reboot
    // find the level written earlier.
    if (!levelKeys.empty()) {
        WriteContent("FixtureLevel", fmt::format(R"({{"template": "EmptyLevel", {}}})", levelKeys));
    }
    GameCoreSettings& settings = *GameCoreSettings::def();
    settings.ads.enableBanner = settings.ads.enableInterstitial = settings.ads.enableRewardedVideo = {};
    // Comes after advertising is switched off, so a test can switch parts of it on again.
    if (configure) {
        configure(settings);
    }
    LoadScene(KCStr::GameScene);
    if (!RunUntil([this] { return level() && level()->started(); }, 2s)) {
        throw std::runtime_error("The level did not get ready.");
    }
}

void LevelTest::Reboot() {
    Restart();
    Boot();
}

bool LevelTest::RunUntilReloaded() {
    // The Ref turns null when the old level is destroyed, so that level, though started, cannot
    // pass for its successor.
    const Ref<Level> previous = level();
    return RunUntil([&] { return !previous && level() && level()->started(); });
}

}
