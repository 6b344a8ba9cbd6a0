#include "KorvaltCore.Game/Settings/Settings.h"

#include "Services/SystemMessage.h"

namespace KorvaltCore::Game {

void StopForDamagedContent() {
    App& app = App::Current();
    if (app.exitCode()) {
        return;
    }
    constexpr const char* Message =
        "The game cannot start: its content is damaged or incomplete. Reinstalling it mends that.";
    Log::Error("{}", Message);
    // A window may show nothing yet, so the system tells the player, before the game ends.
    App::Get<SystemMessage>().ShowError("Showroom", Message);
    app.Quit(EXIT_FAILURE);
}

}
