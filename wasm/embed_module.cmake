# Writes OUTPUT: the TEMPLATE script with @DIRADEZ_MODULE_BASE64@ replaced by the MODULE file
# in base64, as the package's ES module (FLAVOR esm) or CommonJS module (FLAVOR cjs): the same
# code, each with its own way of exporting it.
execute_process(COMMAND base64 -w0 ${MODULE} OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
file(READ ${TEMPLATE} script)
string(REPLACE "@DIRADEZ_MODULE_BASE64@" "${encoded}" script "${script}")
set(names "load, outcomeCodes")
if(FLAVOR STREQUAL "esm")
    file(WRITE ${OUTPUT} "${script}\nexport { ${names} };\n")
elseif(FLAVOR STREQUAL "cjs")
    file(WRITE ${OUTPUT} "'use strict';\n${script}\nmodule.exports = { ${names} };\n")
else()
    message(FATAL_ERROR "FLAVOR is esm or cjs, not '${FLAVOR}'")
endif()
