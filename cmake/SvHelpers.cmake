# sv_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable registered with CTest; windows run on the offscreen platform.
function(sv_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} sv_test_support Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SV_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;SV_SOURCE_DATA=${CMAKE_SOURCE_DIR}/data;SKYVANE_REGISTRY=${CMAKE_BINARY_DIR}/tests/${name}.registry.ini"
    TIMEOUT 600)
endfunction()
