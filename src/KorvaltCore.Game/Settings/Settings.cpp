#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

void StopForDamagedContent() {
    App& app = App::Current();
    if (app.exitCode()) {
        return;
    }
    Log::Error("The game cannot start: its content is damaged or incomplete. Reinstalling it mends that.");
    app.Quit(EXIT_FAILURE);
}

}
