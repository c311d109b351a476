include(GoogleTest)

# project_add_test(NAME <exe> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# One executable per module's test folder; every TEST becomes its own CTest entry.
function(project_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT BUILD_TESTS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} project_options GTest::gtest GTest::gmock GTest::gtest_main)
  set(props TIMEOUT 120)
  if(ARG_LABELS)
    # Escape the list so several labels survive being passed on as one property value.
    string(REPLACE ";" "\\;" labels "${ARG_LABELS}")
    list(APPEND props LABELS "${labels}")
  endif()
  gtest_discover_tests(${ARG_NAME}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()
