/*
 * Keeps console commands by name and runs typed lines: the first word picks the entry, the rest go
 * to its command, which parses them itself. Bad input ends in a logged warning.
 */
#include "DebugUI/ConsoleCommands.h"

#include "Core/App.h"

#include <iomanip>
#include <sstream>

ConsoleCommands& ConsoleCommands::Get() {
    return App::Get<ConsoleCommands>();
}

ConsoleCommands::ConsoleCommands() {
    Add("help", "Lists the commands", {this, &ConsoleCommands::LogHelp});
}

void ConsoleCommands::Add(const std::string& name, std::string description, ConsoleCommand command) {
    _entries.insert_or_assign(name, Entry{std::move(description), std::move(command)});
}

void ConsoleCommands::Execute(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // The line `give "big sword" 3` becomes three words, the second with its space.
    for (std::string word; stream >> std::quoted(word);) {
        words.push_back(word);
    }
    if (words.empty()) {
        return;
    }
    const auto entry = _entries.find(words.front());
    // A command that tests false counts as unknown, just as `LogHelp` leaves it out.
    if (entry == _entries.end() || !entry->second.command) {
        Log::Warning("Unknown command: {}", words.front());
        return;
    }
    try {
        const ConsoleCommand command = entry->second.command; // it may remove itself
        // Catches `DataError` from parsing and from the command's own body; other exceptions pass
        // through.
        command(std::span(words).subspan(1));
    } catch (const DataError& error) {
        Log::Warning("Cannot run {}: {}", words.front(), error.what());
    }
}

void ConsoleCommands::LogHelp() {
    for (const auto& [name, entry] : _entries) {
        if (entry.command) {
            Log::Info("{}: {}", name, entry.description);
        }
    }
}
