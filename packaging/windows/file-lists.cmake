# Writes the installer's file lists from the staged install tree STAGE into
# OUTPUT: install.nsh puts every staged file in place, uninstall.nsh deletes
# exactly those files and then each folder that is left empty. So the
# uninstaller takes away all that was installed and nothing else: a list a
# learner saved in the program's folder stays, and the folder with it.
file(GLOB_RECURSE files RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
# The programs and DLLs ship without their symbol tables (STRIP, the cross
# toolchain's strip), which would make the installer twice as large.
if(STRIP)
    foreach(file IN LISTS files)
        if(file MATCHES "\\.(exe|dll)$")
            execute_process(COMMAND ${STRIP} --strip-unneeded ${STAGE}/${file}
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()
endif()
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current)
        set(current "${folder}")
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            # Every folder on the way, so that each is removed when empty.
            while(NOT folder STREQUAL "")
                list(APPEND folders "${folder}")
                get_filename_component(folder "${folder}" DIRECTORY)
            endwhile()
        endif()
    endif()
    string(APPEND install "File \"${STAGE}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first: a folder is empty only once the ones inside it are gone.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${OUTPUT}/install.nsh "${install}")
file(WRITE ${OUTPUT}/uninstall.nsh "${uninstall}")
