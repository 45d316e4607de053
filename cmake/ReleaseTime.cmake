# The one release time of a build, in seconds since 1970: every archive's
# entries, the Windows executable's PE stamp, and the day the changelog, the
# manual page and the metainfo are dated with all take it, so they never
# disagree. It is, in order:
#  - SOURCE_DATE_EPOCH, when whoever builds has set it;
#  - else the release-time file at the top of a source archive, which holds
#    the time of the commit it was made from (a source archive has no git);
#  - else the time of the commit a git work tree is at;
#  - else the time of the configure, said in one line: such a tree (a copy
#    without git) gives other bytes each time it is configured.
#   veltrisa_release_time(<source-dir>)
# sets, in the caller's scope:
#   VELTRISA_RELEASE_EPOCH  the time, "1797532780"
#   VELTRISA_RELEASE_DAY    its day in UTC, "2026-12-17"
#   VELTRISA_RELEASE_TIME   as RFC 2822 in UTC, "Thu, 17 Dec 2026 18:39:40 +0000"
function(veltrisa_release_time source_dir)
  veltrisa_release_epoch(epoch "${source_dir}")
  if(epoch STREQUAL "")
    string(TIMESTAMP epoch "%s" UTC)
    message(STATUS "No release time (no SOURCE_DATE_EPOCH, release-time file or git commit): "
                   "taking the configure's, ${epoch}; another configure will give other bytes")
  endif()
  # string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when it is set.
  set(caller_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  string(TIMESTAMP day "%Y-%m-%d" UTC)
  string(TIMESTAMP clock "%d %m %Y %H:%M:%S %w" UTC)
  if(DEFINED caller_epoch AND NOT caller_epoch STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "${caller_epoch}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  # The names by number, not by the locale's words.
  string(REPLACE " " ";" clock "${clock}")
  list(GET clock 0 month_day)
  list(GET clock 1 month)
  list(GET clock 2 year)
  list(GET clock 3 time_of_day)
  list(GET clock 4 weekday)
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "1${month} - 101")
  list(GET months ${month_index} month_name)

  set(VELTRISA_RELEASE_EPOCH "${epoch}" PARENT_SCOPE)
  set(VELTRISA_RELEASE_DAY "${day}" PARENT_SCOPE)
  set(VELTRISA_RELEASE_TIME "${weekday_name}, ${month_day} ${month_name} ${year} ${time_of_day} +0000" PARENT_SCOPE)
endfunction()

# The time alone, by the first three of the rules above; empty when none
# gives one. A release-time file that holds no time stops the configure.
#   veltrisa_release_epoch(<out-var> <source-dir>)
function(veltrisa_release_epoch out source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$" AND EXISTS "${source_dir}/release-time")
    file(STRINGS "${source_dir}/release-time" epoch LIMIT_COUNT 1)
    if(NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${source_dir}/release-time holds '${epoch}', not a time in seconds since 1970")
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    # Only the source folder's own repository counts: a source archive
    # unpacked inside some other work tree is not that tree's commit.
    execute_process(COMMAND git -C "${source_dir}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_result ERROR_QUIET)
    if(git_result EQUAL 0)
      get_filename_component(top "${top}" REALPATH)
      get_filename_component(source_real "${source_dir}" REALPATH)
      if(top STREQUAL source_real)
        # A user's log.showSignature would put lines before the time.
        execute_process(COMMAND git -C "${source_dir}" -c log.showSignature=false log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        veltrisa_configure_again_on_commit("${source_dir}")
      endif()
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch "")
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

# A new commit is a new release time: the build configures again when the
# work tree's HEAD moves. Git notes every move in HEAD's log (and a commit
# rewrites the branch's own file, where the branch has one of its own).
function(veltrisa_configure_again_on_commit source_dir)
  if(NOT CMAKE_PROJECT_NAME)
    return()  # a script, not a build
  endif()
  execute_process(COMMAND git -C "${source_dir}" symbolic-ref -q HEAD
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  foreach(reference HEAD logs/HEAD ${branch} packed-refs)
    execute_process(COMMAND git -C "${source_dir}" rev-parse --git-path "${reference}"
                    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(file AND NOT IS_ABSOLUTE "${file}")
      set(file "${source_dir}/${file}")
    endif()
    if(file AND EXISTS "${file}")
      set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
  endforeach()
endfunction()
