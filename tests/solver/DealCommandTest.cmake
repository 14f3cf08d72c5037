# Runs tobble-puzzle --deal MOVES and checks its exit status (STATUS) and output (EXPECT); a board
# it deals is handed to --solve, which must prove it exactly MOVES moves from home.
include(${CMAKE_CURRENT_LIST_DIR}/../support/ExpectRun.cmake)
execute_process(COMMAND ${GAME} --deal ${MOVES} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect_run("${status}" "${out}" "${err}")
if(STATUS EQUAL 0)
  execute_process(COMMAND ${GAME} --solve "${out}" RESULT_VARIABLE status OUTPUT_VARIABLE solved ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT solved MATCHES "^Optimal length: ${MOVES}\n")
    message(FATAL_ERROR "the deal\n${out}is not ${MOVES} moves from home: ${solved}${err}")
  endif()
endif()
