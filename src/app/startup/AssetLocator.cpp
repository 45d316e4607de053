/*
 * Builds the list of image folders once, then tries a file name in each until the existence check
 * says yes. The lookup records the places tried, and a failed one becomes the failure's list of
 * folders. The check is passed in, so the search itself does not depend on the real disk.
 */
#include "app/startup/AssetLocator.h"

#include "platform/os/ExecutablePath.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace veltrisa {

namespace fs = std::filesystem;

namespace {
void addFolder(std::vector<fs::path>& folders, const fs::path& folder) {
    // Works on the text alone, so "bin/../share" and "share" compare equal without either having
    // to exist.
    const fs::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
        folders.push_back(normal);
    }
}
}  // namespace

AssetLocator::AssetLocator(const fs::path& workingDir, const fs::path& executablePath, FileExists exists)
    : exists_(std::move(exists)) {
    // Order decides which copy wins. Started from the executable's own folder, this and the next
    // entry are the same and only one is kept.
    addFolder(folders_, workingDir / "images");
    if (!executablePath.empty()) {
        const fs::path executableDir = executablePath.parent_path();
        addFolder(folders_, executableDir / "images");
        addFolder(folders_, executableDir / ".." / "share" / "veltrisa" / "images");
        addFolder(folders_, executableDir / ".." / "share" / "games" / "veltrisa" / "images");
    }
}

AssetLookup AssetLocator::locate(const std::string& fileName) const {
    AssetLookup lookup;
    for (const fs::path& folder : folders_) {
        fs::path candidate = folder / fileName;
        // Recorded before the check and before the move below, which leaves candidate unspecified.
        lookup.tried.push_back(candidate);
        if (exists_(candidate)) {
            lookup.found = std::move(candidate);
            break;
        }
    }
    return lookup;
}

bool regularFileExists(const fs::path& path) {
    std::error_code error;
    // The overload with an error code gives false on failure instead of throwing.
    return fs::is_regular_file(path, error);
}

AssetLocator locatorForThisProcess() {
    std::error_code error;
    fs::path workingDir = fs::current_path(error);
    if (error) {
        workingDir.clear();
    }
    return AssetLocator(workingDir, thisExecutablePath(), regularFileExists);
}

ImageFailure missingImageFailure(const std::string& fileName, const AssetLookup& lookup) {
    ImageFailure failure{ImageFailure::Kind::NotFound, fileName, "not found", {}};
    for (const fs::path& place : lookup.tried) {
        failure.folders.push_back(place.parent_path());
    }
    return failure;
}

}  // namespace veltrisa
