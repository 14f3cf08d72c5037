# Checks a command-line run of the game, for the ctest scripts: its exit status against STATUS and
# its standard output and error together against the regular expression EXPECT.
function(expect_run status out err)
  if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "output does not match '${EXPECT}'\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()
