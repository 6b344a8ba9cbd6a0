#pragma once

#include "Core/Callback.h"
#include "Core/Fields.h"
#include "Core/Log.h"

#include <map>
#include <span>

/// What a console command runs: a member function of its owner, or any callable, that dies with that owner. Its
/// parameters are strings or whatever content can write in one word; what it returns is logged.
///
///     ConsoleCommand(this, &Cheats::SetLevel);
///     ConsoleCommand(this, [](int a, int b) { return a + b; });
class ConsoleCommand {
public:
    template <class OwnerPointer, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    ConsoleCommand(const OwnerPointer& owner, Function function)
        : _run(owner, Parsing(std::function(std::move(function)))) {}

    template <class OwnerPointer, class Result, class Class, class... Args>
    ConsoleCommand(const OwnerPointer& owner, Result (Class::*function)(Args...))
        : ConsoleCommand(
              owner, [target = RawPointer(owner), function](Args... args) { return (target->*function)(args...); }) {}

    /// Throws `DataError` if the words do not fit the parameters.
    void operator()(std::span<const std::string> words) const { _run(words); }
    explicit operator bool() const { return static_cast<bool>(_run); }

private:
    template <class T>
    static void Parse(const std::string& word, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = word;
        } else {
            FromData(Data::Parse(word), value, word);
        }
    }

    template <class Result, class... Args>
    static auto Parsing(std::function<Result(Args...)> function) {
        return [function = std::move(function)](std::span<const std::string> words) {
            if (words.size() != sizeof...(Args)) {
                throw DataError(fmt::format("it takes {} values", sizeof...(Args)));
            }
            std::tuple<std::remove_cvref_t<Args>...> values;
            std::apply([word = words.begin()](auto&... value) mutable { (Parse(*word++, value), ...); }, values);
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, values);
            } else {
                Log::Info("Returned: {}", std::apply(function, values));
            }
        };
    }

    Callback<std::span<const std::string>> _run;
};

/// The commands that the app's log console knows. "help" lists them.
///
///     ConsoleCommands::Get().Add("fps", "Show/Hide FPS Display", {this, &Tools::SwitchFPS});
///     ConsoleCommands::Get().Execute("fps");
class ConsoleCommands final : public Object {
public:
    static ConsoleCommands& Get();
    ConsoleCommands();

    /// Replaces a command of the same name.
    void Add(const std::string& name, std::string description, ConsoleCommand command);
    void Remove(const std::string& name) { _entries.erase(name); }
    /// Runs a name followed by values; quotes keep a value with spaces together. A mistake is logged as a warning.
    void Execute(const std::string& line);

private:
    struct Entry {
        std::string description;
        ConsoleCommand command;
    };

    void LogHelp();

    std::map<std::string, Entry> _entries;
};
