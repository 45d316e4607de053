# The browser build's package: `cpack -G ZIP` in the build folder makes
# veltrisa-<version>-web.zip, which any static web server serves from any
# path (every URL in the page is relative). Its root holds what
# build-web/page/ holds (src/platform/web/CMakeLists.txt makes it):
#   index.html                the page: open it to play
#   page.<build>.js           its script
#   veltrisa.<build>.js, veltrisa.<build>.wasm
#                             the game's program, named by the build's hash
#   images/                   its pictures, fetched by the page one by one
#   manifest.webmanifest, icons/
#                             what a browser installs it as an app from
#   service-worker.js         what keeps it for playing offline
# and the licences:
#   LICENSE, LICENSES/        the game's own
#   third-party-licences/     those of the status line's letters, stb and
#                             Emscripten (its runtime and C++ library are
#                             in the program)

# Packing needs the page alone (scripts/web.sh builds just that), never the
# tests for node that the same build folder holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(DIRECTORY "${PROJECT_BINARY_DIR}/page/" DESTINATION .)

include("${CMAKE_CURRENT_LIST_DIR}/ThirdPartyLicences.cmake")
veltrisa_install_game_licences(DESTINATION .)
veltrisa_install_third_party_licences(DESTINATION third-party-licences)
# Emscripten's: its own LICENSE where it was installed whole, Debian's
# copyright file (which covers its runtime, musl and libc++) for Debian's.
veltrisa_install_library_licence(VARIABLE VELTRISA_EMSCRIPTEN_LICENCE_FILE WHAT "Emscripten's licence"
  NAMES LICENSE copyright PATHS "${EMSCRIPTEN_ROOT_PATH}" /usr/share/doc/emscripten
  DESTINATION third-party-licences RENAME emscripten-licence.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "Veltrisa")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "veltrisa-${PROJECT_VERSION}-web")
# The files at the zip's root, not in a folder of the zip's name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/ReproducibleCPack.cmake")
set(CPACK_VELTRISA_RELEASE_EPOCH "${VELTRISA_RELEASE_EPOCH}")
include(CPack)
