find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 openal alsa vorbisfile lua5.4-c++ pugixml libcurl zlib libzstd libzip libqrencode
    libpcre2-8 nettle hogweed stb icu-uc x11)
# Only their headers are built in: the video player loads these libraries when it first needs them.
pkg_check_modules(VIDEO_LIBS REQUIRED libavformat libavcodec libswscale)
# The packer encodes the films with FFmpeg, and links it: only the game loads it late.
pkg_check_modules(PACK_LIBS REQUIRED IMPORTED_TARGET librsvg-2.0 cairo vorbisenc vorbis ogg pugixml stb lua5.4-c++
    libavformat libavcodec libavutil)
pkg_check_modules(STANDIN_LIBS REQUIRED IMPORTED_TARGET sqlite3 nettle)
# The stand-in's web server; Asio and Beast are headers alone.
find_package(Boost 1.74 REQUIRED)
# The tests' own web servers.
pkg_check_modules(TEST_LIBS REQUIRED IMPORTED_TARGET cpp-httplib)
# Desktop notices go through the notification service where the library is there, and to the log where it is not.
pkg_check_modules(NOTICE_LIBS libnotify)
