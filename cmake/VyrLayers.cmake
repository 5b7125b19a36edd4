# The layer check: a test over the include graph of src/ and tests/ (cmake/check_layers.py)
# that fails on an include running up a layer, on folders including each other in a cycle, and
# on an engine library's header outside platform/ (Cairo also in art/).

set(VYR_ENGINE_LIBRARIES box2d SDL cairo sqlite curl openssl)

# vyr_allow_engine_include(<library> FILES <files...> BECAUSE <why>): lets files of the calling
# folder include one engine library's headers directly. Every exception says why.
function(vyr_allow_engine_include library)
  cmake_parse_arguments(ARG "" "BECAUSE" "FILES" ${ARGN})
  if(NOT library IN_LIST VYR_ENGINE_LIBRARIES)
    message(FATAL_ERROR "vyr_allow_engine_include: '${library}' is none of ${VYR_ENGINE_LIBRARIES}")
  endif()
  if(NOT ARG_FILES OR NOT ARG_BECAUSE OR ARG_UNPARSED_ARGUMENTS OR ARG_BECAUSE MATCHES "[|\n]")
    message(FATAL_ERROR "vyr_allow_engine_include(${library}): name the FILES and give one "
                        "reason after BECAUSE (one line, no '|' or ';')")
  endif()
  foreach(file ${ARG_FILES})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "vyr_allow_engine_include(${library}): no file ${file} here")
    endif()
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    set_property(GLOBAL APPEND PROPERTY VYR_ENGINE_EXCEPTIONS "${library}|${path}|${ARG_BECAUSE}")
  endforeach()
endfunction()

# vyr_add_layer_check(): the test, once every folder has declared its exceptions.
function(vyr_add_layer_check)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(exceptions GLOBAL PROPERTY VYR_ENGINE_EXCEPTIONS)
  list(JOIN exceptions "\n" text)
  set(list_file ${CMAKE_BINARY_DIR}/layer-exceptions.txt)
  file(WRITE ${list_file} "${text}\n")
  add_test(NAME LayerMap
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/check_layers.py
      --root ${PROJECT_SOURCE_DIR} --layers ${VYR_LAYERS} --exceptions ${list_file})
  # The check itself, on small trees that break each rule.
  add_test(NAME LayerMapRules
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/check_layers_test.py)
endfunction()
