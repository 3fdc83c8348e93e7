find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# What the engine's headers may show to the layers above. All but fmt are headers only.
add_library(exposed_libraries INTERFACE)
target_link_libraries(exposed_libraries INTERFACE fmt::fmt)
target_compile_definitions(exposed_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine's sources include.
pkg_check_modules(HIDDEN REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 freetype2 harfbuzz fontconfig libunibreak imgui stb
    openal sndfile bullet
    spdlog libpcre2-8 yaml-0.1 libcrypto zlib libcurl)
add_library(hidden_libraries INTERFACE)
target_link_libraries(hidden_libraries INTERFACE PkgConfig::HIDDEN)

# Recast and Detour come without pkg-config files; their headers are included as <recastnavigation/...>.
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
target_link_libraries(hidden_libraries INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
