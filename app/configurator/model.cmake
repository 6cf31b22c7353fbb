# The configurator's work without a window: the pump's record, the re-ratings and the
# performance curves as plain functions. Qt-free, so tests and benchmarks call them directly.
add_library(vorn_configurator_model STATIC
    ${CMAKE_CURRENT_LIST_DIR}/PumpRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PumpCurves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PumpRating.cpp)
add_library(Vorn::configuratormodel ALIAS vorn_configurator_model)
target_include_directories(vorn_configurator_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vorn_configurator_model PUBLIC
    Vorn::pumpsearch Vorn::XVornCalculator Vorn::XRowGrid Vorn::common)
