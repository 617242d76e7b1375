# `cmake --install build/release` gives a game that runs from anywhere, with an entry in the desktop's menu.

set(data share/brindlewick/assets)

install(TARGETS brindlewick DESTINATION bin)
install(DIRECTORY assets/data assets/text DESTINATION ${data})
foreach(folder art fonts music sounds)
  install(DIRECTORY ${BRINDLEWICK_BAKED_DIR}/${folder} DESTINATION ${data})
endforeach()
install(FILES assets/brindlewick.desktop DESTINATION share/applications)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brindlewick.svg)
