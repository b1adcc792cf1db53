# Runs one fuzzer over a fresh copy of its seeds, so every run starts alike and the seeds in
# the source tree are never written. A crash, a leak or a broken check fails the test; the
# input that did it is left in WORK/artifacts.
#   cmake -DFUZZER=program "-DSEEDS=files" -DWORK=dir "-DOPTIONS=fuzzer options"
#         -P RunFuzzer.cmake
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(COPY ${SEEDS} DESTINATION ${WORK}/corpus)

execute_process(
    COMMAND ${FUZZER} ${OPTIONS} -timeout=10 -print_final_stats=1
            -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the fuzzer stopped with ${result}; the input is in ${WORK}/artifacts")
endif()
