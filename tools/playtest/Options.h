#pragma once

#include "Rendering/Screen.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Playtest {

/// What a run plays towards; it stops with success once that is reached.
enum class Goal { None, Start, FirstSale, Tutorial, Complete };

/// The goal's name on the command line and in the report.
constexpr const char* GoalName(Goal goal) {
    switch (goal) {
    case Goal::None:
        return "none";
    case Goal::Start:
        return "start";
    case Goal::FirstSale:
        return "first-sale";
    case Goal::Tutorial:
        return "tutorial";
    case Goal::Complete:
        return "complete";
    }
    return "none";
}

/// How a run plays, as the command line says.
struct Options {
    std::filesystem::path saveDir;
    std::filesystem::path contentDir;
    std::filesystem::path shotsDir;
    std::array<int, 2> size{Screen::DefaultSize.x, Screen::DefaultSize.y};
    std::uint64_t seed = 1;
    Goal until = Goal::None;
    /// Game time to play at most; unset, it is the goal's own bound.
    std::optional<double> minutes;
    bool chaos = false;
    bool trace = false;
    /// The player leaves the crates to the assistants.
    bool noCrates = false;
    /// Tutorial steps at which to quit and start again, each once, in this order.
    std::vector<int> restartAtSteps;
    bool printPurchases = false;

    /// Game minutes that a run plays at most when no `--minutes` is given: ten, or for owning the store, which a
    /// steady player reaches after about fifty, three hours.
    static constexpr double DefaultMinutes = 10;
    static constexpr double CompleteMinutes = 180;

    double MinutesBound() const { return minutes.value_or(until == Goal::Complete ? CompleteMinutes : DefaultMinutes); }
};

}
