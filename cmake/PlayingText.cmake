# The text on how to play and the command line, written once in
# docs/playing.md (the README holds the same two sections, and a test keeps
# them alike), turned into what each place shows it as:
#   VELTRISA_HELP_TEXT          plain text, as --help prints it
#   VELTRISA_HOW_TO_PLAY_TEXT   the "How to play" section as plain text
#   VELTRISA_HOW_TO_PLAY_ROFF   the same for the manual page
#   VELTRISA_OPTIONS_ROFF       the options, for the manual page
#   VELTRISA_HOW_TO_PLAY_XML    the same for the AppStream description
# and writes generated/HelpText.h for the game's --help.
#
# docs/playing.md is a small part of Markdown: "## " headings, paragraphs,
# "- " items (continued two spaces in), "  1. " items under them (continued
# five spaces in), four-space code lines, **bold** and `code`. An item that
# starts with a bold or code tag and a colon is a tagged item: the manual
# page shows its tag on a line of its own.

set(VELTRISA_PLAYING_SOURCE "${PROJECT_SOURCE_DIR}/docs/playing.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VELTRISA_PLAYING_SOURCE}")

# CMake's lists split at ';' and are upset by brackets, which the text has:
# they travel as control characters until the end.
string(ASCII 31 _semicolon)
string(ASCII 30 _open)
string(ASCII 29 _close)

file(READ "${VELTRISA_PLAYING_SOURCE}" _text)
string(REPLACE ";" "${_semicolon}" _text "${_text}")
string(REPLACE "[" "${_open}" _text "${_text}")
string(REPLACE "]" "${_close}" _text "${_text}")
string(REPLACE "\n" ";" _lines "${_text}")

# The blocks, in order: their section, kind (para, item, sub, code) and
# text (lines joined by newlines).
set(_count 0)
set(_kind "")
set(_section "")
macro(_playing_close)
  set(_kind "")
endmacro()
macro(_playing_open kind text)
  math(EXPR _count "${_count} + 1")
  set(_kind "${kind}")
  set(_block_${_count}_kind "${kind}")
  set(_block_${_count}_section "${_section}")
  set(_block_${_count}_text "${text}")
endmacro()
macro(_playing_append text)
  string(APPEND _block_${_count}_text "\n${text}")
endmacro()

foreach(_line IN LISTS _lines)
  if(_line STREQUAL "")
    _playing_close()
  elseif(_line MATCHES "^## (.*)$")
    _playing_close()
    set(_section "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^    (.*)$" AND (_kind STREQUAL "" OR _kind STREQUAL "code"))
    if(_kind STREQUAL "code")
      _playing_append("${CMAKE_MATCH_1}")
    else()
      _playing_open(code "${CMAKE_MATCH_1}")
    endif()
  elseif(_line MATCHES "^- (.*)$")
    _playing_open(item "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^  ([0-9]+\\. .*)$")
    _playing_open(sub "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^     (.*)$" AND _kind STREQUAL "sub")
    _playing_append("${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^  (.*)$" AND (_kind STREQUAL "item" OR _kind STREQUAL "sub"))
    _playing_append("${CMAKE_MATCH_1}")
  elseif(_kind STREQUAL "para")
    _playing_append("${_line}")
  else()
    _playing_open(para "${_line}")
  endif()
endforeach()

# Inline markup for each kind of output.
function(_playing_plain text out)
  string(REPLACE "**" "" text "${text}")
  string(REPLACE "`" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(_playing_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  # Dashes in code are options: minus signs, not hyphens.
  string(REGEX MATCHALL "`[^`]*`" codes "${text}")
  foreach(code IN LISTS codes)
    string(REPLACE "-" "\\-" roff_code "${code}")
    string(REPLACE "${code}" "${roff_code}" text "${text}")
  endforeach()
  string(REGEX REPLACE "\\*\\*([^*]*)\\*\\*" "\\\\fB\\1\\\\fR" text "${text}")
  string(REGEX REPLACE "`([^`]*)`" "\\\\fB\\1\\\\fR" text "${text}")
  # A line that starts with a dot or a quote would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
# The text's own &, < and > as XML and HTML write them.
function(_playing_escape_markup text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(_playing_xml text out)
  _playing_escape_markup("${text}" text)
  string(REGEX REPLACE "\\*\\*([^*]*)\\*\\*" "<em>\\1</em>" text "${text}")
  string(REGEX REPLACE "`([^`]*)`" "<code>\\1</code>" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(VELTRISA_HELP_TEXT "")
set(VELTRISA_HOW_TO_PLAY_TEXT "")
set(VELTRISA_HOW_TO_PLAY_ROFF "")
set(VELTRISA_OPTIONS_ROFF "")
set(VELTRISA_HOW_TO_PLAY_XML "")
set(_previous_kind "")
set(_previous_section "")
set(_xml_list_open FALSE)
set(_xml_item_open FALSE)
set(_roff_sub_open FALSE)
foreach(_i RANGE 1 ${_count})
  set(kind "${_block_${_i}_kind}")
  set(section "${_block_${_i}_section}")
  set(text "${_block_${_i}_text}")

  # Plain text: the Markdown itself, its markup taken out, a heading to
  # each section and a blank line between blocks but for items of a list.
  _playing_plain("${text}" plain)
  if(kind STREQUAL "item")
    string(REPLACE "\n" "\n  " plain "- ${plain}")
  elseif(kind STREQUAL "sub")
    string(REPLACE "\n" "\n     " plain "  ${plain}")
  elseif(kind STREQUAL "code")
    string(REPLACE "\n" "\n    " plain "    ${plain}")
  endif()
  set(separator "\n")
  if(NOT section STREQUAL _previous_section)
    set(separator "\n${section}\n\n")
  elseif((kind STREQUAL "item" OR kind STREQUAL "sub") AND
         (_previous_kind STREQUAL "item" OR _previous_kind STREQUAL "sub"))
    set(separator "")
  endif()
  string(APPEND VELTRISA_HELP_TEXT "${separator}${plain}\n")
  if(section STREQUAL "How to play")
    if(VELTRISA_HOW_TO_PLAY_TEXT STREQUAL "")
      set(separator "")
    endif()
    string(APPEND VELTRISA_HOW_TO_PLAY_TEXT "${separator}${plain}\n")
  endif()

  # The manual page: paragraphs, tagged items as .TP, others as bullets,
  # numbered items indented under their item, code lines unfilled.
  _playing_roff("${text}" roff)
  if(kind STREQUAL "sub" AND NOT _roff_sub_open)
    set(roff_prefix ".RS\n")
    set(_roff_sub_open TRUE)
  elseif(NOT kind STREQUAL "sub" AND _roff_sub_open)
    set(roff_prefix ".RE\n")
    set(_roff_sub_open FALSE)
  else()
    set(roff_prefix "")
  endif()
  if(kind STREQUAL "para")
    set(roff "${roff_prefix}.PP\n${roff}\n")
  elseif(kind STREQUAL "code")
    set(roff "${roff_prefix}.PP\n.nf\n${roff}\n.fi\n")
  elseif(text MATCHES "^(\\*\\*[^*]*\\*\\*|`[^`]*`[^:]*|[0-9]+\\. \\*\\*[^*]*\\*\\*): (.*)$")
    _playing_roff("${CMAKE_MATCH_1}" tag)
    _playing_roff("${CMAKE_MATCH_2}" body)
    set(roff "${roff_prefix}.TP\n${tag}\n${body}\n")
  else()
    set(roff "${roff_prefix}.IP \\(bu 2\n${roff}\n")
  endif()
  if(section STREQUAL "How to play")
    string(APPEND VELTRISA_HOW_TO_PLAY_ROFF "${roff}")
  elseif(kind STREQUAL "item")
    string(APPEND VELTRISA_OPTIONS_ROFF "${roff}")
  endif()

  # AppStream: paragraphs and one list, numbered items within their item.
  if(section STREQUAL "How to play")
    _playing_xml("${text}" xml)
    if(NOT kind STREQUAL "sub" AND _xml_item_open)
      string(APPEND VELTRISA_HOW_TO_PLAY_XML "</li>\n")
      set(_xml_item_open FALSE)
    endif()
    if(kind STREQUAL "para")
      if(_xml_list_open)
        string(APPEND VELTRISA_HOW_TO_PLAY_XML "    </ul>\n")
        set(_xml_list_open FALSE)
      endif()
      string(APPEND VELTRISA_HOW_TO_PLAY_XML "    <p>${xml}</p>\n")
    elseif(kind STREQUAL "item")
      if(NOT _xml_list_open)
        string(APPEND VELTRISA_HOW_TO_PLAY_XML "    <ul>\n")
        set(_xml_list_open TRUE)
      endif()
      string(APPEND VELTRISA_HOW_TO_PLAY_XML "      <li>${xml}")
      set(_xml_item_open TRUE)
    elseif(kind STREQUAL "sub")
      string(APPEND VELTRISA_HOW_TO_PLAY_XML " ${xml}")
    endif()
  endif()

  set(_previous_kind "${kind}")
  set(_previous_section "${section}")
endforeach()
if(_roff_sub_open)
  string(APPEND VELTRISA_HOW_TO_PLAY_ROFF ".RE\n")
endif()
if(_xml_item_open)
  string(APPEND VELTRISA_HOW_TO_PLAY_XML "</li>\n")
endif()
if(_xml_list_open)
  string(APPEND VELTRISA_HOW_TO_PLAY_XML "    </ul>\n")
endif()
string(REGEX REPLACE "^\n" "" VELTRISA_HELP_TEXT "${VELTRISA_HELP_TEXT}")

foreach(_output IN ITEMS VELTRISA_HELP_TEXT VELTRISA_HOW_TO_PLAY_TEXT VELTRISA_HOW_TO_PLAY_ROFF
                         VELTRISA_OPTIONS_ROFF VELTRISA_HOW_TO_PLAY_XML)
  string(REPLACE "${_semicolon}" ";" ${_output} "${${_output}}")
  string(REPLACE "${_open}" "[" ${_output} "${${_output}}")
  string(REPLACE "${_close}" "]" ${_output} "${${_output}}")
endforeach()

# The help as a C++ raw string; configure_file leaves an unchanged file alone.
set(_help_header "${PROJECT_BINARY_DIR}/generated/HelpText.h")
file(WRITE "${_help_header}.in"
  "// Made by cmake/PlayingText.cmake from docs/playing.md; do not edit.\n"
  "#pragma once\n\n"
  "namespace veltrisa {\n\n"
  "constexpr const char* HelpText = R\"veltrisa(${VELTRISA_HELP_TEXT})veltrisa\";\n\n"
  "}  // namespace veltrisa\n")
configure_file("${_help_header}.in" "${_help_header}" COPYONLY)
