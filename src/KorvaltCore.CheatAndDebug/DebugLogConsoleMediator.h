#pragma once

#include "KorvaltCore.CheatAndDebug/Module.h"
#include "KorvaltCore.Game/API/IDebugLogConsole.h"

namespace KorvaltCoreModules::CheatAndDebug {

/// Adds the game's own commands to the app's log console, with their descriptions in a colour of their own.
class DebugLogConsoleMediator final : public Implements<Service, IDebugLogConsole> {
public:
    /// RRGGBB.
    explicit DebugLogConsoleMediator(std::string descriptionColorHtml);

    void AddCommand(const std::string& command, const std::string& description, ConsoleCommand method) override;
    void RemoveCommand(const std::string& command) override;

private:
    std::string _descriptionColorHtml;
};

}
