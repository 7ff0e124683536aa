# Where an installed Vantrel keeps its files, and the helpers that put them
# there. The Debian package gzips every installed man page and the changelog
# (see VantrelPackageStaging.cmake); a plain install leaves them as they are.
include(GNUInstallDirs)

# Installs a roff man page into the man<section> folder its name ends in,
# vantrel.1 into man1 for example.
function(vantrel_install_man_page page)
    get_filename_component(page_name "${page}" NAME)
    if(NOT page_name MATCHES "\\.([1-9])$")
        message(FATAL_ERROR "vantrel_install_man_page: ${page} does not end in a section number")
    endif()
    install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1}")
endfunction()
