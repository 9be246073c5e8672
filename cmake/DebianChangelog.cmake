# Writes the project's CHANGELOG.md in the Debian changelog format, which is
# what a native package's usr/share/doc/<package>/changelog.gz must hold.
#
# cmake -DCHANGELOG=<CHANGELOG.md> -DOUTPUT=<changelog> -DPACKAGE=<name>
#       -DMAINTAINER=<"Name <address>"> -P DebianChangelog.cmake
#
# CHANGELOG.md: each release is a line "## <version> - <YYYY-MM-DD>"
# followed by its changes as "- " items, continued by indented lines; any
# text before the first release is the file's own preamble and is left out.
foreach(var CHANGELOG OUTPUT PACKAGE MAINTAINER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "DebianChangelog.cmake: -D${var}=... is missing")
    endif()
endforeach()

# The RFC 5322 date Debian wants, for midnight UTC of <year>-<month>-<day>.
function(_drusk_rfc5322_date out year month day)
    # Days since 1970-01-01 by the civil-calendar formula; its weekday
    # follows, since that day was a Thursday.
    math(EXPR y "${year}")
    math(EXPR m "${month}")
    math(EXPR d "${day}")
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR shifted "${m} + 9")
    else()
        math(EXPR shifted "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${shifted} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    math(EXPR weekday "(${days} + 4) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${d} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS ${CHANGELOG} lines)
set(text "")
set(trailer "")
set(in_release FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^## +([^ ]+) +- +([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) *$")
        string(APPEND text "${trailer}")
        _drusk_rfc5322_date(date ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
        string(APPEND text "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${MAINTAINER}  ${date}\n\n")
        set(in_release TRUE)
    elseif(line MATCHES "^##")
        message(FATAL_ERROR "${CHANGELOG}: '${line}' is not '## <version> - <YYYY-MM-DD>'")
    elseif(NOT in_release OR line STREQUAL "")
        continue()
    elseif(line MATCHES "^- (.*)$")
        string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.*)$")
        string(APPEND text "    ${CMAKE_MATCH_1}\n")
    else()
        message(FATAL_ERROR "${CHANGELOG}: '${line}' is neither a '- ' item nor its continuation")
    endif()
endforeach()
if(NOT in_release)
    message(FATAL_ERROR "${CHANGELOG} holds no '## <version> - <YYYY-MM-DD>' release")
endif()
string(APPEND text "${trailer}")
# One blank line between entries, none at the end.
string(REGEX REPLACE "\n\n$" "\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
