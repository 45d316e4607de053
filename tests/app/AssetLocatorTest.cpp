/*
 * Checks where AssetLocator looks for an image, in which order, and what is reported when no place
 * has it. The locator gets a working directory, the executable's path and a predicate that says
 * whether a file exists; all tests but the last use fakeFiles, so the disk plays no part in them.
 * One table covers the order of the four places, and single tests cover unusual paths and the
 * failure message.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/startup/AssetLocator.h"

namespace veltrisa {
namespace {

namespace fs = std::filesystem;

// A file system that holds exactly the files named.
FileExists fakeFiles(std::set<fs::path> files) {
    // The set is captured by copy because the returned function outlives the parameter. A path
    // counts only when it equals a listed one.
    return [files](const fs::path& path) { return files.count(path) > 0; };
}

const fs::path Home = "/home/ada";
const fs::path InstalledGame = "/opt/games/bin/veltrisa";
const fs::path InWorkingDir = "/home/ada/images/tiles.png";
const fs::path NextToGame = "/opt/games/bin/images/tiles.png";
const fs::path InDataFolder = "/opt/games/share/veltrisa/images/tiles.png";
const fs::path InGamesDataFolder = "/opt/games/share/games/veltrisa/images/tiles.png";

// An empty expectedFound means that no place has the file. Otherwise expectedTried ends with the
// place that had it, so later places must not be listed. The name also becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct LookupCase {
    const char* name;
    std::set<fs::path> files;
    fs::path expectedFound;
    std::vector<fs::path> expectedTried;
};

// Names the case in test listings; the default would print its bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class AssetLookupTable : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AssetLookupTable, FindsTheFirstPlaceThatHasTheFileAndListsWhatItTried) {
    const LookupCase& c = GetParam();
    const AssetLocator locator(Home, InstalledGame, fakeFiles(c.files));

    const AssetLookup lookup = locator.locate("tiles.png");

    EXPECT_EQ(lookup.found, c.expectedFound);
    EXPECT_EQ(lookup.wasFound(), !c.expectedFound.empty());
    EXPECT_EQ(lookup.tried, c.expectedTried);
}

// The last row supplies near misses: the right name in folders that are not searched, and another
// image in a folder that is. None of them may count as a find.
INSTANTIATE_TEST_SUITE_P(
    Places, AssetLookupTable,
    ::testing::Values(
        LookupCase{"WorkingDirOnly", {InWorkingDir}, InWorkingDir, {InWorkingDir}},
        LookupCase{
            "WorkingDirWinsOverTheOthers", {InWorkingDir, NextToGame, InDataFolder}, InWorkingDir, {InWorkingDir}},
        LookupCase{"OnlyNextToTheExecutable", {NextToGame}, NextToGame, {InWorkingDir, NextToGame}},
        LookupCase{"NextToTheExecutableWinsOverTheDataFolder",
                   {NextToGame, InDataFolder},
                   NextToGame,
                   {InWorkingDir, NextToGame}},
        LookupCase{
            "OnlyInTheInstalledDataFolder", {InDataFolder}, InDataFolder, {InWorkingDir, NextToGame, InDataFolder}},
        LookupCase{"DataFolderWinsOverTheGamesDataFolder",
                   {InDataFolder, InGamesDataFolder},
                   InDataFolder,
                   {InWorkingDir, NextToGame, InDataFolder}},
        LookupCase{"OnlyInTheGamesDataFolder",
                   {InGamesDataFolder},
                   InGamesDataFolder,
                   {InWorkingDir, NextToGame, InDataFolder, InGamesDataFolder}},
        LookupCase{"NowhereNamesEveryPlaceInOrder",
                   {"/home/ada/tiles.png", "/opt/games/share/images/tiles.png", "/opt/games/bin/images/gui.png"},
                   {},
                   {InWorkingDir, NextToGame, InDataFolder, InGamesDataFolder}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// folders()[2] is the installed data folder, after the working directory's and the executable's
// own. It follows from the executable's path: share lies beside the folder that holds the game, so
// /usr/games leads to /usr/share.
TEST(AssetLocator, DataFoldersFollowTheExecutableWhereverItIsInstalled) {
    const AssetLocator underUsr(Home, "/usr/bin/veltrisa", fakeFiles({}));
    const AssetLocator inUsrGames(Home, "/usr/games/veltrisa", fakeFiles({"/usr/share/games/veltrisa/images/gui.png"}));
    const AssetLocator underScratch("/", "/tmp/root x/usr/local/bin/veltrisa", fakeFiles({}));

    EXPECT_EQ(underUsr.folders()[2], fs::path("/usr/share/veltrisa/images"));
    EXPECT_EQ(inUsrGames.locate("gui.png").found, fs::path("/usr/share/games/veltrisa/images/gui.png"));
    EXPECT_EQ(underScratch.folders()[2], fs::path("/tmp/root x/usr/local/share/veltrisa/images"));
}

// Working directory and executable folder both lead to /build/images, despite the trailing slash
// on one, so it is tried once and three places remain instead of four.
TEST(AssetLocator, StartedFromTheExecutablesFolderLooksThereOnce) {
    const AssetLocator locator("/build/", "/build/veltrisa", fakeFiles({}));

    const AssetLookup lookup = locator.locate("gui.png");

    EXPECT_EQ(lookup.tried, (std::vector<fs::path>{"/build/images/gui.png", "/share/veltrisa/images/gui.png",
                                                   "/share/games/veltrisa/images/gui.png"}));
}

// An empty path stands for an unknown executable. The file does exist next to the game, which
// shows that this place is not searched.
TEST(AssetLocator, UnknownExecutableSearchesOnlyTheWorkingDirectory) {
    const AssetLocator locator(Home, fs::path(), fakeFiles({NextToGame}));

    const AssetLookup lookup = locator.locate("tiles.png");

    EXPECT_FALSE(lookup.wasFound());
    EXPECT_EQ(lookup.tried, std::vector<fs::path>{InWorkingDir});
}

TEST(AssetLocator, UnknownWorkingDirectoryIsTheRelativeImagesFolder) {
    const AssetLocator locator(fs::path(), InstalledGame, fakeFiles({"images/tiles.png"}));

    EXPECT_EQ(locator.locate("tiles.png").found, fs::path("images/tiles.png"));
}

// locate lists full file paths, while the failure keeps only their folders, in the same order and
// with the file name held apart.
TEST(AssetLocator, AMissingImageIsOneFailureNamingEachFolderInOrder) {
    const AssetLocator locator(Home, InstalledGame, fakeFiles({}));

    const ImageFailure failure = missingImageFailure("tiles.png", locator.locate("tiles.png"));
    EXPECT_EQ(failure.kind, ImageFailure::Kind::NotFound);
    EXPECT_EQ(failure.fileName, "tiles.png");
    EXPECT_EQ(failure.folders,
              (std::vector<fs::path>{"/home/ada/images", "/opt/games/bin/images", "/opt/games/share/veltrisa/images",
                                     "/opt/games/share/games/veltrisa/images"}));
    // Its line on standard error, as the window's notice, names them all.
    EXPECT_EQ(imageFailureLine(failure),
              "veltrisa: cannot find tiles.png (looked in /home/ada/images, /opt/games/bin/images, "
              "/opt/games/share/veltrisa/images, /opt/games/share/games/veltrisa/images)\n");
}

// A folder that exists must be refused like a missing file. The test reads the source tree, so
// CMakeLists.txt and src have to stay at its top.
TEST(AssetLocator, RealFileSystemCountsOnlyRegularFiles) {
    const fs::path sourceDir = VELTRISA_SOURCE_DIR;

    EXPECT_TRUE(regularFileExists(sourceDir / "CMakeLists.txt"));
    EXPECT_FALSE(regularFileExists(sourceDir / "src"));
    EXPECT_FALSE(regularFileExists(sourceDir / "no-such-file.png"));
}

}  // namespace
}  // namespace veltrisa
