# precompile_headers(<target> [<system header>...]): Windows, the usual standard headers and the ones given.
function(precompile_headers target)
    set(headers <ryx/platform/runtime/win32.h> ${ARGN}
        <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <span> <stdexcept>
        <string> <string_view> <unordered_map> <utility> <variant> <vector>)
    target_precompile_headers(${target} PRIVATE ${headers})

    # GCC never writes the same precompiled header twice, so ccache is given what it is made from instead. After an
    # upgrade of the system's headers alone, run "ccache --clear".
    set(win32_header ${PROJECT_SOURCE_DIR}/src/ryx/platform/runtime/win32.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${win32_header})
    file(SHA256 ${win32_header} win32_sum)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum "${headers} ${win32_sum}")
endfunction()
