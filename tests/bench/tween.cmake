vyr_bench(bench_tween SOURCES ${CMAKE_CURRENT_LIST_DIR}/TweenBench.cpp DEPS vyr_platform_tween)
