# Runs playtest on a fresh save and fails unless it succeeds; with TWICE, runs it again on another fresh save and fails
# unless both runs end in the same state.
function(run_once folder out_hash)
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND ${PLAYTEST} --save-dir ${folder} ${ARGS}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "playtest failed (${result}):\n${errors}")
    endif()
    string(REGEX MATCH "\"stateHash\": \"([0-9a-f]+)\"" found "${output}")
    if(NOT found)
        message(FATAL_ERROR "playtest printed no stateHash")
    endif()
    set(${out_hash} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

run_once(${WORK}/a first)
if(TWICE)
    run_once(${WORK}/b second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "one seed gave two games: ${first} and ${second}")
    endif()
endif()
