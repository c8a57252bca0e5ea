# The Debian package, built by CPack from the install rules:
#   cpack -G DEB --config <build>/CPackConfig.cmake    writes tallimo_<version>_<arch>.deb
# Its library dependencies are worked out by dpkg-shlibdeps from the executable.

# Installing and packaging take the build as it stands, so build first; otherwise cpack would walk
# every target of the build again before each package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "The Tallimo developers")
set(CPACK_PACKAGE_CONTACT "${TALLIMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic practice on sheets of written sums")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallimo deals sheets of ten written problems in addition, subtraction,
multiplication or division, with one to six digits in each number. The
learner types each answer (and the remainder in division) and moves on with
Tab; every block is judged as it is left, the worked problem is written out,
and a running score counts the right answers.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured in DejaVu Sans, the stand-in for Verdana; EB Garamond draws the web link,
# and Qt's Wayland plugin lets the window open natively on a Wayland desktop (XWayland otherwise).
# Qt's own catalogues word its standard buttons in the learner's language.
set(tallimo_depends fonts-dejavu-core qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ebgaramond, qt6-wayland")

# Qt loads its plugins when the program runs, so dpkg-shlibdeps cannot see them: the X11 platform plugin,
# without which the window cannot open, and the JPEG and ICO readers for the pictures and the window's
# icon. The packages that hold them are named here, found by their files, unless a library the program
# links comes from the same package already. (Debian 12 ships all three in libqt6gui6; elsewhere the
# platform plugins are qt6-qpa-plugins.) A Qt that no package holds adds nothing.
find_program(TALLIMO_DPKG_QUERY dpkg-query)
if(TALLIMO_DPKG_QUERY)
    function(tallimo_packages_of out)
        set(packages "")
        foreach(target IN LISTS ARGN)
            if(TARGET ${target})
                get_target_property(file ${target} LOCATION)
                execute_process(COMMAND ${TALLIMO_DPKG_QUERY} --search ${file} OUTPUT_VARIABLE found
                                ERROR_QUIET RESULT_VARIABLE failed)
                if(NOT failed AND found MATCHES "^([^:,]+)[:,]")
                    list(APPEND packages ${CMAKE_MATCH_1})
                endif()
            endif()
        endforeach()
        list(REMOVE_DUPLICATES packages)
        set(${out} ${packages} PARENT_SCOPE)
    endfunction()
    # The plugins' own packages are found beside Qt6Gui's; Debian's Qt does not load them with it.
    foreach(plugin QXcbIntegrationPlugin QJpegPlugin QICOPlugin)
        find_package(Qt6${plugin} CONFIG QUIET HINTS ${Qt6Gui_DIR})
    endforeach()
    tallimo_packages_of(linked Qt6::Core Qt6::Gui Qt6::Widgets)
    tallimo_packages_of(plugins Qt6::QXcbIntegrationPlugin Qt6::QJpegPlugin Qt6::QICOPlugin)
    list(REMOVE_ITEM plugins ${linked})
    list(APPEND tallimo_depends ${plugins})
endif()
list(JOIN tallimo_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

# Every time stamp in the package (its files, its archives) is the release date, unless the builder
# gives one, so that two builds of the same source are the same bytes.
execute_process(COMMAND date -u -d ${TALLIMO_RELEASE_DATE} +%s
                OUTPUT_VARIABLE TALLIMO_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in ${PROJECT_BINARY_DIR}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)
# The same for the build (Qt's resource compiler stamps each picture with a time), read by package.sh.
file(WRITE ${PROJECT_BINARY_DIR}/source-date-epoch "${TALLIMO_RELEASE_EPOCH}\n")

include(CPack)
