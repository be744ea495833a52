# The SDK stand-ins: one library, depending on the engine's platform (preferences, JSON, log) and
# math modules only.
legion_library(legion_sdk
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ad_network_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analytics_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/attribution_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/consent_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/crash_reporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/full_screen_ad_player.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_lines_log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mediation_sdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/remote_config.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdk_config.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdk_scheduler.cpp
  PUBLIC_DEPS legion_engine_platform legion_engine_math)
