# What find_package(ryx) reads: the target ryx::ryx and the function ryx_add_forms.

include(${CMAKE_CURRENT_LIST_DIR}/ryx-targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/forms.cmake)
