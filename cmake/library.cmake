# The target ryx::ryx: a DLL, or a static library in the checked build.

if(RYX_CHECKED)
    add_library(ryx STATIC ${RYX_SOURCES})
    target_compile_definitions(ryx PUBLIC RYX_STATIC)
else()
    add_library(ryx SHARED ${RYX_SOURCES})
    set_target_properties(ryx PROPERTIES PREFIX "" DEFINE_SYMBOL RYX_BUILDING)
endif()
add_library(ryx::ryx ALIAS ryx)

target_compile_features(ryx PUBLIC cxx_std_20)
target_include_directories(ryx PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
target_link_libraries(ryx PUBLIC
    comctl32 comdlg32 gdi32 mpr msimg32 odbc32 ole32 shell32 shlwapi user32 uuid version winmm winspool)
precompile_headers(ryx)

# At -O2 alone, GCC leaves a loop of unknown length to work on one pixel at a time.
set_source_files_properties(src/ryx/foundation/drawing/mask.cpp src/ryx/foundation/drawing/pixel_rows.cpp
    PROPERTIES COMPILE_OPTIONS -ftree-vectorize)

# The resource compiler does not report the files that a script embeds, so each script depends on all of them.
file(GLOB_RECURSE resource_scripts CONFIGURE_DEPENDS resources/*.rc)
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS resources/*)
set_source_files_properties(${resource_scripts} PROPERTIES OBJECT_DEPENDS "${resource_files}")

add_library(ryx_resources OBJECT ${resource_scripts})
target_include_directories(ryx_resources PRIVATE resources src)
target_compile_definitions(ryx_resources PRIVATE
    RYX_MAJOR=${PROJECT_VERSION_MAJOR} RYX_MINOR=${PROJECT_VERSION_MINOR} RYX_PATCH=${PROJECT_VERSION_PATCH})

if(RYX_CHECKED)
    # Nothing refers to a resource by symbol, so a linker would leave it in the archive.
    target_link_libraries(ryx INTERFACE $<TARGET_OBJECTS:ryx_resources>)
    add_dependencies(ryx ryx_resources)
else()
    target_link_libraries(ryx PRIVATE $<BUILD_INTERFACE:ryx_resources>)
endif()

# From here on find_package(ryx) finds this very target, so a project reads the same with the sources as with a package.
include(CMakePackageConfigHelpers)
set(RYX_VERSION_FILE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/ryx-config-version.cmake)
write_basic_package_version_file(${RYX_VERSION_FILE} COMPATIBILITY SameMinorVersion)
file(TOUCH ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/ryx-config.cmake)
