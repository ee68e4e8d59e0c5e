# Runs one automation script headless in a fresh data folder, in the language LANG, failing where the
# look of a screen it reaches is untidy. A script may name extra command-line
# options on lines that start with "#! ", for example "#! --set-pref current_level=int:3", and
# files to put in the data folder first on lines "#= NAME CONTENT" (the content without a line end).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} data_lines REGEX "^#= ")
foreach(line ${data_lines})
  string(REGEX REPLACE "^#= ([^ ]+) (.*)$" "\\1" name "${line}")
  string(REGEX REPLACE "^#= ([^ ]+) (.*)$" "\\2" content "${line}")
  file(WRITE ${WORK}/data/${name} "${content}")
endforeach()
file(STRINGS ${SCRIPT} option_lines REGEX "^#! ")
set(extra)
foreach(line ${option_lines})
  string(REGEX REPLACE "^#! " "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(APPEND extra ${words})
endforeach()
execute_process(
  COMMAND ${TAVORIN} --headless --offline --seed 1 --lang ${LANG} --check-look --data-dir ${WORK}/data
          --script ${SCRIPT} --screenshots ${WORK}/screenshots ${extra}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed with status ${status}")
endif()
