# Renders one man page: scdoc turns SOURCE into OUTPUT (roff), dated from
# EPOCH so that the page is the same on every build.
# Usage: cmake -DSCDOC=... -DEPOCH=... -DSOURCE=... -DOUTPUT=... -P render_man_page.cmake
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scdoc refused ${SOURCE}: ${error}")
endif()
