# Install-time step of the Windows program folder: copies the DLLs that the program and its
# plugins import, transitively, and fails on any import that is neither found in the search
# folders nor a DLL of Windows itself (one that MinGW has an import library for, or an API set).
# Set by the caller: bundle_executable, bundle_modules, bundle_search_dirs, bundle_system_libs,
# bundle_objdump, bundle_strip.

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${bundle_objdump}")

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${bundle_executable}"
    MODULES ${bundle_modules}
    DIRECTORIES ${bundle_search_dirs}
    PRE_EXCLUDE_REGEXES "^api-ms-win-.*" "^ext-ms-.*"
    RESOLVED_DEPENDENCIES_VAR bundled
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    CONFLICTING_DEPENDENCIES_PREFIX conflicting
)
if(conflicting_FILENAMES)
    message(FATAL_ERROR "DLLs found in more than one folder: ${conflicting_FILENAMES}")
endif()
foreach(dll IN LISTS unresolved)
    string(TOLOWER "${dll}" name)
    string(REGEX REPLACE "\\.dll$" "" name "${name}")
    if(NOT EXISTS "${bundle_system_libs}/lib${name}.a")
        message(FATAL_ERROR "${dll} is imported but neither bundled nor a part of Windows")
    endif()
endforeach()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(dll IN LISTS bundled)
    get_filename_component(name "${dll}" NAME)
    message(STATUS "Bundling: ${name}")
    file(COPY_FILE "${dll}" "${destination}/${name}" ONLY_IF_DIFFERENT)
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND "${bundle_strip}" --strip-unneeded "${destination}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE plugins "${destination}/plugins/*.dll")
    foreach(plugin IN LISTS plugins)
        execute_process(COMMAND "${bundle_strip}" --strip-unneeded "${plugin}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
