# Read by cpack before it packs.
#
# A Debian package of a game linked against a shared SFML that no Debian
# package provides would depend on no SFML at all: it would install and not
# start. cpack stops instead, in one line.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_VELTRISA_SFML_KIND STREQUAL "shared")
  file(STRINGS "${CPACK_VELTRISA_SFML_FILES}" sfml_files)
  foreach(library IN LISTS sfml_files)
    get_filename_component(real "${library}" REALPATH)
    execute_process(COMMAND dpkg-query --search "${real}" RESULT_VARIABLE owned OUTPUT_QUIET ERROR_QUIET)
    if(NOT owned EQUAL 0)
      message(FATAL_ERROR "Veltrisa's Debian package needs an SFML from a Debian package, and the game "
                          "links SFML ${CPACK_VELTRISA_SFML_VERSION} from ${real}, which no Debian package "
                          "provides: build against Debian's libsfml-dev to package it")
    endif()
  endforeach()
endif()

# The archives in the package take their
# times from SOURCE_DATE_EPOCH; when the caller has not set it, the time of
# the commit the source tree is at stands in, and failing that (a tree
# outside git) the start of the release day, never the time of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_VELTRISA_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VELTRISA_RELEASE_EPOCH}")
  endif()
endif()
