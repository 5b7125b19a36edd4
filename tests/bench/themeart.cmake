vyr_bench(bench_theme_art SOURCES ${CMAKE_CURRENT_LIST_DIR}/ThemeArtBench.cpp DEPS vyr_scene vyr_config)
if(TARGET bench_theme_art)
  target_compile_definitions(bench_theme_art PRIVATE VYR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
