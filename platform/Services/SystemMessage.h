#pragma once

#include <string>

/// Tells the player something in a box of the system's own, for when the game has nothing on its screen to say it
/// with, such as why it cannot start. The box waits for the player to close it. The app owns it. A host with a window
/// provides its own; with none, as when playing headless, it shows nothing, and what matters is in the log already.
///
///     App::Get<SystemMessage>().ShowError("Showroom", "The game cannot start.");
class SystemMessage {
public:
    virtual ~SystemMessage() = default;
    virtual void ShowError(const std::string& /*title*/, const std::string& /*text*/) {}
};
