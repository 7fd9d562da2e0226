# Records one attract demo: dusksim --pilot --record, run where data/ holds the built stages.
# Fails unless the autopilot cleared the mission. Arguments: SIM, MISSION, DIFFICULTY,
# WORK_DIR, OUT, SUMMARY.
execute_process(
  COMMAND ${SIM} --mission ${MISSION} --difficulty ${DIFFICULTY} --pilot --record ${OUT}
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE summary
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dusksim failed on mission ${MISSION}: ${errors}")
endif()
if(NOT summary MATCHES "\"result\":5,")
  file(REMOVE ${OUT})
  message(FATAL_ERROR "the autopilot did not clear mission ${MISSION} for ${OUT}: ${summary}")
endif()
file(WRITE ${SUMMARY} "${summary}")
