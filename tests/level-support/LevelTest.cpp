#include "LevelSupport/LevelTest.h"

#include "KorvaltCore.Game/Installers/KorvaltCorePreProjectInstaller.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreProjectInstaller.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"

namespace KorvaltCore::Game {

namespace {

class FixturePreProjectInstaller final : public KorvaltCorePreProjectInstaller {};

class FixtureProjectInstaller final : public KorvaltCoreProjectInstaller {};

class FixtureSceneInstaller final : public KorvaltCoreSceneInstaller {
    std::string_view currSceneName() const override { return KCStr::GameScene; }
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
    if (!levelKeys.empty()) {
        WriteContent("FixtureLevel", fmt::format(R"({{"template": "EmptyLevel", {}}})", levelKeys));
    }
    GameCoreSettings& settings = *GameCoreSettings::def();
    settings.ads.enableBanner = settings.ads.enableInterstitial = settings.ads.enableRewardedVideo = {};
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
    const Ref<Level> previous = level();
    return RunUntil([&] { return !previous && level() && level()->started(); });
}

}
