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

# Every folder in the package, and the Debian package's own members, have
# the same permissions whatever the umask of whoever packs.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/FixedFolderModes.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake")

# Every entry of the package takes the build's one release time
# (cmake/ReleaseTime.cmake), the one its changelog and manual page are
# dated with, never the time of the packing. A caller's SOURCE_DATE_EPOCH
# that is another time than the build was configured with would give a
# package at odds with its own dates: cpack stops instead.
set(caller_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT caller_epoch STREQUAL "" AND NOT caller_epoch STREQUAL CPACK_VELTRISA_RELEASE_EPOCH)
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is ${caller_epoch}, but this build was configured for the release time "
                      "${CPACK_VELTRISA_RELEASE_EPOCH}: configure it again with the SOURCE_DATE_EPOCH to pack with")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VELTRISA_RELEASE_EPOCH}")
# A zip keeps each entry's time as a local time of day: in UTC, whatever
# the time zone of whoever packs. The time zone is read again by the next
# call for a local time, which this one is.
set(ENV{TZ} UTC)
string(TIMESTAMP now_in_utc "%H")
