#include "Host/Paths.h"

std::filesystem::path ShippedContentDir() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    while (!std::filesystem::is_directory(folder / "content") && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder / "content";
}
