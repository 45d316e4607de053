#!/usr/bin/env bash
# Runs a command with none of the compilers and flags a shell may export for
# builds: a release, and every zip, is built the same for whoever builds it.
# A maintainer's exported -march=native would otherwise ship in the package
# and break it on older processors. CMake takes CC, CXX, CFLAGS, CXXFLAGS,
# LDFLAGS and RCFLAGS into a new build folder, cmake/Hardening.cmake reads
# CPPFLAGS, SFML's own configure the same, and emcc adds EMCC_CFLAGS to
# every compile and link. scripts/elsewhere.sh sets flags in them that
# would change the bytes of whatever they reached: the checks that build a
# package or a zip a second time, under it, show that none does.
#   scripts/without-build-flags.sh COMMAND [ARGUMENT...]
# Sourced by a script (". scripts/without-build-flags.sh"), it clears them
# for the rest of that script.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS RCFLAGS EMCC_CFLAGS
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
    exec "$@"
fi
