# What makes veltrisa.exe a Windows program a player double-clicks:
# included from src/CMakeLists.txt after the veltrisa target, for Windows
# builds only.
#  - A windowed program: no console window opens with it. SFML's sfml-main
#    supplies the WinMain that the windowed subsystem starts, and calls the
#    game's own main.
#  - One file with no DLL beside it: SFML (found as static libraries),
#    libstdc++, libgcc and winpthread all linked in.
#  - The game's icon and version information as resources, and its
#    manifest: aware of the display's scale from the start.
set_target_properties(veltrisa PROPERTIES WIN32_EXECUTABLE ON)
if(TARGET SFML::Main)
  target_link_libraries(veltrisa PRIVATE SFML::Main)
else()
  target_link_libraries(veltrisa PRIVATE sfml-main)
endif()
target_link_options(veltrisa PRIVATE -static)

# SFML 2's exported targets ask for Windows' OpenGL library as "OpenGL32",
# but MinGW's file is libopengl32.a and a linker on Linux matches names by
# case.
if(TARGET OpenGL)
  get_target_property(opengl_libraries OpenGL INTERFACE_LINK_LIBRARIES)
  if(opengl_libraries)
    list(TRANSFORM opengl_libraries REPLACE "^OpenGL32$" "opengl32")
    set_target_properties(OpenGL PROPERTIES INTERFACE_LINK_LIBRARIES "${opengl_libraries}")
  endif()
endif()

enable_language(RC)
set(VELTRISA_ICON_FILE "${PROJECT_SOURCE_DIR}/art/icon/veltrisa.ico")
set(VELTRISA_MANIFEST_FILE "${PROJECT_SOURCE_DIR}/packaging/windows/veltrisa.manifest")
set(windows_resources "${CMAKE_CURRENT_BINARY_DIR}/generated/veltrisa.rc")
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/veltrisa.rc.in" "${windows_resources}" @ONLY)
target_sources(veltrisa PRIVATE "${windows_resources}")
# The resource compiler reads the icon and the manifest; a change to either
# rebuilds the resources.
set_source_files_properties("${windows_resources}" PROPERTIES OBJECT_DEPENDS
  "${VELTRISA_ICON_FILE};${VELTRISA_MANIFEST_FILE}")

# The linker writes the time of the link into the PE header unless
# SOURCE_DATE_EPOCH says otherwise: it is the source's release time
# (cmake/ReleaseTime.cmake), so that one source links to the same bytes
# whenever it is built.
set_target_properties(veltrisa PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;SOURCE_DATE_EPOCH=${VELTRISA_RELEASE_EPOCH}")
