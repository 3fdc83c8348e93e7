if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Ringpath needs clang 19 or later: GCC 12 miscompiles temporaries in co_await expressions. "
                        "Run ./scripts/play, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror -Wdouble-promotion -Wimplicit-fallthrough -Wnon-virtual-dtor
    -Wno-missing-field-initializers
    -Wno-deprecated-declarations # libstdc++ 12 trips it in std::stable_sort.
    -ffp-contract=off # The rules round after every operation.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
    -pthread
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
