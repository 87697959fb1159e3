# torvelin_add_program(<Program> [PICTURES <sources...>] [DATA <targets...>] [LIBS <libraries...>]
#                      [APART <sources...>])
#
# Called from a program's folder. Builds three targets:
#   <folder>_pictures  the program's pixel pictures, which the icon generator links as well
#   <folder>_lib       the program's windows and operations (every other source but main.cpp),
#                      which the tests and the benchmark link; it links platform and the LIBS
#   <Program>          main.cpp, built into its own run folder beside the data files it reads;
#                      the DATA targets make those files
# APART names sources that a library of their own among the LIBS builds, so that they are not
# built a second time into <folder>_lib.
function(torvelin_add_program program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PICTURES;DATA;LIBS;APART")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})

    add_library(${folder}_pictures STATIC ${arg_PICTURES})
    target_link_libraries(${folder}_pictures PUBLIC pixel_pictures)

    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(REMOVE_ITEM sources ${dir}/main.cpp)
    foreach(source ${arg_PICTURES} ${arg_APART})
        list(REMOVE_ITEM sources ${dir}/${source})
    endforeach()
    add_library(${folder}_lib STATIC ${sources})
    target_link_libraries(${folder}_lib PUBLIC platform ${folder}_pictures ${arg_LIBS})

    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${folder}_lib)
    # Bound at load time, as Debian's hardened builds are.
    target_link_options(${program} PRIVATE -Wl,-z,now)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TORVELIN_RUN_DIR}/${folder})
    if(arg_DATA)
        add_dependencies(${program} ${arg_DATA})
    endif()
endfunction()
