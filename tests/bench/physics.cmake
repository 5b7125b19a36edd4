vyr_bench(bench_physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp DEPS vyr_platform_physics)
vyr_allow_engine_include(box2d FILES PhysicsBench.cpp
  BECAUSE "it times Box2D alone on the same bodies, the yardstick of the engine's overhead")
