# Runs one automation script RUNS times with the same seed and options (the clock starts at a fixed
# moment, so nothing of the wall clock enters a run) and fails when two runs differ: in the log, in
# the analytics lines, in any file left in the data folder or in any screenshot.
set(options --headless --offline --seed 1 --now 2026-12-29T10:00:00)
file(REMOVE_RECURSE ${WORK})
foreach(run RANGE 1 ${RUNS})
  set(dir ${WORK}/run${run})
  file(MAKE_DIRECTORY ${dir}/data)
  execute_process(
    COMMAND ${TAVORIN} ${options} --data-dir ${dir}/data --script ${SCRIPT} --screenshots ${dir}/screenshots
            --log ${dir}/log.txt
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} failed with status ${status}")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${WORK}/run1 ${WORK}/run1/*)
list(LENGTH files count)
if(count LESS 3)
  message(FATAL_ERROR "run 1 left only ${count} files: ${files}")
endif()
foreach(run RANGE 2 ${RUNS})
  file(GLOB_RECURSE other RELATIVE ${WORK}/run${run} ${WORK}/run${run}/*)
  if(NOT other STREQUAL files)
    message(FATAL_ERROR "run ${run} left other files than run 1:\n${other}\nagainst\n${files}")
  endif()
  foreach(file ${files})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1/${file} ${WORK}/run${run}/${file}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "run ${run} differs from run 1 in ${file}")
    endif()
  endforeach()
endforeach()
message(STATUS "${RUNS} runs of ${SCRIPT} gave the same ${count} files")
