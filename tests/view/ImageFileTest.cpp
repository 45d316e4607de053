// The game reads each picture's bytes through its path and hands them to
// SFML, so that a folder named in any script opens: here a folder with a
// space and an accent. Every byte must come through, the ones a text-mode
// read on Windows would turn or stop at among them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "view/GameImages.h"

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

    fs::path write(const std::string& name, const std::vector<char>& bytes) {
        const fs::path path = folder_ / fs::u8path(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path root_;
    fs::path folder_;
};

TEST_F(ImageFile, ReadsEveryByteOfTheFile) {
    // A PNG's signature holds CR LF, SUB and LF for the very purpose; zero
    // bytes, a file larger than any stream buffer, and no bytes at all.
    std::vector<char> large(300000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 256);
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"signature.png", {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', '\0', '\xff'}},
        {u8"gro\u00dfe Karte.png", large},
        {"empty.png", {}},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const std::optional<std::vector<char>> read = readImageFile(write(file.name, file.bytes));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, file.bytes);
    }
}

TEST_F(ImageFile, MissingFileOrFolderReadsAsNothing) {
    EXPECT_FALSE(readImageFile(folder_ / "maps.png").has_value());
    EXPECT_FALSE(readImageFile(root_ / "no such folder" / "maps.png").has_value());
}

}  // namespace
}  // namespace veltrisa
