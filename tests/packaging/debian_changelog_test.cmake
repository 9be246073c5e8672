# Runs cmake/DebianChangelog.cmake on small CHANGELOG.md files and checks
# the Debian changelog it writes, or that it refuses a malformed one.
#
# cmake -DCONVERTER=<DebianChangelog.cmake> -DWORK=<scratch folder> -P <this>
# convert(<name> <markdown> <out-status> <out-text>)
function(convert name markdown status_var text_var)
    set(dir ${WORK}/${name})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/CHANGELOG.md "${markdown}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${dir}/CHANGELOG.md -DOUTPUT=${dir}/changelog
                -DPACKAGE=pkg "-DMAINTAINER=A Name <a@example.org>" -P ${CONVERTER}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    set(text "")
    if(EXISTS ${dir}/changelog)
        file(READ ${dir}/changelog text)
    endif()
    set(${status_var} ${status} PARENT_SCOPE)
    set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

function(fail name what)
    message(SEND_ERROR "${name}: ${what}")
endfunction()

# Dates: leap days, the turn of a year and of a century, a date after
# February (the civil-calendar formula shifts the year there).
set(date_cases
    "leap_day_2000|2000-02-29|Tue, 29 Feb 2000"
    "january_2024|2024-01-08|Mon, 8 Jan 2024"
    "new_years_eve_1999|1999-12-31|Fri, 31 Dec 1999"
    "march_after_leap_2024|2024-03-01|Fri, 1 Mar 2024"
    "march_2100_no_leap|2100-03-01|Mon, 1 Mar 2100")
foreach(row IN LISTS date_cases)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 date)
    list(GET row 2 expected)
    convert(${name} "## 1.0 - ${date}\n\n- Change.\n" status text)
    set(want "pkg (1.0) unstable; urgency=medium\n\n  * Change.\n\n -- A Name <a@example.org>  ${expected} 00:00:00 +0000\n")
    if(NOT status EQUAL 0 OR NOT text STREQUAL want)
        fail(${name} "status ${status}, wrote:\n${text}\nwanted:\n${want}")
    endif()
endforeach()

# Two releases, a preamble left out, items continued on indented lines.
convert(two_releases
    "# Changelog\n\nSome words.\n\n## 2.0 - 2026-12-23\n\n- New thing\n  over two lines.\n- Other.\n\n## 1.0 - 2024-01-08\n\n- First.\n"
    status text)
set(want "pkg (2.0) unstable; urgency=medium\n\n  * New thing\n    over two lines.\n  * Other.\n\n -- A Name <a@example.org>  Wed, 23 Dec 2026 00:00:00 +0000\n\npkg (1.0) unstable; urgency=medium\n\n  * First.\n\n -- A Name <a@example.org>  Mon, 8 Jan 2024 00:00:00 +0000\n")
if(NOT status EQUAL 0 OR NOT text STREQUAL want)
    fail(two_releases "status ${status}, wrote:\n${text}\nwanted:\n${want}")
endif()

# Malformed files are refused and nothing is written.
set(refused_cases
    "heading_without_date|## 1.0\n- Change.\n"
    "heading_with_bad_date|## 1.0 - 23.12.2026\n- Change.\n"
    "text_that_is_no_item|## 1.0 - 2026-12-23\nLoose words.\n"
    "no_release_at_all|# Changelog\n\nNothing yet.\n")
foreach(row IN LISTS refused_cases)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 markdown)
    convert(${name} "${markdown}" status text)
    if(status EQUAL 0 OR NOT text STREQUAL "")
        fail(${name} "accepted (status ${status}), wrote:\n${text}")
    endif()
endforeach()
