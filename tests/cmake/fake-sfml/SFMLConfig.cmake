# A stand-in SFML package: as SFML's own, it loads the libraries of the kind
# SFML_STATIC_LIBRARIES asks for (shared by default) where its folder holds
# their target file, and is not found otherwise. Its targets carry the
# names of SFML 3 and of SFML 2 both, with no files behind them.
if(SFML_STATIC_LIBRARIES)
  set(_fake_kind Static)
  set(_fake_type STATIC)
else()
  set(_fake_kind Shared)
  set(_fake_type SHARED)
endif()
file(GLOB _fake_targets "${CMAKE_CURRENT_LIST_DIR}/SFML*${_fake_kind}Targets.cmake")
if(NOT _fake_targets)
  set(SFML_FOUND FALSE)
  set(SFML_NOT_FOUND_MESSAGE "Requested SFML configuration (${_fake_kind}) was not found")
  return()
endif()
foreach(_fake_name SFML::Graphics SFML::Window SFML::System sfml-graphics sfml-window sfml-system)
  if(NOT TARGET ${_fake_name})
    add_library(${_fake_name} ${_fake_type} IMPORTED)
  endif()
endforeach()
set(SFML_FOUND TRUE)
