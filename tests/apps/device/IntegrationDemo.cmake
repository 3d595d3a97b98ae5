# Runs the integration screen from a fresh data folder, then lists the schedule it left.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${PROGRAM}" --headless --scene IntegrationDemoScene --frames 10 --data-dir "${DATA}"
                OUTPUT_VARIABLE run ERROR_VARIABLE run_log RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR run_log MATCHES "\\[(error|warning)\\]")
  message(FATAL_ERROR "the demo run failed (${status}):\n${run}${run_log}")
endif()
if(NOT run_log MATCHES "advertisingId [0-9a-f-]+ True")
  message(FATAL_ERROR "no advertising identifier was logged:\n${run_log}")
endif()
execute_process(COMMAND "${PROGRAM}" --notifications --data-dir "${DATA}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT listing MATCHES "every 1 d  Dropstep: 12:00 alert\\. Repeat every day\\.")
  message(FATAL_ERROR "the daily reminder is not listed (${status}):\n${listing}")
endif()
