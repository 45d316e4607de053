# A stand-in SFML package whose version the test chooses (FAKE_SFML_VERSION):
# compatible, as SFML's own packages are, with requests of its major version.
set(PACKAGE_VERSION "${FAKE_SFML_VERSION}")
string(REGEX MATCH "^[0-9]+" _major "${PACKAGE_VERSION}")
if(PACKAGE_FIND_VERSION_MAJOR STREQUAL _major AND NOT PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
else()
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
