/*
 * Reads the command line into one set of options, opens a window host with them, starts the game
 * in it and runs the host's loop. The loop's result becomes the exit code, while a standard
 * exception on the way is printed to stderr and ends in a failure code.
 */
#include "Game/Game.h"
#include "Host/Paths.h"
#include "Host/WindowHost.h"
#include "Rendering/Screen.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;

struct Options {
    std::filesystem::path saveDir;
    std::filesystem::path contentDir;
    std::array<int, 2> size{Screen::DefaultSize.x, Screen::DefaultSize.y};
    // Drawn afresh for each run unless --seed overwrites it.
    std::uint64_t seed = std::random_device()();
};

int Play(const Options& options) {
    // An empty path means that the option was not given, so the default folder is used.
    WindowHost host("Showroom", {options.size[0], options.size[1]},
                    {.contentDirs = {options.contentDir.empty() ? ShippedContentDir() : options.contentDir},
                     .saveDir = options.saveDir.empty() ? UserDataDir("showroom") : options.saveDir,
                     .seed = options.seed,
                     .startedAt = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())});
    // The host comes first, because starting the game needs a running app to hook into.
    StartGame();
    return host.Run();
}

}

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Showroom: run a furniture store. Drag anywhere to walk.");
    parser.add_option("--save-dir", options.saveDir, "Where progress is kept")->option_text("DIR");
    parser.add_option("--content", options.contentDir, "A content folder in place of the game's own")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser.add_option("--size", options.size, "The window's size at first, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(SmallestSide, LargestSide))
        ->option_text("WxH");
    parser.add_option("--seed", options.seed, "Seeds the random numbers")->option_text("N");
    // The macro returns from main by itself on --help or a bad argument, so no window opens then.
    CLI11_PARSE(parser, argc, argv);
    return Play(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "showroom: {}\n", error.what());
    return EXIT_FAILURE;
}
