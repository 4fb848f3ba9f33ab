# The program looks for its assets in ../share/patchwell, so the prefix can be anywhere.
# The program is installed stripped, as --strip would: its debugging information is most of its
# size, and the build folder keeps the program with it.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS patchwell RUNTIME DESTINATION bin)
install(DIRECTORY ${PATCHWELL_BAKED_DIR}/ DESTINATION share/patchwell PATTERN baked.json EXCLUDE)
install(FILES ${PATCHWELL_BAKED_DIR}/pictures/shell/icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME patchwell.png)

# Written while installing, since --prefix may be given only then.
install(CODE "configure_file([[${PROJECT_SOURCE_DIR}/packaging/patchwell.desktop.in]]
                             [[${PROJECT_BINARY_DIR}/patchwell.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/patchwell.desktop DESTINATION share/applications)
