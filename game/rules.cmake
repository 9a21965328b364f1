# The rules of play and their state: no widget, Qt Core at most.
add_library(quillmoor_game STATIC
  GameRules.cpp Deal.cpp DealNumber.cpp Draw.cpp Play.cpp Undo.cpp End.cpp Peek.cpp Position.cpp)
target_include_directories(quillmoor_game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmoor_game PUBLIC Qt6::Core)
