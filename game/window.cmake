# The main window, its dialogs and the program.
add_library(quillmoor_window STATIC
  FrmmainLayout.h
  FrmmainPanel.h FrmmainPanel.cpp
  FrmmainMenu.h FrmmainMenu.cpp
  FrmmainControls.h FrmmainControls.cpp
  Frmmain.h Frmmain.cpp FrmmainHost.cpp FrmmainOptions.cpp FrmmainStart.cpp FrmmainEnd.cpp
  FrmmainAccess.cpp PlaceNames.h PlaceNames.cpp
  FrmmainFocus.h FrmmainFocus.cpp FrmmainKeys.h FrmmainKeys.cpp
  FrmDialogParts.h FrmDialogParts.cpp
  Frmabout.h Frmabout.cpp
  Frmlose.h Frmlose.cpp
  GameStyle.h GameStyle.cpp
  WindowScale.h WindowScale.cpp
  StartUpWarm.h StartUpWarm.cpp
  EndSignals.h EndSignals.cpp
  SolveMenu.h SolveMenu.cpp
  SolverEngine.h SolverEngine.cpp
  SolverTask.h SolverTask.cpp
  SeenTracker.h
  LinePositions.h LinePositions.cpp
  HintMark.h HintMark.cpp
  Frmsolve.h Frmsolve.cpp
  Frmodds.h Frmodds.cpp
  Frmdeal.h Frmdeal.cpp
  FrmmainSolve.h FrmmainSolve.cpp)
target_include_directories(quillmoor_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmoor_window PUBLIC
  quillmoor_game quillmoor_controls quillmoor_players quillmoor_sound quillmoor_optionsdlg
  quillmoor_solver Qt6::Widgets)
foreach(lib quillmoor_resources quillmoor_help)
  if(TARGET ${lib})
    target_link_libraries(quillmoor_window PUBLIC ${lib})
  endif()
endforeach()

add_executable(quillmoor main.cpp)
target_link_libraries(quillmoor PRIVATE quillmoor_window)
