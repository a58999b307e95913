/*
 * Climbs from the running executable's own folder towards the root until some folder holds
 * assets/art, so the current directory plays no part.
 */
#include "app/Assets.h"

#include <filesystem>
#include <stdexcept>

namespace ember {

std::string FindAssets() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // The root itself has no relative path and is not searched.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::error_code ignored; is_directory(folder / "assets" / "art", ignored))
            return folder / "assets";
    }
    throw std::runtime_error("there is no assets folder in " + programFolder.string() + " or above it");
}

}  // namespace ember
