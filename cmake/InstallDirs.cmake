# Where an install puts the game, chosen before the folders are configured (the install
# tests need them too); cmake/Install.cmake installs there.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH
      "Where to install; fixed when the build is configured" FORCE)
endif()

set(QUILLMOOR_GAME_DIR lib/quillmoor CACHE STRING
    "The program's own folder, with its help file, below the prefix")
set(QUILLMOOR_BIN_DIR bin CACHE STRING "Where the link to the program goes, below the prefix")
set(QUILLMOOR_MAN_DIR share/man CACHE STRING "Where the manual pages go, below the prefix")
