# The changelog dates a release as RFC 2822 ("Thu, 17 Dec 2026 00:00:00
# +0000"), the manual page and the metainfo as the plain day. Both are made
# from the one day given, so the three never disagree.
#   veltrisa_rfc2822_day(<out-var> YYYY-MM-DD [<epoch-out-var>])
# The optional second result is the day's start in seconds since 1970.
function(veltrisa_rfc2822_day out day)
  if(NOT day MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "release day '${day}' is not YYYY-MM-DD")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  # Days since 1970-01-01 by the proleptic Gregorian calendar, with the year
  # taken to start in March so that the leap day comes last.
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR year_of_era "${y} - ${era} * 400")
  math(EXPR month_from_march "(${m} + 9) % 12")
  math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${d} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${m} - 1")
  list(GET months ${month_index} month_name)
  if(ARGC GREATER 2)
    math(EXPR seconds "${days} * 86400")
    set(${ARGV2} "${seconds}" PARENT_SCOPE)
  endif()
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The time every archive and the Windows executable carry, in seconds since
# 1970, so that one source always gives the same bytes:
#  - SOURCE_DATE_EPOCH, when whoever builds has set it;
#  - else the release-time file at the top of a source archive, which holds
#    the time of the commit it was made from (a source archive has no git);
#  - else the time of the commit a git work tree is at;
#  - else the given fallback (the start of the release day).
#   veltrisa_source_date_epoch(<out-var> <source-dir> <fallback-epoch>)
function(veltrisa_source_date_epoch out source_dir fallback)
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
        execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch "${fallback}")
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
