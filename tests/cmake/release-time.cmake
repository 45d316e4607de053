# The one release time a build takes (cmake/ReleaseTime.cmake), in folders
# made here: where it comes from (the caller's SOURCE_DATE_EPOCH, a source
# archive's release-time file, the folder's own git commit, else the
# configure's), and the day and the changelog's time made from it, in UTC
# whatever the time zone.
#   cmake -DGAME_SOURCE_DIR=<tree> -DWORK_DIR=<scratch> -P release-time.cmake
# Run with -DREAD_ONLY=<folder> it prints what that folder gives and stops:
# the case of a broken release-time file runs so, as it must fail.
cmake_minimum_required(VERSION 3.22)
include("${GAME_SOURCE_DIR}/cmake/ReleaseTime.cmake")

if(DEFINED READ_ONLY)
  veltrisa_release_time("${READ_ONLY}")
  message("${VELTRISA_RELEASE_EPOCH}")
  return()
endif()

# The cases in a work tree need git. Without it the test runs nothing and
# says it was skipped (the tests' CMakeLists.txt reads that line): its
# other cases alone would pass as if the whole had.
find_program(GIT git)
if(NOT GIT)
  message("skipped: git not found; the release time of a git work tree cannot be checked")
  return()
endif()

# Fourteen hours east of UTC, where the day has mostly moved on: a day or
# a time of day taken in the local time would show.
set(ENV{TZ} "<+14>-14")

function(expect what folder wanted)
  veltrisa_release_time("${folder}")
  if(NOT VELTRISA_RELEASE_EPOCH STREQUAL wanted)
    message(SEND_ERROR "${what}: got '${VELTRISA_RELEASE_EPOCH}', wanted '${wanted}'")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(archive "${WORK_DIR}/archive")
set(plain "${WORK_DIR}/plain")
file(MAKE_DIRECTORY "${archive}" "${plain}")
file(WRITE "${archive}/release-time" "1797532780\n")

unset(ENV{SOURCE_DATE_EPOCH})
expect("a source archive" "${archive}" 1797532780)
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
expect("the caller's time before the archive's" "${archive}" 1700000000)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "1700000000")
  message(SEND_ERROR "the caller's SOURCE_DATE_EPOCH was changed to '$ENV{SOURCE_DATE_EPOCH}'")
endif()
unset(ENV{SOURCE_DATE_EPOCH})

# A tree with neither file nor git: the time of the configure.
string(TIMESTAMP before "%s" UTC)
veltrisa_release_time("${plain}")
string(TIMESTAMP after "%s" UTC)
if(NOT VELTRISA_RELEASE_EPOCH MATCHES "^[0-9]+$" OR VELTRISA_RELEASE_EPOCH LESS before
   OR VELTRISA_RELEASE_EPOCH GREATER after)
  message(SEND_ERROR "a tree with neither file nor git: got '${VELTRISA_RELEASE_EPOCH}', not a time "
                     "between ${before} and ${after}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  message(SEND_ERROR "SOURCE_DATE_EPOCH was left set to '$ENV{SOURCE_DATE_EPOCH}'")
endif()

file(WRITE "${WORK_DIR}/broken/release-time" "yesterday\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DGAME_SOURCE_DIR=${GAME_SOURCE_DIR}"
                        "-DREAD_ONLY=${WORK_DIR}/broken" -P "${CMAKE_CURRENT_LIST_FILE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "not a time in seconds")
  message(SEND_ERROR "a broken release-time file was taken: ${output}")
endif()

# The day and the changelog's time of a release time: the first second,
# a leap day's last second, a Thursday evening, the first of a month on
# a Sunday.
foreach(case
        "0|1970-01-01|Thu, 01 Jan 1970 00:00:00 +0000"
        "951868799|2000-02-29|Tue, 29 Feb 2000 23:59:59 +0000"
        "1797532780|2026-12-17|Thu, 17 Dec 2026 18:39:40 +0000"
        "1793491200|2026-11-01|Sun, 01 Nov 2026 00:00:00 +0000")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 epoch)
  list(GET case 1 day)
  list(GET case 2 time)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  veltrisa_release_time("${plain}")
  if(NOT VELTRISA_RELEASE_DAY STREQUAL day OR NOT VELTRISA_RELEASE_TIME STREQUAL time)
    message(SEND_ERROR "release time ${epoch}: got '${VELTRISA_RELEASE_DAY}' and '${VELTRISA_RELEASE_TIME}', "
                       "wanted '${day}' and '${time}'")
  endif()
endforeach()
unset(ENV{SOURCE_DATE_EPOCH})

# A repository with one commit of a known time, and an archive unpacked
# inside it: the commit is the repository's, never the archive's.
set(repository "${WORK_DIR}/repository")
file(MAKE_DIRECTORY "${repository}/unpacked")
file(WRITE "${repository}/file" "x\n")
set(ENV{GIT_AUTHOR_DATE} "@1234567890 +0000")
set(ENV{GIT_COMMITTER_DATE} "@1234567890 +0000")
# None of the user's git settings: a global commit.gpgsign would fail the
# commit or wait on a passphrase, a global core.hooksPath or
# init.templateDir would run the user's hooks.
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
unset(ENV{GIT_DIR})
unset(ENV{GIT_WORK_TREE})
unset(ENV{GIT_INDEX_FILE})
foreach(step "init -q" "add file"
        "-c user.name=test -c user.email=test@example.org -c commit.gpgsign=false commit --no-verify -q -m one")
  separate_arguments(arguments UNIX_COMMAND "${step}")
  execute_process(COMMAND "${GIT}" -C "${repository}" ${arguments} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "git ${step} failed in ${repository}")
  endif()
endforeach()
expect("a git work tree" "${repository}" 1234567890)
veltrisa_release_time("${repository}/unpacked")
if(VELTRISA_RELEASE_EPOCH STREQUAL "1234567890")
  message(SEND_ERROR "a folder inside another work tree took that tree's commit")
endif()
file(WRITE "${repository}/unpacked/release-time" "1797532780\n")
expect("an archive inside another work tree" "${repository}/unpacked" 1797532780)
