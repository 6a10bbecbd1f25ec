# Everything here is a system package; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Protobuf REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(ZLIB REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/easing.h REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Debian's CMake file for libzip refers to tools that the package does not ship.
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
