# Fails, naming each file and line, when a C or C++ source of the tree is not formatted
# as the committed .clang-format says. Run as a script:
#   cmake -DCLANG_FORMAT=clang-format -DSOURCE_DIR=<tree> -P VantrelFormatCheck.cmake
# Build folders (build, build-*) are not the tree's.
# Folder by folder at the top, so that no walk enters a build folder (a Wine
# prefix alone holds many thousands of files).
file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(sources "")
foreach(top IN LISTS tops)
    if(top MATCHES "^(build|build-.*|\\..*)$")
        continue()
    endif()
    if(IS_DIRECTORY ${SOURCE_DIR}/${top})
        file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES false
            ${SOURCE_DIR}/${top}/*.c ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h)
        list(APPEND sources ${found})
    elseif(top MATCHES "\\.(c|cpp|h)$")
        list(APPEND sources ${top})
    endif()
endforeach()
list(SORT sources)
list(LENGTH sources checked)
# One call for all: its complaints name each file and line.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Not formatted as .clang-format says (run ${CLANG_FORMAT} -i on each):\n"
        "${complaints}")
endif()
message(STATUS "${checked} sources formatted as .clang-format says")
