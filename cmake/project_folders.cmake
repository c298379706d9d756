# project_library(<folder> [LINKS <targets>...])
# Makes the static library `<folder>` from every .cpp below src/<folder>/. Headers are included
# as "<folder>/<file>.h" from the src/ root. A folder that holds no source yet is an interface
# library, so its dependents still configure.
function(project_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(sources)
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${folder} PUBLIC ${ARG_LINKS})
    target_compile_options(${folder} PRIVATE -Wall -Wextra)
  else()
    add_library(${folder} INTERFACE)
    target_include_directories(${folder} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${folder} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# project_tests(<folder> [MAIN <target>] [LINKS <targets>...])
# Makes the test program test_<folder> from every .cpp below tests/<folder>/ (none: no program)
# and registers its tests with CTest. MAIN names the library holding its main (GoogleTest's own
# when none is named). Tests run real widgets on Qt's offscreen platform, on a
# desktop of 1280 x 1024 at 96 dots per inch (tests/offscreen_desktop.json), the size the
# end-to-end runs' X server has.
function(project_tests folder)
  cmake_parse_arguments(ARG "" "MAIN" "LINKS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_include_directories(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${folder} PRIVATE ${folder} ${ARG_LINKS} GTest::gtest ${ARG_MAIN})
  target_compile_definitions(test_${folder} PRIVATE
    TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests"
    PROGRAM_FOLDER="${PROGRAM_FOLDER}/")
  include(GoogleTest)
  gtest_discover_tests(test_${folder}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/offscreen_desktop.json"
    DISCOVERY_TIMEOUT 60)
endfunction()

# embedded_files(<target> <header> <files>...)
# Makes the static library <target> that carries the bytes of the given files inside the
# program, and the header <header> (included by that name, e.g. "builtin_pictures.h") that declares
#   struct EmbeddedFile { const char* name; const unsigned char* bytes; unsigned long size; };
#   const EmbeddedFile* FindEmbeddedFile(const char* name);  // by file name, nullptr if none
function(embedded_files target header)
  set(files ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  set(include_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_include)
  file(MAKE_DIRECTORY ${include_dir})
  file(CONFIGURE OUTPUT ${include_dir}/${header} CONTENT [[
// The files built into the program (made by the build from its data files; do not edit).
// A file is found by its file name, for example "nav_next.png".
#pragma once

struct EmbeddedFile {
    const char* name;
    const unsigned char* bytes;
    unsigned long size;
};

// The file named `name`, or nullptr when the program carries none of that name.
const EmbeddedFile* FindEmbeddedFile(const char* name);
]])
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${header} "-DFILES=${files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding ${target}"
    VERBATIM)
  add_library(${target} STATIC ${output})
  target_include_directories(${target} PUBLIC ${include_dir})
endfunction()
