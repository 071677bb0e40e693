include(GoogleTest)

# area_tests(<binary> [TIMEOUT s]): registers every GoogleTest case of a test binary with ctest.
# Suites ending in "Peer" meet real peers (label peer), suites ending in "Gui" run Qt offscreen (label gui),
# suites ending in "Crash" kill and restart processes many times (label unit, given minutes on a busy machine),
# everything else is label unit and must finish in seconds.
function(area_tests binary)
  cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  gtest_discover_tests(${binary}
    TEST_FILTER "-*Peer.*:*Peer/*:*Gui.*:*Gui/*:*Crash.*"
    PROPERTIES LABELS unit TIMEOUT ${arg_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${binary}
    TEST_FILTER "*Crash.*"
    PROPERTIES LABELS unit TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${binary}
    TEST_FILTER "*Peer.*:*Peer/*"
    PROPERTIES LABELS peer TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${binary}
    TEST_FILTER "*Gui.*:*Gui/*"
    PROPERTIES LABELS gui TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# kessal_test_binary(<name> <area target>): one test binary per area, linking only that area.
function(kessal_test_binary name area)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${area} test_support GTest::gtest GTest::gmock test_main project_flags)
  # Every test source includes GoogleTest; parsing it once per binary saves seconds per source.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  area_tests(${name})
endfunction()
