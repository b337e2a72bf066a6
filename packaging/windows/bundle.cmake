# Install-time step of the Windows program folder: copies the DLLs that the program and its
# plugins import, and the DLLs those import in turn, from the search folders, and fails on any
# import that is neither found there nor a DLL of Windows itself (one that MinGW has an import
# library for, or an API set). Windows matches DLL names without regard to case, so this does
# too; CMake's own file(GET_RUNTIME_DEPENDENCIES) looks for lower-cased names, which a
# case-sensitive file system does not find.
# Set by the caller: bundle_executable, bundle_modules, bundle_search_dirs, bundle_system_libs,
# bundle_objdump, bundle_strip.

# Every DLL in the search folders, by lower-cased name; the first folder wins.
foreach(dir IN LISTS bundle_search_dirs)
    file(GLOB dlls "${dir}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED found_${key})
            set(found_${key} "${dll}")
        endif()
    endforeach()
endforeach()

set(pending "${bundle_executable}" ${bundle_modules})
set(seen "")
set(bundled "")
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND "${bundle_objdump}" -p "${binary}"
                    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        list(FIND seen "${key}" index)
        if(index GREATER_EQUAL 0)
            continue()
        endif()
        list(APPEND seen "${key}")
        if(DEFINED found_${key})
            list(APPEND bundled "${found_${key}}")
            list(APPEND pending "${found_${key}}")
        elseif(NOT key MATCHES "^(api|ext)-ms-")
            string(REGEX REPLACE "\\.dll$" "" stem "${key}")
            if(NOT EXISTS "${bundle_system_libs}/lib${stem}.a")
                message(FATAL_ERROR "${name}, imported by ${binary}, is neither bundled nor "
                                    "a part of Windows")
            endif()
        endif()
    endforeach()
endwhile()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE plugins "${destination}/plugins/*.dll")
foreach(dll IN LISTS bundled)
    get_filename_component(name "${dll}" NAME)
    message(STATUS "Bundling: ${name}")
    file(COPY_FILE "${dll}" "${destination}/${name}" ONLY_IF_DIFFERENT)
    list(APPEND plugins "${destination}/${name}")
endforeach()
if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN LISTS plugins)
        execute_process(COMMAND "${bundle_strip}" --strip-unneeded "${dll}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
