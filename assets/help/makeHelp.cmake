# Checks the help source and writes it as Torvelin.HLP: cmake -DSOURCE=... -DOUTPUT=... -P makeHelp.cmake
if(NOT SOURCE OR NOT OUTPUT)
    message(FATAL_ERROR "makeHelp.cmake needs -DSOURCE=<help source> and -DOUTPUT=<help file>")
endif()

file(READ ${SOURCE} help)

# The viewer refuses help files beyond 256 KiB.
file(SIZE ${SOURCE} size)
if(size GREATER 262144)
    message(FATAL_ERROR "${SOURCE}: ${size} bytes are more than the viewer reads")
endif()

# The program opens the help at these topics; each must be there exactly once.
set(topics IDH_9000 IDH_1000 IDH_2000)
foreach(topic IN LISTS topics)
    string(REGEX MATCHALL "name=\"${topic}\"" found "${help}")
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${SOURCE}: topic ${topic} has ${count} anchors, not one")
    endif()
endforeach()

# Links stay inside the file, and the viewer neither runs nor fetches anything.
string(REGEX MATCHALL "href=\"[^\"]*\"" links "${help}")
foreach(link IN LISTS links)
    string(REGEX REPLACE "^href=\"#?(.*)\"$" "\\1" target "${link}")
    if(NOT link MATCHES "^href=\"#")
        message(FATAL_ERROR "${SOURCE}: ${link} leads out of the help file")
    endif()
    if(NOT help MATCHES "name=\"${target}\"")
        message(FATAL_ERROR "${SOURCE}: ${link} leads to no topic")
    endif()
endforeach()
string(TOLOWER "${help}" lowered)
foreach(forbidden "<script" "<img" "<link" "<iframe" "src=" "url(")
    string(FIND "${lowered}" "${forbidden}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${SOURCE}: the help must not contain ${forbidden}")
    endif()
endforeach()

get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${SOURCE} ${OUTPUT})
