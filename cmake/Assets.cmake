# Lays out build/<preset>/assets, where the programs look for it.

set(BRINDLEWICK_BAKED_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BRINDLEWICK_BAKED_DIR})

# Data and texts are read as they are written, so an edit needs no build.
foreach(folder data text)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${BRINDLEWICK_BAKED_DIR}/${folder} SYMBOLIC)
endforeach()
