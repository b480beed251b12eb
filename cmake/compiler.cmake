# What holds for everything that is compiled here: language, warnings, cache and linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Werror>")

# When it optimizes, GCC 12 raises these two against correct uses of std::optional and std::string.
add_compile_options("$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-maybe-uninitialized;-Wno-restrict>")
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fmax-errors=12>)

# With these settings no path of the checkout enters an object or its key, so checkouts share one cache.
find_program(RYX_CCACHE ccache)
if(RYX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${RYX_CCACHE})
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fdebug-prefix-map=${PROJECT_BINARY_DIR}=.>)
endif()

if(RYX_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)

    # -Og compiles no slower than -O0, and its objects are a third of the size.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Og;-g1;-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")

    # A replaced operator new covers one module only, so the C++ run-time library goes into the program too.
    add_link_options(-static)

    # Thin archives name their objects instead of copying them.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")

    # lld links many times faster. Debian's cross compiler silently ignores -fuse-ld=lld, but obeys a specs file.
    add_link_options(-specs=${CMAKE_CURRENT_LIST_DIR}/lld.specs -fno-use-linker-plugin)
endif()
