# cmake -DCHECK=<CheckIncludes.cmake> -P CheckIncludesTest.cmake: the include check run over a
# small tree (tree/) with one fault planted per rule must fail and name each fault, and only
# those: the tree's allowed includes must pass unreported.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/tree -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with wrong includes:\n${output}")
endif()

set(expected
  "src/analyse/Analyse.cpp: analyse may not use X11: #include <X11/Xlib.h>"
  "src/cards/CardCodes.cpp: cards may not use SDL2: #include <SDL.h>"
  "src/game/DrawPokerGame.cpp: game may not include platform: #include \"platform/Form.h\""
  "src/game/Unguarded.h: a header of game must open with #ifndef DRAWPOKER_LAYER_GAME"
  "src/platform/Form.cpp: platform may not include platform/sdl: #include \"platform/sdl/SdlWindow.h\""
  "src/strategy/Strategy.cpp: strategy may not include app:   #  include \"app/Form1.h\""
  "src/trainer/Trainer.cpp: src/trainer/ is in no layer, add it to cmake/Layers.cmake")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not report\n  ${line}\nIt said:\n${output}")
  endif()
endforeach()

string(REGEX MATCHALL "\nsrc/[^\n]*" reported "\n${output}")
list(LENGTH reported reported_count)
list(LENGTH expected expected_count)
if(NOT reported_count EQUAL expected_count)
  message(FATAL_ERROR "The check reported more than the planted faults:\n${output}")
endif()
