# The sources of a part that each system does its own way. For each base,
# base.cpp holds what the systems share, where there is such a part, and
# base_posix.cpp or base_windows.cpp what this system does differently; the
# unsuffixed file is never one system's.
function(vantrel_system_sources target)
    if(WIN32)
        set(system windows)
    else()
        set(system posix)
    endif()
    foreach(base IN LISTS ARGN)
        foreach(shared IN ITEMS ${base}.h ${base}.cpp)
            if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${shared})
                target_sources(${target} PRIVATE ${shared})
            endif()
        endforeach()
        target_sources(${target} PRIVATE ${base}_${system}.cpp)
    endforeach()
endfunction()
