# Shared helpers for every target of the project.

function(ot_apply_warnings target)
  # Clang (the fuzz preset) has no -Wshadow=local.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  if(OT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A one-file change relinks every program and test that uses the library; lld links them several
# times faster than the default linker. Without lld the default linker is used.
option(OT_USE_LLD "Link with lld when the compiler can" ON)
if(OT_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" OT_HAVE_LLD)
  if(OT_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "lld not found: linking with the default linker (scripts/setup installs lld)")
  endif()
endif()

# Debug information stays beside the objects (.dwo files) instead of being copied into every
# program at each link; with lld the programs carry an index of it for the debugger, which also
# replaces the name tables that splitting adds to each of them (over 100 MB per program).
option(OT_SPLIT_DWARF "Keep the debug information of Debug builds out of the links" OFF)
if(OT_SPLIT_DWARF)
  add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
  if(OT_USE_LLD AND OT_HAVE_LLD)
    add_link_options($<$<CONFIG:Debug>:-Wl,--gdb-index>)
  endif()
endif()

if(OT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Clang's function-type check (part of -fsanitize=undefined) before version 17 does not cope
  # with the coroutines of the game's code; it is left out there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# The fuzz targets of tests/fuzz as libFuzzer programs (the fuzz preset). Every library is built
# with the fuzzer's coverage counters, so the search sees the loaders' branches.
option(OT_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(OT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OT_FUZZ needs clang (cmake --preset fuzz; scripts/setup installs it)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A clean sanitized build spends much of each file's time parsing and instantiating the same JSON,
# standard and test-framework headers; with this on, the libraries share one precompiled header
# and the tests another. Off by default, so that a file that forgets an include still fails.
option(OT_PRECOMPILED_HEADERS "Precompile the headers most files share (clean CI builds)" OFF)
set(OT_PCH_LIBRARY_HEADERS <nlohmann/json.hpp> <string> <vector> <memory> <functional> <map>
  <unordered_map> <optional> <filesystem> <algorithm>)
set(OT_PCH_TEST_HEADERS ${OT_PCH_LIBRARY_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# ot_precompile(TARGET KIND): TARGET reads the KIND (LIBRARY or TEST) header from the first target
# of that kind, which builds it; they share their compile options, so one build serves them all.
function(ot_precompile target kind)
  if(NOT OT_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(host GLOBAL PROPERTY OT_PCH_HOST_${kind})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${OT_PCH_${kind}_HEADERS})
    set_property(GLOBAL PROPERTY OT_PCH_HOST_${kind} ${target})
  endif()
endfunction()

# ot_library(NAME SOURCES ... DEPS ... PRIVATE_DEPS ...)
# One static library per source folder; headers are included as "engine/object/x.h" etc.
# DEPS are the libraries its headers include (public), PRIVATE_DEPS those only its sources include.
function(ot_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  ot_apply_warnings(${name})
  ot_precompile(${name} LIBRARY)
  _ot_record_library(${name} "${ARG_DEPS}" "${ARG_PRIVATE_DEPS}")
  ot_note_registration(${name})
endfunction()

# Every library's folder and dependencies, kept for the check at the end of the configure step.
function(_ot_record_library name deps private_deps)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY OT_RECORDED_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY OT_LIBRARY_${name}_FOLDER ${folder})
  set_property(GLOBAL PROPERTY OT_LIBRARY_${name}_DEPS ${deps})
  set_property(GLOBAL PROPERTY OT_LIBRARY_${name}_PRIVATE_DEPS ${private_deps})
endfunction()

# Once every folder is read: a dependency that is not a target is an error (CMake would take an
# unknown plain name for a system library and fail only at link time, or never), and the table
# of libraries is written for the structure tests, which check it against cmake/layers.txt.
function(_ot_check_libraries)
  get_property(libs GLOBAL PROPERTY OT_RECORDED_LIBRARIES)
  get_property(empty GLOBAL PROPERTY OT_EMPTY_LIBRARIES)
  set(table "# library folder public <deps> private <deps>; written by cmake/OtTargets.cmake\n")
  foreach(lib IN LISTS libs)
    get_property(folder GLOBAL PROPERTY OT_LIBRARY_${lib}_FOLDER)
    get_property(deps GLOBAL PROPERTY OT_LIBRARY_${lib}_DEPS)
    get_property(private_deps GLOBAL PROPERTY OT_LIBRARY_${lib}_PRIVATE_DEPS)
    foreach(dep IN LISTS deps private_deps)
      if(dep IN_LIST empty)
        message(SEND_ERROR "library ${lib}: dependency \"${dep}\" is a folder library without "
          "sources yet; leave it out until it has some")
      elseif(NOT TARGET ${dep})
        message(SEND_ERROR "library ${lib}: unknown dependency \"${dep}\"")
      endif()
    endforeach()
    list(JOIN deps " " deps)
    list(JOIN private_deps " " private_deps)
    string(APPEND table "${lib} ${folder} public ${deps} private ${private_deps}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ot_libraries.txt CONTENT "${table}" @ONLY)
endfunction()
cmake_language(DEFER CALL _ot_check_libraries)

# A library whose folder has <folder>_registration.h offers register<Folder>Library() there (in
# namespace engine for the engine's folders); ot_test calls it for the libraries a test names.
function(ot_note_registration name)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(header_file ${CMAKE_CURRENT_SOURCE_DIR}/${folder}_registration.h)
  if(NOT EXISTS ${header_file})
    return()
  endif()
  file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR}/src ${header_file})
  string(SUBSTRING ${folder} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${folder} 1 -1 rest)
  set(function "register${first}${rest}Library")
  if(header MATCHES "^engine/")
    set(function "engine::${function}")
  endif()
  set_target_properties(${name} PROPERTIES OT_REGISTRATION_HEADER ${header} OT_REGISTRATION_FUNCTION ${function})
endfunction()

# ot_registering_main(NAME TEMPLATE DEPS OUT): writes NAME_main.cpp from the TEMPLATE in cmake/,
# whose @includes@ and @calls@ become the registration headers and calls of the libraries in
# DEPS (each registers what its library builds on as well); OUT names the file.
function(ot_registering_main name template deps out)
  set(includes "")
  set(calls "")
  foreach(dep IN LISTS deps)
    if(TARGET ${dep})
      get_target_property(header ${dep} OT_REGISTRATION_HEADER)
      get_target_property(function ${dep} OT_REGISTRATION_FUNCTION)
      if(header)
        string(APPEND includes "#include \"${header}\"\n")
        string(APPEND calls "  ${function}();\n")
      endif()
    endif()
  endforeach()
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${template} ${main} @ONLY)
  set(${out} ${main} PARENT_SCOPE)
endfunction()

# ot_test(NAME SOURCES ... [DEPS ...] [LABELS ...] [JVM_CASES REGEX]): a GoogleTest executable
# registered with CTest. Its main registers what the libraries in DEPS offer before the tests run,
# so a test binary links and registers only what it names. JVM_CASES matches the cases that start
# a Java VM (see ot_discover_tests).
function(ot_test name)
  cmake_parse_arguments(ARG "" "JVM_CASES" "SOURCES;DEPS;LABELS" ${ARGN})
  ot_registering_main(${name} test_main.cpp.in "${ARG_DEPS}" main)
  add_executable(${name} ${ARG_SOURCES} ${main})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  ot_apply_warnings(${name})
  target_compile_definitions(${name} PRIVATE OT_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    OT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  ot_precompile(${name} TEST)
  ot_discover_tests(${name} LABELS ${ARG_LABELS} JVM_CASES "${ARG_JVM_CASES}")
endfunction()

# ot_discover_tests(TARGET [LABELS ...] [TIMEOUT SECONDS] [JVM_CASES REGEX]): each GoogleTest case
# of TARGET becomes a CTest test that runs headless (SDL's dummy video and audio drivers) with the
# labels and the timeout given. The cases are listed when CTest starts, not after each link, so a
# rebuild does not run every test program it relinks.
# In the sanitizer build the leak check stays off for the cases JVM_CASES matches: at exit it
# stops every thread to scan their memory, and the Java VM's threads make its scanner crash
# (reading their thread-local storage). Address and undefined-behaviour checks still run there.
function(ot_discover_tests target)
  cmake_parse_arguments(ARG "" "TIMEOUT;JVM_CASES" "LABELS" ${ARGN})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST TEST_LIST ${target}_TESTS)
  # gtest_discover_tests passes its PROPERTIES on as separate words, so a list value (two
  # variables, two labels) falls apart; the properties are set on the listed cases afterwards.
  set(properties "ENVIRONMENT [==[SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy]==]")
  if(ARG_LABELS)
    string(APPEND properties " LABELS [==[${ARG_LABELS}]==]")
  endif()
  if(ARG_TIMEOUT)
    string(APPEND properties " TIMEOUT ${ARG_TIMEOUT}")
  endif()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  set(script "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})\n")
  if(OT_SANITIZE AND ARG_JVM_CASES)
    string(APPEND script "  foreach(case IN LISTS ${target}_TESTS)\n"
      "    if(case MATCHES [==[${ARG_JVM_CASES}]==])\n"
      "      set_tests_properties(\${case} PROPERTIES ENVIRONMENT_MODIFICATION "
      "[==[ASAN_OPTIONS=string_append::detect_leaks=0]==])\n"
      "    endif()\n  endforeach()\n")
  endif()
  file(WRITE ${file} "${script}endif()\n")
  # CTest reads the include files in order: this one after the one that lists the cases.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# ot_folder_library(NAME DEPS ... PRIVATE_DEPS ...): a library of every .cpp in the current
# folder (and its subfolders), for the system's folders that several people add files to. Nothing
# is made while the folder has no source, but its dependencies are still checked; depending on it
# is an error until it has sources.
function(ot_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    ot_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
  else()
    set_property(GLOBAL APPEND PROPERTY OT_EMPTY_LIBRARIES ${name})
    _ot_record_library(${name} "${ARG_DEPS}" "${ARG_PRIVATE_DEPS}")
  endif()
endfunction()
