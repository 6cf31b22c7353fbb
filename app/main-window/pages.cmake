# The liquid database and pressure-loss tabs, listed for the main-window library, with the
# libraries of the windows they open and the tests of both tabs.
set(VORN_MW2_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabasePage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabasePage.h
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabaseGraphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabaseMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabaseBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiquidDatabaseBrowser.h
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossPage.h
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossCalculation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossConditions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossFields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossFields.h
    ${CMAKE_CURRENT_LIST_DIR}/PressureLossCalculation.h)
set(VORN_MW2_LIBS Vorn::liquiddb Vorn::pipesystem Vorn::configurator)

# Runs once the main-window library exists, whatever the order of the including file.
function(vorn_mw2_finish)
    if(NOT TARGET vorn_mainwindow)
        return()
    endif()
    target_link_libraries(vorn_mainwindow PUBLIC ${VORN_MW2_LIBS})
    vorn_add_test(NAME mainwindow_liquid_pressure_tests GUI
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/tests/LiquidDatabaseTestHost.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/LiquidDatabasePageTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/LiquidDatabaseGraphsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/PressureLossPageTest.cpp
        LIBS Vorn::mainwindow Vorn::testdb Vorn::layoutcheck)
    # Inside the started main window, with its own fixture.
    vorn_add_test(NAME mainwindow_pressure_road_tests GUI
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PressureLossMainWindowTest.cpp
        LIBS Vorn::mainwindow Vorn::testdb Vorn::dbbuild Vorn::pumpformulas Vorn::layoutcheck)
endfunction()
cmake_language(DEFER CALL vorn_mw2_finish)
