# Small helpers so that each folder's CMakeLists stays a few lines long.

set(VYR_WARNINGS -Wall -Wextra)
# GCC 12's inliner reports std::string concatenations as out-of-bounds copies (a false positive
# fixed in later releases); the sanitizer build checks the real bounds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VYR_WARNINGS -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
# The test programs' own code may be built with lighter optimisation than the code it tests
# (set per flavour by scripts/build.sh).
set(VYR_TEST_FLAGS "" CACHE STRING "Extra compile options of the test programs")

# vyr_library(<name> DEPS <targets...>): a static library of every .cpp in the calling folder,
# whose headers are included as "platform/core/Log.h" etc. from src/.
function(vyr_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VYR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vyr_test(<name> [ONE_PROCESS] DEPS <targets...>): one GoogleTest program of every .cpp in the
# calling folder. Each test is a CTest test of its own, or with ONE_PROCESS the whole program is
# one, so its tests share what a fixture makes once (the painted themes of the art tests).
function(vyr_test name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VYR_WARNINGS} ${VYR_TEST_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES VYR_TEST_PROGRAM ON)
  target_compile_definitions(${name} PRIVATE VYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(environment "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# vyr_bench(<name> SOURCES <files...> DEPS <targets...>): a Google Benchmark program.
function(vyr_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VYR_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VYR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
