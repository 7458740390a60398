# Small helpers shared by every folder of the kit.

# Adds FOLDER itself when it has a CMakeLists.txt, else each of its
# sub-folders that has one.
function(kit_add_subfolders folder)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
    add_subdirectory(${folder})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${folder}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Every deliverable and tool lands in build/bin under its own name.
set(KIT_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KIT_BIN_DIR})

find_package(GTest REQUIRED)
include(GoogleTest)

# kit_test(NAME SOURCES... LIBS...): a GoogleTest executable registered
# with CTest, test by test. Tests run with the bin folder known as
# KIT_BIN_DIR so that they can start the real programs.
function(kit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Test helpers shared by every area live in tests/support.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KIT_BIN_DIR="${KIT_BIN_DIR}" KIT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "KIT_BIN_DIR=${KIT_BIN_DIR}")
endfunction()
