# Run by CPack between installing into its staging folder and packing, to
# finish the files the way Debian wants them.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# Every folder 755, as Debian wants: mkdir leaves them as the umask of the
# one packing says, and a umask of 077 would make them 700.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER folders EXCLUDE REGEX "^$")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
        file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()

# Man pages and the changelog compressed with gzip -9, without a name or time
# stamp in the header (-n), so that the same sources give the same package.
file(GLOB_RECURSE man_pages "${staged}/share/man/*")
list(FILTER man_pages EXCLUDE REGEX "\\.gz$")
set(changelog "${staged}/share/doc/${CPACK_PACKAGE_NAME}/changelog")
if(NOT EXISTS "${changelog}")
    message(FATAL_ERROR "The package has no changelog at ${changelog}")
endif()
foreach(doc IN LISTS man_pages changelog)
    execute_process(COMMAND gzip -n -9 -f "${doc}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${doc}")
    endif()
endforeach()

# CPack has stripped the programs of their symbols; the compiler's notes go
# too, as Debian's own packaging tools do.
file(GLOB programs "${staged}/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_VANTREL_STRIP}" --remove-section=.comment
                            --remove-section=.note "${program}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
