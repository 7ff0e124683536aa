# CHANGELOG.md is the one record of releases. Its entries start with a
# heading "## <version> (<yyyy-mm-dd>)", newest first; under it go paragraphs
# and "- " items. The AppStream metainfo's release notes are its entries,
# and the installed changelog is it in Debian's format, which Debian's tools
# expect of share/doc/<package>/changelog. One reader parses it for both.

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

# Reads every entry, newest first: sets out_versions to their versions and,
# for the entry at index i of that list, out_date_<i> (yyyy-mm-dd) and
# out_blocks_<i>, its paragraphs and "- " items in order. A block is one list
# element, its lines joined by newlines; an item still starts with "- ".
# Blocks keep the escapes of _vantrel_changelog_lines until they are written.
function(vantrel_read_changelog markdown out)
    _vantrel_changelog_lines("${markdown}" lines)
    set(versions "")
    set(index -1)
    set(block "")
    # One step past the last line, to end the last block.
    list(APPEND lines "")
    foreach(line IN LISTS lines)
        # A heading, an empty line or a new item ends the block before it.
        if(NOT block STREQUAL "" AND
           (line MATCHES "^#" OR line MATCHES "^[ \t]*$" OR line MATCHES "^- "))
            list(APPEND blocks_${index} "${block}")
            set(block "")
        endif()
        if(line MATCHES "${vantrel_release_heading}")
            math(EXPR index "${index} + 1")
            list(APPEND versions "${CMAKE_MATCH_1}")
            set(date_${index} "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
            set(blocks_${index} "")
        elseif(index LESS 0 OR line MATCHES "^#" OR line MATCHES "^[ \t]*$")
            # The title above the first entry, a heading inside one, a gap.
        elseif(block STREQUAL "")
            string(STRIP "${line}" block)
        else()
            string(STRIP "${line}" text)
            string(APPEND block "\n${text}")
        endif()
    endforeach()
    if(index LESS 0)
        message(FATAL_ERROR "${markdown} has no heading \"## <version> (<yyyy-mm-dd>)\"")
    endif()
    set(${out}_versions "${versions}" PARENT_SCOPE)
    foreach(i RANGE ${index})
        set(${out}_date_${i} "${date_${i}}" PARENT_SCOPE)
        set(${out}_blocks_${i} "${blocks_${i}}" PARENT_SCOPE)
    endforeach()
endfunction()

# Sets out_version and out_date (yyyy-mm-dd) from the newest entry.
function(vantrel_newest_release markdown out_version out_date)
    vantrel_read_changelog("${markdown}" changelog)
    list(GET changelog_versions 0 version)
    set(${out_version} "${version}" PARENT_SCOPE)
    set(${out_date} "${changelog_date_0}" PARENT_SCOPE)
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
    vantrel_read_changelog("${markdown}" changelog)
    set(result "")
    set(index 0)
    foreach(version IN LISTS changelog_versions)
        string(REPLACE "-" ";" day "${changelog_date_${index}}")
        _vantrel_rfc2822_date(${day} date)
        string(APPEND result "${package} (${version}) unstable; urgency=medium\n\n")
        foreach(block IN LISTS changelog_blocks_${index})
            _vantrel_unescape("${block}" text)
            string(REGEX REPLACE "^- " "" text "${text}")
            string(REPLACE "\n" "\n    " text "${text}")
            string(APPEND result "  * ${text}\n")
        endforeach()
        string(APPEND result "\n -- ${maintainer}  ${date}\n\n")
        math(EXPR index "${index} + 1")
    endforeach()
    string(REGEX REPLACE "\n+$" "\n" result "${result}")
    file(WRITE "${output}" "${result}")
endfunction()

# Sets out_xml to the AppStream <release> elements of every entry, newest
# first, indented to sit in <releases>: paragraphs become <p>, runs of items a
# <ul>, and `code` spans <code>.
function(vantrel_metainfo_releases markdown out_xml)
    vantrel_read_changelog("${markdown}" changelog)
    set(xml "")
    set(index 0)
    foreach(version IN LISTS changelog_versions)
        string(APPEND xml "    <release version=\"${version}\" date=\"${changelog_date_${index}}\">\n")
        string(APPEND xml "      <description>\n")
        set(in_list FALSE)
        foreach(block IN LISTS changelog_blocks_${index})
            _vantrel_unescape("${block}" text)
            set(is_item FALSE)
            if(text MATCHES "^- ")
                set(is_item TRUE)
                string(REGEX REPLACE "^- " "" text "${text}")
            endif()
            string(REPLACE "\n" " " text "${text}")
            string(REPLACE "&" "&amp;" text "${text}")
            string(REPLACE "<" "&lt;" text "${text}")
            string(REPLACE ">" "&gt;" text "${text}")
            string(REGEX REPLACE "`([^`]+)`" "<code>\\1</code>" text "${text}")
            if(is_item AND NOT in_list)
                string(APPEND xml "        <ul>\n")
            elseif(in_list AND NOT is_item)
                string(APPEND xml "        </ul>\n")
            endif()
            set(in_list ${is_item})
            if(is_item)
                string(APPEND xml "          <li>${text}</li>\n")
            else()
                string(APPEND xml "        <p>${text}</p>\n")
            endif()
        endforeach()
        if(in_list)
            string(APPEND xml "        </ul>\n")
        endif()
        string(APPEND xml "      </description>\n    </release>\n")
        math(EXPR index "${index} + 1")
    endforeach()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    set(${out_xml} "${xml}" PARENT_SCOPE)
endfunction()
