# The chart window, listed for the configurator library.
set(VORN_FRMGRAPH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmGraph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmGraph.h)
