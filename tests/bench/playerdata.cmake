vyr_bench(bench_playerdata SOURCES ${CMAKE_CURRENT_LIST_DIR}/PlayerDataBench.cpp DEPS vyr_persistence)
