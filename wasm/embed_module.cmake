# Writes OUTPUT: the TEMPLATE script with @DIRADEZ_MODULE_BASE64@ replaced by the MODULE file
# in base64.
execute_process(COMMAND base64 -w0 ${MODULE} OUTPUT_VARIABLE encoded COMMAND_ERROR_IS_FATAL ANY)
file(READ ${TEMPLATE} script)
string(REPLACE "@DIRADEZ_MODULE_BASE64@" "${encoded}" script "${script}")
file(WRITE ${OUTPUT} "${script}")
