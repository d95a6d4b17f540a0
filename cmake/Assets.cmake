# The program's assets: pictures compiled in as resources, sounds kept as files.
file(GLOB DRAWPOKER_PICTURES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/cards/*.bmp
  ${PROJECT_SOURCE_DIR}/assets/pictures/*.bmp)
file(GLOB DRAWPOKER_SOUNDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav
  ${PROJECT_SOURCE_DIR}/assets/sounds/*.WAV)

# drawpoker_sounds_beside(target): copies the sound cues beside the target's executable,
# where the cue lookup finds them in the build tree.
function(drawpoker_sounds_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DRAWPOKER_SOUNDS} $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
