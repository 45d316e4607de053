# The Windows build's package: `cpack -G ZIP` in the build folder makes
# veltrisa-<version>-windows-x64.zip, which a player unpacks and
# double-clicks. It holds one folder of the same name:
#   veltrisa.exe              the game, one file with no DLL beside it
#   images/                   its pictures, found next to the executable
#   How to play.txt           docs/playing.md's, after a few lines for Windows
#   LICENSE... (as .txt)      the game's licence files, when the tree has them
#   licences/                 those of the status line's letters, the PNG decoder and SFML
# Windows opens a .txt with a double-click; a file without an extension it
# does not, hence the renames.

install(TARGETS veltrisa RUNTIME DESTINATION .)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/images/" DESTINATION images FILES_MATCHING PATTERN "*.png")

# The text on how to play: a few lines for Windows players, then how to
# play as docs/playing.md tells it (cmake/PlayingText.cmake), as plain text.
file(READ "${CMAKE_CURRENT_LIST_DIR}/windows/how-to-play-head.txt" how_to_play_head)
set(how_to_play_file "${PROJECT_BINARY_DIR}/generated/How to play.txt")
# Written through configure_file, which leaves an unchanged file alone.
file(WRITE "${how_to_play_file}.in" "${how_to_play_head}Playing\n-------\n\n${VELTRISA_HOW_TO_PLAY_TEXT}")
configure_file("${how_to_play_file}.in" "${how_to_play_file}" COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_LIST_DIR}/windows/how-to-play-head.txt")
install(FILES "${how_to_play_file}" DESTINATION .)

# The game's own licence and LICENSES folder; those of the status line's
# letters and of the PNG decoder, named after their folders as in the Linux
# install (licences/dejavu-LICENSE.txt, licences/stb-LICENSE.txt); and
# SFML's, which it linked in and which comes with the SFML it was built
# against, installed to share/doc/SFML beside lib/cmake/SFML.
include("${CMAKE_CURRENT_LIST_DIR}/ThirdPartyLicences.cmake")
veltrisa_install_game_licences(DESTINATION . TEXT_NAMES)
veltrisa_install_third_party_licences(DESTINATION licences TEXT_NAMES)
veltrisa_install_library_licence(VARIABLE VELTRISA_SFML_LICENCE_FILE WHAT "SFML's license.md"
  WHERE " beside ${SFML_DIR}" NAMES license.md PATHS "${SFML_DIR}/../../../share/doc/SFML"
  DESTINATION licences RENAME SFML-license.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "Veltrisa")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "veltrisa-${PROJECT_VERSION}-windows-x64")
set(CPACK_STRIP_FILES ON)
# The zip's entries take their times from the source's release time.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/ReproducibleCPack.cmake")
set(CPACK_VELTRISA_RELEASE_EPOCH "${VELTRISA_RELEASE_EPOCH}")
include(CPack)
