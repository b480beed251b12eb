# ryx_add_forms(<target> <file>...)
#
# Embeds text form files in a program. Each becomes an RCDATA resource named by the class on its first line
# ("object Name: TClass"), in upper case: that is where a form of that class looks for it.
function(ryx_add_forms target)
    foreach(form IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH form NORMALIZE)
        file(STRINGS ${form} heading LIMIT_COUNT 1)
        if(NOT heading MATCHES "^[ \t]*object[ \t]+([A-Za-z0-9_]+[ \t]*:[ \t]*)?([A-Za-z0-9_]+)")
            message(FATAL_ERROR "${form} does not begin with \"object Name: TClass\"")
        endif()
        string(TOUPPER ${CMAKE_MATCH_2} name)

        set(script ${CMAKE_CURRENT_BINARY_DIR}/forms/${target}/${name}.rc)
        file(CONFIGURE OUTPUT ${script} CONTENT "${name} RCDATA \"${form}\"\n")
        set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${form})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
        target_sources(${target} PRIVATE ${script})
    endforeach()
endfunction()
