# Runs the game headless on console scripts, one after another on one fresh data folder (so the
# later ones see a restarted game), and compares the transcript (each script's name, then what it
# printed) with the expected text; or, with REPLAY, runs the whole chain twice on two fresh
# folders and compares the two transcripts. A difference is shown as a diff.
# -DGAME=... -DDATA=... -DSCRIPTS="a.txt|b.txt" (-DEXPECTED=file | -DREPLAY=ON) [-DSEED=N, 1]
string(REPLACE "|" ";" scripts "${SCRIPTS}")
if(NOT DEFINED SEED)
  set(SEED 1)
endif()
# A folder of this run's own: two runs of one test at once (repeats, two ctest calls on one build
# tree) never share a save store.
string(RANDOM LENGTH 10 run)
set(DATA "${DATA}-${run}")

function(run_chain data result)
  file(REMOVE_RECURSE "${data}")
  set(all "")
  foreach(script ${scripts})
    execute_process(COMMAND "${GAME}" --headless --seed ${SEED} --data-dir "${data}" --script "${script}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${script} failed (${rc}):\n${err}")
    endif()
    get_filename_component(name "${script}" NAME)
    string(APPEND all "# ${name}\n${out}")
  endforeach()
  set(${result} "${all}" PARENT_SCOPE)
endfunction()

# Fails with a unified diff of the two texts (both are kept beside the data folder).
function(expect_same wanted wantedName got gotName)
  if(wanted STREQUAL got)
    return()
  endif()
  file(WRITE "${DATA}.${wantedName}" "${wanted}")
  file(WRITE "${DATA}.${gotName}" "${got}")
  # Printed straight to the output: CMake's messages would reflow the diff's lines.
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u --label ${wantedName} --label ${gotName}
                            "${DATA}.${wantedName}" "${DATA}.${gotName}")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${DATA}.${wantedName}" "${DATA}.${gotName}")
  endif()
  message(FATAL_ERROR "${wantedName} and ${gotName} differ (shown above)")
endfunction()

if(REPLAY)
  run_chain("${DATA}/first" first)
  run_chain("${DATA}/second" second)
  expect_same("${first}" first-run "${second}" second-run)
  file(REMOVE_RECURSE "${DATA}")
  return()
endif()

run_chain("${DATA}" all)
file(READ "${EXPECTED}" expected)
get_filename_component(expectedName "${EXPECTED}" NAME)
expect_same("${expected}" ${expectedName} "${all}" actual)
file(REMOVE_RECURSE "${DATA}")
