# Adds a GoogleTest executable that drives real windows: it runs under wine64 in the window
# tests' prefix (scripts/wine-test-prefix), as one CTest test.
function(diradez_add_gui_test target)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main GTest::gmock diradez_warnings)
    add_test(NAME ${target} COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-test-run $<TARGET_FILE:${target}> --gtest_color=no)
    # A modal window that never closes would wait forever; this bounds it.
    math(EXPR limit "600 * ${DIRADEZ_TEST_TIME_SCALE}")
    set_tests_properties(${target} PROPERTIES TIMEOUT ${limit})
    diradez_in_wine_session(${target})
endfunction()
