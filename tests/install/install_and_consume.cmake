# Installs the build at BUILD_DIR into WORK/prefix, then builds and runs the consumer project
# against it. Fails with the step's output when any step fails.
function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${what} failed (${code}):\n${out}")
    endif()
    set(step_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/prefix)
run_step("configure the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${WORK}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${WORK}/prefix)
run_step("build the consumer" ${CMAKE_COMMAND} --build ${WORK}/build)
run_step("run the consumer" ${WORK}/build/consumer)
if(NOT step_output STREQUAL "A123456789 correct\nA101285008\n")
    message(FATAL_ERROR "the consumer printed:\n${step_output}")
endif()
