# Shared compile settings and helpers for every Ornavel target.

add_library(ornavel_options INTERFACE)
target_compile_options(ornavel_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
target_include_directories(ornavel_options INTERFACE ${PROJECT_SOURCE_DIR})
if(WIN32)
  # The C library's printf as the standard has it (%zu, %lld), not the system's older one.
  target_compile_definitions(ornavel_options INTERFACE __USE_MINGW_ANSI_STDIO=1)
endif()
# A failed check names its file relative to the source tree, wherever it was built.
target_compile_options(ornavel_options INTERFACE -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(ORNAVEL_SANITIZE)
  target_compile_options(ornavel_options INTERFACE
    -fsanitize=${ORNAVEL_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(ornavel_options INTERFACE -fsanitize=${ORNAVEL_SANITIZE})
endif()
# Fuzzing: every library gets the fuzzer's coverage and the Address and
# UndefinedBehavior sanitizers; only the targets in fuzz/ link the fuzzer's main.
if(ORNAVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORNAVEL_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(ornavel_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(ornavel_options INTERFACE -fsanitize=address,undefined)
endif()

# ornavel_library(<target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...]): a
# static library of every .cpp in the calling folder. PRIVATE_DEPS are those
# only its .cpp files include: its users link them but never see their headers.
function(ornavel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ornavel_options ${ARG_DEPS})
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    # Headers only so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ornavel_options ${ARG_DEPS})
  endif()
endfunction()

# ornavel_test_folder(<target> [DEPS <targets>...]): one GoogleTest program of
# every .cpp in the calling folder, with the shared helpers of tests/Support.
function(ornavel_test_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ornavel_options ornavel_test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main
    GTest::gmock)
  # The example flight plans, read where they are kept: the build folder may be anywhere.
  target_compile_definitions(${name} PRIVATE ORNAVEL_EXAMPLES_FOLDER="${PROJECT_SOURCE_DIR}/examples")
  if(CMAKE_CROSSCOMPILING)
    # Listed when ctest runs, under the emulator, not at every build.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
