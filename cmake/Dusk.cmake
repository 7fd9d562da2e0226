# Helpers every area uses to declare its programs, tests, benchmarks and fuzz targets.

# A program of the game's working folder (duskrift, duskmap, dusksetup, duskpack, dusksim...),
# installed into the prefix's games/. Its main() answers --help and --version (dusk_cli) and
# enters the working folder (dusk_working_folder).
function(dusk_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DUSK_GAME_DIR})
  target_link_libraries(${name} PRIVATE dusk_working_folder dusk_cli)
  install(TARGETS ${name} RUNTIME DESTINATION ${DUSK_INSTALL_PROGRAMDIR})
endfunction()

# A GoogleTest executable. Tests run with the content working folder available through the
# DUSK_CONTENT_GAME_DIR definition and the source tree through DUSK_SOURCE_DIR.
#   dusk_unit_test(NAME n SOURCES a.cpp... LIBS lib... [LABELS unit...] [NO_SANITIZE])
function(dusk_unit_test)
  cmake_parse_arguments(T "NO_SANITIZE" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(DUSK_FUZZ OR (DUSK_SANITIZE AND T_NO_SANITIZE))
    return()
  endif()
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${T_NAME} PRIVATE
    DUSK_CONTENT_GAME_DIR="${DUSK_CONTENT_GAME_DIR}"
    DUSK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DUSK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}" TIMEOUT 600)
endfunction()

# A libFuzzer target, built only in the fuzzing tree and run as a test for DUSK_FUZZ_SECONDS.
#   dusk_fuzzer(NAME n SOURCES a.cpp... LIBS lib... [CORPUS dir-with-seed-files])
function(dusk_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT DUSK_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(work ${CMAKE_BINARY_DIR}/fuzz/${F_NAME}.corpus)
  set(seeds "")
  if(F_CORPUS)
    set(seeds ${F_CORPUS})
  endif()
  add_test(NAME fuzz.${F_NAME}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            ${CMAKE_SOURCE_DIR}/fuzz/run-fuzzer.sh $<TARGET_FILE:${F_NAME}> ${work} ${DUSK_FUZZ_SECONDS} ${seeds})
  set_tests_properties(fuzz.${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

# A Google Benchmark program, built in the normal tree only; `make bench` runs them all.
#   dusk_benchmark(NAME n SOURCES a.cpp... LIBS lib...)
function(dusk_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT DUSK_WITH_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${B_NAME} PRIVATE
    DUSK_CONTENT_GAME_DIR="${DUSK_CONTENT_GAME_DIR}" DUSK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt (tests/, bench/, fuzz/).
function(dusk_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A Qt program's catalogs: translations/<catalog>_<code>.ts beside its sources, one per language
# in DUSK_TRANSLATIONS, compiled by lrelease and embedded in `target` as :/i18n/<catalog>_<code>.qm.
# `cmake --build build --target update_translations` brings the .ts files up to date with the
# sources (lupdate); the test translations.<catalog> fails while any entry is unfinished or
# no longer in the sources.
#   dusk_translations(target catalog SOURCES file...)   (every file that holds texts)
function(dusk_translations target catalog)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(ts_files "")
  foreach(code IN LISTS DUSK_TRANSLATIONS)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${catalog}_${code}.ts)
  endforeach()
  # No line numbers in the catalogs: moving a text in its file changes nothing there.
  set(lupdate_options -locations none -source-language ja)
  qt_add_translations(${target} TS_FILES ${ts_files} SOURCES ${T_SOURCES}
    RESOURCE_PREFIX /i18n LUPDATE_OPTIONS ${lupdate_options} LRELEASE_OPTIONS -silent)
  if(NOT BUILD_TESTING STREQUAL "OFF")
    list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    add_test(NAME translations.${catalog}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/translations/check-catalogs.sh
              $<TARGET_FILE:Qt6::lupdate> "${lupdate_options};-I;${CMAKE_SOURCE_DIR}"
              "${ts_files}" ${T_SOURCES})
    set_tests_properties(translations.${catalog} PROPERTIES LABELS tool TIMEOUT 120)
  endif()
endfunction()
