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

# CMake's EXISTS answers false for a file it may not read; the file system's own test does
# not, so a database that cannot be read now (its rights) is kept like any other file.
execute_process(COMMAND test -e ${DATABASE} RESULT_VARIABLE missing)
get_filename_component(name ${DATABASE} NAME)
if(missing)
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
    # A write-ahead log or a journal beside the missing file belonged to the file that was
    # moved away or removed. Left there, the engine would play it back into the new file at
    # its first opening and spoil it. But it may hold that file's last saves (a log), or what
    # takes a stopped save back out of it (a journal): one that holds anything is moved aside
    # under a name that says whose it was, never deleted. The index of a log ("-shm") holds
    # nothing the log does not.
    foreach(suffix IN ITEMS -journal -wal)
        set(log ${DATABASE}${suffix})
        execute_process(COMMAND test -s ${log} RESULT_VARIABLE empty)
        if(empty)
            file(REMOVE ${log})
            continue()
        endif()
        set(kept ${log}.of-the-earlier-${name})
        set(number 1)
        execute_process(COMMAND test -e ${kept} RESULT_VARIABLE free)
        while(NOT free)
            math(EXPR number "${number} + 1")
            set(kept ${log}.of-the-earlier-${name}.${number})
            execute_process(COMMAND test -e ${kept} RESULT_VARIABLE free)
        endwhile()
        file(RENAME ${log} ${kept} RESULT moveFailed)
        if(moveFailed)
            file(REMOVE ${fresh})
            message(FATAL_ERROR "Could not build ${DATABASE}: ${log}, left by the earlier "
                                "${name}, cannot be moved aside (${moveFailed}); move it out of "
                                "its folder and build again.")
        endif()
        message("Moved ${log} to ${kept}: it lay beside no ${name}, and may hold what the "
                "earlier ${name} needs (its last saves, or what takes back a save stopped "
                "midway). To keep it, put it beside that file as that file's name followed by "
                "\"${suffix}\" before anything opens the file.")
    endforeach()
    file(REMOVE ${DATABASE}-shm)
    file(RENAME ${fresh} ${DATABASE})
    file(WRITE ${STAMP} ${scriptsHash})
    message(STATUS "Built ${DATABASE} from the shipped scripts")
    return()
endif()

# The files beside the database that belong to it and may hold what it holds: its write-ahead
# log and the journal of a stopped save. A line that advises moving the file names those that
# hold anything, to be moved with it; moved alone, it would lack the saves in its log.
set(together "")
set(logs "")
foreach(suffix IN ITEMS -journal -wal)
    execute_process(COMMAND test -s ${DATABASE}${suffix} RESULT_VARIABLE empty)
    if(NOT empty)
        list(APPEND logs ${name}${suffix})
    endif()
endforeach()
list(LENGTH logs count)
if(count EQUAL 1)
    set(together " together with the ${logs} beside it, which belongs to it,")
elseif(count GREATER 1)
    list(JOIN logs " and " logs)
    set(together " together with the ${logs} beside it, which belong to it,")
endif()

# A file there that is no database is kept too (nothing the user put there is removed), but
# the program cannot start on it: say so at every build until it is mended. Its first 16
# bytes tell: an SQLite database starts with "SQLite format 3" and a zero byte. They are read
# by od, which answers a file that cannot be read with a failure where file(READ) would stop
# the build.
set(fault "")
if(IS_DIRECTORY ${DATABASE})
    set(fault "it is a folder")
else()
    execute_process(COMMAND od -An -tx1 -N16 -v ${DATABASE}
        OUTPUT_VARIABLE header RESULT_VARIABLE unreadable ERROR_QUIET)
    string(REGEX REPLACE "[ \n]" "" header "${header}")
    if(unreadable)
        # The system refuses the file (its rights, the disk), which says nothing of what it
        # holds: it may be the user's whole database, so nothing here advises removing it.
        message("Kept ${DATABASE} as it is, but it cannot be read; check that you may read "
                "and write it. VORN cannot use it until then.")
        return()
    elseif(header STREQUAL "")
        set(fault "it is empty")
    elseif(NOT header STREQUAL "53514c69746520666f726d6174203300")
        set(fault "it is not an SQLite database")
    endif()
endif()
if(NOT fault STREQUAL "")
    message("Kept ${DATABASE} as it is, but it is no database (${fault}) and VORN cannot "
            "use it; to take the shipped database instead, move it out of its folder${together} "
            "and build again.")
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
            "instead, move that file out of its folder${together} and build again (the moved "
            "file keeps your data).")
else()
    message("Kept ${DATABASE} as it is (the shipped database scripts have changed since it "
            "was made); to take the new shipped database instead, move that file out of its "
            "folder${together} and build again (the moved file keeps your data).")
endif()
