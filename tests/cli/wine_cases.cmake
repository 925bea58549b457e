# diradez-cli.exe under Wine: a few runs that show the Windows console build keeps \n as \n,
# reads and writes UTF-8 (arguments included) and returns the same exit codes. In the texts
# below \t, \r and \n stand for a tab, a carriage return and a newline. With REPEAT, the
# input and the output are the texts given that many times over.
function(diradez_cli_wine_case name)
    cmake_parse_arguments(arg "" "INPUT;OUTPUT;ERROR;ERROR_MATCHES;EXIT_CODE;REPEAT" "ARGS" ${ARGN})
    if(NOT arg_REPEAT)
        set(arg_REPEAT 1)
    endif()
    add_test(NAME cli_wine_${name}
        COMMAND ${CMAKE_COMMAND}
            -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
            -DPROGRAM=$<TARGET_FILE:diradez-cli>
            "-DARGS=${arg_ARGS}"
            "-DINPUT=${arg_INPUT}"
            "-DOUTPUT=${arg_OUTPUT}"
            "-DERROR=${arg_ERROR}"
            "-DERROR_MATCHES=${arg_ERROR_MATCHES}"
            -DEXIT_CODE=${arg_EXIT_CODE}
            -DREPEAT=${arg_REPEAT}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/wine_${name}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/run_case.cmake
    )
    diradez_in_wine_session(cli_wine_${name})
endfunction()

diradez_cli_wine_case(generate_seed
    ARGS generate --seed 1000 --region A --sex 1 --count 3
    OUTPUT "A101285008\\nA127132646\\nA115141484\\n"
    EXIT_CODE 0
)
diradez_cli_wine_case(check_standard_input
    ARGS check --kind desktop
    INPUT "A123456789\\r\\n台12x\\n\\nA123456780"
    OUTPUT "A123456789\\tcorrect\\n台12x\\terror\\t'12x' is not a valid integer value\\n\\terror\\t'' is not a valid integer value\\nA123456780\\twrong\\n"
    EXIT_CODE 1
)
# A file of several MiB is checked on every core, read at given places; its results still
# come in input order.
diradez_cli_wine_case(check_file_in_parallel
    ARGS check --kind desktop
    INPUT "A123456789\r\n=1\nA123456780\n台12x\n"
    OUTPUT "A123456789\tcorrect\n=1\twrong\nA123456780\twrong\n台12x\terror\t'12x' is not a valid integer value\n"
    REPEAT 60000
    EXIT_CODE 1
)
diradez_cli_wine_case(check_utf8_operand
    ARGS check --kind desktop --format json 台123456789 A123456789
    OUTPUT "{\"input\":\"台123456789\",\"verdict\":\"wrong\",\"message\":\"身份證字號錯誤!\"}\\n{\"input\":\"A123456789\",\"verdict\":\"correct\",\"message\":\"身份證字號正確!\"}\\n"
    EXIT_CODE 1
)
diradez_cli_wine_case(unique_usage_error
    ARGS generate --unique --region A --sex 1 --count 10000001
    OUTPUT ""
    ERROR "diradez-cli: --unique: --count 10000001 asks for more numbers than exist: 10000000 for region A and sex male\\n"
    EXIT_CODE 2
)
diradez_cli_wine_case(check_kind_any
    ARGS check --kind any
    INPUT "AA00000009\\r\\nA800000015\\nx\\n"
    OUTPUT "AA00000009\\tcorrect\\tresident-old\\nA800000015\\twrong\\tresident-new\\nx\\twrong\\tnone\\n"
    EXIT_CODE 1
)

# Standard input is a file here, so the share read comes from the Windows file calls.
diradez_cli_wine_case(check_progress
    ARGS check --kind desktop --progress
    INPUT "A123456789\\r\\nA123456780\\n"
    OUTPUT "A123456789\\tcorrect\\nA123456780\\twrong\\n"
    ERROR_MATCHES "^diradez-cli check: 2 lines in [0-9]+:[0-9][0-9]:[0-9][0-9], [0-9.]+[kMG]?/s\n$"
    EXIT_CODE 1
)

# Lines typed at a console: a program of its own makes one, types into it and compares the
# answers with those for the same text through a pipe.
add_executable(console_input_test console_input_test.cpp)
target_link_libraries(console_input_test PRIVATE diradez_warnings)
target_link_options(console_input_test PRIVATE -municode)
add_test(NAME cli_wine_console_input COMMAND console_input_test $<TARGET_FILE:diradez-cli>)
diradez_in_wine_session(cli_wine_console_input)
diradez_cli_wine_case(find_standard_input
    ARGS find --kind any,business-number
    INPUT "身分證A123456789號 統編04595252\\r\\nA123456788\\n"
    OUTPUT "-:1:4:national:A123456789\\n-:1:18:business-number:04595252\\n"
    EXIT_CODE 0
)
# A named file is read at places through its Windows handle, by two threads.
diradez_cli_wine_case(find_named_file
    ARGS find --count --threads 2 --kind any,business-number,mobile-barcode,citizen-certificate
        ${PROJECT_SOURCE_DIR}/tests/data/stand_ins.txt
    OUTPUT "${PROJECT_SOURCE_DIR}/tests/data/stand_ins.txt:64\\n"
    EXIT_CODE 0
)
# CNG's HMAC gives the stand-ins of the shared table (tests/data/stand_ins.txt), as libcrypto's
# does on Linux.
diradez_cli_wine_case(mask_stand_ins
    ARGS mask --kind any,business-number,mobile-barcode,citizen-certificate --with stand-ins
        --key-file ${PROJECT_SOURCE_DIR}/tests/data/sixteen_byte_key.txt
    INPUT "A123456789 04595252 /ABC1234 AB12345678901234\\r\\n"
    OUTPUT "A148444749 44510505 /9BZ1-6E LO40218924969470\\r\\n"
    EXIT_CODE 0
)
