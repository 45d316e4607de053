# The README's "How to play" and "Command line" sections must be those of
# docs/playing.md, word for word: the game's --help, manual page and
# metainfo are made from that file, and the README must not tell players
# anything else.
# Where the README lists what a folder holds (cmake/, the operating
# system's pieces in src/platform/os), it names every file there.
#   cmake -DREADME=README.md -DPLAYING=docs/playing.md -DSOURCE=. -P readme-agrees.cmake
file(READ "${PLAYING}" playing)
file(READ "${README}" readme)
string(FIND "${readme}" "${playing}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "README.md's \"How to play\" and \"Command line\" sections differ from docs/playing.md; "
                      "change docs/playing.md and copy its text into the README")
endif()

get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
file(GLOB listed RELATIVE "${SOURCE}" "${SOURCE}/cmake/*.cmake" "${SOURCE}/src/platform/os/*.cpp")
foreach(file IN LISTS listed)
  get_filename_component(name "${file}" NAME)
  string(FIND "${readme}" "`${name}`" named)
  if(named EQUAL -1)
    message(SEND_ERROR "README.md does not name ${file} where it says what its folder holds")
  endif()
endforeach()
message(STATUS "README.md holds docs/playing.md word for word and names every file of cmake/ and src/platform/os")
