/*
 * Forwards commands to the shared ConsoleCommands registry, wrapping each description in a colour
 * tag on the way. The mediator keeps no list of its own, so RemoveCommand works by name on that
 * registry.
 */
#include "KorvaltCore.CheatAndDebug/DebugLogConsoleMediator.h"

namespace KorvaltCoreModules::CheatAndDebug {

DebugLogConsoleMediator::DebugLogConsoleMediator(std::string descriptionColorHtml)
    : _descriptionColorHtml(std::move(descriptionColorHtml)) {}

void DebugLogConsoleMediator::AddCommand(const std::string& command, const std::string& description,
                                         ConsoleCommand method) {
    ConsoleCommands::Get().Add(command, fmt::format("<color=#{}>{}</color>", _descriptionColorHtml, description),
                               std::move(method));
}

void DebugLogConsoleMediator::RemoveCommand(const std::string& command) {
    ConsoleCommands::Get().Remove(command);
}

}
