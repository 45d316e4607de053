#pragma once

#include <cstddef>

namespace veltrisa {

// DejaVu Sans Condensed, built into the game from Debian's fonts-dejavu-extra (see
// third_party/dejavu), so the game needs no font file when it runs.
extern const unsigned char StatusFont[];
extern const std::size_t StatusFontSize;

}  // namespace veltrisa
