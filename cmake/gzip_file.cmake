# Compresses INPUT into OUTPUT with gzip -9n, as Debian wants its
# documentation: best compression, no name or time stamp in the header.
# Usage: cmake -DGZIP=... -DINPUT=... -DOUTPUT=... -P gzip_file.cmake
execute_process(COMMAND ${GZIP} -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
