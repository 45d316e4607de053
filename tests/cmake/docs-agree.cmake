# The documents say what is there:
#  - CONTRIBUTING.md, where it lists what a folder holds (cmake/, the
#    operating system's pieces in src/platform/os, scripts/), names every
#    file and folder there;
#  - docs/building.md names the Debian packages scripts/play.sh installs,
#    as one list in the order the script gives them.
#   cmake -DSOURCE=. -P docs-agree.cmake
get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
set(failed FALSE)

file(READ "${SOURCE}/CONTRIBUTING.md" contributing)
# A folder of scripts/ is named as `folder/`.
file(GLOB listed LIST_DIRECTORIES true RELATIVE "${SOURCE}"
     "${SOURCE}/cmake/*.cmake" "${SOURCE}/src/platform/os/*" "${SOURCE}/scripts/*")
foreach(file IN LISTS listed)
  get_filename_component(name "${file}" NAME)
  if(IS_DIRECTORY "${SOURCE}/${file}")
    string(APPEND name "/")
  endif()
  string(FIND "${contributing}" "`${name}`" named)
  if(named EQUAL -1)
    set(failed TRUE)
    message(SEND_ERROR "CONTRIBUTING.md does not name ${file} where it says what its folder holds")
  endif()
endforeach()

file(STRINGS "${SOURCE}/scripts/play.sh" install REGEX "^scripts/install-packages.sh ")
string(REGEX REPLACE "^scripts/install-packages.sh +" "" packages "${install}")
file(READ "${SOURCE}/docs/building.md" building)
string(FIND "${building}" "`${packages}`" found)
if(packages STREQUAL "" OR found EQUAL -1)
  set(failed TRUE)
  message(SEND_ERROR "docs/building.md does not name the packages scripts/play.sh installs: `${packages}`")
endif()
if(NOT failed)
  message(STATUS "CONTRIBUTING.md names every file of cmake/, src/platform/os and scripts/; "
                 "docs/building.md names the packages scripts/play.sh installs")
endif()
