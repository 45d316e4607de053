# The browser build's package: `cpack -G ZIP` in the build folder makes
# veltrisa-<version>-web.zip, which any static web server serves from any
# path (every URL in the page is relative). Its root holds:
#   index.html                the page: open it to play
#   veltrisa.js, veltrisa.wasm  the game's program
#   images/                   its pictures, fetched by the page one by one
#   LICENSE, LICENSES/        the game's licences
#   licences/                 those of the status line's letters, stb and
#                             Emscripten (its runtime and C++ library are
#                             in the program)

# Packing needs the game alone (scripts/web.sh builds just that), never the
# tests for node that the same build folder holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include("${PROJECT_SOURCE_DIR}/cmake/ReleaseDay.cmake")
veltrisa_rfc2822_day(release_time "${VELTRISA_RELEASE_DAY}" VELTRISA_RELEASE_EPOCH)

install(FILES "${PROJECT_BINARY_DIR}/index.html" "${PROJECT_BINARY_DIR}/veltrisa.js"
              "${PROJECT_BINARY_DIR}/veltrisa.wasm" DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/images/" DESTINATION images FILES_MATCHING PATTERN "*.png")

file(GLOB game_licences "${PROJECT_SOURCE_DIR}/LICEN[CS]E*" "${PROJECT_SOURCE_DIR}/COPYING*")
foreach(licence IN LISTS game_licences)
  if(NOT IS_DIRECTORY "${licence}")
    install(FILES "${licence}" DESTINATION .)
  endif()
endforeach()
if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES/" DESTINATION LICENSES)
endif()
# Each third-party licence named after its folder: dejavu-LICENSE, stb-LICENSE.
file(GLOB third_party_licences "${PROJECT_SOURCE_DIR}/third_party/*/LICEN[CS]E*")
foreach(licence IN LISTS third_party_licences)
  get_filename_component(licence_name "${licence}" NAME)
  get_filename_component(folder "${licence}" DIRECTORY)
  get_filename_component(folder_name "${folder}" NAME)
  install(FILES "${licence}" DESTINATION licences RENAME "${folder_name}-${licence_name}")
endforeach()

# Emscripten's licence: its own LICENSE where it was installed whole, Debian's
# copyright file (which covers its runtime, musl and libc++) for Debian's.
find_file(VELTRISA_EMSCRIPTEN_LICENCE_FILE NAMES LICENSE copyright
  PATHS "${EMSCRIPTEN_ROOT_PATH}" /usr/share/doc/emscripten
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "Emscripten's licence, shipped with the game")
if(NOT VELTRISA_EMSCRIPTEN_LICENCE_FILE)
  message(FATAL_ERROR "Emscripten's licence not found; set VELTRISA_EMSCRIPTEN_LICENCE_FILE")
endif()
install(FILES "${VELTRISA_EMSCRIPTEN_LICENCE_FILE}" DESTINATION licences RENAME emscripten-licence.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "Veltrisa")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "veltrisa-${PROJECT_VERSION}-web")
# The files at the zip's root, not in a folder of the zip's name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/ReproducibleCPack.cmake")
set(CPACK_VELTRISA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_VELTRISA_RELEASE_EPOCH "${VELTRISA_RELEASE_EPOCH}")
include(CPack)
