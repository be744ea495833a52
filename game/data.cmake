# legion_game_data: the game's plain data code in game/data/ — the save record, the tables and
# the level files with their checks. It knows no engine objects, so tools, tests and fuzzers link
# it without the rest of the game. Included from more than one place; defines the target once.
file(GLOB LEGION_GAME_DATA_SOURCES CONFIGURE_DEPENDS ${LEGION_ROOT}/game/data/*.cpp)
if(NOT TARGET legion_game_data)
  legion_library(legion_game_data SOURCES ${LEGION_GAME_DATA_SOURCES}
                 PUBLIC_DEPS legion_engine_math legion_engine_platform)
endif()
