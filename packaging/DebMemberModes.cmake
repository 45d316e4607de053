# Run by cpack once it has made the Debian package (CPACK_POST_BUILD_SCRIPTS,
# set by ReproducibleCPack.cmake). The package is an ar archive of three
# members, and CPack writes each member's mode as the file it packed had it,
# by the umask of whoever packs: 100600 under 077, 100664 under 002. dpkg
# reads none of them; each is written 100644 here, so that the package's
# bytes are the same whatever the umask. A member's header is 60 bytes of
# text after the archive's 8: its mode at 40, 8 wide; its size at 48, 10
# wide; its data after, padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  set(header_at 8)
  while(header_at LESS package_size)
    file(READ "${package}" header OFFSET ${header_at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${header_at}")
    endif()
    math(EXPR mode_at "${header_at} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${package}: could not set the mode of the ar member at byte ${header_at}")
    endif()
    math(EXPR header_at "${header_at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
