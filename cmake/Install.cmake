# Installation. The game finds its help file (KESTRIN.HLP) beside itself, so the program
# and its help share one folder: by default ~/.local/lib/quillmoor, with a link to the
# program in ~/.local/bin and the desktop entry, icons, metainfo and manual page under
# ~/.local/share. A packager chooses the folders (Debian: lib/games/quillmoor and games).
# The settings file lies beside the program where players can write there; otherwise
# each player has one of their own (players/SettingsPlace.h).
set(quillmoor_stage ${CMAKE_BINARY_DIR}/install)

if(TARGET quillmoor)
  install(TARGETS quillmoor RUNTIME DESTINATION ${QUILLMOOR_GAME_DIR})
  # The link is made here and installed as a file, so that it is in the install manifest.
  file(RELATIVE_PATH link_target /prefix/${QUILLMOOR_BIN_DIR} /prefix/${QUILLMOOR_GAME_DIR}/quillmoor)
  file(MAKE_DIRECTORY ${quillmoor_stage})
  file(CREATE_LINK ${link_target} ${quillmoor_stage}/quillmoor SYMBOLIC)
  install(FILES ${quillmoor_stage}/quillmoor DESTINATION ${QUILLMOOR_BIN_DIR})
endif()

if(DEFINED QUILLMOOR_HELP_FILE)
  install(FILES ${QUILLMOOR_HELP_FILE} ${QUILLMOOR_HELP_TRANSLATED} DESTINATION ${QUILLMOOR_GAME_DIR})
  install(DIRECTORY ${QUILLMOOR_HELP_PICTURES} DESTINATION ${QUILLMOOR_GAME_DIR} OPTIONAL)
endif()

# The desktop entry and the metainfo are the translated ones (resources/). The entry
# starts the program by its full installed path, which is known only
# at install time (cmake --install --prefix may change it). file(INSTALL) adds DESTDIR
# itself; the path in Exec is the one the installed program will have.
install(CODE "set(QUILLMOOR_DESKTOP_SOURCE \"${QUILLMOOR_DESKTOP_ENTRY}\")
              set(QUILLMOOR_DESKTOP_STAGE \"${quillmoor_stage}/desktop/quillmoor.desktop\")
              set(QUILLMOOR_BIN_DIR \"${QUILLMOOR_BIN_DIR}\")")
install(CODE [[
  set(exec "${CMAKE_INSTALL_PREFIX}/${QUILLMOOR_BIN_DIR}/quillmoor")
  if(exec MATCHES "[ \"'\\\\$`]")
    string(REGEX REPLACE "([\"\\\\$`])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  file(READ "${QUILLMOOR_DESKTOP_SOURCE}" entry)
  string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${exec}" entry "${entry}")
  file(WRITE "${QUILLMOOR_DESKTOP_STAGE}" "${entry}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
       TYPE FILE FILES "${QUILLMOOR_DESKTOP_STAGE}")
]])
install(FILES ${QUILLMOOR_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/quillmoor.6 DESTINATION ${QUILLMOOR_MAN_DIR}/man6)

# The application icon at each size the pictures come in.
file(GLOB quillmoor_icons RELATIVE ${CMAKE_SOURCE_DIR}/resources/icons CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/*/apps/quillmoor.png)
foreach(icon IN LISTS quillmoor_icons)
  get_filename_component(dir ${icon} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/${icon} DESTINATION share/icons/${dir})
endforeach()
