include(GoogleTest)

# project_add_test(NAME <exe> SOURCES <files...> LIBS <targets...> [LABELS <label>]
#                  [THREADED <gtest patterns...>])
# One executable per module's test folder; every TEST becomes its own CTest entry.
# THREADED names the executable's tests that cross threads (e.g. "Logger.LinesFromManyThreads*"
# "AudioSourceTest.*"): they carry the label "tsan" instead of LABELS. An executable with the label tsan, or
# with THREADED tests, is a dependency of the target tsan_tests, which the tsan preset builds instead of
# everything.
function(project_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS;THREADED" ${ARGN})
  if(NOT BUILD_TESTS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} project_options GTest::gtest GTest::gmock GTest::gtest_main)
  if("tsan" IN_LIST ARG_LABELS OR ARG_THREADED)
    set_property(GLOBAL APPEND PROPERTY PROJECT_TSAN_TEST_TARGETS ${ARG_NAME})
  endif()
  if(NOT ARG_THREADED)
    _project_discover(${ARG_NAME} "" "${ARG_LABELS}")
    return()
  endif()
  # Two discoveries of one executable: every other test, then the threaded ones with the label tsan alone
  # (gtest_discover_tests of CMake 3.25 passes one label only: a list arrives as two properties).
  list(JOIN ARG_THREADED ":" threaded)
  _project_discover(${ARG_NAME} "-${threaded}" "${ARG_LABELS}")
  _project_discover(${ARG_NAME} "${threaded}" tsan)
endfunction()

function(_project_discover target filter labels)
  set(props TIMEOUT 120)
  list(LENGTH labels count)
  if(count GREATER 1)
    message(FATAL_ERROR "${target}: one label at most (gtest_discover_tests cannot pass a list)")
  elseif(labels)
    list(APPEND props LABELS ${labels})
  endif()
  set(filter_args)
  if(filter)
    set(filter_args TEST_FILTER "${filter}")
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    ${filter_args}
    PROPERTIES ${props})
endfunction()

# tsan_tests: every test executable that holds tests labelled tsan, known once every folder was read.
function(_project_tsan_test_target)
  get_property(targets GLOBAL PROPERTY PROJECT_TSAN_TEST_TARGETS)
  add_custom_target(tsan_tests)
  if(targets)
    add_dependencies(tsan_tests ${targets})
  endif()
endfunction()
if(BUILD_TESTS)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _project_tsan_test_target)
endif()
