# Runs diradez-cli once under the emulator and compares what it writes, byte for byte (or the
# error output with a regular expression, ERROR_MATCHES, where it holds timings), and its
# exit code. Called by the cases of wine_cases.cmake with cmake -P.
function(unescape variable text)
    string(REPLACE "\\t" "\t" text "${text}")
    string(REPLACE "\\r" "\r" text "${text}")
    string(REPLACE "\\n" "\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Both texts in hexadecimal, so that a \r or any other byte that differs shows.
function(expect_same what expected_text file)
    unescape(expected "${expected_text}")
    string(REPEAT "${expected}" ${REPEAT} expected)
    file(WRITE ${WORK}/expected_${what} "${expected}")
    file(READ ${WORK}/expected_${what} expected_hex HEX)
    file(READ ${file} actual_hex HEX)
    if(NOT actual_hex STREQUAL expected_hex)
        file(READ ${file} actual)
        message(FATAL_ERROR "${what} differs\nexpected: ${expected}\nactual:   ${actual}\n"
                            "expected (hex): ${expected_hex}\nactual (hex):   ${actual_hex}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
unescape(input "${INPUT}")
string(REPEAT "${input}" ${REPEAT} input)
file(WRITE ${WORK}/input "${input}")
execute_process(
    COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
    INPUT_FILE ${WORK}/input
    OUTPUT_FILE ${WORK}/output
    ERROR_FILE ${WORK}/error
    RESULT_VARIABLE exit_code
)
expect_same(output "${OUTPUT}" ${WORK}/output)
if(ERROR_MATCHES)
    file(READ ${WORK}/error error)
    if(NOT error MATCHES "${ERROR_MATCHES}")
        message(FATAL_ERROR "error output does not match ${ERROR_MATCHES}:\n${error}")
    endif()
else()
    expect_same(error "${ERROR}" ${WORK}/error)
endif()
if(NOT exit_code STREQUAL EXIT_CODE)
    message(FATAL_ERROR "exit code ${exit_code}, expected ${EXIT_CODE}")
endif()
