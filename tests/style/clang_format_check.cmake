# Runs clang-format over every C++ file of SOURCE (build folders aside) and
# fails, naming each file, where its layout differs from .clang-format.
#   cmake -DSOURCE=... -DCLANG_FORMAT=... -P clang_format_check.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE}/*.h ${SOURCE}/*.cpp ${SOURCE}/*.c)
list(FILTER files EXCLUDE REGEX "^${SOURCE}/(build[^/]*|\\.git)/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  RESULT_VARIABLE result ERROR_VARIABLE findings)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Files whose layout differs from .clang-format "
                      "(clang-format -i FILE mends each):\n${findings}")
endif()
list(LENGTH files count)
message(STATUS "${count} files laid out as .clang-format says")
