#pragma once

#include <cstdint>

namespace veltrisa::bench {

// How many times OpenGL's glDrawArrays has been called in this program: the
// program stands in front of the GL library for it, whether SFML calls it
// by name (SFML 2) or looks it up through glXGetProcAddress (SFML 3).
std::uint64_t glDrawCallCount();

}  // namespace veltrisa::bench
