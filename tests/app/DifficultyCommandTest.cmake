# Runs tobble-puzzle --difficulty VALUE (with --check-data, which starts the game and quits) and
# checks its exit status (STATUS), its output (EXPECT) and, when it starts, the difficulty kept in
# the settings (KEPT) as the board's menu would keep it.
include(${CMAKE_CURRENT_LIST_DIR}/../support/ExpectRun.cmake)
set(config "${WORK}/config")
file(REMOVE_RECURSE "${config}")
file(MAKE_DIRECTORY "${config}")
set(ENV{XDG_CONFIG_HOME} "${config}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${GAME} --difficulty ${VALUE} --check-data RESULT_VARIABLE status OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
expect_run("${status}" "${out}" "${err}")
set(ini "${config}/V15Uzediz/V15Uzediz.ini")
if(KEPT)
  file(READ "${ini}" settings)
  if(NOT settings MATCHES "\\[Game\\]\nDifficulty=${KEPT}\n")
    message(FATAL_ERROR "the settings do not keep Difficulty=${KEPT}:\n${settings}")
  endif()
elseif(EXISTS "${ini}")
  message(FATAL_ERROR "a refused --difficulty wrote the settings")
endif()
