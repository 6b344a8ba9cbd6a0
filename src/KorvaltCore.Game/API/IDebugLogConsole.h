#pragma once

#include "DebugUI/ConsoleCommands.h"

namespace KorvaltCore::Game {

/// The in-game log console's commands. It is bound only in a build with the cheat tools switched on.
class IDebugLogConsole : public Interface {
public:
    /// The method may take any number of values, and return one: `AddCommand("level", "...", {this, &Cheats::Set})`.
    virtual void AddCommand(const std::string& command, const std::string& description, ConsoleCommand method) = 0;
    virtual void RemoveCommand(const std::string& command) = 0;
};

}
