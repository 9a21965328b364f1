# The help viewer and the help file "KESTRIN.HLP", which lies beside the program with
# its pictures in the folder help/.
add_library(quillmoor_help STATIC
  ${CMAKE_CURRENT_LIST_DIR}/HelpFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpDocumentCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.cpp)
target_include_directories(quillmoor_help PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quillmoor_help PUBLIC Qt6::Widgets PRIVATE quillmoor_controls)

set(QUILLMOOR_HELP_SOURCE ${CMAKE_SOURCE_DIR}/resources/help CACHE INTERNAL "help sources")
set(QUILLMOOR_HELP_FILE ${CMAKE_CURRENT_BINARY_DIR}/KESTRIN.HLP CACHE INTERNAL "the help file in the build tree")
set(QUILLMOOR_HELP_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/help CACHE INTERNAL "its pictures")

# The screenshot of a dealt game, made from the running program by tools/screenshots.sh
# and kept in docs/ with the README's (resources/ holds only what tools/artgen draws).
set(QUILLMOOR_HELP_KEPT ${CMAKE_SOURCE_DIR}/docs CACHE INTERNAL "help pictures kept in the sources")
file(GLOB help_pictures CONFIGURE_DEPENDS ${QUILLMOOR_HELP_KEPT}/dealt-game.png)
set(help_outputs ${QUILLMOOR_HELP_FILE})
set(copy_pictures)
foreach(picture IN LISTS help_pictures)
  get_filename_component(name ${picture} NAME)
  list(APPEND help_outputs ${QUILLMOOR_HELP_PICTURES}/${name})
  list(APPEND copy_pictures COMMAND ${CMAKE_COMMAND} -E copy_if_different ${picture}
       ${QUILLMOOR_HELP_PICTURES}/${name})
endforeach()
add_custom_command(OUTPUT ${help_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMOOR_HELP_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUILLMOOR_HELP_SOURCE}/KESTRIN.HLP
          ${QUILLMOOR_HELP_FILE}
  ${copy_pictures}
  DEPENDS ${QUILLMOOR_HELP_SOURCE}/KESTRIN.HLP ${help_pictures}
  COMMENT "Placing the help file beside the program"
  VERBATIM)

# Pictures drawn from the game's own card, glyph and sound-page pictures; they need the
# compiled-in resources.
set(QUILLMOOR_HELP_DRAWN cardbacks.png stacks.png shift.png sound.png)
if(TARGET quillmoor_resources)
  add_executable(quillmoor_helppics ${CMAKE_SOURCE_DIR}/tools/helppics/main.cpp)
  target_link_libraries(quillmoor_helppics PRIVATE quillmoor_resources Qt6::Gui)
  # A build tool: kept out of the program's folder.
  set_target_properties(quillmoor_helppics PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  list(TRANSFORM QUILLMOOR_HELP_DRAWN PREPEND ${QUILLMOOR_HELP_PICTURES}/
       OUTPUT_VARIABLE drawn_outputs)
  add_custom_command(OUTPUT ${drawn_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMOOR_HELP_PICTURES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:quillmoor_helppics> ${QUILLMOOR_HELP_PICTURES}
    DEPENDS quillmoor_helppics
    COMMENT "Drawing the help file's pictures"
    VERBATIM)
  list(APPEND help_outputs ${drawn_outputs})
  set(QUILLMOOR_HELP_PICTURES_DRAWN ON CACHE INTERNAL "")
else()
  set(QUILLMOOR_HELP_PICTURES_DRAWN OFF CACHE INTERNAL "")
endif()

add_custom_target(quillmoor_helpfile ALL DEPENDS ${help_outputs})
add_dependencies(quillmoor_help quillmoor_helpfile)
