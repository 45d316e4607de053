# The releases of SFML and CMake that the game is built and tested with
# beyond the system's own, each version written here alone: the scripts and
# the workflow read this file (. scripts/dependencies.sh), and a test
# (tests/cli/check-dependency-versions.sh) holds every other mention, in the
# documents and comments, to it.

# SFML 3, built from its source release, shared and static: the sfml3 and
# sfml3-static legs.
sfml3_version=3.0.2
# SFML 2, cross-built from its source release with MinGW-w64: the Windows
# zip, and its leg.
windows_sfml_version=2.6.2
# The oldest CMake the game claims, as Ubuntu 22.04 LTS has it: the oldest
# leg, from CMake's binary release for Linux.
oldest_cmake_version=3.22.1

# The archives by the names VELTRISA_SFML_SOURCES holds them under.
sfml3_archive="sfml-$sfml3_version.tar.xz"
windows_sfml_archive="sfml-$windows_sfml_version.tar.xz"
# CMake's binary release without its extension: CMake's own is .tar.gz; a
# .tar.xz of the same files does as well.
oldest_cmake_archive="cmake-$oldest_cmake_version-linux-x86_64"
