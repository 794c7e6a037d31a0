# What Windows shows of a program: its version details and its icon, compiled
# by the resource compiler into an object the program links. The version
# comes from project(); the icons are rendered from the same drawings as the
# Linux ones at build time.
find_program(K36_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(K36_ICOTOOL icotool REQUIRED)

# An icon with the sizes Explorer, the Start menu and the task bar ask for,
# the largest stored as PNG as Windows expects it.
function(k36_windows_icon svg ico)
  get_filename_component(stem ${ico} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${stem}-sizes)
  set(render)
  foreach(size 16 24 32 48 256)
    list(APPEND render COMMAND ${K36_RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/${size}.png ${svg})
  endforeach()
  add_custom_command(OUTPUT ${ico}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    ${render}
    COMMAND ${K36_ICOTOOL} -c -o ${ico} ${dir}/16.png ${dir}/24.png ${dir}/32.png ${dir}/48.png
            -r ${dir}/256.png
    DEPENDS ${svg} VERBATIM)
endfunction()

# The version block for `target`, with `description` as the program's
# description, and with ICON the program's icon as resource 1 (the
# application icon the language modules number the same).
function(k36_version_resource target description)
  cmake_parse_arguments(arg "" "ICON" "" ${ARGN})
  set(k36_program ${target})
  set(k36_description ${description})
  set(k36_icon_line "")
  if(arg_ICON)
    set(k36_icon_line "1 ICON \"${arg_ICON}\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.res.o)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/k36_version.rc.in ${rc} @ONLY)
  add_custom_command(OUTPUT ${res}
    COMMAND ${CMAKE_RC_COMPILER} ${rc} -O coff -o ${res}
    DEPENDS ${rc} ${arg_ICON} VERBATIM)
  target_sources(${target} PRIVATE ${res})
endfunction()

# The window program's manifest (common controls 6, per-monitor DPI
# awareness) for `target`, compiled by the resource compiler beside its code.
function(k36_windows_manifest target)
  set(manifest ${PROJECT_SOURCE_DIR}/src/winui/k36-vodex-easy.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.rc)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.res.o)
  file(CONFIGURE OUTPUT ${rc} CONTENT
"#include <winuser.h>
CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${manifest}\"
")
  add_custom_command(OUTPUT ${res}
    COMMAND ${CMAKE_RC_COMPILER} ${rc} -O coff -o ${res}
    DEPENDS ${rc} ${manifest} VERBATIM)
  target_sources(${target} PRIVATE ${res})
endfunction()
