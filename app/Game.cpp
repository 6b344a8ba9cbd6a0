#include "Game/Game.h"

#include "Content/SceneLoading.h"
#include "Core/App.h"
#include "Host/ProcessTime.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "KorvaltCore.Game/Settings/Settings.h"
#include "Scene/Scene.h"
#include "Services/SaveFile.h"

namespace {

constexpr std::string_view LoaderScene = "LoadScene";

/// Ends the app if the loader's own scene cannot be read, which leaves nothing on the screen to go on from, and says
/// when the loader has handed the screen over to the store, which then takes touches.
class LoaderWatch final : public Object {
public:
    void Watch(std::shared_ptr<SceneLoading> load) {
        _load = std::move(load);
        App::Current().On(FramePhase::Loading).Add(this, &LoaderWatch::Check);
    }

private:
    void Check() {
        if (_load && _load->hasFailed()) {
            _load.reset();
            KorvaltCore::Game::StopForDamagedContent();
        } else if (_load && _load->isDone()) {
            _load.reset();
            _loaderShown = true;
        } else if (_loaderShown && !Scenes::Get().Find(LoaderScene)) {
            _loaderShown = false;
            Log::Info("The store is ready to play, {:.2f} s after launch.", SecondsSinceProcessStart());
        }
    }

    std::shared_ptr<SceneLoading> _load;
    bool _loaderShown = false;
};

}

void StartGame() {
    SaveFile::Get();
    try {
        KorvaltCore::Game::ReadAllSettings();
        KorvaltCoreModules::CheatAndDebug::CheatAndDebugStarter::Startup();
        App::Get<LoaderWatch>().Watch(SceneLoading::Begin(std::string(LoaderScene)));
    } catch (const DataError& error) { // settings missing or broken
        Log::Error("{}", error.what());
        KorvaltCore::Game::StopForDamagedContent();
    }
}
