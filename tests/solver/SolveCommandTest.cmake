# Runs tobble-puzzle --solve with ARGS and checks its exit status (STATUS) and output (EXPECT).
# A ctest script rather than a Qt test: the point is the real program's face on the command line.
# EXTRA: further arguments, separated by spaces (such as "--budget 0.3").
include(${CMAKE_CURRENT_LIST_DIR}/../support/ExpectRun.cmake)
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${GAME} --solve ${POSITION} ${extra}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_run("${status}" "${out}" "${err}")
