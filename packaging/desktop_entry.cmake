# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT

# Installs the desktop entry with Exec= for the prefix being installed to:
# the program's bare name under /usr, its absolute path elsewhere, quoted as
# the desktop entry format asks when the path holds a reserved character.
# Run by `cmake --install` (install(SCRIPT)) after packaging/CMakeLists.txt
# has set desktop_template, desktop_bindir, desktop_datadir, desktop_program.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(desktop_exec "${desktop_program}")
else()
    cmake_path(ABSOLUTE_PATH desktop_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
        OUTPUT_VARIABLE desktop_exec)
    cmake_path(APPEND desktop_exec "${desktop_program}")
    if(desktop_exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" desktop_exec "${desktop_exec}")
        set(desktop_exec "\"${desktop_exec}\"")
    endif()
    # Backslashes are escaped once more as a string value; % is a field code.
    string(REPLACE "\\" "\\\\" desktop_exec "${desktop_exec}")
    string(REPLACE "%" "%%" desktop_exec "${desktop_exec}")
endif()
get_filename_component(desktop_name "${desktop_template}" NAME_WLE)
get_filename_component(desktop_built "${desktop_template}" DIRECTORY)
set(desktop_built "${desktop_built}/install/${desktop_name}")
configure_file("${desktop_template}" "${desktop_built}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${desktop_datadir}/applications" TYPE FILE FILES "${desktop_built}")
