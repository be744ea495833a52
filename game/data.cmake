# legion_game_data: the game's plain data code — the save record, the mission table and the level
# files with their checks. It knows no engine objects, so tools, tests and fuzzers link it without
# the rest of the game; legion_game links it too. The soldier catalogue is plain data as well.
#
# game/CMakeLists.txt globs core/*.cpp and run/*.cpp into legion_game: leave these files out of
# that glob (list(REMOVE_ITEM LEGION_GAME_SOURCES ${LEGION_GAME_DATA_SOURCES})), or they would be
# linked twice. Included from more than one place (game, tools, tests, fuzz); defines the target
# once. JSON goes through the platform layer (engine/platform/json.h).
set(LEGION_GAME_DATA_SOURCES
    ${LEGION_ROOT}/game/core/data_fields.cpp
    ${LEGION_ROOT}/game/core/game_save.cpp
    ${LEGION_ROOT}/game/core/mission_data.cpp
    ${LEGION_ROOT}/game/run/level_data.cpp
    ${LEGION_ROOT}/game/run/level_file.cpp
    ${LEGION_ROOT}/game/run/level_writer.cpp
    ${LEGION_ROOT}/game/run/level_validation.cpp
    ${LEGION_ROOT}/game/run/level_simulation.cpp
    ${LEGION_ROOT}/game/run/road_frame.cpp
    ${LEGION_ROOT}/game/run/soldier_catalogue.cpp)

if(NOT TARGET legion_game_data)
  legion_library(legion_game_data SOURCES ${LEGION_GAME_DATA_SOURCES}
                 PUBLIC_DEPS legion_engine_math legion_engine_platform)
endif()
