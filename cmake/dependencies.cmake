# All of these come from the packages in packages.txt.
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_path(UTF8CPP_INCLUDE_DIR utf8.h REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

set(FONTS NanumSquareRoundB NanumBarunGothicBold)
foreach(font IN LISTS FONTS)
  find_file(FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/nanum nanum TTF)
endforeach()
