# Draws the attract demos for review: for each demoN.rpf, the picture the game shows a quarter,
# half and three quarters into its playback, as PREVIEW/demoN_at_MM-SS.png (time into it),
# with dusksim in the game's folder.
#   cmake -DSIM=... -DGAME_DIR=... -DDEMO_DIR=... -DPREVIEW=... -DSTAMP=... -P draw_demo_pictures.cmake
foreach(variable IN ITEMS SIM GAME_DIR DEMO_DIR PREVIEW STAMP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "draw_demo_pictures.cmake needs -D${variable}=...")
  endif()
endforeach()
file(MAKE_DIRECTORY ${PREVIEW})
foreach(index RANGE 4)
  set(demo ${DEMO_DIR}/demo${index}.rpf)
  # The summary line gives the demo's length on the mission clock.
  execute_process(
    COMMAND ${SIM} --replay ${demo}
    WORKING_DIRECTORY ${GAME_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE summary)
  string(REGEX MATCH "\"clock\":([0-9]+)" clock "${summary}")
  if(NOT result EQUAL 0 OR NOT clock)
    message(FATAL_ERROR "dusksim could not play demo${index}: ${summary}")
  endif()
  set(length ${CMAKE_MATCH_1})
  file(GLOB old_pictures ${PREVIEW}/demo${index}_at_*.png)
  if(old_pictures)
    file(REMOVE ${old_pictures})
  endif()
  foreach(quarter RANGE 1 3)
    math(EXPR frame "${length} * ${quarter} / 4")
    math(EXPR minutes "${frame} / 3600")
    math(EXPR seconds "${frame} / 60 % 60")
    if(seconds LESS 10)
      set(seconds 0${seconds})
    endif()
    set(picture ${PREVIEW}/demo${index}_at_0${minutes}-${seconds}.png)
    execute_process(
      COMMAND ${SIM} --replay ${demo} --picture ${frame} ${picture}
      WORKING_DIRECTORY ${GAME_DIR}
      RESULT_VARIABLE result
      OUTPUT_QUIET)
    if(NOT result EQUAL 0 OR NOT EXISTS ${picture})
      message(FATAL_ERROR "dusksim could not draw demo${index} at frame ${frame} (${result})")
    endif()
  endforeach()
endforeach()
file(TOUCH ${STAMP})
