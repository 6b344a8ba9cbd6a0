#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {

/// A test that plays a small level through the real static, project and scene containers. It uses the shipped settings
/// and templates, in a bare scene of its own, with advertising switched off.
class LevelTest : public AppTest {
protected:
    explicit LevelTest(std::vector<std::string> fixtureDirs = {});

    /// Starts the game scene and steps until the level is ready. `level` holds the keys of the level's root object
    /// beyond `Level` and `LevelInstaller`, such as `R"("children": [...])"`; empty keeps the "FixtureLevel" there is.
    void Boot(std::string_view level = {});
    /// Ends the app and boots the same level again on the same save.
    void Reboot();
    /// Steps until the level that follows the current one is ready.
    [[nodiscard]] bool RunUntilReloaded();

    Level* level() const { return LevelManager::instance().level(); }
    Container& container() const { return LevelManager::instance().sceneContext()->container(); }
    SignalHub& hub() const { return *container().Resolve<SignalHub>(); }

    template <class T>
    T* Resolve() const {
        return container().Resolve<T>();
    }

    /// The component on the level's object with that path, or without a path the first one in any scene.
    template <class T>
    T* Find(std::string_view path = {}) const {
        if (path.empty()) {
            return Scenes::Get().FindComponent<T>(true);
        }
        return Ref(level()->transform()->Find(path))->GetComponent<T>();
    }

    /// Each line of an analytics stream as "event" or "event value", the values of the fields in order.
    template <class Log>
    static std::vector<std::string> AnalyticsLines() {
        std::vector<std::string> lines;
        for (const Data& line : App::Get<Log>().ReadAll()) {
            std::string text = line.Find("event")->text();
            for (const std::string& key : line.keys()) {
                if (key != "at" && key != "event") {
                    text += " " + line.Find(key)->text();
                }
            }
            lines.push_back(text);
        }
        return lines;
    }

    /// Changes the settings before every boot.
    std::function<void(GameCoreSettings&)> configure;
};

}
