# Windows: the engine's and the console's own tests run under Wine; whole
# sessions are driven from the build machine (pipes, a terminal) by a test
# program built for it, against tetradix.exe under Wine.
add_executable(console_tests windows/key_press_test.cpp)
target_include_directories(console_tests PRIVATE ${PROJECT_SOURCE_DIR}/src/console/windows)
target_link_libraries(console_tests PRIVATE
  tetradix_console tetradix_warnings GTest::gtest_main)

# The write's calls of WriteFile, against one that takes part of each.
add_executable(platform_write_tests windows/partial_write_test.cpp)
target_link_libraries(platform_write_tests PRIVATE
  tetradix_output tetradix_test_support tetradix_warnings GTest::gtest_main)

# Needs a console: run at one from the build machine, below.
add_executable(console_screen_tests windows/clear_screen_test.cpp)
target_include_directories(console_screen_tests PRIVATE ${PROJECT_SOURCE_DIR}/src/console/windows)
target_link_libraries(console_screen_tests PRIVATE
  tetradix_console tetradix_warnings GTest::gtest_main)

# Output into a pipe that takes nothing, and a pause whose read fails.
add_executable(stuck_output_tests windows/stuck_output_test.cpp)
target_link_libraries(stuck_output_tests PRIVATE
  tetradix_console tetradix_test_support tetradix_warnings GTest::gtest)

# tetradix.exe's WriteFile calls, each a message of a message-mode pipe.
add_executable(write_calls_tests windows/write_calls_test.cpp)
target_link_libraries(write_calls_tests PRIVATE
  tetradix_test_support tetradix_warnings GTest::gtest)

# The ZIP's README and manual against tetradix.exe.
add_executable(documents_tests windows/documents_test.cpp)
target_link_libraries(documents_tests PRIVATE
  tetradix_test_support tetradix_warnings GTest::gtest)

foreach(suite engine_tests console_tests console_command_tests platform_write_tests)
  add_test(NAME ${suite} COMMAND ${suite})
endforeach()
# A native build runs those four as they are; the rest needs Wine and the
# build machine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()

# One Wine server for the whole run, started before the first test.
add_test(NAME wine_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
add_test(NAME wine_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

# The path of tetradix.exe as the build machine has it; the test reads it on
# Wine's drive Z:.
add_test(NAME stuck_output_tests COMMAND stuck_output_tests $<TARGET_FILE:tetradix>)
# Past the test's own deadlines: a hang fails, never holds up the run.
set_tests_properties(stuck_output_tests PROPERTIES TIMEOUT 120)

add_test(NAME write_calls_tests COMMAND write_calls_tests $<TARGET_FILE:tetradix>)
set_tests_properties(write_calls_tests PROPERTIES TIMEOUT 120)

add_test(NAME documents_tests
  COMMAND documents_tests $<TARGET_FILE:tetradix> ${PROJECT_SOURCE_DIR})
# A session that never ends fails the test instead of holding up the run.
set_tests_properties(documents_tests PROPERTIES TIMEOUT 300)

set_tests_properties(engine_tests console_tests console_command_tests platform_write_tests
  stuck_output_tests write_calls_tests documents_tests PROPERTIES FIXTURES_REQUIRED wine)

# Built at every build of this one (BUILD_ALWAYS), where its own build
# compiles what changed; with this build's launcher, a source saved during
# that compile is compiled again the next time.
include(ExternalProject)
string(REPLACE ";" "|" launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
ExternalProject_Add(windows_sessions
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows/host
  BINARY_DIR ${CMAKE_BINARY_DIR}/host
  LIST_SEPARATOR |
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher}
    -DTETRADIX_PROGRAM=$<TARGET_FILE:tetradix>
    -DTETRADIX_SCREEN_TESTS=$<TARGET_FILE:console_screen_tests>
    -DTETRADIX_WITH_NUL=$<TARGET_FILE:with_nul>
    -DTETRADIX_LAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}
    -DTETRADIX_WARNINGS_AS_ERRORS=${TETRADIX_WARNINGS_AS_ERRORS}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS tetradix console_screen_tests with_nul)
# The build machine's tests take part in this build's test run.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
  ${CMAKE_BINARY_DIR}/host/CTestTestfile.cmake)
