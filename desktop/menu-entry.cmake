# Installs the menu entry, run by `cmake --install` and by cpack once the prefix is known.
#   TALLIMO_ENTRY       the built entry, which starts `tallimo` from PATH
#   TALLIMO_ENTRY_DIR   where it goes, TALLIMO_BIN_DIR where the program goes (relative to the prefix, or absolute)
#   TALLIMO_STAGING     a folder of the build for the entry as installed
# In /usr/bin the program is on every PATH, so the entry starts it by name as the menu's other programs
# are started. Anywhere else (~/.local, /opt/...) PATH may not hold the folder, so the entry starts the
# installed program by its full path, quoted and escaped as a desktop entry's Exec key needs it.

cmake_path(ABSOLUTE_PATH TALLIMO_BIN_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE bin_dir)
cmake_path(ABSOLUTE_PATH TALLIMO_ENTRY_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE entry_dir)
cmake_path(GET TALLIMO_ENTRY FILENAME entry_name)
file(READ "${TALLIMO_ENTRY}" entry)

if(NOT bin_dir STREQUAL "/usr/bin" AND NOT bin_dir STREQUAL "/usr/bin/")
    set(program "${bin_dir}/tallimo")
    string(REPLACE "//" "/" program "${program}")
    string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127 control)
    if(program MATCHES "[${control}]")
        message(FATAL_ERROR "A menu entry cannot start a program whose path holds a control character: ${program}")
    endif()
    # A path of plain characters stands as it is; any other is quoted, with \ " ` $ escaped inside.
    set(exec "${program}")
    if(NOT program MATCHES "^[A-Za-z0-9/._+,:@=-]+$")
        string(REPLACE "\\" "\\\\" exec "${exec}")
        foreach(special "\"" "`" "$")
            string(REPLACE "${special}" "\\${special}" exec "${exec}")
        endforeach()
        set(exec "\"${exec}\"")
    endif()
    # A lone % would start a field code; and the key's value is a string, whose backslashes are doubled.
    string(REPLACE "%" "%%" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\nExec=tallimo\n" "\nExec=${exec}\n" entry "${entry}")
endif()

set(staged "${TALLIMO_STAGING}/${entry_name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${entry_dir}" TYPE FILE FILES "${staged}")
