# Prints, on one line, what a release of the source tree is called and
# dated with: its version, as project() in CMakeLists.txt sets it, then
# the release time and its day, as the build takes them
# (cmake/ReleaseTime.cmake):
#   0.1.0 1797532780 2026-12-17
# Stops with one line on standard error when project() names no version:
# the scripts that name files after the version must never go on without
# one.
#   cmake -DSOURCE_DIR=<tree> -P scripts/release-facts.cmake
cmake_minimum_required(VERSION 3.22)
include("${SOURCE_DIR}/cmake/ReleaseTime.cmake")

file(READ "${SOURCE_DIR}/CMakeLists.txt" lists)
set(lists "\n${lists}")
# The arguments of project(Veltrisa ...), over as many lines as they take.
if(NOT lists MATCHES "\nproject\\([ \t\r\n]*Veltrisa[ \t\r\n]([^)]*)\\)")
  message(FATAL_ERROR "CMakeLists.txt has no project(Veltrisa ...)")
endif()
set(arguments " ${CMAKE_MATCH_1} ")
if(NOT arguments MATCHES "[ \t\r\n]VERSION[ \t\r\n]+([0-9]+(\\.[0-9]+)*)[ \t\r\n]")
  string(STRIP "${arguments}" arguments)
  message(FATAL_ERROR "CMakeLists.txt's project(Veltrisa ${arguments}) names no version as "
                      "VERSION <major>.<minor>.<patch>")
endif()
set(version "${CMAKE_MATCH_1}")

veltrisa_release_time("${SOURCE_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version} ${VELTRISA_RELEASE_EPOCH} ${VELTRISA_RELEASE_DAY}")
