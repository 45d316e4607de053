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
