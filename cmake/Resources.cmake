# drawpoker_add_resources(<target> <file>...): compiles the files into <target> as its
# resource table (kResources of platform/Resources.h), each found by its upper-case file name
# without extension. One call per executable: the call defines the table (without it the
# program has the layer's empty one). <target> may also
# be an OBJECT library linked into several executables (the game and its behaviour tests);
# a STATIC one may be skipped by the linker, since only the layer refers to the table.
#
# The bytes are written as C++ arrays by the host tool `embed` (tools/embed) at build time;
# the generated source lives in the build tree and is rebuilt when a file or the tool changes.
function(drawpoker_add_resources target)
  set(files)
  foreach(file IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE absolute)
    list(APPEND files ${absolute})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND embed ${output} ${files}
    DEPENDS embed ${files}
    COMMENT "Embedding the resources of ${target}"
    VERBATIM)
  # The generated source needs only the layer's header, whatever <target> links.
  set_source_files_properties(${output} PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    COMPILE_DEFINITIONS DRAWPOKER_LAYER_PLATFORM)
  target_sources(${target} PRIVATE ${output})
endfunction()
