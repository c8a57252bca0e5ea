# tallimo_run_path(<target>): the run path of one of our programs. CMake leaves the loader's default
# folders (the system's, such as /usr/lib/x86_64-linux-gnu) out of every run path, so a program whose
# libraries all sit there, as with Debian's Qt, carries none, built or installed: no failed look-ups at
# each start, and no empty entry, which would have the loader search the working folder. Libraries
# anywhere else (a Qt built in /opt, say) give their folders to the run path of the program in the
# build tree and of the installed one, so that it starts from either.
# The program has no libraries of its own, so the build tree's run path is the installed one: CMake
# then writes it once, as it stands, where a build-tree run path to be rewritten at install would get an
# empty entry at its end. Nor is a folder beside the program added (qt_standard_project_setup's
# $ORIGIN, for libraries installed with it).
function(tallimo_run_path target)
    set_target_properties(${target} PROPERTIES
        SKIP_BUILD_RPATH OFF BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH ON)
endfunction()
