# Hardened builds: stack protector, fortified C library calls, format
# checks, full RELRO with immediate binding, position-independent
# executables, stack-clash and control-flow protection.
#
# Where Debian's dpkg-buildflags exists and the build is for the machine
# itself, the flags are the ones it gives for hardening=+all and not for
# hardening=-all, so they follow the distribution (a newer dpkg adds its
# newer defaults by itself). Optimisation and debug information stay the
# build type's. Elsewhere (a cross build for Windows among them), and for
# what this dpkg does not give yet, each flag is added only when the
# compiler and linker accept it, so the build stays portable.
#
# drusk_enable_hardening(): adds the flags to every target of the directory
# and below; call it before the targets are made.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

find_program(DRUSK_DPKG_BUILDFLAGS dpkg-buildflags)

# Sets <out> to the list of words of dpkg-buildflags --get <variable> under
# DEB_BUILD_MAINT_OPTIONS=<options>.
function(_drusk_dpkg_flags out variable options)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${options}
                ${DRUSK_DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Sets <out> to the hardening flags of dpkg for <variable>.
function(_drusk_dpkg_hardening out variable)
    _drusk_dpkg_flags(hardened ${variable} hardening=+all)
    _drusk_dpkg_flags(plain ${variable} hardening=-all)
    list(REMOVE_ITEM hardened ${plain})
    set(${out} ${hardened} PARENT_SCOPE)
endfunction()

function(drusk_enable_hardening)
    if(MSVC)
        # MSVC's own defaults (/GS, ASLR, DEP) already cover this ground.
        return()
    endif()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
    check_pie_supported(LANGUAGES CXX)

    set(compile_flags)
    set(link_flags)
    if(DRUSK_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING)
        _drusk_dpkg_hardening(cppflags CPPFLAGS)
        _drusk_dpkg_hardening(cxxflags CXXFLAGS)
        _drusk_dpkg_hardening(link_flags LDFLAGS)
        list(APPEND compile_flags ${cppflags} ${cxxflags})
        message(STATUS "Hardening flags from dpkg-buildflags: ${compile_flags} ${link_flags}")
    else()
        set(candidates -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                       -Werror=format-security)
        # Each is tried with those accepted before it (-Werror=format-security
        # means something only after -Wformat).
        foreach(flag IN LISTS candidates)
            string(MAKE_C_IDENTIFIER "DRUSK_CXX_HAS${flag}" result)
            list(JOIN compile_flags " " CMAKE_REQUIRED_FLAGS)
            check_cxx_compiler_flag(${flag} ${result})
            if(${result})
                list(APPEND compile_flags ${flag})
            endif()
        endforeach()
        unset(CMAKE_REQUIRED_FLAGS)
        # The compiler driver links the stack protector's run time where
        # the C library lacks it (MinGW's libssp).
        if(-fstack-protector-strong IN_LIST compile_flags)
            list(APPEND link_flags -fstack-protector-strong)
        endif()
        foreach(flag IN ITEMS -Wl,-z,relro -Wl,-z,now)
            string(MAKE_C_IDENTIFIER "DRUSK_LD_HAS${flag}" result)
            check_linker_flag(CXX ${flag} ${result})
            if(${result})
                list(APPEND link_flags ${flag})
            endif()
        endforeach()
    endif()

    # Older dpkg releases (Debian 12's among them) do not give these yet.
    foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
        if(NOT flag IN_LIST compile_flags)
            string(MAKE_C_IDENTIFIER "DRUSK_CXX_HAS${flag}" result)
            check_cxx_compiler_flag(${flag} ${result})
            if(${result})
                list(APPEND compile_flags ${flag})
            endif()
        endif()
    endforeach()

    add_compile_options(${compile_flags})
    add_link_options(${link_flags})
endfunction()
