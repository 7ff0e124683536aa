# The Windows installer and the portable zip: `cpack` in the build folder
# writes vantrel-<version>-win64.exe and vantrel-<version>-win64.zip, with the
# same folder inside. Include this last, after every install rule.
#
# The folder holds vantrel.exe with the Qt DLLs and plugins beside it, where
# Windows and Qt look first, and bin\ with vantrel-cli.exe and only the DLLs it
# needs: the installer can put bin\ on the PATH without handing every program
# that searches the PATH Qt's window DLLs, the window program or the
# uninstaller.

# The DLLs as shipped: stripped of their symbols, which are most of their size.
set(shipped_dlls ${CMAKE_BINARY_DIR}/shipped-dlls)
set(stripped_dlls)
function(vantrel_ship_dll dll destination)
    get_filename_component(name ${dll} NAME)
    cmake_path(APPEND shipped_dlls ${destination} ${name} OUTPUT_VARIABLE stripped)
    cmake_path(NORMAL_PATH stripped)
    get_filename_component(folder ${stripped} DIRECTORY)
    if(NOT stripped IN_LIST stripped_dlls)
        add_custom_command(OUTPUT ${stripped}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${CMAKE_STRIP} --strip-all -o ${stripped} ${dll}
            DEPENDS ${dll}
            COMMENT "Stripping ${name} for the package")
        set(stripped_dlls ${stripped_dlls} ${stripped} PARENT_SCOPE)
    endif()
    install(FILES ${stripped} DESTINATION ${destination})
endfunction()

function(vantrel_ship_qt target destination)
    get_target_property(dll ${target} LOCATION)
    vantrel_ship_dll(${dll} ${destination})
    set(stripped_dlls ${stripped_dlls} PARENT_SCOPE)
endfunction()

# The window program: Qt's widgets and what they stand on, the platform
# plugin (without which it cannot start), and the style plugin that gives the
# windows the system's own look (without it Qt draws an older one). The icons
# are PNG and XPM in the program's resources, which Qt reads itself: no image
# format plugin is needed. (The programs' own install rules put vantrel.exe
# in the folder and vantrel-cli.exe in bin.)
foreach(library IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets)
    vantrel_ship_qt(${library} .)
endforeach()
vantrel_ship_qt(Qt6::QWindowsIntegrationPlugin platforms)
vantrel_ship_qt(${VANTREL_WINDOWS_STYLE} styles)
foreach(dll IN LISTS VANTREL_RUNTIME_DLLS)
    vantrel_ship_dll(${dll} .)
endforeach()

# The console program needs Qt Core and the compiler's runtime only.
vantrel_ship_qt(Qt6::Core ${CMAKE_INSTALL_BINDIR})
foreach(dll IN LISTS VANTREL_RUNTIME_DLLS)
    vantrel_ship_dll(${dll} ${CMAKE_INSTALL_BINDIR})
endforeach()
# Built with everything else, so that an install finds them made.
add_custom_target(vantrel_shipped_dlls ALL DEPENDS ${stripped_dlls})

# Windows opens a .txt with a double-click; the Markdown files read as text.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION . RENAME CHANGELOG.txt)

set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
set(CPACK_PACKAGE_CONTACT "${VANTREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scramble a file with a password to keep casual readers out")
set(CPACK_PACKAGE_FILE_NAME "vantrel-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vantrel)
# The programs lose their symbols as the DLLs have.
set(CPACK_STRIP_FILES ON)
# The zip holds one folder, vantrel-<version>-win64, to run from wherever it
# is unpacked.
set(CPACK_GENERATOR NSIS ZIP)

# The installer, from a script of our own (windows/NSIS.template.in): a 64-bit
# installer that writes the 64-bit registry, for all users, into Program
# Files.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The smallest download; makensis takes a minute or so to pack it.
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Passed to the script: the installer's icon, the licence it shows, and what
# its own file's properties say.
set(CPACK_VANTREL_ICON "${CMAKE_BINARY_DIR}/dist/icons/vantrel.ico")
set(CPACK_VANTREL_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CPACK_VANTREL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
set(CPACK_VANTREL_VERSION_QUAD
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

include(CPack)
