# Where a build takes its release time from (cmake/ReleaseDay.cmake), in
# folders made here: the caller's SOURCE_DATE_EPOCH, a source archive's
# release-time file, the folder's own git commit, else the release day.
#   cmake -DGAME_SOURCE_DIR=<tree> -DWORK_DIR=<scratch> -P release-time.cmake
# Run with -DREAD_ONLY=<folder> it prints what that folder gives and stops:
# the case of a broken release-time file runs so, as it must fail.
cmake_minimum_required(VERSION 3.22)
include("${GAME_SOURCE_DIR}/cmake/ReleaseDay.cmake")
set(day_epoch 1797465600)

if(DEFINED READ_ONLY)
  veltrisa_source_date_epoch(epoch "${READ_ONLY}" ${day_epoch})
  message("${epoch}")
  return()
endif()

set(failures 0)
function(expect what folder wanted)
  veltrisa_source_date_epoch(epoch "${folder}" ${day_epoch})
  if(NOT epoch STREQUAL wanted)
    message(SEND_ERROR "${what}: got '${epoch}', wanted '${wanted}'")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(archive "${WORK_DIR}/archive")
set(plain "${WORK_DIR}/plain")
file(MAKE_DIRECTORY "${archive}" "${plain}")
file(WRITE "${archive}/release-time" "1797532780\n")

unset(ENV{SOURCE_DATE_EPOCH})
expect("a source archive" "${archive}" 1797532780)
expect("a tree with neither file nor git" "${plain}" ${day_epoch})
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
expect("the caller's time before the archive's" "${archive}" 1700000000)
unset(ENV{SOURCE_DATE_EPOCH})

file(WRITE "${WORK_DIR}/broken/release-time" "yesterday\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DGAME_SOURCE_DIR=${GAME_SOURCE_DIR}"
                        "-DREAD_ONLY=${WORK_DIR}/broken" -P "${CMAKE_CURRENT_LIST_FILE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "not a time in seconds")
  message(SEND_ERROR "a broken release-time file was taken: ${output}")
endif()

find_program(GIT git)
if(GIT)
  # A repository with one commit of a known time, and an archive unpacked
  # inside it: the commit is the repository's, never the archive's.
  set(repository "${WORK_DIR}/repository")
  file(MAKE_DIRECTORY "${repository}/unpacked")
  file(WRITE "${repository}/file" "x\n")
  set(ENV{GIT_AUTHOR_DATE} "@1234567890 +0000")
  set(ENV{GIT_COMMITTER_DATE} "@1234567890 +0000")
  foreach(step "init -q" "add file"
          "-c user.name=test -c user.email=test@example.org commit -q -m one")
    separate_arguments(arguments UNIX_COMMAND "${step}")
    execute_process(COMMAND "${GIT}" -C "${repository}" ${arguments} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "git ${step} failed in ${repository}")
    endif()
  endforeach()
  expect("a git work tree" "${repository}" 1234567890)
  expect("a folder inside another work tree" "${repository}/unpacked" ${day_epoch})
  file(WRITE "${repository}/unpacked/release-time" "1797532780\n")
  expect("an archive inside another work tree" "${repository}/unpacked" 1797532780)
else()
  message("git not found: the cases in a work tree are left out")
endif()
