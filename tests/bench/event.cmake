vyr_bench(bench_event SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventBench.cpp DEPS vyr_framework)
