# Warnings.cmake: the one warning set every target of ours builds with, and THINWIN_WERROR to make it fatal.
option(THINWIN_WERROR "Treat compiler warnings as errors" OFF)

function(thinwin_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${THINWIN_WERROR}>:/WX>)
        return()
    endif()
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow
        # A C compiler rejects this one with a warning of its own, which -Werror would turn fatal.
        $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
        $<$<BOOL:${THINWIN_WERROR}>:-Werror>
    )
endfunction()
