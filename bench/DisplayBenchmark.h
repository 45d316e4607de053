// What the benchmarks that run on an X display share: they skip, saying so,
// when there is none; they take how many rounds to run from the command
// line; and they report medians, which a busy machine disturbs least.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace veltrisa::bench {

// True, after saying that `benchmark` is skipped, when DISPLAY is unset.
inline bool skippedWithoutDisplay(const char* benchmark) {
    if (std::getenv("DISPLAY") != nullptr) return false;
    std::printf("%s skipped: no DISPLAY (scripts/bench.sh provides one)\n", benchmark);
    return true;
}

// The first argument as a count of at least one, or `otherwise` without one.
inline int roundsFromArguments(int argc, char** argv, int otherwise) {
    return argc > 1 ? std::max(1, std::atoi(argv[1])) : otherwise;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace veltrisa::bench
