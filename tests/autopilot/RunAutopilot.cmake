# Runs the autopilot headless on a fresh data folder of this run's own and fails unless it
# reached the level; the decisions it logged are kept beside the folder when it did not.
# -DGAME=... -DDATA=... -DSEED=N -DLEVEL=N -DMINUTES=M
string(RANDOM LENGTH 10 run)
set(data "${DATA}-${run}")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND "${GAME}" --headless --autoplay --verbose --seed ${SEED} --until-level ${LEVEL}
                        --minutes ${MINUTES} --data-dir "${data}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${data}")
if(NOT rc EQUAL 0)
  file(WRITE "${data}.log" "${out}\n${err}")
  string(REGEX MATCH "[^\n]*\n[^\n]*\n[^\n]*\n?$" last "${out}")
  # Exit 3: an invariant broke, and the game said which, with its frame and values.
  string(REGEX MATCH "invariant broken[^\n]*" broken "${err}")
  message(FATAL_ERROR "the autopilot did not reach level ${LEVEL} (exit ${rc}); its decisions "
                      "are in ${data}.log; the last:\n${last}${broken}")
endif()
string(REGEX MATCH "autopilot [0-9:]+ [^\n]*reached level [0-9]+" line "${out}")
message(STATUS "${line}")
