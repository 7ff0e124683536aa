# CHANGELOG.md is the one record of releases, newest first. The AppStream
# metainfo's release notes are its entries, and the installed changelog is it
# in Debian's format; the project's version is checked against its newest
# entry. One reader, vantrel_changelog (dist/changelog.cpp), does all three.
#
# The tool is built here, as the project is configured, in a build of its own
# for the machine that builds: the version check needs the newest entry
# before anything else is built, and a cross build (Windows) has no compiler
# for this machine. Configuring again rebuilds it when its source changed.
include_guard(GLOBAL)

set(_vantrel_changelog_source ${CMAKE_CURRENT_LIST_DIR}/changelogtool)
set(_vantrel_changelog_build ${CMAKE_BINARY_DIR}/changelog-tool)
set(VANTREL_CHANGELOG_TOOL ${_vantrel_changelog_build}/vantrel_changelog)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${_vantrel_changelog_source}/CMakeLists.txt ${CMAKE_CURRENT_LIST_DIR}/../dist/changelog.cpp)

function(_vantrel_run_or_fail what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed:\n${output}")
    endif()
endfunction()

_vantrel_run_or_fail("Configuring the changelog tool"
    ${CMAKE_COMMAND} -S ${_vantrel_changelog_source} -B ${_vantrel_changelog_build}
    -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release)
_vantrel_run_or_fail("Building the changelog tool"
    ${CMAKE_COMMAND} --build ${_vantrel_changelog_build})

# Runs the tool; its standard output goes to out, and what it says on error
# ends the configuration.
function(_vantrel_changelog out)
    execute_process(COMMAND ${VANTREL_CHANGELOG_TOOL} ${ARGN} RESULT_VARIABLE result
        OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        string(STRIP "${error}" error)
        message(FATAL_ERROR "${error}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Sets out_version and out_date (yyyy-mm-dd) from the newest entry.
function(vantrel_newest_release markdown out_version out_date)
    _vantrel_changelog(newest newest "${markdown}")
    list(GET newest 0 version)
    list(GET newest 1 date)
    set(${out_version} "${version}" PARENT_SCOPE)
    set(${out_date} "${date}" PARENT_SCOPE)
endfunction()

# Writes the changelog in Debian's format to output.
function(vantrel_write_debian_changelog markdown package maintainer output)
    _vantrel_changelog(ignored debian "${markdown}" "${package}" "${maintainer}" "${output}")
endfunction()

# Sets out_xml to the AppStream <release> elements of every entry, newest
# first, indented to sit in <releases>.
function(vantrel_metainfo_releases markdown out_xml)
    _vantrel_changelog(xml releases "${markdown}")
    set(${out_xml} "${xml}" PARENT_SCOPE)
endfunction()
