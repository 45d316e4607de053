# Where an installed Veltrisa keeps its files. Two layouts share one list of
# files (veltrisa_install_files below) and differ in where the program and
# its pictures go:
#
#   cmake --install, under any prefix (component "game", the default):
#     bin/veltrisa                     the game
#     share/veltrisa/images/           its pictures (found from bin/ as ../share/veltrisa/images)
#     share/doc/veltrisa/              the README and the pages it links (CONTRIBUTING.md, docs/),
#                                      LICENSE and the licence texts
#
#   the Debian package, Debian's games layout under /usr (component
#   "debian", left out of a plain install):
#     games/veltrisa                   the game
#     share/games/veltrisa/images/     its pictures (found from games/ as ../share/games/veltrisa/images)
#     share/doc/veltrisa/              the README and the pages it links, copyright (every
#                                      licence, machine-readable) and changelog.gz
#
#   both:
#     share/applications/<id>.desktop  the menu entry
#     share/metainfo/<id>.metainfo.xml what software centres read
#     share/icons/hicolor/             the icon at each size, and scalable/ as SVG
#     share/man/man6/veltrisa.6.gz     the manual page
#
# The layouts are fixed rather than taken from GNUInstallDirs: the game finds
# its pictures relative to its own executable.

# The id software centres know the game by; the menu entry is named after it.
set(VELTRISA_APP_ID org.veltrisa.Veltrisa)

set(generated "${PROJECT_BINARY_DIR}/packaging")
configure_file("${CMAKE_CURRENT_LIST_DIR}/veltrisa.6.in" "${generated}/veltrisa.6" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/${VELTRISA_APP_ID}.metainfo.xml.in"
               "${generated}/${VELTRISA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${generated}/changelog" @ONLY)

# The copyright file carries every licence's full text, each taken from the
# one copy in the source tree and indented as the format wants it: one
# space before each line, a lone dot for an empty one.
function(veltrisa_dep5_text out text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  # Twice, as two empty lines in a row share the line break between them.
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
file(READ "${PROJECT_SOURCE_DIR}/LICENSES/Zlib.txt" zlib_text)
string(REGEX REPLACE "^Copyright[^\n]*\n\n" "" zlib_text "${zlib_text}")
veltrisa_dep5_text(VELTRISA_ZLIB_TEXT "${zlib_text}")
file(READ "${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt" cc_by_text)
veltrisa_dep5_text(VELTRISA_CC_BY_TEXT "${cc_by_text}")
# The font's licence is itself in this format: its paragraph for the font
# files holds the copyright, then "License: bitstream-vera" and the text,
# already indented, up to the next empty line.
file(READ "${PROJECT_SOURCE_DIR}/third_party/dejavu/LICENSE" font_licence)
string(FIND "${font_licence}" "\nCopyright: " copyright_at)
string(FIND "${font_licence}" "\nLicense: bitstream-vera\n" licence_at)
if(copyright_at LESS 0 OR licence_at LESS copyright_at)
  message(FATAL_ERROR "third_party/dejavu/LICENSE no longer holds the font's bitstream-vera paragraph")
endif()
math(EXPR copyright_from "${copyright_at} + 12")
math(EXPR copyright_length "${licence_at} - ${copyright_from}")
string(SUBSTRING "${font_licence}" ${copyright_from} ${copyright_length} VELTRISA_FONT_COPYRIGHT)
string(REGEX REPLACE " +\n" "\n" VELTRISA_FONT_COPYRIGHT "${VELTRISA_FONT_COPYRIGHT}")
string(REGEX REPLACE " +$" "" VELTRISA_FONT_COPYRIGHT "${VELTRISA_FONT_COPYRIGHT}")
math(EXPR text_from "${licence_at} + 25")
string(SUBSTRING "${font_licence}" ${text_from} -1 font_text)
string(FIND "${font_text}" "\n\n" text_end)
string(SUBSTRING "${font_text}" 0 ${text_end} VELTRISA_FONT_LICENCE_TEXT)
# stb_image's licence offers two alternatives, each under its heading and
# ended by a line of dashes: the MIT licence, whose copyright line goes to
# the Copyright field, and a public-domain dedication.
file(READ "${PROJECT_SOURCE_DIR}/third_party/stb/LICENSE" stb_licence)
function(veltrisa_stb_alternative out heading)
  string(FIND "${stb_licence}" "${heading}\n" from)
  if(from LESS 0)
    message(FATAL_ERROR "third_party/stb/LICENSE no longer holds \"${heading}\"")
  endif()
  string(LENGTH "${heading}\n" heading_length)
  math(EXPR from "${from} + ${heading_length}")
  string(SUBSTRING "${stb_licence}" ${from} -1 text)
  string(FIND "${text}" "\n---" length)
  string(SUBSTRING "${text}" 0 ${length} text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
veltrisa_stb_alternative(stb_mit_text "ALTERNATIVE A - MIT License")
veltrisa_stb_alternative(stb_public_text "ALTERNATIVE B - Public Domain (www.unlicense.org)")
if(NOT stb_mit_text MATCHES "^Copyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "third_party/stb/LICENSE: the MIT licence no longer starts with its copyright line")
endif()
set(VELTRISA_STB_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^Copyright[^\n]*\n" "" stb_mit_text "${stb_mit_text}")
veltrisa_dep5_text(VELTRISA_STB_MIT_TEXT "${stb_mit_text}")
veltrisa_dep5_text(VELTRISA_STB_PUBLIC_TEXT "${stb_public_text}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/copyright.in" "${generated}/copyright" @ONLY)

# Compressed as Debian ships them: best compression, and neither the name
# nor the time in the header, so that every build gives the same bytes.
find_program(VELTRISA_GZIP gzip)
if(NOT VELTRISA_GZIP)
  message(FATAL_ERROR "gzip not found; it compresses the manual page and the changelog")
endif()
foreach(document veltrisa.6 changelog)
  execute_process(COMMAND "${VELTRISA_GZIP}" -9nkf "${generated}/${document}" RESULT_VARIABLE gzip_result)
  if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${generated}/${document}")
  endif()
endforeach()

# Everything an installed game has, in one layout. `component` is "game" or
# "debian"; the Debian one is installed only when asked for by name.
function(veltrisa_install_files component program_dir images_dir)
  set(only_by_name "")
  if(component STREQUAL "debian")
    set(only_by_name EXCLUDE_FROM_ALL)
  endif()
  set(into COMPONENT ${component} ${only_by_name})

  install(TARGETS veltrisa RUNTIME DESTINATION "${program_dir}" ${into})
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/images/" DESTINATION "${images_dir}" ${into}
          FILES_MATCHING PATTERN "*.png")
  install(FILES "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${VELTRISA_APP_ID}.desktop"
          DESTINATION share/applications ${into})
  install(FILES "${generated}/${VELTRISA_APP_ID}.metainfo.xml" DESTINATION share/metainfo ${into})
  foreach(size 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/art/icon/veltrisa-${size}.png"
            DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME veltrisa.png ${into})
  endforeach()
  install(FILES "${PROJECT_SOURCE_DIR}/art/icon/veltrisa-icon.svg"
          DESTINATION share/icons/hicolor/scalable/apps RENAME veltrisa.svg ${into})
  install(FILES "${generated}/veltrisa.6.gz" DESTINATION share/man/man6 ${into})
  # The README with the pages it links to, in the same folders, so that its
  # links lead somewhere where it is read too.
  install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/CONTRIBUTING.md"
          DESTINATION share/doc/veltrisa ${into})
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/" DESTINATION share/doc/veltrisa/docs ${into}
          FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
endfunction()

veltrisa_install_files(game bin share/veltrisa/images)
# A plain install keeps the licences as the source tree has them; those of
# the status line's letters and of the PNG decoder are named after their
# folders (third_party/dejavu/LICENSE becomes dejavu-LICENSE, and
# third_party/stb/LICENSE stb-LICENSE). The Debian package has them all in
# its copyright file instead.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION share/doc/veltrisa COMPONENT game)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES" DESTINATION share/doc/veltrisa COMPONENT game)
include("${CMAKE_CURRENT_LIST_DIR}/ThirdPartyLicences.cmake")
veltrisa_install_third_party_licences(DESTINATION share/doc/veltrisa COMPONENT game)

veltrisa_install_files(debian games share/games/veltrisa/images)
# Stripped as Debian strips its programs: also without the compiler's
# .comment and .note notes, which nothing reads.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/veltrisa\" COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT debian EXCLUDE_FROM_ALL)
# Debian gathers every licence into one copyright file, and wants the
# changelog of a native package compressed beside it.
install(FILES "${generated}/copyright" "${generated}/changelog.gz" DESTINATION share/doc/veltrisa
        COMPONENT debian EXCLUDE_FROM_ALL)

# The Debian package: `cpack -G DEB` in the build folder, made from the
# "debian" component alone. dpkg-shlibdeps works out the libraries it
# depends on from the game's own binary. The archives take their times from
# the release time (packaging/ReproducibleCPack.cmake), so that two builds
# of one commit give the same bytes.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/ReproducibleCPack.cmake")
set(CPACK_VELTRISA_RELEASE_EPOCH "${VELTRISA_RELEASE_EPOCH}")
set(CPACK_PACKAGE_NAME veltrisa)
set(CPACK_PACKAGE_VENDOR "The Veltrisa developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small isometric island sandbox with creatures to crown")
set(CPACK_PACKAGE_INSTALL_DIRECTORY veltrisa)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME veltrisa)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRISA_PACKAGE_MAINTAINER}")
# CPack puts the summary first and indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Veltrisa is a small single-player sandbox: a 12 by 12 island drawn in
isometric view, where Hornets, Jellyfish, Turtles and Kittens live, each
with a life count and ten traits. Crown them, move them, mate them and let
them fight with the mouse; F5 makes a new world.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# dpkg-shlibdeps names a shared library's package only when dpkg knows the
# file: a game linked against an SFML built by hand would get a package
# depending on no SFML, which installs and cannot start. The files the game
# links are written down here, and cpack (ReproducibleCPack.cmake) refuses
# to pack when a Debian package provides none of them. A static SFML is in
# the game itself and needs no package.
set(CPACK_VELTRISA_SFML_KIND "${VELTRISA_SFML_KIND}")
set(CPACK_VELTRISA_SFML_VERSION "${SFML_VERSION}")
set(CPACK_VELTRISA_SFML_FILES "${PROJECT_BINARY_DIR}/packaging/sfml-libraries.txt")
set(_sfml_files "")
foreach(library IN LISTS VELTRISA_SFML_LIBRARIES)
  string(APPEND _sfml_files "$<TARGET_FILE:${library}>\n")
endforeach()
file(GENERATE OUTPUT "${CPACK_VELTRISA_SFML_FILES}" CONTENT "${_sfml_files}")
include(CPack)
