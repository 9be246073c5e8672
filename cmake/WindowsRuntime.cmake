# drusk_windows_runtime(<dlls_var> <folders_var>): for a program linked
# against Qt on Windows, the compiler's runtime DLLs that Qt's DLLs need (the
# programs themselves link it in), and the folders of those and of Qt's DLLs,
# where wine looks for them when the tests run. Needs the Qt6::Core target.
function(drusk_windows_runtime dlls_var folders_var)
    set(dlls)
    set(folders)
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${dll}, which Qt's DLLs need, is not with ${CMAKE_CXX_COMPILER}")
        endif()
        get_filename_component(path ${path} REALPATH)
        get_filename_component(folder ${path} DIRECTORY)
        list(APPEND dlls ${path})
        list(APPEND folders ${folder})
    endforeach()
    get_target_property(core Qt6::Core IMPORTED_LOCATION_RELEASE)
    if(NOT core)
        get_target_property(core Qt6::Core LOCATION)
    endif()
    get_filename_component(folder ${core} DIRECTORY)
    list(APPEND folders ${folder})
    list(REMOVE_DUPLICATES folders)
    set(${dlls_var} ${dlls} PARENT_SCOPE)
    set(${folders_var} ${folders} PARENT_SCOPE)
endfunction()

# drusk_windows_intl_dll(<dll_var>): the DLL of GNU libintl that the terminal
# links on Windows (found by FindIntl from its import library: the DLL is in
# the bin folder beside that library's lib folder).
function(drusk_windows_intl_dll dll_var)
    get_filename_component(lib_folder "${Intl_LIBRARY}" DIRECTORY)
    file(GLOB dll "${lib_folder}/../bin/libintl-*.dll")
    if(NOT dll)
        message(FATAL_ERROR "The DLL of ${Intl_LIBRARY} is not in ${lib_folder}/../bin")
    endif()
    list(GET dll 0 dll)
    get_filename_component(dll ${dll} REALPATH)
    set(${dll_var} ${dll} PARENT_SCOPE)
endfunction()
