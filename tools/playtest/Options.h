#pragma once

#include "Rendering/Screen.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Playtest {

/// What a run plays towards; it stops with success once that is reached.
enum class Goal { None, Start, FirstSale, Tutorial, Complete };

/// How a run plays, as the command line says.
struct Options {
    std::filesystem::path saveDir;
    std::filesystem::path contentDir;
    std::filesystem::path shotsDir;
    std::array<int, 2> size{Screen::DefaultSize.x, Screen::DefaultSize.y};
    std::uint64_t seed = 1;
    Goal until = Goal::None;
    double minutes = 10;
    bool chaos = false;
    bool trace = false;
    /// The player leaves the crates to the assistants.
    bool noCrates = false;
    /// Tutorial steps at which to quit and start again, each once, in this order.
    std::vector<int> restartAtSteps;
    bool printPurchases = false;
};

}
