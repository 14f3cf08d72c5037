# Runs tobble-puzzle --solve with ARGS and checks its exit status (STATUS) and output (EXPECT).
# A ctest script rather than a Qt test: the point is the real program's face on the command line.
# EXTRA: further arguments, separated by spaces (such as "--budget 0.3").
include(${CMAKE_CURRENT_LIST_DIR}/../support/ExpectRun.cmake)
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${GAME} --solve ${POSITION} ${extra}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# STATUS may name two statuses, "0|1", where the machine's speed decides between two true answers.
if(status MATCHES "^(${STATUS})$")
  set(STATUS "${status}")
endif()
expect_run("${status}" "${out}" "${err}")
