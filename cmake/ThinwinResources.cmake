# ThinwinResources.cmake: thinwin_add_resources(<target> <script.rc>...), which compiles resource scripts into a
# target: with thinwin-rc into a generated source on Linux, with the platform's resource compiler on Windows.

# The platform's resource compiler is a language of its own to CMake, and a language is enabled at file scope.
if(WIN32)
    enable_language(RC)
endif()

function(thinwin_add_resources target)
    if(NOT TARGET ${target})
        message(FATAL_ERROR "thinwin_add_resources: there is no target ${target}")
    endif()
    if(WIN32)
        target_sources(${target} PRIVATE ${ARGN})
        return()
    endif()
    if(NOT TARGET thinwin::rc)
        message(FATAL_ERROR "thinwin_add_resources: the resource compiler thinwin::rc is not known here")
    endif()
    # The generated source is valid as C and as C++, and is written in whichever the project compiles.
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    if("C" IN_LIST languages)
        set(extension c)
    else()
        set(extension cpp)
    endif()
    # The script sees the target's include folders, which bring the platform's <windows.h>, and its definitions.
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    foreach(script IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE source)
        cmake_path(GET source FILENAME name)
        set(output "${CMAKE_CURRENT_BINARY_DIR}/thinwin_rc/${target}/${name}.${extension}")
        add_custom_command(OUTPUT "${output}"
            COMMAND thinwin::rc
                "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
                -o "${output}" -d "${output}.d" "${source}"
            DEPENDS "${source}" thinwin::rc
            DEPFILE "${output}.d"
            COMMENT "Compiling the resource script ${name} for ${target}"
            COMMAND_EXPAND_LISTS
            VERBATIM)
        target_sources(${target} PRIVATE "${output}")
    endforeach()
endfunction()
