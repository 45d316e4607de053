# GoogleTest for the browser build: Debian's googletest sources
# (/usr/src/googletest) compiled with emcc, under the names find_package
# gives on the desktop. No threads: the tests run in one node process.
set(VELTRISA_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for wasm")
# A player's build (scripts/web.sh) needs no tests; the test leg
# (scripts/test-web.sh) installs the sources first.
set(VELTRISA_WASM_TESTS ON)
if(NOT EXISTS "${VELTRISA_GOOGLETEST_SOURCES}/CMakeLists.txt")
  message(STATUS "GoogleTest's sources are not in ${VELTRISA_GOOGLETEST_SOURCES} (Debian: googletest): "
                 "the tests for node are left out")
  set(VELTRISA_WASM_TESTS OFF)
  return()
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory("${VELTRISA_GOOGLETEST_SOURCES}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()

# A test program that node runs: the host's files as they are (the tests
# read the source tree's images and write to the temporary folder), a heap
# that grows, and no browser. Node runs it without its own fetch, which
# would otherwise take the place of the program's file reads; named here
# rather than left to emcmake's emulator, whose flags newer node refuses.
find_program(VELTRISA_NODE NAMES node nodejs REQUIRED DOC "node, which runs the tests built for wasm")
function(veltrisa_wasm_test name target)
  target_link_options(${target} PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
                      "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1")
  add_test(NAME ${name} COMMAND "${VELTRISA_NODE}" --no-experimental-fetch "$<TARGET_FILE:${target}>")
endfunction()
