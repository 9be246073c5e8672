# CPack runs this on the staged files before it builds the package: every
# program in the binary folder loses the .comment section (the compilers'
# version strings) and the .note section, as Debian's own packaging tools
# do; the build-id notes (.note.*) stay.
file(GLOB programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_DRUSK_BINDIR}/*")
if(NOT programs)
    message(FATAL_ERROR "strip-sections: no programs under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_DRUSK_STRIP} --remove-section=.comment --remove-section=.note ${program}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip-sections: ${CPACK_DRUSK_STRIP} failed on ${program}")
    endif()
endforeach()
