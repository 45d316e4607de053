# The operating system's pieces each system builds with: every system the
# game knows gets an executable's path and a display check that exist, and
# every executable's path in src/platform/os is one some system builds.
#   cmake -DSOURCE=<the game's source folder> -P system-sources.cmake
cmake_minimum_required(VERSION 3.22)
include("${SOURCE}/cmake/SystemSources.cmake")

# system name, executable's path, display
set(cases
    "Linux|Proc|X11"
    "Windows|Windows|Windows"
    "Darwin|Mac|Plain"
    "FreeBSD|Bsd|X11"
    "DragonFly|Bsd|X11"
    "NetBSD|Bsd|X11"
    "OpenBSD|Unknown|X11"
    "Emscripten|Proc|Plain")
set(built)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 system)
  list(GET fields 1 executable_path)
  list(GET fields 2 display)
  veltrisa_system_sources("${system}" sources display_kind)
  set(expected platform/os/ExecutablePath${executable_path}.cpp platform/os/Display${display}.cpp)
  if(NOT sources STREQUAL expected)
    message(SEND_ERROR "${system} builds with ${sources}, not ${expected}")
  endif()
  foreach(source IN LISTS sources)
    if(NOT EXISTS "${SOURCE}/src/${source}")
      message(SEND_ERROR "${system} builds with src/${source}, which does not exist")
    endif()
  endforeach()
  string(TOLOWER "${display}" display)
  if(NOT display_kind STREQUAL display)
    message(SEND_ERROR "${system}'s display is said to be ${display_kind}, not ${display}")
  endif()
  list(APPEND built ${sources})
endforeach()

file(GLOB present RELATIVE "${SOURCE}/src" "${SOURCE}/src/platform/os/ExecutablePath*.cpp"
     "${SOURCE}/src/platform/os/Display*.cpp")
foreach(source IN LISTS present)
  if(NOT source IN_LIST built)
    message(SEND_ERROR "src/${source} is built for no system")
  endif()
endforeach()
message(STATUS "every system builds with operating-system pieces that exist, and each piece is built")
