# What is installed, and the target "archive", which installs it into <build>/package and zips that.

set(CMAKE_INSTALL_MESSAGE NEVER)
set(config_folder lib/cmake/ryx)
install(TARGETS ryx EXPORT ryx INCLUDES DESTINATION include)
install(TARGETS gallery)
install(DIRECTORY src/ryx DESTINATION include FILES_MATCHING PATTERN *.h)
install(EXPORT ryx NAMESPACE ryx:: FILE ryx-targets.cmake DESTINATION ${config_folder})
install(FILES cmake/ryx-config.cmake cmake/forms.cmake ${RYX_VERSION_FILE} DESTINATION ${config_folder})

# The compiler's run-time DLLs lie beside the programs, stripped: with its symbols, libstdc++ alone takes Wine 70 ms to
# load. Which of the two libgcc exists depends on the processor.
foreach(dll libstdc++-6.dll libwinpthread-1.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}")
        set(stripped ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
        add_custom_command(OUTPUT ${stripped} COMMAND ${CMAKE_STRIP} -o ${stripped} ${path} DEPENDS ${path} VERBATIM)
        list(APPEND runtime_dlls ${stripped})
    endif()
endforeach()
add_custom_target(runtime_dlls DEPENDS ${runtime_dlls})
add_dependencies(ryx runtime_dlls)
install(PROGRAMS ${runtime_dlls} TYPE BIN)

set(name ryx-kit-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
add_custom_target(archive
    COMMAND ${CMAKE_COMMAND} -E rm -rf package
    COMMAND ${CMAKE_COMMAND} --install . --strip --prefix package/${name}
    COMMAND ${CMAKE_COMMAND} -E chdir package ${CMAKE_COMMAND} -E tar cf ${name}.zip --format=zip ${name}
    COMMENT "Packing ${name}" VERBATIM)
add_dependencies(archive ryx gallery)
