vyr_bench(bench_physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp DEPS vyr_platform_physics)
