# Finds the SFML the game builds against and makes `veltrisa_sfml`, the one
# target that links it.
#
# An SFML named with SFML_DIR is the one the game builds against, or
# configure stops with one line saying what that folder holds and why the
# game cannot take it: it never falls back to another SFML on the machine,
# as a player who asked for one SFML and got another would never notice.
# Whether it is static or shared is read from the package itself (which of
# SFML's exported target files the folder holds), so nobody has to repeat
# it with SFML_STATIC_LIBRARIES; a folder holding both kinds gives the
# shared one unless SFML_STATIC_LIBRARIES says static.
#
# Without SFML_DIR: SFML 3 where CMake finds it, else SFML 2.5 or later
# (CMAKE_PREFIX_PATH chooses among installed ones). Either way configure
# prints the version, the kind and the folder it took.
#
# VELTRISA_SFML_MAJOR (2 or 3) tells the SFML layer which of its two
# implementations to build; VELTRISA_SFML_KIND ("shared" or "static") tells
# the packaging whether the game needs SFML's libraries beside it, and
# VELTRISA_SFML_LIBRARIES names SFML's targets the game links.

set(_sfml_supported "Veltrisa builds against SFML 2.5 or later, up to 3.x")

# The version an SFML package folder declares, read from its version file
# without loading the package ("" when it has none).
function(_veltrisa_sfml_folder_version folder out)
  set(PACKAGE_VERSION "")
  if(EXISTS "${folder}/SFMLConfigVersion.cmake")
    include("${folder}/SFMLConfigVersion.cmake")
  endif()
  set(${out} "${PACKAGE_VERSION}" PARENT_SCOPE)
endfunction()

# The kinds of library an SFML package folder holds, from its exported
# target files: SFML 3 writes one per module (SFMLSystemSharedTargets.cmake),
# SFML 2 one for all (SFMLStaticTargets.cmake).
function(_veltrisa_sfml_folder_kinds folder out)
  set(kinds "")
  file(GLOB shared "${folder}/SFML*SharedTargets.cmake")
  file(GLOB static "${folder}/SFML*StaticTargets.cmake")
  if(shared)
    list(APPEND kinds shared)
  endif()
  if(static)
    list(APPEND kinds static)
  endif()
  set(${out} "${kinds}" PARENT_SCOPE)
endfunction()

function(_veltrisa_sfml_supported version out)
  if(version VERSION_GREATER_EQUAL 2.5 AND version VERSION_LESS 4)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(_sfml_named "${SFML_DIR}")
set(_sfml_named_by "SFML_DIR")

if(NOT _sfml_named)
  find_package(SFML 3 CONFIG QUIET COMPONENTS Graphics Window System)
  if(NOT SFML_FOUND)
    find_package(SFML 2.5 CONFIG QUIET COMPONENTS graphics window system)
  endif()
  if(NOT SFML_FOUND)
    # An SFML of a supported version that did not load as SFML_STATIC_LIBRARIES
    # asked (an SFML 3 installed static only, say) is taken as if named.
    set(_sfml_seen "")
    list(LENGTH SFML_CONSIDERED_CONFIGS _sfml_seen_count)
    if(_sfml_seen_count GREATER 0)
      math(EXPR _sfml_last "${_sfml_seen_count} - 1")
      foreach(_i RANGE ${_sfml_last})
        list(GET SFML_CONSIDERED_CONFIGS ${_i} _config)
        list(GET SFML_CONSIDERED_VERSIONS ${_i} _version)
        _veltrisa_sfml_supported("${_version}" _usable)
        if(_usable AND NOT _sfml_named)
          get_filename_component(_sfml_named "${_config}" DIRECTORY)
          set(_sfml_named_by "The SFML found")
        endif()
        string(APPEND _sfml_seen "\n  SFML ${_version} (${_config})")
      endforeach()
      if(NOT _sfml_named)
        message(FATAL_ERROR "${_sfml_supported}; found only:${_sfml_seen}\n"
                            "Install a supported SFML, or point SFML_DIR or CMAKE_PREFIX_PATH at one.")
      endif()
    else()
      message(FATAL_ERROR "SFML not found. ${_sfml_supported}: install it "
                          "(Debian: libsfml-dev), or point SFML_DIR or CMAKE_PREFIX_PATH at one.")
    endif()
  endif()
endif()

if(_sfml_named)
  get_filename_component(_sfml_folder "${_sfml_named}" ABSOLUTE)
  set(_sfml_here "${_sfml_named_by} ${_sfml_folder}")
  if(NOT EXISTS "${_sfml_folder}/SFMLConfig.cmake")
    message(FATAL_ERROR "${_sfml_here} holds no SFML package (no SFMLConfig.cmake): "
                        "name the lib/cmake/SFML folder of an SFML 2.5 to 3.x")
  endif()
  _veltrisa_sfml_folder_version("${_sfml_folder}" _sfml_version)
  if(_sfml_version STREQUAL "")
    message(FATAL_ERROR "${_sfml_here} holds an SFML package that names no version "
                        "(no SFMLConfigVersion.cmake), so the game cannot tell it is SFML 2.5 to 3.x")
  endif()
  _veltrisa_sfml_supported("${_sfml_version}" _usable)
  if(NOT _usable)
    message(FATAL_ERROR "${_sfml_here} holds SFML ${_sfml_version}, and ${_sfml_supported}")
  endif()
  _veltrisa_sfml_folder_kinds("${_sfml_folder}" _sfml_kinds)
  if(NOT _sfml_kinds)
    message(FATAL_ERROR "${_sfml_here} holds SFML ${_sfml_version} without the target files of its "
                        "libraries (no SFML*SharedTargets.cmake or SFML*StaticTargets.cmake): an incomplete install")
  endif()
  if(DEFINED SFML_STATIC_LIBRARIES)
    if(SFML_STATIC_LIBRARIES)
      set(_sfml_kind static)
    else()
      set(_sfml_kind shared)
    endif()
    if(NOT _sfml_kind IN_LIST _sfml_kinds)
      message(FATAL_ERROR "${_sfml_here} holds SFML ${_sfml_version} as ${_sfml_kinds} libraries only, "
                          "and SFML_STATIC_LIBRARIES=${SFML_STATIC_LIBRARIES} asks for ${_sfml_kind} ones")
    endif()
  elseif("shared" IN_LIST _sfml_kinds)
    set(_sfml_kind shared)
  else()
    set(_sfml_kind static)
  endif()
  if(_sfml_kind STREQUAL "static")
    set(SFML_STATIC_LIBRARIES ON)
  else()
    set(SFML_STATIC_LIBRARIES OFF)
  endif()

  # That folder alone: where it does not load, nothing else stands in.
  set(SFML_DIR "${_sfml_folder}" CACHE PATH "Folder of SFMLConfig.cmake" FORCE)
  string(REGEX MATCH "^[0-9]+" _sfml_major "${_sfml_version}")
  if(_sfml_major EQUAL 3)
    find_package(SFML 3 CONFIG QUIET NO_DEFAULT_PATH PATHS "${_sfml_folder}" COMPONENTS Graphics Window System)
  else()
    find_package(SFML 2.5 CONFIG QUIET NO_DEFAULT_PATH PATHS "${_sfml_folder}" COMPONENTS graphics window system)
  endif()
  if(NOT SFML_FOUND OR NOT SFML_DIR STREQUAL _sfml_folder)
    set(_sfml_why "${SFML_NOT_FOUND_MESSAGE}")
    if(_sfml_why STREQUAL "")
      set(_sfml_why "${FIND_SFML_ERROR}")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " _sfml_why "${_sfml_why}")
    message(FATAL_ERROR "${_sfml_here} holds SFML ${_sfml_version} (${_sfml_kind}), which does not load: ${_sfml_why}")
  endif()
endif()

set(VELTRISA_SFML_MAJOR "${SFML_VERSION_MAJOR}")
if(VELTRISA_SFML_MAJOR EQUAL 3)
  set(VELTRISA_SFML_LIBRARIES SFML::Graphics SFML::Window SFML::System)
else()
  set(VELTRISA_SFML_LIBRARIES sfml-graphics sfml-window sfml-system)
endif()
# The kind as the package's own targets have it, whatever was asked for.
list(GET VELTRISA_SFML_LIBRARIES 0 _sfml_library)
get_target_property(_sfml_type ${_sfml_library} TYPE)
if(_sfml_type STREQUAL "STATIC_LIBRARY")
  set(VELTRISA_SFML_KIND static)
elseif(_sfml_type STREQUAL "SHARED_LIBRARY")
  set(VELTRISA_SFML_KIND shared)
else()
  message(FATAL_ERROR "SFML ${SFML_VERSION} in ${SFML_DIR} gives its libraries as ${_sfml_type}, "
                      "neither a static nor a shared library")
endif()
message(STATUS "Building against SFML ${SFML_VERSION} (${VELTRISA_SFML_KIND}, ${SFML_DIR})")

add_library(veltrisa_sfml INTERFACE)
target_link_libraries(veltrisa_sfml INTERFACE ${VELTRISA_SFML_LIBRARIES})
