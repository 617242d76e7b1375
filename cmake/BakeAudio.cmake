# The target bake_audio turns every score (.abc) and recipe (.sox) under assets/music and assets/sounds into an
# Ogg file at the same relative path under BRINDLEWICK_BAKED_DIR. Only what has changed is baked again.

if(NOT BRINDLEWICK_BAKED_DIR)
  message(FATAL_ERROR "Set BRINDLEWICK_BAKED_DIR before including BakeAudio.cmake")
endif()

find_program(BRINDLEWICK_ABC2MIDI abc2midi REQUIRED)
find_program(BRINDLEWICK_FLUIDSYNTH fluidsynth REQUIRED)
find_program(BRINDLEWICK_SOX sox REQUIRED)
find_file(BRINDLEWICK_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

function(brindlewick_add_audio_bake)
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}" DIRECTORY)
  set(script "${root}/tools/bake/bake_audio.sh")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${root}/assets"
       "${root}/assets/music/*.abc" "${root}/assets/sounds/*.abc" "${root}/assets/sounds/*.sox")

  set(clips)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.(abc|sox)$" ".ogg" name "${source}")
    set(clip "${BRINDLEWICK_BAKED_DIR}/${name}")
    add_custom_command(
      OUTPUT "${clip}"
      COMMAND "${CMAKE_COMMAND}" -E env "BRINDLEWICK_SOUND_FONT=${BRINDLEWICK_SOUND_FONT}"
              "${script}" "${root}/assets/${source}" "${clip}"
      DEPENDS "${root}/assets/${source}" "${script}" "${BRINDLEWICK_SOUND_FONT}"
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND clips "${clip}")
  endforeach()
  add_custom_target(bake_audio ALL DEPENDS ${clips})
endfunction()

brindlewick_add_audio_bake()
