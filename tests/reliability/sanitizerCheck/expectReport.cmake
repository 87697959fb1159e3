# Runs one test of a program that does wrong on purpose; passes only if the test fails with the
# sanitizer's report.
execute_process(COMMAND ${PROGRAM} --gtest_filter=Canary.${TEST}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "Canary.${TEST} passed, so the sanitizers did not check it:\n${out}${err}")
endif()
if(NOT err MATCHES "${REPORT}")
    message(FATAL_ERROR "Canary.${TEST} failed without the report \"${REPORT}\" (${result}):\n${out}${err}")
endif()
message(STATUS "Canary.${TEST} failed with the report \"${REPORT}\" (${result}).")
