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

# kit_layer(TARGET LAYER FOLDER): gives TARGET a public include folder of
# its own in the build tree that holds a single entry, LAYER (such as
# "core" or "backend/sdl"), a link to FOLDER. A target's code includes the
# headers of a layer as "LAYER/x.h"; it sees the layers it links and no
# other folder of the repository, so an include that points up or sideways
# fails to compile.
function(kit_layer target layer folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${layer} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Every folder of samples/ is a sample program of its own name.
file(GLOB sample_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/*)
set(KIT_SAMPLES)
foreach(folder ${sample_folders})
  if(EXISTS ${folder}/CMakeLists.txt)
    get_filename_component(name ${folder} NAME)
    list(APPEND KIT_SAMPLES ${name})
  endif()
endforeach()

# Every deliverable and tool lands in build/bin under its own name.
set(KIT_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KIT_BIN_DIR})

find_package(GTest REQUIRED)
include(GoogleTest)

# Every test runs in a locale of its own, C.UTF-8, whatever the shell that
# starts ctest speaks: the programs' English is what the tests compare, and
# a Russian shell would turn it (and the compiler's words, and the numbers
# a child program prints) into its own. A test that wants another language
# gives it to the program it starts (tests/support/locale_run.h).
set(KIT_TEST_LOCALE LANG=set:C.UTF-8 LANGUAGE=unset:)
foreach(category ALL CTYPE NUMERIC TIME COLLATE MONETARY MESSAGES PAPER NAME ADDRESS TELEPHONE
    MEASUREMENT IDENTIFICATION)
  list(APPEND KIT_TEST_LOCALE LC_${category}=unset:)
endforeach()

# kit_fixed_locale(TEST...): the tests run in the tests' own locale.
function(kit_fixed_locale)
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION "${KIT_TEST_LOCALE}")
endfunction()

# kit_test(NAME SOURCES... LIBS...): a GoogleTest executable registered
# with CTest, test by test. Tests run with the bin folder known as
# KIT_BIN_DIR so that they can start the real programs, in the tests'
# own locale, and with an empty configuration folder of their own, so that
# the drive letters a user has set up for the kit (~/.config/classroom-kit)
# do not reach them.
function(kit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Test helpers shared by every area live in tests/support.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KIT_BIN_DIR="${KIT_BIN_DIR}" KIT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(config_home ${CMAKE_BINARY_DIR}/tests/config-home)
  file(MAKE_DIRECTORY ${config_home})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "KIT_BIN_DIR=${KIT_BIN_DIR}")
  # The discovery hands a property a single value, so the environment's
  # modifications are set on the tests it found (${name}_TESTS) after it,
  # when ctest reads them.
  set(environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION\n"
    "    \"XDG_CONFIG_HOME=set:${config_home};${KIT_TEST_LOCALE}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()
