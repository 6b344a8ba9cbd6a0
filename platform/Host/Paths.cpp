/*
 * Finds folders through the running program's path and the user's environment.
 */
#include "Host/Paths.h"

std::filesystem::path ShippedContentDir() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The root is its own parent, so the search must stop there; the result may then not exist.
    while (!std::filesystem::is_directory(folder / "content") && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder / "content";
}

std::filesystem::path UserDataDir(std::string_view name) {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / name;
    }
    throw std::runtime_error("There is no home folder to keep the save in.");
}
