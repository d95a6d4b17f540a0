# cmake -DSOURCE_DIR=<tree> -P CheckIncludes.cmake: fails when a source file under
# <tree>/src includes a header of a layer it may not use, or a desktop library's header its
# layer does not name, or lies in a folder that is in no layer (the table: Layers.cmake).
# Project headers are included by their path from src/ ("game/GameState.h"); a name without a
# folder is a header beside the including file.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src
  ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.c)
list(SORT sources)
set(errors)
foreach(source IN LISTS sources)
  cmake_path(GET source PARENT_PATH folder)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  drawpoker_layer_of(layer ${folder})
  if(NOT layer)
    list(APPEND errors "src/${source}: src/${folder}/ is in no layer, add it to cmake/Layers.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"([^\"]+)/[^/\"]+\"")
      drawpoker_layer_of(used ${CMAKE_MATCH_1})
      if(used AND NOT used IN_LIST DRAWPOKER_LAYER_USES_${layer})
        list(APPEND errors "src/${source}: ${layer} may not include ${used}: ${line}")
      endif()
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      foreach(library IN LISTS DRAWPOKER_LIBRARIES)
        if(header MATCHES "${DRAWPOKER_LIBRARY_HEADERS_${library}}"
            AND NOT library IN_LIST DRAWPOKER_LAYER_LIBRARIES_${layer})
          list(APPEND errors "src/${source}: ${layer} may not use ${library}: ${line}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(errors)
  foreach(error IN LISTS errors)
    message("${error}")
  endforeach()
  message(FATAL_ERROR "Includes above cross the layers the wrong way (see cmake/Layers.cmake)")
endif()
list(LENGTH sources count)
message(STATUS "The includes of ${count} files under src/ keep to their layers")
