# A stand-in SFML package's version, read from the file "version" beside it:
# compatible, as SFML's own packages are, with requests of its major version.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/version" PACKAGE_VERSION LIMIT_COUNT 1)
string(REGEX MATCH "^[0-9]+" _major "${PACKAGE_VERSION}")
if(PACKAGE_FIND_VERSION_MAJOR STREQUAL _major AND NOT PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
else()
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
