# Manual pages are kept as roff sources in man/ and installed compressed
# (gzip -9n: no name or time stamp, so the package builds reproducibly).
find_program(DRUSK_GZIP gzip)

# drusk_install_man_page(<source.N>): builds <source.N>.gz at build time and
# installs it into man/manN of the data folder.
# Windows has no manual pages: nothing is done there.
function(drusk_install_man_page source)
    if(WIN32)
        return()
    endif()
    get_filename_component(name ${source} NAME)
    string(REGEX MATCH "[0-9]$" section ${name})
    set(gz ${CMAKE_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${DRUSK_GZIP} -9n -c ${source} > ${gz}
        DEPENDS ${source}
        COMMENT "Compressing the manual page ${name}")
    add_custom_target(man_${name} ALL DEPENDS ${gz})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
