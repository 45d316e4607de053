# The operating system's pieces of the platform port, by the system the
# build is for (CMAKE_SYSTEM_NAME): how the running game finds its own
# executable, and how it tells whether a window can be opened and at what
# scale the desktop draws.
#   veltrisa_system_sources(<system name> <sources variable> <display variable>)
# sets the sources (under src/) and the display's kind: x11 (needs libX11),
# windows (needs gdi32) or plain (asks nothing of the system).
function(veltrisa_system_sources system sources_var display_var)
  if(system STREQUAL "Windows")
    set(executable_path Windows)
    set(display windows)
  elseif(system STREQUAL "Darwin")
    set(executable_path Mac)
    set(display plain)
  elseif(system MATCHES "^(FreeBSD|DragonFly|NetBSD)$")
    set(executable_path Bsd)
    set(display x11)
  elseif(system STREQUAL "OpenBSD")
    # No reliable way for a program to name its own file there.
    set(executable_path Unknown)
    set(display x11)
  elseif(system STREQUAL "Emscripten")
    set(executable_path Proc)
    set(display plain)
  else()
    # Linux, and any other Unix with an X server: /proc names the executable
    # where it exists, and the path is unknown where it does not.
    set(executable_path Proc)
    set(display x11)
  endif()
  set(display_source_x11 DisplayX11)
  set(display_source_windows DisplayWindows)
  set(display_source_plain DisplayPlain)
  set(${sources_var} platform/os/ExecutablePath${executable_path}.cpp platform/os/${display_source_${display}}.cpp
      PARENT_SCOPE)
  set(${display_var} ${display} PARENT_SCOPE)
endfunction()
