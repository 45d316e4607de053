# Read by cpack before it packs. The archives in the package take their
# times from SOURCE_DATE_EPOCH; when the caller has not set it, the time of
# the commit the source tree is at stands in, and failing that (a tree
# outside git) the start of the release day, never the time of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_VELTRISA_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VELTRISA_RELEASE_EPOCH}")
  endif()
endif()
