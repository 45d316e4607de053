// The game reads each picture's bytes through its path and decodes them
// itself, so that a folder named in any script opens: here a folder with a
// space and an accent. Every byte must come through, the ones a text-mode
// read on Windows would turn or stop at among them; a file that cannot be
// read or decoded is named in one line that says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestImages.h"
#include "view/images/GameImages.h"

namespace veltrisa {
namespace {

namespace fs = std::filesystem;

class ImageFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("veltrisa-image-file-" + std::to_string(::getpid()));
        folder_ = root_ / fs::u8path(u8"Spiel Ordner \u00e9");
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder_ / fs::u8path(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path root_;
    fs::path folder_;
};

TEST_F(ImageFile, ReadsEveryByteOfTheFile) {
    // A PNG's signature holds CR LF, SUB and LF for the very purpose; zero
    // bytes, a file larger than any stream buffer, and no bytes at all.
    std::vector<std::uint8_t> large(300000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7919 % 256);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"signature.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0xff}},
        {u8"gro\u00dfe Karte.png", large},
        {"empty.png", {}},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const std::optional<std::vector<std::uint8_t>> read = readImageFile(write(file.name, file.bytes));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, file.bytes);
    }
}

TEST_F(ImageFile, MissingFileOrFolderReadsAsNothing) {
    EXPECT_FALSE(readImageFile(folder_ / "maps.png").has_value());
    EXPECT_FALSE(readImageFile(root_ / "no such folder" / "maps.png").has_value());
}

TEST_F(ImageFile, APictureThatCannotBeLoadedIsNamedInOneLineWithTheReason) {
    const RgbaImage good = testing::loadSourceImage("gui.png");
    std::ifstream in(testing::sourceImagePath("gui.png"), std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const struct {
        const char* name;
        bool written;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"missing.png", false, {}},
        {"empty.png", true, {}},
        {"notes.png", true, {'n', 'o', 't', 'e', 's', '\n'}},
        {u8"halbe Karte \u00e9.png", true, std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const fs::path path = file.written ? write(file.name, file.bytes) : folder_ / file.name;
        RgbaImage picture = good;
        std::ostringstream messages;
        EXPECT_FALSE(loadImageFile(picture, path, messages));
        EXPECT_TRUE(picture.empty());
        const std::string line = messages.str();
        const std::string start = "veltrisa: cannot load " + path.filename().u8string() + ": ";
        const std::string end = " (in " + path.parent_path().u8string() + ")\n";
        EXPECT_EQ(line.compare(0, start.size(), start), 0) << line;
        ASSERT_GT(line.size(), start.size() + end.size()) << "no reason given: " << line;
        EXPECT_EQ(line.compare(line.size() - end.size(), end.size(), end), 0) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "not one line: " << line;
    }
    RgbaImage picture;
    std::ostringstream messages;
    EXPECT_TRUE(loadImageFile(picture, write("good.png", png), messages));
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(picture.pixels, good.pixels);
}

// What loading found wrong is kept for the window's notice, in loading
// order: each file that cannot be read with why and where it was, each
// picture too small with its size against the least, and nothing for one
// found nowhere (whoever looked for it has said so) or one that is fine.
TEST_F(ImageFile, LoadingKeepsEveryPictureItCannotUseForTheWindow) {
    const std::string smallGui = "small gui.png";
    testing::savePng(testing::cutImage(testing::loadSourceImage("gui.png"), 0, 0, 64, 64), folder_ / smallGui);
    write("tiles.png", {'n', 'o', 't', 'e', 's', '\n'});
    fs::copy_file(testing::sourceImagePath("veltrisa.png"), folder_ / "veltrisa.png");
    const ImagePathOf pathOf = [this, &smallGui](const std::string& fileName) -> fs::path {
        if (fileName == "maps.png") return {};
        return folder_ / (fileName == "gui.png" ? smallGui : fileName);
    };
    GameImages images;
    std::ostringstream messages;
    ImageFailures failures;
    loadGameImages(images, pathOf, messages, failures);

    ASSERT_EQ(failures.size(), 2U) << messages.str();
    EXPECT_EQ(failures[0].kind, ImageFailure::Kind::Unreadable);
    EXPECT_EQ(failures[0].fileName, "tiles.png");
    EXPECT_EQ(failures[0].detail, "not a PNG picture");
    EXPECT_EQ(failures[0].folders, std::vector<fs::path>{folder_});
    EXPECT_EQ(failures[1].kind, ImageFailure::Kind::TooSmall);
    EXPECT_EQ(failures[1].fileName, "gui.png");
    EXPECT_EQ(failures[1].detail, "64 by 64 pixels, less than 256 by 332");
    EXPECT_EQ(failures[1].folders, std::vector<fs::path>{folder_});
    // The one-line messages are worded from the same failures.
    EXPECT_EQ(messages.str(), imageFailureLine(failures[0]) + imageFailureLine(failures[1]));
    EXPECT_EQ(imageFailureLine(failures[1]),
              "veltrisa: gui.png is 64 by 64 pixels, less than 256 by 332 (in " + folder_.u8string() + ")\n");
    EXPECT_FALSE(images.titleImage.empty());
}

}  // namespace
}  // namespace veltrisa
