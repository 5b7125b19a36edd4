vyr_bench(bench_game SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameFrameBench.cpp DEPS vyr_scene box2d::box2d)
