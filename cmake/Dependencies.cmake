# Every dependency comes from a Debian package; nothing is downloaded.
add_library(zaridid_deps INTERFACE)
target_compile_definitions(zaridid_deps INTERFACE FMT_HEADER_ONLY)

if(ZARIDID_WEB)
  # Only header libraries are taken from the system, and only after emscripten's own headers.
  target_compile_options(zaridid_deps INTERFACE -idirafter /usr/include -fwasm-exceptions)
  target_link_options(zaridid_deps INTERFACE -fwasm-exceptions)
  return()
endif()

find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(zaridid_deps INTERFACE nlohmann_json::nlohmann_json)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer fontconfig)
add_library(zaridid_sdl INTERFACE)
target_link_libraries(zaridid_sdl INTERFACE PkgConfig::SDL2)
