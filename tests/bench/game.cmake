vyr_bench(bench_game SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameFrameBench.cpp DEPS vyr_scene box2d::box2d)
vyr_allow_engine_include(box2d FILES GameFrameBench.cpp
  BECAUSE "it steps a bare Box2D copy of the game's world, the yardstick of the game's overhead")
