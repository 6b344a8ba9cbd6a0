#include "Game/Game.h"

#include "Content/SceneLoading.h"
#include "Core/App.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "Services/SaveFile.h"

namespace {

/// Ends the app if the loader's own scene cannot be read, which leaves nothing on the screen to go on from.
class LoaderWatch final : public Object {
public:
    void Watch(std::shared_ptr<SceneLoading> load) {
        _load = std::move(load);
        App::Current().On(FramePhase::Loading).Add(this, [this] {
            if (_load && _load->hasFailed()) {
                _load.reset();
                Log::Error("The game cannot start: its content is damaged or incomplete. Reinstalling it mends that.");
                App::Current().Quit(EXIT_FAILURE);
            } else if (_load && _load->isDone()) {
                _load.reset();
            }
        });
    }

private:
    std::shared_ptr<SceneLoading> _load;
};

}

void StartGame() {
    SaveFile::Get();
    KorvaltCoreModules::CheatAndDebug::CheatAndDebugStarter::Startup();
    App::Get<LoaderWatch>().Watch(SceneLoading::Begin("LoadScene"));
}
