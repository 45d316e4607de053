#pragma once

#include <cstddef>

namespace veltrisa {

// DejaVu Sans, built into the game from Debian's fonts-dejavu-core (see
// third_party/dejavu), so the game needs no font file when it runs.
extern const unsigned char DejaVuSans[];
extern const std::size_t DejaVuSansSize;

}  // namespace veltrisa
