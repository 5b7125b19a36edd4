vyr_bench(bench_storage SOURCES ${CMAKE_CURRENT_LIST_DIR}/StorageBench.cpp DEPS vyr_platform_storage)
