# KIT_SANITIZE=ON builds the whole kit, its tests and the fuzz harnesses
# with AddressSanitizer and UndefinedBehaviorSanitizer. It needs clang 16
# (clang 14 crashes on the code page literals of the tests), whose libFuzzer
# the harnesses link; every other target carries the fuzzer's coverage
# instrumentation too, so that the one tree serves both the sanitized test
# run and the fuzzing.
option(KIT_SANITIZE "build with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz harnesses" OFF)
if(NOT KIT_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KIT_SANITIZE needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-16")
endif()
# Undefined behaviour stops the program like a memory fault does, so that
# a test sees it fail instead of a line on standard error. The tree is
# optimised as fuzzers usually are, with line tables enough for reports.
add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
  -fno-omit-frame-pointer -O1 -gline-tables-only)
add_link_options(-fsanitize=address,undefined)
# clang-tidy reads how each file is compiled here (tests/style).
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every test that CTest runs in this tree, and every program a test starts,
# gets this environment: leaks in system libraries are suppressed by our own
# list. Windows are drawn by SDL's own software renderer: Mesa's software
# OpenGL, which SDL would otherwise load even to decide that, leaks when its
# context ends and is unloaded before the leak check, so that no suppression
# could name it.
set(sanitizer_environment ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake)
file(WRITE ${sanitizer_environment} "\
set(ENV{LSAN_OPTIONS} \"suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0\")
set(ENV{ASAN_OPTIONS} \"detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1\")
set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1\")
set(ENV{SDL_RENDER_DRIVER} software)
set(ENV{SDL_FRAMEBUFFER_ACCELERATION} 0)
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${sanitizer_environment})
