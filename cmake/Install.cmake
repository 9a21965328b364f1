# Installation for one player. The game keeps its help file and its settings file
# ("quillmoor.INI", written beside the program) in the program's own folder, so that
# folder must be the player's: by default ~/.local/lib/quillmoor, with a link to the
# program in ~/.local/bin and the desktop entry, icons and metainfo under ~/.local/share.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH
      "Where to install; the game's folder must be writable by the player" FORCE)
endif()

set(QUILLMOOR_GAME_DIR lib/quillmoor)
set(QUILLMOOR_DESKTOP ${CMAKE_SOURCE_DIR}/resources/desktop)

if(TARGET quillmoor)
  install(TARGETS quillmoor RUNTIME DESTINATION ${QUILLMOOR_GAME_DIR})
  install(CODE [[
    set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(MAKE_DIRECTORY "${bin}")
    message(STATUS "Installing: ${bin}/quillmoor -> ../lib/quillmoor/quillmoor")
    file(CREATE_LINK ../lib/quillmoor/quillmoor "${bin}/quillmoor" SYMBOLIC)
  ]])
endif()

if(DEFINED QUILLMOOR_HELP_FILE)
  install(FILES ${QUILLMOOR_HELP_FILE} DESTINATION ${QUILLMOOR_GAME_DIR})
  install(DIRECTORY ${QUILLMOOR_HELP_PICTURES} DESTINATION ${QUILLMOOR_GAME_DIR} OPTIONAL)
endif()

# The desktop entry starts the program by its full installed path, which is known only
# at install time (cmake --install --prefix may change it).
install(CODE "set(QUILLMOOR_DESKTOP_SOURCE \"${QUILLMOOR_DESKTOP}/quillmoor.desktop\")
              set(QUILLMOOR_DESKTOP_STAGE \"${CMAKE_BINARY_DIR}/install/quillmoor.desktop\")")
install(CODE [[
  set(exec "${CMAKE_INSTALL_PREFIX}/bin/quillmoor")
  if(exec MATCHES "[ \"'\\\\$`]")
    string(REGEX REPLACE "([\"\\\\$`])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  file(READ "${QUILLMOOR_DESKTOP_SOURCE}" entry)
  string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${exec}" entry "${entry}")
  file(WRITE "${QUILLMOOR_DESKTOP_STAGE}" "${entry}")
  file(INSTALL DESTINATION "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications"
       TYPE FILE FILES "${QUILLMOOR_DESKTOP_STAGE}")
]])
install(FILES ${QUILLMOOR_DESKTOP}/org.quillmoor.Quillmoor.metainfo.xml DESTINATION share/metainfo)

# The application icon at each size the pictures come in.
file(GLOB quillmoor_icons RELATIVE ${CMAKE_SOURCE_DIR}/resources/icons CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/*/apps/quillmoor.png)
foreach(icon IN LISTS quillmoor_icons)
  get_filename_component(dir ${icon} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/${icon} DESTINATION share/icons/${dir})
endforeach()
