# CHANGELOG.md is the one record of releases. Its entries start with a
# heading "## <version> (<yyyy-mm-dd>)", newest first; under it go paragraphs
# and "- " items. The AppStream metainfo takes the newest entry's date from
# it, and the installed changelog is it in Debian's format, which Debian's
# tools expect of share/doc/<package>/changelog.

set(vantrel_release_heading "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

# The file's lines, as a list that keeps empty lines, ";" and brackets.
function(_vantrel_changelog_lines markdown out_lines)
    file(READ "${markdown}" text)
    string(REPLACE ";" "@SEMICOLON@" text "${text}")
    string(REPLACE "[" "@OPENBRACKET@" text "${text}")
    string(REPLACE "]" "@CLOSEBRACKET@" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(${out_lines} "${lines}" PARENT_SCOPE)
endfunction()

function(_vantrel_unescape line out_line)
    string(REPLACE "@SEMICOLON@" ";" line "${line}")
    string(REPLACE "@OPENBRACKET@" "[" line "${line}")
    string(REPLACE "@CLOSEBRACKET@" "]" line "${line}")
    set(${out_line} "${line}" PARENT_SCOPE)
endfunction()

# Sets out_version and out_date (yyyy-mm-dd) from the newest entry.
function(vantrel_newest_release markdown out_version out_date)
    _vantrel_changelog_lines("${markdown}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "${vantrel_release_heading}")
            set(${out_version} "${CMAKE_MATCH_1}" PARENT_SCOPE)
            set(${out_date} "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${markdown} has no heading \"## <version> (<yyyy-mm-dd>)\"")
endfunction()

# "Tue, 22 Dec 2026 00:00:00 +0000" for 2026, 12, 22.
function(_vantrel_rfc2822_date year month day out_date)
    math(EXPR month "${month} + 0") # drops a leading zero
    math(EXPR day "${day} + 0")
    # Sakamoto's weekday rule; 0 is Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out_date} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Writes the changelog in Debian's format: each paragraph or item of an entry
# becomes one "*" item.
function(vantrel_write_debian_changelog markdown package maintainer output)
    _vantrel_changelog_lines("${markdown}" lines)
    set(result "")
    set(trailer "")
    set(in_item FALSE)
    foreach(line IN LISTS lines)
        _vantrel_unescape("${line}" line)
        if(line MATCHES "${vantrel_release_heading}")
            _vantrel_rfc2822_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
            string(APPEND result "${trailer}${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(trailer "\n -- ${maintainer}  ${date}\n\n")
            set(in_item FALSE)
        elseif(trailer STREQUAL "" OR line MATCHES "^#")
            # The title above the first entry, or a heading inside one.
        elseif(line MATCHES "^[ \t]*$")
            set(in_item FALSE)
        else()
            string(STRIP "${line}" text)
            string(REGEX REPLACE "^- " "" text "${text}")
            if(NOT in_item OR line MATCHES "^- ")
                string(APPEND result "  * ${text}\n")
            else()
                string(APPEND result "    ${text}\n")
            endif()
            set(in_item TRUE)
        endif()
    endforeach()
    string(REGEX REPLACE "\n+$" "\n" trailer "${trailer}")
    file(WRITE "${output}" "${result}${trailer}")
endfunction()
