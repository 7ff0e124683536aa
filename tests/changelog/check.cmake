# The changelog tool (TOOL) on sample.md, which holds every shape of entry it
# reads, and on undated.md, which holds none: what it writes must be the
# files beside them, byte for byte, and what it refuses, refused. WORK is a
# folder of the test's own.
file(MAKE_DIRECTORY ${WORK})
set(maintainer "The Vantrel developers <developers@vantrel.org>")

function(expect_same written expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${written} ${expected}
        RESULT_VARIABLE different)
    if(different)
        file(READ ${written} text)
        message(FATAL_ERROR "${written} is not ${expected}; it holds:\n${text}")
    endif()
endfunction()

execute_process(COMMAND ${TOOL} debian ${SOURCE}/sample.md vantrel ${maintainer}
    ${WORK}/changelog COMMAND_ERROR_IS_FATAL ANY)
expect_same(${WORK}/changelog ${SOURCE}/sample.changelog)

execute_process(COMMAND ${TOOL} releases ${SOURCE}/sample.md OUTPUT_FILE ${WORK}/releases
    COMMAND_ERROR_IS_FATAL ANY)
expect_same(${WORK}/releases ${SOURCE}/sample.releases)

execute_process(COMMAND ${TOOL} newest ${SOURCE}/sample.md OUTPUT_VARIABLE newest
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT newest STREQUAL "2.1.0;2100-03-01")
    message(FATAL_ERROR "the newest release read is \"${newest}\", not 2.1.0 of 2100-03-01")
endif()

# A changelog without a dated heading stops the build, saying what it lacks.
execute_process(COMMAND ${TOOL} newest ${SOURCE}/undated.md RESULT_VARIABLE result
    OUTPUT_VARIABLE newest ERROR_VARIABLE said)
if(result EQUAL 0 OR NOT said MATCHES "undated.md has no heading \"## <version> \\(<yyyy-mm-dd>\\)\"")
    message(FATAL_ERROR "undated.md was read (exit ${result}, \"${newest}\", said: ${said})")
endif()
