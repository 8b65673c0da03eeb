# Installs the build into a fresh prefix and checks that it makes a desktop
# program: the binary, a valid .desktop entry and the icon in the hicolor theme.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/velunor share/applications/velunor.desktop share/icons/hicolor/64x64/apps/velunor.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()
execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/velunor.desktop"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
# Hints pass: the entry is in two main categories on purpose, Education and Graphics.
if(NOT valid EQUAL 0 OR report MATCHES "(error|warning):")
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
