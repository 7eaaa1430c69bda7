# The release date in the two forms the build needs, from
# CICLOMASTRO_RELEASE_DATE (YYYY-MM-DD):
#   CICLOMASTRO_RELEASE_EPOCH    seconds since 1970 at its midnight UTC, for
#                                scdoc's SOURCE_DATE_EPOCH
#   CICLOMASTRO_RELEASE_RFC2822  "Tue, 15 Dec 2026 00:00:00 +0000", for the
#                                Debian changelog
# Days since 1970 by the civil-calendar formula, as CMake has no date
# arithmetic.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${CICLOMASTRO_RELEASE_DATE}")
if(NOT date)
    message(FATAL_ERROR "CICLOMASTRO_RELEASE_DATE is not YYYY-MM-DD: ${CICLOMASTRO_RELEASE_DATE}")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
set(calendar_year ${year})
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
else()
    math(EXPR shifted_month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR CICLOMASTRO_RELEASE_EPOCH "${days} * 86400")

math(EXPR weekday "(${days} + 4) % 7")  # 1 January 1970 was a Thursday
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(CICLOMASTRO_RELEASE_RFC2822 "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${calendar_year} 00:00:00 +0000")
