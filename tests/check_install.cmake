cmake_policy(SET CMP0057 NEW) # IN_LIST
# Installs the build into a scratch prefix and checks that a desktop finds the
# program, its menu entry and its icon where it looks for them.
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/dravolin share/applications/dravolin.desktop share/icons/hicolor/256x256/apps/dravolin.png)
    if(NOT EXISTS "${prefix}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(STRINGS "${prefix}/share/applications/dravolin.desktop" entry)
foreach(line "Type=Application" "Name=Dravolin" "Exec=dravolin" "Icon=dravolin")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${prefix}")
