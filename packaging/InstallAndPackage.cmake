# Where an installed Veltrisa keeps its files, under any prefix:
#   bin/veltrisa                                   the game
#   share/veltrisa/images/                         its pictures (found from bin/ as ../share/veltrisa/images)
#   share/applications/veltrisa.desktop            the menu entry
#   share/icons/hicolor/<size>x<size>/apps/        the icon at each size, and scalable/ as SVG
#   share/doc/veltrisa/                            the README and the licence of the embedded font
# The layout is fixed rather than taken from GNUInstallDirs: the game finds
# its images relative to its own executable, so bin/ and share/ must stay
# siblings.

install(TARGETS veltrisa RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/images/" DESTINATION share/veltrisa/images
        FILES_MATCHING PATTERN "*.png")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/veltrisa.desktop" DESTINATION share/applications)
foreach(size 32 48 64 128 256)
  install(FILES "${PROJECT_SOURCE_DIR}/art/icon/veltrisa-${size}.png"
          DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME veltrisa.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/art/icon/veltrisa-icon.svg"
        DESTINATION share/icons/hicolor/scalable/apps RENAME veltrisa.svg)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION share/doc/veltrisa)

# The status line's font is built into the game; its licence travels with
# it, named after the font's folder (third_party/dejavu/LICENSE becomes
# dejavu-LICENSE).
file(GLOB font_licences "${PROJECT_SOURCE_DIR}/third_party/*/LICEN[CS]E*"
                        "${PROJECT_SOURCE_DIR}/third_party/*/COPYING*")
foreach(licence IN LISTS font_licences)
  get_filename_component(licence_name "${licence}" NAME)
  get_filename_component(font_folder "${licence}" DIRECTORY)
  get_filename_component(font_name "${font_folder}" NAME)
  install(FILES "${licence}" DESTINATION share/doc/veltrisa RENAME "${font_name}-${licence_name}")
endforeach()

# The Debian package: `cpack -G DEB` in the build folder. dpkg-shlibdeps
# works out the libraries it depends on from the game's own binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "Veltrisa")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small isometric island sandbox with creatures to crown")
set(CPACK_PACKAGE_INSTALL_DIRECTORY veltrisa)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME veltrisa)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRISA_PACKAGE_MAINTAINER}")
# CPack puts the summary first and indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Veltrisa is a small single-player sandbox: a 12 by 12 island drawn in
isometric view, where Hornets, Jellyfish, Turtles and Kittens live, each
with a life count and ten traits. Crown them, move them, mate them and let
them fight with the mouse; F5 makes a new world.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
