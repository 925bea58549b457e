# Writes OUTPUT: the page HTML with %PAGE_SCRIPT% replaced by its one module script, the
# package's ES module followed by the page's SCRIPTS, their import lines (each imports only from
# the ones before it) and comment lines dropped, and %ICON_BASE64% by the program's ICON in
# base64. A page opened from disk may not load module files, so the page carries its modules
# inline.
file(READ ${HTML} page)
file(READ ${PACKAGE_MODULE} bundle)
foreach(script IN LISTS SCRIPTS)
    file(READ ${script} text)
    string(REGEX REPLACE "(^|\n)import [^\n]*;\n" "\\1" text "${text}")
    string(APPEND bundle "\n${text}")
endforeach()
# Lines that hold only a comment stay in the sources and the package: the page goes without.
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" bundle "\n${bundle}")
if(bundle MATCHES "</script")
    message(FATAL_ERROR "the page's script may not hold </script")
endif()
execute_process(COMMAND base64 -w0 ${ICON} OUTPUT_VARIABLE icon COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "%ICON_BASE64%" "${icon}" page "${page}")
string(REPLACE "%PAGE_SCRIPT%" "${bundle}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
