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

# The archives in the package take their times from SOURCE_DATE_EPOCH;
# when the caller has not set it, the source's own release time stands in
# (cmake/ReleaseDay.cmake says where it comes from), never the time of the
# build.
include("${CPACK_VELTRISA_SOURCE_DIR}/cmake/ReleaseDay.cmake")
veltrisa_source_date_epoch(epoch "${CPACK_VELTRISA_SOURCE_DIR}" "${CPACK_VELTRISA_RELEASE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
