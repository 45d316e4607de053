# The licences of what the game holds from others, one folder of
# third_party/ each: the status line's letters (dejavu) and the PNG decoder
# (stb). Both the Windows zip and the plain install ship them, named after
# their folder, since every folder's file is called LICENSE:
# third_party/stb/LICENSE becomes stb-LICENSE.
#
#   veltrisa_install_third_party_licences(DESTINATION folder [COMPONENT name] [TEXT_NAMES])
#
# TEXT_NAMES adds ".txt" to a name without an extension: Windows opens a
# .txt with a double-click, a file without an extension it does not.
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
    set(name "${folder_name}-${licence_name}")
    get_filename_component(extension "${name}" LAST_EXT)
    if(arg_TEXT_NAMES AND NOT extension)
      string(APPEND name ".txt")
    endif()
    install(FILES "${licence}" DESTINATION "${arg_DESTINATION}" RENAME "${name}" ${component})
  endforeach()
endfunction()
