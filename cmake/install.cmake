# The game looks for its resources in ../share/glimwash from its own folder, so the prefix can be anywhere.
install(TARGETS glimwash DESTINATION bin)
install(DIRECTORY ${GLIMWASH_RESOURCES} DESTINATION share/glimwash)
install(FILES packaging/glimwash.desktop DESTINATION share/applications)
install(FILES packaging/glimwash.svg DESTINATION share/icons/hicolor/scalable/apps)
