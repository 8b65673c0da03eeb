# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that it makes a desktop
# program: its binaries without a RUNPATH, velunor-shares finding its scan
# program where it is installed, a valid desktop entry and
# AppStream metadata that share the icon's id, the icon at every size of the
# hicolor theme and as SVG, and the manual pages.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(id org.velunor.Velunor)
set(expected bin/velunor bin/velunor-shares libexec/velunor/velunor-scan share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg share/man/man1/velunor.1 share/man/man1/velunor-shares.1)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()

foreach(binary bin/velunor bin/velunor-shares libexec/velunor/velunor-scan)
    execute_process(COMMAND readelf -d "${PREFIX}/${binary}" OUTPUT_VARIABLE dynamic)
    if(dynamic MATCHES "R(UN)?PATH")
        message(FATAL_ERROR "${binary} has a RUNPATH or RPATH")
    endif()
endforeach()

execute_process(COMMAND "${PREFIX}/bin/velunor-shares" scan --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE help)
if(NOT status EQUAL 0 OR NOT help MATCHES "Usage: velunor-shares scan --with")
    message(FATAL_ERROR "the installed velunor-shares scan does not start: ${help}")
endif()

execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/${id}.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
# Hints pass: the entry is in two main categories on purpose, Education and Graphics.
if(NOT valid EQUAL 0 OR report MATCHES "(error|warning):")
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
execute_process(COMMAND appstreamcli validate --no-net "${PREFIX}/share/metainfo/${id}.metainfo.xml"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${report}")
endif()
