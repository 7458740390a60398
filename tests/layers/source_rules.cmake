# Reads every C++ file of the repository's tree SOURCE and reports each
# include that breaks a rule of the layers, naming the file, the line and
# the rule:
# - a host library's header (the list below, the only place that names
#   them) is included only in platform/backend/, the one layer that talks to
#   the host. Two kinds of file are no program's code and may use them: the
#   tests, which look at the window and at pictures from outside as a person
#   does, and platform/gfx/font_gen/, which reads the host's console fonts
#   at build time;
# - no include names a path with "..": a file sees the layers below it by
#   their names, never by climbing out of its own folder.
#   cmake -DSOURCE=... -P source_rules.cmake
cmake_minimum_required(VERSION 3.25)
set(host_headers "SDL[^/]*\\.h" "SDL2/" "termios\\.h" "png\\.h" "pngconf\\.h" "X11/" "zlib\\.h"
                 "zconf\\.h")
list(JOIN host_headers "|" host_pattern)
set(host_allowed "^(platform/backend|tests|platform/gfx/font_gen)/")

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp ${SOURCE}/*.c)
list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.git)/")
set(broken 0)
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    if(header MATCHES "(^|/)\\.\\.(/|$)")
      message(SEND_ERROR "${file}: includes \"${header}\": an include never climbs with \"..\"")
      math(EXPR broken "${broken} + 1")
    endif()
    if(header MATCHES "^(${host_pattern})" AND NOT file MATCHES "${host_allowed}")
      message(SEND_ERROR
        "${file}: includes <${header}>: only platform/backend/ includes a host library's header")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH files count)
if(broken GREATER 0)
  message(FATAL_ERROR "${broken} includes break the layers' rules (${count} files read)")
endif()
message(STATUS "${count} files read: every include keeps to its layer")
