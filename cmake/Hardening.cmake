# The hardening a Debian build gives its programs, added only where the
# flags the build already has leave it out: whatever the toolchain, the
# distribution's packaging flags (CXXFLAGS, CPPFLAGS) or the user apply
# stays as it is, never lowered. Linux only.
#  - stack protection;
#  - checked string and memory calls (_FORTIFY_SOURCE, which needs the
#    optimiser, so not in a Debug build): level 3 where the compiler and the
#    C library know it, else 2; left alone when the flags or the compiler
#    itself already set a level;
#  - relocations made read-only after loading.
# Configure says what the build ended up with.
include(CheckCXXSourceCompiles)

string(TOUPPER "${CMAKE_BUILD_TYPE}" _hardening_config)
set(_hardening_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_hardening_config}} $ENV{CPPFLAGS}")

if(_hardening_flags MATCHES "-f(no-)?stack-protector")
  message(STATUS "Hardening: stack protection as the flags give it")
else()
  add_compile_options(-fstack-protector-strong)
  message(STATUS "Hardening: -fstack-protector-strong added")
endif()

if(_hardening_config STREQUAL "DEBUG")
  message(STATUS "Hardening: no _FORTIFY_SOURCE in a Debug build, which does not optimise")
elseif(_hardening_flags MATCHES "_FORTIFY_SOURCE")
  string(REGEX MATCH "-[DU] *_FORTIFY_SOURCE(=[0-9]+)?" _fortify_given "${_hardening_flags}")
  message(STATUS "Hardening: ${_fortify_given} as the flags give it")
else()
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_FLAGS "-O2")
  check_cxx_source_compiles("
#ifndef _FORTIFY_SOURCE
#error not set
#endif
int main() { return 0; }" VELTRISA_COMPILER_FORTIFIES)
  if(VELTRISA_COMPILER_FORTIFIES)
    message(STATUS "Hardening: _FORTIFY_SOURCE as the compiler sets it by default")
  else()
    set(CMAKE_REQUIRED_FLAGS "-O2 -D_FORTIFY_SOURCE=3")
    check_cxx_source_compiles("
#include <cstring>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
#error no level 3
#endif
int main() { return 0; }" VELTRISA_FORTIFY_LEVEL_3)
    if(VELTRISA_FORTIFY_LEVEL_3)
      set(_fortify_level 3)
    else()
      set(_fortify_level 2)
    endif()
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=${_fortify_level}>")
    message(STATUS "Hardening: -D_FORTIFY_SOURCE=${_fortify_level} added")
  endif()
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
endif()

add_link_options(-Wl,-z,relro -Wl,-z,now)
