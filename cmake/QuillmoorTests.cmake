# Helpers for the test folders.
#
# quillmoor_gtest(name [GUI] [PLATFORM p] SOURCES... LIBS...): a GoogleTest binary whose
#   tests ctest lists one by one. With GUI its main() creates a QApplication (offscreen,
#   or on the platform p, for instance offscreen with a screen of its own); without, it
#   is GoogleTest's own main().
# quillmoor_qtest(name SOURCES... LIBS...): a Qt Test binary, run as one test, offscreen.
# Both see the folder tests/data through the macro QUILLMOOR_TEST_DATA.

add_library(quillmoor_gtest_qt_main STATIC ${CMAKE_CURRENT_LIST_DIR}/../tests/support/gtest_qt_main.cpp)
target_link_libraries(quillmoor_gtest_qt_main PUBLIC Qt6::Widgets GTest::gtest)

function(quillmoor_gtest name)
  cmake_parse_arguments(T "GUI" "PLATFORM" "SOURCES;LIBS" ${ARGN})
  if(NOT T_PLATFORM)
    set(T_PLATFORM offscreen)
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE quillmoor_gtest_qt_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    QUILLMOOR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${T_PLATFORM}")
endfunction()

function(quillmoor_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    QUILLMOOR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
