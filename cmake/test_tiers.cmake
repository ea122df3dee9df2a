# The tiers of tests. Every test carries the CTest label of its tier, one of these: add_cube_test
# and add_cube_qtest (tests/CMakeLists.txt) give their tier's, and a test added with add_test names
# its own (set_tests_properties ... LABELS).
set(CUBE_TEST_TIERS unit desktop browser windows package storm)

# cube_test_tier(<tier> <caller>): stops the configure when a test of a tier that is off is
# defined, or a tier that does not exist is named. The unit tier is on with BUILD_TESTING.
function(cube_test_tier tier caller)
  if(NOT tier IN_LIST CUBE_TEST_TIERS)
    message(FATAL_ERROR "${caller}: no tier ${tier}; the tiers are ${CUBE_TEST_TIERS}")
  endif()
  string(TOUPPER "${tier}" option)
  if(NOT tier STREQUAL "unit" AND NOT CUBE_TEST_${option} AND NOT CUBE_HOST_TOOLS)
    message(FATAL_ERROR "${caller}: the ${tier} tier is off; define it inside "
      "if(CUBE_TEST_${option}).")
  endif()
endfunction()

# cube_test_tier_check(): the test that every test of the build folder carries exactly one tier's
# label, checked over the whole list CTest has, the GoogleTest cases found at build time among them.
function(cube_test_tier_check)
  list(JOIN CUBE_TEST_TIERS "|" tiers)
  add_test(NAME "tests: every test carries one tier's label"
    COMMAND ${CMAKE_COMMAND} -D CTEST=${CMAKE_CTEST_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
            -D TIERS=${tiers} -P ${PROJECT_SOURCE_DIR}/tests/tier_labels.cmake)
  set_tests_properties("tests: every test carries one tier's label" PROPERTIES LABELS unit)
endfunction()
