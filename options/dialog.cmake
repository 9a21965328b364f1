# The options dialog with its Sound page.
add_library(quillmoor_optionsdlg STATIC
  OptionsHost.h OptionsLayout.h FormTags.h PageControl.h
  SoundNames.h SoundNames.cpp
  DriveCombo.h DriveCombo.cpp
  FolderList.h FolderList.cpp
  WholeNames.h WholeNames.cpp
  FileList.h FileList.cpp
  PageDrag.h PageDrag.cpp WholeButton.h WholeButton.cpp
  frmoptn.h frmoptn.cpp frmoptn_look.cpp frmoptn_sound.cpp)
target_include_directories(quillmoor_optionsdlg PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmoor_optionsdlg
  PUBLIC quillmoor_rules quillmoor_sound quillmoor_controls Qt6::Widgets
  PRIVATE quillmoor_resources quillmoor_help)
