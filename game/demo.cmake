# The program, for now a command-line demo of the rules: a seeded game played by a simple
# strategy, printing each move. The main window takes its place later.
add_executable(quillmoor demo_main.cpp)
target_link_libraries(quillmoor PRIVATE quillmoor_game)
