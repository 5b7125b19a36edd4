vyr_bench(bench_sim SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimBench.cpp DEPS vyr_sim)
if(TARGET bench_sim)
  target_compile_definitions(bench_sim PRIVATE VYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
