# Shared helpers for every target of the project.

function(ot_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  if(OT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(OT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ot_library(NAME folder_target SOURCES ... DEPS ...)
# One static library per source folder; headers are included as "engine/object/x.h" etc.
function(ot_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  ot_apply_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY OT_ALL_LIBRARIES ${name})
endfunction()

# Classes register themselves with static initialisers, so executables take every object file
# of the project's libraries, not just the ones they reference.
function(ot_link_everything target)
  get_property(libs GLOBAL PROPERTY OT_ALL_LIBRARIES)
  set(files "")
  foreach(lib IN LISTS libs)
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_libraries(${target} PRIVATE ${libs})
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()

# ot_test(NAME SOURCES ... [LABELS ...]): a GoogleTest executable registered with CTest.
function(ot_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  ot_link_everything(${name})
  ot_apply_warnings(${name})
  target_compile_definitions(${name} PRIVATE OT_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    OT_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS "${ARG_LABELS}")
endfunction()

# ot_folder_library(NAME DEPS ...): a library of every .cpp in the current folder (and its
# subfolders), for the system's folders that several people add files to. Dependencies that are
# not (yet) targets are left out; nothing is made while the folder has no source.
function(ot_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps "")
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  ot_library(${name} SOURCES ${sources} DEPS ${deps})
endfunction()
