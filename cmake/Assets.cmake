# Lays out build/<preset>/assets, where the programs look for it.

set(BRINDLEWICK_BAKED_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BRINDLEWICK_BAKED_DIR}/art ${BRINDLEWICK_BAKED_DIR}/fonts)

# Data and texts are read as they are written, so an edit needs no build.
foreach(folder data text)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${BRINDLEWICK_BAKED_DIR}/${folder} SYMBOLIC)
endforeach()

find_file(BRINDLEWICK_BODY_FONT Andika-Bold.ttf PATHS /usr/share/fonts/truetype/andika REQUIRED)
find_file(BRINDLEWICK_TITLE_FONT Berenika-Bold.ttf PATHS /usr/share/fonts/truetype/klaudia-berenika REQUIRED)
configure_file(${BRINDLEWICK_BODY_FONT} ${BRINDLEWICK_BAKED_DIR}/fonts/body.ttf COPYONLY)
configure_file(${BRINDLEWICK_TITLE_FONT} ${BRINDLEWICK_BAKED_DIR}/fonts/title.ttf COPYONLY)

add_subdirectory(tools/bake)
include(cmake/BakeArt.cmake)
include(cmake/BakeAudio.cmake)
