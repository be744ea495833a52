# legion_engine_sdl_audio: the SDL2 audio device that pulls from the engine's mixer (window
# backend only). Included from engine/platform/sdl/CMakeLists.txt; a headless build links
# legion_engine_audio alone and never opens a device.
if(NOT TARGET PkgConfig::SDL2)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()
legion_library(legion_engine_sdl_audio
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sdl_audio_output.cpp
  PUBLIC_DEPS legion_engine_audio
  DEPS PkgConfig::SDL2)
