# The faces are taken from the Debian packages at build time and embedded in the program, so the
# panel looks the same on every machine, the Qt window's and the Windows program's alike; their
# licence texts come with the program. Copies them into the including folder's build tree and
# lists them in embedded_fonts and installed_licences.
set(panel_font_files
    /usr/share/fonts/truetype/opendin/OSP-DIN.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
)
set(panel_font_licences
    "/usr/share/doc/fonts-opendin/copyright\;font-licence-OSP-DIN.txt"
    "/usr/share/doc/fonts-liberation2/copyright\;font-licence-LiberationSans.txt"
)

set(embedded_fonts)
foreach(font IN LISTS panel_font_files)
    if(NOT EXISTS "${font}")
        message(FATAL_ERROR "${font} is missing. On Debian: apt-get install fonts-opendin "
                            "fonts-liberation2 (scripts/install-deps does it).")
    endif()
    cmake_path(GET font FILENAME name)
    configure_file("${font}" "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}" COPYONLY)
    list(APPEND embedded_fonts "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}")
endforeach()

set(installed_licences)
foreach(entry IN LISTS panel_font_licences)
    list(GET entry 0 source)
    list(GET entry 1 name)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${source} is missing. On Debian: apt-get install fonts-opendin "
                            "fonts-liberation2 (scripts/install-deps does it).")
    endif()
    configure_file("${source}" "${CMAKE_CURRENT_BINARY_DIR}/licences/${name}" COPYONLY)
    list(APPEND installed_licences "${CMAKE_CURRENT_BINARY_DIR}/licences/${name}")
endforeach()
