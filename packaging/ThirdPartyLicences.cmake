# The licences the zips ship (the Linux install carries them in its
# copyright file instead, except the third-party ones, which it installs
# too). TEXT_NAMES adds ".txt" to a name without an extension: Windows opens
# a .txt with a double-click, a file without an extension it does not.
#
#   veltrisa_install_game_licences(DESTINATION folder [TEXT_NAMES])
# The game's own: LICENSE, and the LICENSES folder of the texts it names.
#
#   veltrisa_install_third_party_licences(DESTINATION folder [COMPONENT name] [TEXT_NAMES])
# What the game holds from others, one folder of third_party/ each: the
# status line's letters (dejavu) and the PNG decoder (stb). Every folder's
# file is called LICENSE, so each is named after its folder:
# third_party/stb/LICENSE becomes stb-LICENSE.
#
#   veltrisa_install_library_licence(VARIABLE cache_variable WHAT description [WHERE text]
#                                    NAMES names... PATHS folders... DESTINATION folder RENAME name)
# A library linked into the program brings its licence from where it was
# installed: the first of NAMES in PATHS. A packager may name the file in
# the cache variable instead; the configure fails when there is none.

function(veltrisa_licence_name out name text_names)
  get_filename_component(extension "${name}" LAST_EXT)
  if(text_names AND NOT extension)
    string(APPEND name ".txt")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(veltrisa_install_game_licences)
  cmake_parse_arguments(PARSE_ARGV 0 arg "TEXT_NAMES" "DESTINATION" "")
  file(GLOB licences "${PROJECT_SOURCE_DIR}/LICEN[CS]E*" "${PROJECT_SOURCE_DIR}/COPYING*")
  foreach(licence IN LISTS licences)
    if(NOT IS_DIRECTORY "${licence}")
      get_filename_component(licence_name "${licence}" NAME)
      veltrisa_licence_name(name "${licence_name}" "${arg_TEXT_NAMES}")
      install(FILES "${licence}" DESTINATION "${arg_DESTINATION}" RENAME "${name}")
    endif()
  endforeach()
  if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES")
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/LICENSES/" DESTINATION "${arg_DESTINATION}/LICENSES")
  endif()
endfunction()

function(veltrisa_install_third_party_licences)
  cmake_parse_arguments(PARSE_ARGV 0 arg "TEXT_NAMES" "DESTINATION;COMPONENT" "")
  file(GLOB licences "${PROJECT_SOURCE_DIR}/third_party/*/LICEN[CS]E*" "${PROJECT_SOURCE_DIR}/third_party/*/COPYING*")
  if(NOT licences)
    message(FATAL_ERROR "no licence found in the folders of third_party/")
  endif()
  set(component "")
  if(arg_COMPONENT)
    set(component COMPONENT "${arg_COMPONENT}")
  endif()
  foreach(licence IN LISTS licences)
    get_filename_component(licence_name "${licence}" NAME)
    get_filename_component(folder "${licence}" DIRECTORY)
    get_filename_component(folder_name "${folder}" NAME)
    veltrisa_licence_name(name "${folder_name}-${licence_name}" "${arg_TEXT_NAMES}")
    install(FILES "${licence}" DESTINATION "${arg_DESTINATION}" RENAME "${name}" ${component})
  endforeach()
endfunction()

function(veltrisa_install_library_licence)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "VARIABLE;WHAT;WHERE;DESTINATION;RENAME" "NAMES;PATHS")
  find_file(${arg_VARIABLE} NAMES ${arg_NAMES} PATHS ${arg_PATHS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "${arg_WHAT}, shipped with the game")
  if(NOT ${arg_VARIABLE})
    message(FATAL_ERROR "${arg_WHAT} not found${arg_WHERE}; set ${arg_VARIABLE}")
  endif()
  install(FILES "${${arg_VARIABLE}}" DESTINATION "${arg_DESTINATION}" RENAME "${arg_RENAME}")
endfunction()
