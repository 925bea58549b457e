# Debian's build flags for the release build of the Debian packages: what dpkg-buildflags gives
# with every hardening feature (stack protector, fortified functions, relro and bind-now, and
# the build path mapped to "." so that it leaves no trace in the objects). They go first, as a
# packager's CXXFLAGS would, so the build type's optimisation level still applies.
# Debug information is left out: the package ships no debug symbols, and the static library
# would otherwise carry them, build paths included.
set(diradez_buildflags_env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g)
function(diradez_debian_buildflag name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${diradez_buildflags_env} dpkg-buildflags --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE code
    )
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed: install dpkg-dev, or configure with -DDIRADEZ_DEBIAN_BUILDFLAGS=OFF")
    endif()
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

diradez_debian_buildflag(CPPFLAGS diradez_cppflags)
diradez_debian_buildflag(CXXFLAGS diradez_cxxflags)
diradez_debian_buildflag(LDFLAGS diradez_ldflags)
set(CMAKE_CXX_FLAGS "${diradez_cppflags} ${diradez_cxxflags} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${diradez_ldflags} ${CMAKE_EXE_LINKER_FLAGS}")
# The PostgreSQL extension is a loadable module: hardened at link time as the programs are.
set(CMAKE_MODULE_LINKER_FLAGS "${diradez_ldflags} ${CMAKE_MODULE_LINKER_FLAGS}")
