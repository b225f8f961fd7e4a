# Shared compile settings and helpers for the project's targets.
add_library(inktide_options INTERFACE)
target_compile_options(inktide_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_include_directories(inktide_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(inktide_options INTERFACE
  GLM_ENABLE_EXPERIMENTAL
  INKTIDE_VERSION="${PROJECT_VERSION}"
  INKTIDE_VERSION_MAJOR="${PROJECT_VERSION_MAJOR}"
  INKTIDE_VERSION_MINOR="${PROJECT_VERSION_MINOR}"
  INKTIDE_VERSION_PATCH="${PROJECT_VERSION_PATCH}"
  INKTIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(INKTIDE_SANITIZE OR INKTIDE_FUZZ)
  # GCC leaves float-to-integer overflow out of "undefined"; a model or scene file can make one.
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_compile_options(inktide_options INTERFACE ${_san})
  target_link_options(inktide_options INTERFACE ${_san})
endif()
if(INKTIDE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "INKTIDE_FUZZ needs clang (scripts/fuzz picks Debian's clang-16)")
  endif()
  # Coverage feedback for libFuzzer in every library; the harnesses link the fuzzer's main.
  target_compile_options(inktide_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(inktide_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# inktide_library(NAME SOURCES... [DEPS targets...])
function(inktide_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(INKTIDE_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PUBLIC inktide_options ${ARG_DEPS})
endfunction()

# inktide_test(NAME SOURCES... [DEPS targets...] [LABELS labels...] [ENVIRONMENT VAR=value...])
function(inktide_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE inktide_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  # One shared precompiled GoogleTest/GLM header for every suite: most of a test file's compile time is these headers.
  if(TARGET inktide_test_pch)
    target_precompile_headers(${name} REUSE_FROM inktide_test_pch)
  endif()
  set(_props ENVIRONMENT "INKTIDE_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
  if(ARG_ENVIRONMENT)
    # Test discovery splits list-valued properties, so the variables come through `env` in front of the program;
    # they also win over what the caller exported (scripts/test's ASAN_OPTIONS).
    find_program(INKTIDE_ENV_PROGRAM env REQUIRED)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${INKTIDE_ENV_PROGRAM};${ARG_ENVIRONMENT}")
  endif()
  if(ARG_LABELS)
    list(APPEND _props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${_props})
endfunction()

# Adds every direct subfolder of the current source dir that has a CMakeLists.txt, in name order,
# so a new module or test suite plugs in without editing its parent.
function(inktide_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt (test suites, benchmark programs), in name order.
function(inktide_add_suites)
  file(GLOB_RECURSE _suites CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _suites)
  foreach(_suite ${_suites})
    get_filename_component(_dir ${_suite} DIRECTORY)
    file(RELATIVE_PATH _rel ${CMAKE_CURRENT_SOURCE_DIR} ${_dir})
    add_subdirectory(${_dir} ${CMAKE_CURRENT_BINARY_DIR}/${_rel})
  endforeach()
endfunction()
