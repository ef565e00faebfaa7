# Runs the game headless on console scripts, one after another on one fresh data folder (so the
# later ones see a restarted game), and compares what they print with the expected text.
# -DGAME=... -DDATA=... -DSCRIPTS="a.txt|b.txt" -DEXPECTED=file
string(REPLACE "|" ";" scripts "${SCRIPTS}")
file(REMOVE_RECURSE "${DATA}")
set(all "")
foreach(script ${scripts})
  execute_process(COMMAND "${GAME}" --headless --seed 1 --data-dir "${DATA}" --script "${script}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc}):\n${err}")
  endif()
  string(APPEND all "${out}")
endforeach()
file(READ "${EXPECTED}" expected)
if(NOT all STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${all}")
endif()
