# Plays a recording back and compares what it prints with the expected text; or, with TAMPER,
# plays a copy with one line changed and expects the replay to name the frame where it diverges.
# -DGAME=... -DREPLAY=file.replay (-DEXPECTED=file.expected |
#   -DTAMPER="old line|new line" -DDIVERGES=FRAME -DCOPY=path)
if(TAMPER)
  string(REPLACE "|" ";" lines "${TAMPER}")
  list(GET lines 0 from)
  list(GET lines 1 to)
  file(READ "${REPLAY}" text)
  string(FIND "${text}" "${from}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording has no line \"${from}\"")
  endif()
  string(REPLACE "${from}\n" "${to}\n" text "${text}")
  string(RANDOM LENGTH 10 run)
  set(REPLAY "${COPY}-${run}.replay")
  file(WRITE "${REPLAY}" "${text}")
endif()
execute_process(COMMAND "${GAME}" --replay "${REPLAY}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(TAMPER)
  file(REMOVE "${REPLAY}")
  if(rc EQUAL 0 OR NOT err MATCHES "diverges from its recording by frame ${DIVERGES} ")
    message(FATAL_ERROR "the changed recording was not caught at frame ${DIVERGES} (${rc}):\n${err}")
  endif()
  return()
endif()
# A change meant to alter the run: record it anew (same touches) in a commit of its own.
set(anew "If the game was meant to play differently now, record it anew:\n"
         "  noodlefarm --replay ${REPLAY} --record NEW --check-every 300\n"
         "  then NEW over the .replay and the new replay's output over the .expected")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay failed (${rc}):\n${err}\n${anew}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the replay printed another dump than its record:\n${out}\n${anew}")
endif()
