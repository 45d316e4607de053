# Run by cpack once the files are installed in its staging folder, before
# it packs them (CPACK_PRE_BUILD_SCRIPTS, set by ReproducibleCPack.cmake):
# every folder there, the staging folder itself among them, gets the
# install's folder permissions (CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS,
# set once in CMakeLists.txt), whatever the umask of whoever packs. An
# install gives them to the folders it makes for a whole directory, but a
# folder it makes for single files (licences/, share/doc/veltrisa/) takes
# the umask.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
set(folders "${CPACK_TEMPORARY_DIRECTORY}")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND folders "${entry}")
  endif()
endforeach()
file(CHMOD ${folders} DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
