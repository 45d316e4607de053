# Finds the SFML the game builds against and makes `veltrisa_sfml`, the one
# target that links it. SFML 3 where CMake finds it, else SFML 2.5 or later;
# the usual CMake ways choose another: SFML_DIR, or CMAKE_PREFIX_PATH.
# VELTRISA_SFML_MAJOR (2 or 3) tells the SFML layer which of its two
# implementations to build; nothing else in the game looks at the version.

set(_sfml_user_dir "${SFML_DIR}")
find_package(SFML 3 CONFIG QUIET COMPONENTS Graphics Window System)
if(NOT SFML_FOUND)
  # A folder the user named and that held an SFML 3 it did not take is
  # looked at again for SFML 2, rather than replaced by another SFML.
  if(_sfml_user_dir)
    set(SFML_DIR "${_sfml_user_dir}" CACHE PATH "Folder of SFMLConfig.cmake" FORCE)
  endif()
  find_package(SFML 2.5 CONFIG QUIET COMPONENTS graphics window system)
endif()

if(NOT SFML_FOUND)
  set(_sfml_seen "")
  list(LENGTH SFML_CONSIDERED_CONFIGS _sfml_seen_count)
  if(_sfml_seen_count GREATER 0)
    math(EXPR _sfml_last "${_sfml_seen_count} - 1")
    foreach(_i RANGE ${_sfml_last})
      list(GET SFML_CONSIDERED_CONFIGS ${_i} _config)
      list(GET SFML_CONSIDERED_VERSIONS ${_i} _version)
      string(APPEND _sfml_seen "\n  SFML ${_version} (${_config})")
    endforeach()
    message(FATAL_ERROR "Veltrisa builds against SFML 2.5 or later, up to 3.x; found only:${_sfml_seen}\n"
                        "Install a supported SFML, or point SFML_DIR or CMAKE_PREFIX_PATH at one.")
  endif()
  message(FATAL_ERROR "SFML not found. Veltrisa builds against SFML 2.5 or later, up to 3.x: install it "
                      "(Debian: libsfml-dev), or point SFML_DIR or CMAKE_PREFIX_PATH at one.")
endif()

set(VELTRISA_SFML_MAJOR "${SFML_VERSION_MAJOR}")
message(STATUS "Building against SFML ${SFML_VERSION} (${SFML_DIR})")

add_library(veltrisa_sfml INTERFACE)
if(VELTRISA_SFML_MAJOR EQUAL 3)
  target_link_libraries(veltrisa_sfml INTERFACE SFML::Graphics SFML::Window SFML::System)
else()
  target_link_libraries(veltrisa_sfml INTERFACE sfml-graphics sfml-window sfml-system)
endif()
