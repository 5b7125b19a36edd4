vyr_bench(bench_scene SOURCES ${CMAKE_CURRENT_LIST_DIR}/SceneBench.cpp DEPS vyr_platform_scene)
