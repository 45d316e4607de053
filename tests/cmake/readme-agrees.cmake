# The README's "How to play" and "Command line" sections must be those of
# docs/playing.md, word for word: the game's --help, manual page and
# metainfo are made from that file, and the README must not tell players
# anything else.
#   cmake -DREADME=README.md -DPLAYING=docs/playing.md -P readme-agrees.cmake
file(READ "${PLAYING}" playing)
file(READ "${README}" readme)
string(FIND "${readme}" "${playing}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "README.md's \"How to play\" and \"Command line\" sections differ from docs/playing.md; "
                      "change docs/playing.md and copy its text into the README")
endif()
message(STATUS "README.md holds docs/playing.md word for word")
