# sv_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest executable registered with CTest; windows run on the offscreen
# platform in the shipped typefaces (tests/support/font_setups.cpp).
function(sv_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} sv_test_support sv_test_fonts Qt6::Test)
  # One source: a batch would gain nothing and make it a header to the compiler.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests UNITY_BUILD OFF)
  sv_precompile_test(${name})
  sv_moc_test_sources(${name} ${T_SOURCES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SV_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;SV_SOURCE_DATA=${CMAKE_SOURCE_DIR}/data;SKYVANE_REGISTRY=${CMAKE_BINARY_DIR}/tests/${name}.registry.ini"
    TIMEOUT 600)
endfunction()

# A test declares its class in its own source and includes the moc output at
# the end. moc needs nothing from the headers to read such a source; the
# automatic step would have it follow every Qt and standard header the source
# includes, most of a second per test program.
function(sv_moc_test_sources target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.cpp$")
      get_filename_component(stem ${source} NAME_WE)
      add_custom_command(OUTPUT ${moc_dir}/${stem}.moc
        COMMAND Qt6::moc ${CMAKE_CURRENT_SOURCE_DIR}/${source} -o ${moc_dir}/${stem}.moc
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} Qt6::moc
        COMMENT "Running moc on ${target}/${source}" VERBATIM)
      target_sources(${target} PRIVATE ${moc_dir}/${stem}.moc)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${moc_dir})
endfunction()

# sv_add_font_setups(<name> SETUPS <set-ups...> [ARGS <test functions...>])
# Runs the test <name> once more under each fontconfig set-up, as <name>@<set-up>.
function(sv_add_font_setups name)
  cmake_parse_arguments(T "" "" "SETUPS;ARGS" ${ARGN})
  get_test_property(${name} ENVIRONMENT env)
  foreach(setup ${T_SETUPS})
    # each run keeps its own registry file, as runs may go side by side
    string(REPLACE "${name}.registry.ini" "${name}@${setup}.registry.ini" setup_env "${env}")
    add_test(NAME ${name}@${setup} COMMAND ${name} ${T_ARGS})
    set_tests_properties(${name}@${setup} PROPERTIES ENVIRONMENT "${setup_env};SV_FONT_SETUP=${setup}" TIMEOUT 600)
  endforeach()
endfunction()

# Every target defined in `dir` and the folders below it.
function(sv_targets_below out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    sv_targets_below(below ${subdir})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Lists the C++ sources of every target below `dir` that has several, for the
# check that no two of a target's sources keep a file-local name alike
# (tests/batches): a line "[target]", then its sources, one path a line.
function(sv_list_target_sources dir file)
  sv_targets_below(targets ${dir})
  set(text "")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(paths "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(c|cc|cpp|cxx)$")
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        list(APPEND paths ${path})
      endif()
    endforeach()
    list(LENGTH paths count)
    if(count GREATER 1)
      list(JOIN paths "\n" lines)
      string(APPEND text "[${target}]\n${lines}\n")
    endif()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
