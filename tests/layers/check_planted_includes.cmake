cmake_minimum_required(VERSION 3.25)
# Plants one include in a tree of its own under WORK_DIR for each form the compiler reads, and
# fails unless the layer test (CHECK) refuses the ones that run up a layer, naming the file and
# the line, and lets the same forms pass where they run down.
set(cases
    "up|tuner/planted.h|#include \"panel/form1.h\""
    "up|tuner/planted.h|#include <panel/form1.h>"
    "up|radio/planted.cpp|#  include \"app/autostart.h\""
    "up|radio/planted.cpp|  #include <front/error_text.h>"
    "up|memory/planted.cpp|#\tinclude<link/pin_port.h>"
    "up|front/planted.h|#include \"command/command_line.h\""
    "up|panel/planted.cpp|#include <command/command_run.h>"
    "down|panel/planted.cpp|#include <front/error_text.h>"
    "down|app/planted.cpp|#  include \"tuner/frequency.h\""
    "down|win32/planted.cpp|#include \"command/command_words.h\""
    "down|radio/planted.cpp|#include <memory>"
)

set(faults)
set(number 0)
foreach(case IN LISTS cases)
    math(EXPR number "${number} + 1")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 expected)
    list(GET fields 1 source)
    list(GET fields 2 line)
    set(tree "${WORK_DIR}/planted-${number}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${source}" "// planted\n${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "${source}: ${line}" named)
    if(expected STREQUAL "up" AND (result EQUAL 0 OR named EQUAL -1))
        list(APPEND faults "not refused: ${source}: ${line}\n${output}")
    elseif(expected STREQUAL "down" AND NOT result EQUAL 0)
        list(APPEND faults "refused: ${source}: ${line}\n${output}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "Planted includes the layer test got wrong:\n  ${listed}")
endif()
