/*
 * Digs the manifest out of a Windows executable by walking its bytes, with no Windows call.
 * executableManifest() checks the two signatures, finds the resource table and the section list,
 * then goes down the resource tree by type, number and language to the data. FileBytes checks the
 * bounds of each read, so a cut-off file throws. A well-formed program that has no manifest gives
 * nullopt instead.
 */
#include "WindowsManifest.h"

#include "ChildProcess.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace veltrisa::xharness {
namespace {

constexpr std::uint32_t ManifestType = 24;
constexpr std::uint32_t ProgramManifest = 1;
// An index into the data directories, counted from zero, so a file must list at least three of
// them to have resources.
constexpr std::uint32_t ResourceTable = 2;

// Little-endian reads that throw past the file's end.
class FileBytes {
public:
    explicit FileBytes(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint32_t u16(std::size_t offset) const { return read(offset, 2); }
    std::uint32_t u32(std::size_t offset) const { return read(offset, 4); }
    std::string text(std::size_t offset, std::size_t size) const {
        need(offset, size);
        return bytes_.substr(offset, size);
    }

private:
    void need(std::size_t offset, std::size_t size) const {
        // Subtracting avoids the overflow that offset + size could have. In a file of 100 bytes, 4
        // bytes at offset 98 fail because only 2 are left.
        if (offset > bytes_.size() || size > bytes_.size() - offset) {
            throw std::runtime_error("the executable ends before its headers say it does");
        }
    }
    std::uint32_t read(std::size_t offset, std::size_t size) const {
        need(offset, size);
        std::uint32_t value = 0;
        // Runs from the last byte to the first, as the last is the highest: bytes 4D 5A give 0x5A,
        // then 0x5A4D. The unsigned char cast keeps bytes from 0x80 up from being sign-extended.
        for (std::size_t i = size; i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(bytes_[offset + i]);
        }
        return value;
    }

    std::string bytes_;
};

struct Section {
    std::uint32_t address = 0;  // in memory
    std::uint32_t size = 0;
    std::uint32_t fileOffset = 0;
};

// Where in the file the section holding the memory address puts it.
std::size_t fileOffsetOf(const std::vector<Section>& sections, std::uint32_t address) {
    for (const Section& section : sections) {
        // The first comparison keeps the unsigned subtraction from wrapping. With a section at
        // 0x3000 stored at file offset 0x1200, address 0x3010 maps to 0x1210.
        if (address >= section.address && address - section.address < section.size) {
            return section.fileOffset + (address - section.address);
        }
    }
    throw std::runtime_error("an address lies in no section of the executable");
}

// The entry numbered `id` of the resource directory at `directory`: its
// offset from the resources' start (the high bit set for a directory), or,
// with `anyEntry`, the first numbered entry's.
std::optional<std::uint32_t> resourceEntry(const FileBytes& file, std::size_t directory, std::uint32_t id,
                                           bool anyEntry = false) {
    const std::uint32_t named = file.u16(directory + 12);
    const std::uint32_t numbered = file.u16(directory + 14);
    // Named entries come first and are skipped. With 2 named and 1 numbered, i is 2 and the entry
    // starts 16 + 8 * 2 = 32 bytes into the directory.
    for (std::uint32_t i = named; i < named + numbered; ++i) {
        const std::size_t entry = directory + 16 + 8 * std::size_t{i};
        if (anyEntry || (file.u32(entry) & 0xFFFFU) == id) return file.u32(entry + 4);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> executableManifest(const std::string& path) {
    const FileBytes file(readWholeFile(path));
    if (file.u16(0) != 0x5A4D) throw std::runtime_error(path + " is no Windows executable (no MZ)");
    const std::size_t header = file.u32(0x3C);
    if (file.u32(header) != 0x4550) throw std::runtime_error(path + " is no Windows executable (no PE header)");
    const std::size_t sectionCount = file.u16(header + 6);
    const std::size_t optional = header + 24;
    // The data directories follow the optional header's fields, which are
    // longer in a 64-bit program.
    const bool wide = file.u16(optional) == 0x20B;
    // Each data directory is 8 bytes, an address and a size. The count of them sits in the 4 bytes
    // just before the first.
    const std::size_t tables = optional + (wide ? 112 : 96);
    const std::uint32_t tableCount = file.u32(optional + (wide ? 108 : 92));
    if (tableCount <= ResourceTable) return std::nullopt;
    const std::uint32_t resources = file.u32(tables + 8 * ResourceTable);
    if (resources == 0) return std::nullopt;

    std::vector<Section> sections;
    // The optional header's length is read from the file, because the section table starts right
    // after it.
    const std::size_t sectionTable = optional + file.u16(header + 20);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = sectionTable + 40 * i;
        // A section's size in memory and in the file can differ, and the larger is kept so that an
        // address within either is found.
        sections.push_back({file.u32(at + 12), std::max(file.u32(at + 8), file.u32(at + 16)), file.u32(at + 20)});
    }
    const std::size_t root = fileOffsetOf(sections, resources);

    // Type, then number, then language: two directories down to the data.
    constexpr std::uint32_t Directory = 0x80000000U;
    std::size_t level = root;
    for (const std::uint32_t id : {ManifestType, ProgramManifest}) {
        const std::optional<std::uint32_t> entry = resourceEntry(file, level, id);
        // An entry without the high bit leads to data where a directory is expected, so it counts
        // as no manifest.
        if (!entry || (*entry & Directory) == 0) return std::nullopt;
        // Offsets in the tree count from its root, not from the current directory: 0x80000018
        // leads to root + 0x18.
        level = root + (*entry & ~Directory);
    }
    const std::optional<std::uint32_t> language = resourceEntry(file, level, 0, true);
    if (!language || (*language & Directory) != 0) return std::nullopt;
    const std::size_t data = root + *language;
    // Unlike the tree's offsets, the data's position is a memory address, so it has to go through
    // the sections again.
    return file.text(fileOffsetOf(sections, file.u32(data)), file.u32(data + 4));
}

}  // namespace veltrisa::xharness
