# Precompiled headers: the standard headers most units use and, for the test programs, also
# GoogleTest and the JSON library. Each set is compiled once per build folder, on an empty
# unit, and reused by every target, instead of being parsed again by every unit.

set(VYR_PCH_STANDARD <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <filesystem>
    <functional> <map> <memory> <optional> <ostream> <sstream> <string> <string_view>
    <typeindex> <unordered_map> <utility> <variant> <vector>)
set(VYR_PCH_TESTS ${VYR_PCH_STANDARD} <gtest/gtest.h> <nlohmann/json.hpp>)

# vyr_pch_donor(<name> OPTIONS <compile options...> LINK <targets...> HEADERS <headers...>):
# the target whose precompiled header the others reuse. A reused header is only valid with
# the options it was made with, so the donor takes those of its users.
function(vyr_pch_donor name)
  cmake_parse_arguments(ARG "" "" "OPTIONS;LINK;HEADERS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The unit that a shared precompiled header is made with.\n")
  endif()
  add_library(${name} STATIC ${source})
  target_compile_options(${name} PRIVATE ${VYR_WARNINGS} ${ARG_OPTIONS})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Every library and program below `dir` reuses a shared precompiled header: the test set for
# the test programs, the standard set for the rest. Run once, after every target exists, so
# a target added later takes part without a line of its own.
function(vyr_reuse_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^vyr_pch_")
      continue()
    endif()
    get_target_property(test ${target} VYR_TEST_PROGRAM)
    if(test)
      target_precompile_headers(${target} REUSE_FROM vyr_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM vyr_pch_standard)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    vyr_reuse_pch(${sub})
  endforeach()
endfunction()

function(vyr_precompile_headers)
  vyr_pch_donor(vyr_pch_standard HEADERS ${VYR_PCH_STANDARD})
  if(VYR_TESTS)
    vyr_pch_donor(vyr_pch_tests OPTIONS ${VYR_TEST_FLAGS} HEADERS ${VYR_PCH_TESTS}
      LINK GTest::gtest nlohmann_json::nlohmann_json)
  endif()
  vyr_reuse_pch(${PROJECT_SOURCE_DIR})
endfunction()
