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

# Each release by the name scripts/leg-archive.sh takes, and its archive:
# SFML's by the name VELTRISA_SFML_SOURCES holds it under; CMake's binary
# release without its extension (CMake's own is .tar.gz; a .tar.xz of the
# same files does as well).
sfml3_release="sfml-$sfml3_version"
windows_sfml_release="sfml-$windows_sfml_version"
oldest_cmake_release="cmake-$oldest_cmake_version"
sfml3_archive="$sfml3_release.tar.xz"
windows_sfml_archive="$windows_sfml_release.tar.xz"
oldest_cmake_archive="$oldest_cmake_release-linux-x86_64"
