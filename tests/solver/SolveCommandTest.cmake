# Runs tobble-puzzle --solve with ARGS and checks its exit status (STATUS) and output (EXPECT).
# A ctest script rather than a Qt test: the point is the real program's face on the command line.
# EXTRA: further arguments, separated by spaces (such as "--budget 0.3").
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${GAME} --solve ${POSITION} ${extra}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match '${EXPECT}'\nstdout: ${out}\nstderr: ${err}")
endif()
