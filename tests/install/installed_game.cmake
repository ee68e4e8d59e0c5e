# Installs the build into a scratch prefix and plays the installed game from there, away from the
# build folder and its assets link: a few headless frames that save into the XDG data folder, and
# the demo round it plays without a display, which must leave no temporary folder behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run ${WORK}/xdg ${WORK}/tmp)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with status ${status}")
endif()
foreach(file bin/tavorin share/applications/tavorin.desktop share/icons/hicolor/256x256/apps/tavorin.png
             share/tavorin/assets/Strings.tsv share/tavorin/assets/Scripts/demo.script)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

set(game ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
         XDG_DATA_HOME=${WORK}/xdg TMPDIR=${WORK}/tmp ${WORK}/prefix/bin/tavorin)
function(play)
  execute_process(COMMAND ${game} ${ARGN} WORKING_DIRECTORY ${WORK}/run
    RESULT_VARIABLE status ERROR_VARIABLE log)
  if(NOT status EQUAL 0 OR log MATCHES "Assets: cannot read")
    message(FATAL_ERROR "tavorin ${ARGN} ended with status ${status}:\n${log}")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

play(--headless --offline --frames 30)
if(NOT EXISTS ${WORK}/xdg/tavorin/prefs.sqlite)
  message(FATAL_ERROR "the installed game kept no preferences in $XDG_DATA_HOME/tavorin")
endif()

play()
file(GLOB shots ${WORK}/run/tavorin-screenshots/*.png)
file(GLOB left ${WORK}/tmp/*)
if(NOT shots)
  message(FATAL_ERROR "the demo round wrote no screenshots")
endif()
if(NOT log MATCHES "data in ${WORK}/tmp/tavorin-demo-" OR left)
  message(FATAL_ERROR "the demo round did not keep its data in a temporary folder it removed "
                      "(left: ${left}):\n${log}")
endif()
