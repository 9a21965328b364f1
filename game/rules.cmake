# The rules of play and their state: no widget, Qt Core at most.
add_library(quillmoor_game INTERFACE)
target_include_directories(quillmoor_game INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmoor_game INTERFACE Qt6::Core)
