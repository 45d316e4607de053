// The game with one of its four pictures broken: missing, empty, cut off
// half-way, not a picture at all, or smaller than the game reads from it.
// Whatever the fault, the game must start, play in its real window (the title
// click, clicks all over the board and the panel, F5), name the broken file
// on its output and, over the title and over the board, in its window, and
// close cleanly on a close request.
//
// The game looks for its images in three places: the working directory, next
// to its executable, and ../share/veltrisa/images from there. Each case
// therefore runs a copy of the game from a fresh folder of its own,
//   <case folder>/bin/veltrisa
//   <case folder>/bin/images/   the good pictures, one of them broken
// started with bin/ as its working directory, so the first two places are the
// same folder and the third, <case folder>/share/veltrisa/images, is known
// not to exist. No good copy of the broken file can be found anywhere.
#include "BuiltGame.h"
#include "GameDriving.h"
#include "NoticeOnScreen.h"
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include "support/TestImages.h"
#include "view/images/ImageSizes.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltrisa {
namespace {

namespace fs = std::filesystem;
namespace xh = xharness;
using namespace std::chrono_literals;

const fs::path GoodImages = xh::SourceImagesFolder;

enum class Fault { Missing, Empty, Truncated, NotPng, TooSmall };

struct BrokenImage {
    const char* file;
    Fault fault;
    // For TooSmall: the size of the picture, cut from the real one's top
    // left, and whether the game reads more of it than that. The title is
    // shown whole at any size.
    unsigned smallWidth;
    unsigned smallHeight;
    bool hasLeastSize;
};

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::Missing: return "Missing";
        case Fault::Empty: return "Empty";
        case Fault::Truncated: return "Truncated";
        case Fault::NotPng: return "NotPng";
        case Fault::TooSmall: return "TooSmall";
    }
    return "?";
}

// The smallest sizes worth trying: a map far short of the board's 12 by 12
// window, a tile sheet with only a corner of its first cell, a panel sheet
// with no bar pieces, a title of a few pixels.
struct SmallSize {
    const char* file;
    unsigned width;
    unsigned height;
    bool hasLeastSize;
};
constexpr SmallSize SmallSizes[] = {
    {"maps.png", 10, 10, true}, {"tiles.png", 32, 32, true}, {"veltrisa.png", 8, 8, false}, {"gui.png", 64, 64, true}};

std::vector<BrokenImage> allCases() {
    std::vector<BrokenImage> cases;
    for (const SmallSize& small : SmallSizes) {
        for (Fault fault : {Fault::Missing, Fault::Empty, Fault::Truncated, Fault::NotPng, Fault::TooSmall}) {
            cases.push_back(BrokenImage{small.file, fault, small.width, small.height, small.hasLeastSize});
        }
    }
    return cases;
}

// For GoogleTest's messages.
void PrintTo(const BrokenImage& broken, std::ostream* out) { *out << broken.file << ' ' << nameOf(broken.fault); }

std::string caseName(const ::testing::TestParamInfo<BrokenImage>& info) {
    std::string file = info.param.file;
    file = file.substr(0, file.find('.'));
    return file + "_" + nameOf(info.param.fault);
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Puts the broken version of the file at `target` (or nothing, for Missing).
void breakImage(const BrokenImage& broken, const fs::path& target) {
    const fs::path good = GoodImages / broken.file;
    switch (broken.fault) {
        case Fault::Missing: return;
        case Fault::Empty: writeBytes(target, ""); return;
        case Fault::Truncated: {
            const std::string bytes = readBytes(good);
            writeBytes(target, bytes.substr(0, bytes.size() / 2));
            return;
        }
        case Fault::NotPng:
            writeBytes(target, "These are the notes of the island's cartographer, not a picture.\n");
            return;
        case Fault::TooSmall: {
            const RgbaImage whole = testing::loadPng(good);
            if (whole.width < broken.smallWidth || whole.height < broken.smallHeight) {
                throw std::runtime_error(good.string() + " is smaller than its cut-off corner");
            }
            testing::savePng(testing::cutImage(whole, 0, 0, broken.smallWidth, broken.smallHeight), target);
            return;
        }
    }
}

// A fresh folder holding a copy of the game and its images with one broken;
// removed with everything in it at the end of the case.
class GameCopy {
public:
    explicit GameCopy(const BrokenImage& broken) {
        std::string pattern = (fs::temp_directory_path() / "veltrisa-badimage-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
        // The game finds itself through /proc/self/exe, links resolved.
        root_ = fs::canonical(pattern);
        fs::create_directories(imagesFolder());
        fs::copy_file(xh::BuiltGameBinary, binary());
        for (const fs::directory_entry& entry : fs::directory_iterator(GoodImages)) {
            if (entry.path().extension() == ".png" && entry.path().filename() != broken.file) {
                fs::copy_file(entry.path(), imagesFolder() / entry.path().filename());
            }
        }
        breakImage(broken, imagesFolder() / broken.file);
    }
    ~GameCopy() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    fs::path root() const { return root_; }
    fs::path binFolder() const { return root_ / "bin"; }
    fs::path binary() const { return binFolder() / "veltrisa"; }
    fs::path imagesFolder() const { return binFolder() / "images"; }
    fs::path installedImagesFolder() const { return root_ / "share" / "veltrisa" / "images"; }

private:
    fs::path root_;
};

// What the window's notice must say for the broken file: the reasons are
// the decoder's, the folders the ones the game looks in here.
ImageFailures expectedFailures(const BrokenImage& broken, const GameCopy& copy) {
    const std::vector<fs::path> readFrom{copy.imagesFolder()};
    switch (broken.fault) {
        case Fault::Missing:
            return {ImageFailure{ImageFailure::Kind::NotFound,
                                 broken.file,
                                 "not found",
                                 {copy.imagesFolder(), copy.installedImagesFolder(),
                                  copy.root() / "share" / "games" / "veltrisa" / "images"}}};
        case Fault::Empty:
            return {ImageFailure{ImageFailure::Kind::Unreadable, broken.file, "the file is empty", readFrom}};
        case Fault::Truncated:
            return {ImageFailure{ImageFailure::Kind::Unreadable, broken.file, "the PNG data is cut short", readFrom}};
        case Fault::NotPng:
            return {ImageFailure{ImageFailure::Kind::Unreadable, broken.file, "not a PNG picture", readFrom}};
        case Fault::TooSmall: {
            if (!broken.hasLeastSize) return {};
            const std::string file = broken.file;
            const ImageSize least = file == "maps.png"    ? LeastMapSize
                                    : file == "tiles.png" ? LeastTileSheetSize
                                                          : LeastGuiSheetSize;
            return {ImageFailure{ImageFailure::Kind::TooSmall, broken.file,
                                 smallImageDetail({broken.smallWidth, broken.smallHeight}, least), readFrom}};
        }
    }
    return {};
}

// Waits for the window to show the notice; saves the frame either way.
void expectNotice(const xh::WindowDriver& window, const xh::ExpectedNotice& notice, const std::string& where) {
    const std::optional<xh::RgbaImage> shown =
        xh::waitForFrame(window, [&notice](const xh::RgbaImage& frame) { return notice.shownIn(frame); }, 5s);
    const xh::RgbaImage frame = shown ? *shown : window.grab();
    savePng(frame, xh::testOutputPath("-" + where + ".png"));
    if (!shown) {
        savePng(notice.overBlack(), xh::testOutputPath("-" + where + "-expected.png"));
        ADD_FAILURE() << "no notice over the " << where << ": " << notice.mismatch(frame);
    }
}

// Points across the whole board, its edges and the sea around it, and the
// panel's five buttons: presses in every state the game can get into here.
const xh::PixelPoint PlacesToClick[] = {
    {400, 60},  {400, 240}, {140, 240}, {660, 240}, {400, 420}, {250, 150}, {550, 150},
    {250, 330}, {550, 330}, {307, 395}, {356, 395}, {404, 395}, {452, 395}, {500, 395},
    {5, 5},     {795, 475}, {330, 200}, {470, 280}, {400, 300}, {360, 180},
};

class BadImage : public ::testing::TestWithParam<BrokenImage> {
protected:
    void TearDown() override { xh::printGameOutputIfFailed(session.get()); }

    std::unique_ptr<xh::GameSession> session;
};

TEST_P(BadImage, GameStartsPlaysNamesTheFileAndClosesCleanly) {
    const BrokenImage& broken = GetParam();
    const GameCopy copy(broken);
    // Nothing outside the case's own folder can lend the game a good picture.
    ASSERT_FALSE(fs::exists(copy.installedImagesFolder()));
    ASSERT_EQ(fs::exists(copy.imagesFolder() / broken.file), broken.fault != Fault::Missing);

    session = xh::startGame(copy.binary().string(), copy.binFolder().string());
    xh::WindowDriver& window = session->window();
    window.focus();

    // The window names the file, and where it was looked for, over the
    // title and over the board once the title is clicked away. A small
    // title is simply a small title: nothing to say.
    const ImageFailures failures = expectedFailures(broken, copy);
    const xh::ExpectedNotice notice(failures);
    if (!failures.empty()) expectNotice(window, notice, "title");
    ASSERT_TRUE(xh::leaveTitle(window)) << "the title click changed nothing on screen";
    if (!failures.empty()) expectNotice(window, notice, "board");
    // Presses held as a player holds them and presses that come and go
    // between two frames, then F5 a few times on whatever the clicks left,
    // then more presses: some three seconds of play, a couple of hundred
    // frames at the game's sixty a second.
    for (const xh::PixelPoint& place : PlacesToClick) {
        window.movePointer(place.x, place.y);
        window.click(80ms);
        window.movePointer(place.x + 7, place.y - 5);
        window.instantClick();
    }
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(xh::newWorldRedraws(window)) << "F5 number " << press + 1 << " changed nothing on screen";
    }
    for (const xh::PixelPoint& place : PlacesToClick) {
        window.movePointer(place.x, place.y);
        window.click(60ms);
    }
    savePng(window.grab(), xh::testOutputPath(".png"));
    xh::expectCleanExitOnClose(*session);

    // Standard error says each failure in one line, worded from the same
    // failure as the notice; a small title is simply a small title.
    const std::string output = session->process().log();
    for (const ImageFailure& failure : failures) {
        EXPECT_NE(output.find(imageFailureLine(failure)), std::string::npos)
            << "no line \"" << imageFailureLine(failure) << "\" in:\n"
            << output;
    }
    if (failures.empty()) {
        EXPECT_EQ(output.find(broken.file), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFileEachFault, BadImage, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
}  // namespace veltrisa
