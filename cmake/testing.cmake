# GoogleTest from Debian's source package, built with the same compiler as the code under test,
# so one source serves the native build and the Windows builds alike.
set(DIRADEZ_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${DIRADEZ_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

include(GoogleTest)

# Marks tests that run Windows programs under Wine: they run inside the Wine sessions that the
# test wine_session_start opens (tests/CMakeLists.txt), so none of them is a session's first
# program.
function(diradez_in_wine_session)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine_session)
endfunction()

# Adds a GoogleTest executable. Natively each test case is its own CTest test; under Wine the
# whole executable is one CTest test, since every start of a Windows program costs a second.
function(diradez_add_gtest target)
    cmake_parse_arguments(arg "WINDOWS_ONLY" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main GTest::gmock diradez_warnings)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target} --gtest_color=no)
        diradez_in_wine_session(${target})
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
