# Build step behind vorn_shipped_database (cmake -P): DATABASE, TOOL, SCRIPTS ("|" between
# the scripts), STAMP (a file that records which scripts made the database).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(hashes)
foreach(script IN LISTS scripts)
    file(SHA256 ${script} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 scriptsHash "${hashes}")

if(NOT EXISTS ${DATABASE})
    # Built under another name and then renamed, so a build that fails or is stopped
    # leaves no half-made database where the program looks for one.
    set(fresh ${DATABASE}.new)
    get_filename_component(folder ${DATABASE} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(REMOVE ${fresh})
    execute_process(COMMAND ${TOOL} ${fresh} ${scripts} RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE ${fresh})
        message(FATAL_ERROR "Could not build ${DATABASE} from the shipped scripts")
    endif()
    file(RENAME ${fresh} ${DATABASE})
    file(WRITE ${STAMP} ${scriptsHash})
    message(STATUS "Built ${DATABASE} from the shipped scripts")
    return()
endif()

set(made "")
if(EXISTS ${STAMP})
    file(READ ${STAMP} made)
endif()
if("${made}" STREQUAL "${scriptsHash}")
    return()
endif()
if("${made}" STREQUAL "")
    # A file from before the build kept a record: it is taken as made from these scripts,
    # so the notice below comes once, not at every build.
    file(WRITE ${STAMP} ${scriptsHash})
    message("Kept ${DATABASE} as it is (it is your database); to take the shipped database "
            "instead, remove that file and build again.")
else()
    message("Kept ${DATABASE} as it is (the shipped database scripts have changed since it "
            "was made); to take the new shipped database instead, remove that file and build "
            "again.")
endif()
