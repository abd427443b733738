# A script, run at every build: writes the git revision of SOURCE to OUTPUT, or leaves no file outside a checkout.
execute_process(COMMAND git --git-dir=${SOURCE}/.git rev-parse HEAD
                RESULT_VARIABLE failure OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(failure)
  file(REMOVE ${OUTPUT})
else()
  file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "{\"glimwash\": \"${revision}\"}\n")
endif()
