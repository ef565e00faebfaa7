# Runs the game headless on console scripts, one after another on one fresh data folder (so the
# later ones see a restarted game), and compares what they print with the expected text; or,
# with REPLAY, runs the whole chain twice on two fresh folders and compares the two outputs.
# -DGAME=... -DDATA=... -DSCRIPTS="a.txt|b.txt" (-DEXPECTED=file | -DREPLAY=ON)
string(REPLACE "|" ";" scripts "${SCRIPTS}")

function(run_chain data result)
  file(REMOVE_RECURSE "${data}")
  set(all "")
  foreach(script ${scripts})
    execute_process(COMMAND "${GAME}" --headless --seed 1 --data-dir "${data}" --script "${script}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${script} failed (${rc}):\n${err}")
    endif()
    string(APPEND all "${out}")
  endforeach()
  set(${result} "${all}" PARENT_SCOPE)
endfunction()

if(REPLAY)
  run_chain("${DATA}/first" first)
  run_chain("${DATA}/second" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs differ:\n${first}\n---\n${second}")
  endif()
  return()
endif()

run_chain("${DATA}" all)
file(READ "${EXPECTED}" expected)
if(NOT all STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${all}")
endif()
