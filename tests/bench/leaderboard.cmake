vyr_bench(bench_leaderboard SOURCES ${CMAKE_CURRENT_LIST_DIR}/LeaderboardBench.cpp DEPS vyr_scene)
if(TARGET bench_leaderboard)
  target_compile_definitions(bench_leaderboard PRIVATE VYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
