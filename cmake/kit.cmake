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

# kit_test(NAME SOURCES... LIBS...): a GoogleTest executable registered
# with CTest, test by test. Tests run with the bin folder known as
# KIT_BIN_DIR so that they can start the real programs, and with an empty
# configuration folder of their own, so that the drive letters a user has
# set up for the kit (~/.config/classroom-kit) do not reach them.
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
    PROPERTIES ENVIRONMENT "KIT_BIN_DIR=${KIT_BIN_DIR}"
               ENVIRONMENT_MODIFICATION "XDG_CONFIG_HOME=set:${config_home}")
endfunction()
