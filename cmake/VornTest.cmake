# vorn_add_test(NAME name SOURCES ... LIBS ... [GUI [SCREENS file.json]])
# Builds one GoogleTest program and registers its tests with ctest. GUI tests run on the
# offscreen platform with settings kept in a temporary folder, never the user's; their
# main() creates the QApplication (see qt_test_main.cpp). SCREENS gives the offscreen
# platform its screens (a JSON file with a "screens" list of name, x, y, width and height)
# instead of its one default screen.
function(vorn_add_test)
    if(NOT VORN_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "GUI" "NAME;SCREENS" "SOURCES;LIBS" ${ARGN})
    set(tmp "${CMAKE_BINARY_DIR}/test-tmp/${T_NAME}")
    set(env "VORN_TEST_TMP=${tmp}")
    if(VORN_SANITIZE)
        # Leaks outside our code that we cannot mend are named one by one in the file.
        # The leak check's own scan of thread-local storage fails on libraries loaded at run
        # time (the printing plugin's) with this glibc, and the scan dies instead of
        # reporting: the sanitizer then leaves __tls_get_addr alone.
        list(APPEND env
             "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
             "ASAN_OPTIONS=intercept_tls_get_addr=0"
             "UBSAN_OPTIONS=print_stacktrace=1")
    endif()
    if(T_GUI)
        find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
        add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/qt_test_main.cpp)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
        set(platform "offscreen")
        if(T_SCREENS)
            set(platform "offscreen:configfile=${T_SCREENS}")
        endif()
        list(APPEND env "QT_QPA_PLATFORM=${platform}"
             "XDG_CONFIG_HOME=${tmp}/config"
             "HOME=${tmp}/home")
    else()
        add_executable(${T_NAME} ${T_SOURCES})
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    # The environment travels as a launcher ("cmake -E env ..."): ctest's ENVIRONMENT
    # property loses all but the first entry of a list on its way through test discovery,
    # and the launcher also covers the discovery run itself.
    set_target_properties(${T_NAME} PROPERTIES
        CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    gtest_discover_tests(${T_NAME}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        DISCOVERY_TIMEOUT 60)
endfunction()
