# drawpoker_warnings(target): the warning set every target of ours is built with.
function(drawpoker_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
    -Wimplicit-fallthrough -Wcast-qual -Wformat=2
    # Designated initializers leave the fields they do not name at their defaults on purpose.
    -Wno-missing-field-initializers)
  if(DRAWPOKER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
