#include "KorvaltCore.Game/Settings/Settings.h"

#include "Services/SystemMessage.h"

#include <map>

namespace KorvaltCore::Game {

namespace {

/// The settings classes by the paths of their files, in order, so that the first broken file is the same every time.
std::map<std::string, void (*)(), std::less<>>& Readers() {
    static std::map<std::string, void (*)(), std::less<>> readers;
    return readers;
}

}

bool SettingsSO::Register(std::string path, Reader read) {
    Readers().emplace(std::move(path), read);
    return true;
}

void ReadAllSettings() {
    for (const auto& [path, read] : Readers()) {
        if (Resources::Exists(path)) {
            read();
        }
    }
}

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
