cmake_minimum_required(VERSION 3.25)
# Fails unless the package lists mirelkan.exe, README.md, the user guide, its licence and both
# faces' licences, and nothing else.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${PACKAGE}
                OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Cannot read ${PACKAGE}")
endif()
string(REGEX REPLACE "[^\n]*/\n" "" listed "${listed}")
string(REGEX REPLACE "[^\n/]*/" "" listed "${listed}")
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" listed "${listed}")
list(SORT listed)
set(expected LICENSE README.md font-licence-LiberationSans.txt font-licence-OSP-DIN.txt mirelkan.exe
             user-guide.md)
if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "${PACKAGE} holds ${listed}, not ${expected}")
endif()
