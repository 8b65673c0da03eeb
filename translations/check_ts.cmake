# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSTAMP=FILE -P check_ts.cmake TS...: fails, naming each text, while
# a .ts file holds a message not translated yet (unfinished) or one that the
# code no longer has (vanished, obsolete); else touches STAMP.
set(problems "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 4 ${last})
    set(ts "${CMAKE_ARGV${i}}")
    file(READ "${ts}" text)
    # One list item a message; a text's own semicolons would split it.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "<message" ";<message" messages "${text}")
    foreach(message IN LISTS messages)
        if(message MATCHES "<translation[^>]*type=\"(unfinished|vanished|obsolete)\"")
            set(type "${CMAKE_MATCH_1}")
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(APPEND problems "\n  ${ts}, ${type}: ${CMAKE_MATCH_1}")
        endif()
    endforeach()
endforeach()
if(problems)
    message(FATAL_ERROR "Translations to finish or to remove (with Qt Linguist, or by hand):${problems}")
endif()
file(TOUCH "${STAMP}")
