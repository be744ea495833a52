# Shared build rules: every target of ours gets the same warnings, sanitizers and include root.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
if(LEGION_BENCH)
  find_package(benchmark REQUIRED)
endif()

set(LEGION_ROOT ${CMAKE_SOURCE_DIR})

function(legion_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(LEGION_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# legion_library(NAME SOURCES ... DEPS ...): a static library whose headers are included as
# "engine/core/x.h", "game/core/y.h" and so on, from the repository root.
function(legion_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${LEGION_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  legion_options(${name})
endfunction()

# legion_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(legion_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${LEGION_ROOT})
  target_compile_definitions(${name} PRIVATE LEGION_SOURCE_DIR="${LEGION_ROOT}")
  legion_options(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "LEGION_ROOT=${LEGION_ROOT}")
endfunction()

# legion_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program (never run by the tests).
function(legion_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${LEGION_ROOT})
  legion_options(${name})
endfunction()

# legion_fuzzer(NAME SOURCES ... DEPS ...): a libFuzzer harness (clang, LEGION_FUZZ only); the
# sanitizers come from LEGION_SANITIZE as for every target (scripts/fuzz turns them on).
function(legion_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${LEGION_ROOT})
  legion_options(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# legion_add_subfolders(): adds every folder below the current one that has a CMakeLists.txt
# (tests, benchmarks, fuzzers). A developer may leave some out with LEGION_SKIP_DIRS, a regular
# expression on the relative path, e.g. while one is half-written.
macro(legion_add_subfolders)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_list ${_lists})
    get_filename_component(_dir ${_list} DIRECTORY)
    file(RELATIVE_PATH _rel ${CMAKE_CURRENT_SOURCE_DIR} ${_dir})
    if(LEGION_SKIP_DIRS AND _rel MATCHES "${LEGION_SKIP_DIRS}")
      continue()
    endif()
    add_subdirectory(${_dir} ${CMAKE_CURRENT_BINARY_DIR}/${_rel})
  endforeach()
endmacro()
