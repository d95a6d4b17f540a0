# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator>
#       -DCXX=<compiler> -DC=<compiler> -P PlantedFaultsTest.cmake
# The layers held by the build itself, on a copy of the sources as a fresh clone has them:
#  - an include of a layer the file's target may not use fails to compile in every spelling,
#    and so does an SDL header in the start-up, which includes the SDL back end's header;
#  - a link to a layer or a desktop library the target's layer may not use, written as a
#    target or as a raw name, fails the configuration and is named.
# Allowed includes beside the planted ones must compile, so a failure is the guard's own.
cmake_minimum_required(VERSION 3.25)

set(tree ${WORK_DIR}/src-copy)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree})
foreach(entry CMakeLists.txt LICENSE cmake src tools assets data docs)
  if(EXISTS ${SOURCE_DIR}/${entry})
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${tree})
  endif()
endforeach()

# plant(<file under src/> <target> <text>): a source file added to a target of its folder.
function(plant file target text)
  file(WRITE ${tree}/src/${file} "${text}\n")
  cmake_path(GET file PARENT_PATH folder)
  cmake_path(GET file FILENAME name)
  file(APPEND ${tree}/src/${folder}/CMakeLists.txt "target_sources(${target} PRIVATE ${name})\n")
endfunction()

# name -> [file, target, include lines, whether it must compile]
set(cases
  "game/PlantedQuoted.cpp|game|#include \"strategy/Combinations.h\"|no"
  "game/PlantedAngled.cpp|game|#include <strategy/Combinations.h>|no"
  "game/PlantedRelative.cpp|game|#include \"../strategy/Combinations.h\"|no"
  "game/PlantedAllowed.cpp|game|#include \"../cards/CardCodes.h\"\n#include <game/GameState.h>|yes"
  "app/PlantedBackEnd.cpp|app|#include \"platform/sdl/SdlBackend.h\"|no"
  "app/PlantedAllowed.cpp|app|#include \"platform/Form.h\"\n#include \"strategy/Strategy.h\"|yes"
  "PlantedSdl.cpp|game_program|#include \"platform/sdl/SdlBackend.h\"\n#include <SDL.h>|no"
  "PlantedBackEnd.cpp|game_program|#include \"platform/sdl/SdlBackend.h\"|yes")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 target)
  list(GET case 2 text)
  string(REPLACE "\\n" "\n" text "${text}")
  plant(${file} ${target} "${text}")
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_C_COMPILER=${C} -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCHMARKS=OFF
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The copy with planted includes did not configure:\n${output}")
endif()

# Each planted file compiled alone, with the command its target compiles it with.
file(READ ${build}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(failures)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 3 compiles)
  set(command "")
  foreach(at RANGE ${last})
    string(JSON entry_file GET "${commands}" ${at} file)
    if(entry_file STREQUAL "${tree}/src/${file}")
      string(JSON command GET "${commands}" ${at} command)
      string(JSON directory GET "${commands}" ${at} directory)
    endif()
  endforeach()
  if(NOT command)
    list(APPEND failures "src/${file}: no compile command")
    continue()
  endif()
  separate_arguments(arguments UNIX_COMMAND "${command}")
  execute_process(COMMAND ${arguments} WORKING_DIRECTORY ${directory}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(compiles AND NOT result EQUAL 0)
    list(APPEND failures "src/${file} should compile:\n${output}")
  elseif(NOT compiles AND result EQUAL 0)
    list(APPEND failures "src/${file} compiled across the layers")
  elseif(NOT compiles AND NOT output MATCHES "is not a layer this file may use|SDL\\.h")
    list(APPEND failures "src/${file} failed for another reason:\n${output}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" lines)
  message(FATAL_ERROR "${lines}")
endif()

# The links, planted on top and configured again.
file(APPEND ${tree}/src/game/CMakeLists.txt "target_link_libraries(game PRIVATE strategy X11 SDL2)\n")
file(APPEND ${tree}/src/cards/CMakeLists.txt "target_link_libraries(cards PUBLIC -lfontconfig PkgConfig::FREETYPE)\n")
file(APPEND ${tree}/src/app/CMakeLists.txt "target_link_libraries(app PRIVATE /usr/lib/libSDL2-2.0.so)\n")
file(APPEND ${tree}/src/CMakeLists.txt "target_link_libraries(game_program PRIVATE X11::X11)\n")
execute_process(COMMAND ${CMAKE_COMMAND} ${build}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The copy with planted links configured:\n${output}")
endif()
string(REGEX REPLACE "\n +" " " output "${output}")
foreach(line
    "game (layer game) links strategy (layer strategy)"
    "game (layer game) links X11, which is X11"
    "game (layer game) links SDL2, which is SDL2"
    "cards (layer cards) links -lfontconfig, which is FONTCONFIG"
    "cards (layer cards) links PkgConfig::FREETYPE, which is FREETYPE"
    "app (layer app) links /usr/lib/libSDL2-2.0.so, which is SDL2"
    "game_program (layer .) links X11::X11, which is X11")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The configuration did not report\n  ${line}\nIt said:\n${output}")
  endif()
endforeach()
message(STATUS "Every planted include failed to compile and every planted link to configure")
