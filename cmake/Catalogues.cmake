# The window's catalogues, translations/drusk2_<language>.ts, gathered from
# the sources by lupdate. Run as a script:
#
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DMODE=update -P Catalogues.cmake
#       brings every catalogue up to date with the sources' texts, in place;
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DMODE=check -DWORK=<folder> -P ...
#       gathers into copies in WORK and fails when any copy differs from its
#       catalogue: a text was added, changed or dropped in the sources
#       without `make translations`.
#
# The texts are those the window shows: the drill's (engine/drill_texts.h),
# the resource tables' (res/) and the window's own (ui/). Texts in tables are
# marked with DRUSK_TEXT, read as QT_TRANSLATE_NOOP (counted ones with
# DRUSK_COUNTED_TEXT, read as QT_TRANSLATE_N_NOOP). No source locations are
# kept, so that moving code about leaves the catalogues as they are.
cmake_minimum_required(VERSION 3.22)

foreach(variable LUPDATE SOURCE_DIR MODE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "Catalogues.cmake needs -D${variable}=...")
    endif()
endforeach()

file(GLOB sources
    ${SOURCE_DIR}/engine/drill_texts.h
    ${SOURCE_DIR}/res/*.cpp
    ${SOURCE_DIR}/ui/*/*.cpp
    ${SOURCE_DIR}/ui/*/*.h)
list(SORT sources)
file(GLOB catalogues ${SOURCE_DIR}/translations/drusk2_*.ts)
list(SORT catalogues)
if(NOT catalogues)
    message(FATAL_ERROR "no catalogues in ${SOURCE_DIR}/translations")
endif()

if(MODE STREQUAL "check")
    if(NOT DEFINED WORK)
        message(FATAL_ERROR "the check needs -DWORK=<scratch folder>")
    endif()
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    set(targets)
    foreach(catalogue ${catalogues})
        get_filename_component(name ${catalogue} NAME)
        file(COPY ${catalogue} DESTINATION ${WORK})
        list(APPEND targets ${WORK}/${name})
    endforeach()
elseif(MODE STREQUAL "update")
    set(targets ${catalogues})
else()
    message(FATAL_ERROR "MODE is update or check, not ${MODE}")
endif()

execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete
            -tr-function-alias
            QT_TRANSLATE_NOOP+=DRUSK_TEXT,QT_TRANSLATE_N_NOOP+=DRUSK_COUNTED_TEXT
            ${sources} -ts ${targets}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()

if(MODE STREQUAL "check")
    set(stale)
    foreach(catalogue ${catalogues})
        get_filename_component(name ${catalogue} NAME)
        file(READ ${catalogue} kept)
        file(READ ${WORK}/${name} gathered)
        if(NOT kept STREQUAL gathered)
            list(APPEND stale translations/${name})
        endif()
    endforeach()
    if(stale)
        string(REPLACE ";" ", " stale "${stale}")
        message(FATAL_ERROR "Texts of the sources changed since these catalogues were "
                            "gathered: ${stale}. Run `make translations`, then translate what "
                            "it marks unfinished.")
    endif()
endif()
