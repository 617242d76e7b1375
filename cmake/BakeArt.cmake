# The target bake_art turns each folder of assets/art that holds drawings into one sprite pack under
# BRINDLEWICK_BAKED_DIR/art. Only a folder that has changed is baked again.

function(brindlewick_add_art_bake)
  set(root ${PROJECT_SOURCE_DIR}/assets/art)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.svg)

  set(groups)
  foreach(drawing IN LISTS drawings)
    get_filename_component(folder ${drawing} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    list(APPEND groups ${group})
    list(APPEND drawings_of_${group} ${drawing})
  endforeach()
  list(REMOVE_DUPLICATES groups)

  set(packs)
  foreach(group IN LISTS groups)
    set(pack ${BRINDLEWICK_BAKED_DIR}/art/${group}.pack)
    list(TRANSFORM drawings_of_${group} PREPEND ${root}/ OUTPUT_VARIABLE sources)
    add_custom_command(
      OUTPUT ${pack}
      COMMAND brindlewick-bake ${pack} ${root} ${drawings_of_${group}}
      DEPENDS brindlewick-bake ${sources}
      COMMENT "Baking art/${group}"
      VERBATIM)
    list(APPEND packs ${pack})
  endforeach()
  add_custom_target(bake_art ALL DEPENDS ${packs})

  # The game reads every pack that it finds, so that of a folder which is gone must go too.
  file(GLOB stale ${BRINDLEWICK_BAKED_DIR}/art/*.pack)
  list(REMOVE_ITEM stale ${packs})
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

brindlewick_add_art_bake()
