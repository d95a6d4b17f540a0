# The layers of src/ and the one-way arrows between them. A layer is a folder under src/ ("."
# is src/ itself, where GameProgram.cpp starts the program); a file belongs to the deepest layer
# folder that holds it. A layer may use itself and the layers it names after USES, and of the
# desktop's libraries only those it names after LIBRARIES.
#
# The build keeps the table true:
#  - drawpoker_enforce_layers(), at configure time: no library or program built from a layer's
#    folder links a target of a layer, or a desktop library (by target or by raw name), that it
#    may not use; and each such target defines its layer's guard, DRAWPOKER_LAYER_<FOLDER>, for
#    itself and for whatever links it, so the guard reaches a file exactly when its target may
#    follow the links to that layer;
#  - every header under src/ opens with its layer's guard: included from anywhere else, in any
#    spelling ("game/X.h", <game/X.h>, "../game/X.h"), it fails to compile;
#  - the CTest test `layers` (cmake/CheckIncludes.cmake): every header carries its guard, no
#    source file includes a header of a layer it may not use or a desktop library's header its
#    layer does not name, and every folder under src/ is in a layer.
set(DRAWPOKER_LAYERS)

# drawpoker_layer(<folder> [USES <folder>...] [LIBRARIES <library>...])
macro(drawpoker_layer folder)
  cmake_parse_arguments(layer "" "" "USES;LIBRARIES" ${ARGN})
  list(APPEND DRAWPOKER_LAYERS ${folder})
  set(DRAWPOKER_LAYER_USES_${folder} ${folder} ${layer_USES})
  set(DRAWPOKER_LAYER_LIBRARIES_${folder} ${layer_LIBRARIES})
endmacro()

drawpoker_layer(terminal)
drawpoker_layer(cards)
drawpoker_layer(game USES cards)
drawpoker_layer(strategy USES game cards)
drawpoker_layer(analyse USES strategy game cards terminal)
drawpoker_layer(platform LIBRARIES SDL2 FREETYPE FONTCONFIG)
drawpoker_layer(platform/headless USES platform)
drawpoker_layer(platform/sdl USES platform terminal LIBRARIES SDL2 X11)
drawpoker_layer(app USES strategy game cards platform)
drawpoker_layer(. USES app platform platform/sdl)

# The desktop's libraries a layer must name to use: the headers that belong to each, and the
# target it is linked as, PkgConfig::<name> (found in the top-level CMakeLists.txt).
set(DRAWPOKER_LIBRARY_HEADERS_SDL2 "^SDL")
set(DRAWPOKER_LIBRARY_HEADERS_X11 "^X11/")
set(DRAWPOKER_LIBRARY_HEADERS_FREETYPE "^(ft2build\\.h|freetype/)")
set(DRAWPOKER_LIBRARY_HEADERS_FONTCONFIG "^fontconfig/")
set(DRAWPOKER_LIBRARIES SDL2 X11 FREETYPE FONTCONFIG)

# drawpoker_layer_guard(<out> <layer>): the macro that a header of <layer> requires, defined
# for every target that may use the layer: DRAWPOKER_LAYER_PLATFORM_SDL for platform/sdl,
# DRAWPOKER_LAYER_PROGRAM for src/ itself.
function(drawpoker_layer_guard out layer)
  if(layer STREQUAL ".")
    set(name PROGRAM)
  else()
    string(TOUPPER "${layer}" name)
    string(REPLACE "/" "_" name "${name}")
  endif()
  set(${out} DRAWPOKER_LAYER_${name} PARENT_SCOPE)
endfunction()

# drawpoker_desktop_library_of(<out> <link>): which of DRAWPOKER_LIBRARIES a link item names,
# however it is written (PkgConfig::X11, X11, -lX11, X11::X11, /usr/lib/libX11.so, SDL2main), or
# "" when none.
function(drawpoker_desktop_library_of out link)
  string(REGEX REPLACE "^(PkgConfig::|-l)" "" name "${link}")
  string(REGEX REPLACE "::.*$" "" name "${name}")
  get_filename_component(name "${name}" NAME)
  string(REGEX REPLACE "^lib|[-.].*$" "" name "${name}")
  string(TOUPPER "${name}" name)
  set(found "")
  foreach(library IN LISTS DRAWPOKER_LIBRARIES)
    if(name MATCHES "^${library}")
      set(found ${library})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# drawpoker_layer_of(<out> <folder>): the layer that holds <folder> (relative to src/, "."
# for src/ itself), or "" when none does.
function(drawpoker_layer_of out folder)
  set(found "")
  foreach(layer IN LISTS DRAWPOKER_LAYERS)
    string(FIND "${folder}/" "${layer}/" at)
    # src/ itself holds only the start-up: a folder below it needs a layer of its own.
    if(layer STREQUAL folder OR (at EQUAL 0 AND NOT layer STREQUAL "."))
      string(LENGTH "${layer}" length)
      string(LENGTH "${found}" found_length)
      if(length GREATER found_length)
        set(found ${layer})
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# drawpoker_enforce_layers(): gives every target built under src/ its layer's guard, and fails
# the configuration when one links a target of a layer, or a desktop library, that its layer may
# not use. Called once every target under src/ is made.
function(drawpoker_enforce_layers)
  set(errors)
  set(folders ${PROJECT_SOURCE_DIR}/src)
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE relative)
    drawpoker_layer_of(layer ${relative})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      if(NOT layer)
        list(APPEND errors "${target}: src/${relative}/ is in no layer")
        continue()
      endif()
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "LIBRARY$|^EXECUTABLE$")
        continue()
      endif()
      drawpoker_layer_guard(guard ${layer})
      if(type STREQUAL "INTERFACE_LIBRARY")
        target_compile_definitions(${target} INTERFACE ${guard})
      else()
        target_compile_definitions(${target} PUBLIC ${guard})
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
      set(all_links ${links} ${interface_links})
      list(REMOVE_DUPLICATES all_links)
      foreach(link IN LISTS all_links)
        drawpoker_check_link(${target} ${layer} ${link})
      endforeach()
    endforeach()
  endwhile()
  if(errors)
    list(REMOVE_DUPLICATES errors)
    list(JOIN errors "\n  " lines)
    message(FATAL_ERROR "A link crosses the layers the wrong way (see cmake/Layers.cmake):\n  ${lines}")
  endif()
endfunction()

# drawpoker_check_link(<target> <layer> <link>): adds to the caller's errors when <target>,
# built in <layer>, may not link <link>. Libraries other than the desktop's and ours pass. A
# static library's private links come wrapped, as $<LINK_ONLY:link>.
macro(drawpoker_check_link target layer link_item)
  string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link_item}")
  drawpoker_desktop_library_of(library "${link}")
  if(TARGET ${link} AND NOT library)
    get_target_property(imported ${link} IMPORTED)
    if(NOT imported)
      get_target_property(link_folder ${link} SOURCE_DIR)
      cmake_path(RELATIVE_PATH link_folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
      drawpoker_layer_of(used ${link_folder})
      if(NOT used)
        list(APPEND errors "${target} (layer ${layer}) links ${link}, which is not built in src/")
      elseif(NOT used IN_LIST DRAWPOKER_LAYER_USES_${layer})
        list(APPEND errors "${target} (layer ${layer}) links ${link} (layer ${used})")
      endif()
    endif()
  elseif(library AND NOT library IN_LIST DRAWPOKER_LAYER_LIBRARIES_${layer})
    list(APPEND errors "${target} (layer ${layer}) links ${link}, which is ${library}")
  endif()
endmacro()
