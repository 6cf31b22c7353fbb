# vorn_shipped_database(<target> DATABASE <file> TOOL <program> SCRIPTS <script.sql>...)
# A target, built with every build, that makes the database file from the scripts when no
# file is there. A file that is there is the user's: their families, liquids and graphs
# live in it, so the build never replaces it, not even when the shipped scripts change;
# it says so in one line and leaves the choice to the user. The same goes for a file there
# that is no database, which the line names as such. A write-ahead log or a journal left beside
# a missing file may hold what the file that was there needs: it is moved aside, never deleted.
set(VORN_SHIPPED_DATABASE_STEP ${CMAKE_CURRENT_LIST_DIR}/ShippedDatabaseStep.cmake)

function(vorn_shipped_database target)
    cmake_parse_arguments(D "" "DATABASE;TOOL" "SCRIPTS" ${ARGN})
    # The scripts travel to the step as one argument; "|" never stands in a path we build.
    list(JOIN D_SCRIPTS "|" scripts)
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -DDATABASE=${D_DATABASE} -DTOOL=${D_TOOL}
                "-DSCRIPTS=${scripts}" -DSTAMP=${CMAKE_CURRENT_BINARY_DIR}/${target}.scripts
                -P ${VORN_SHIPPED_DATABASE_STEP}
        DEPENDS ${D_SCRIPTS}
        VERBATIM)
endfunction()
