# The report's export to a word-processor document: the document writer in its own small
# library, and the export's plain functions beside the report window.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/docx)
target_sources(vorn_configurator PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReportExportDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportExportFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportExportTexts.cpp)
target_link_libraries(vorn_configurator PUBLIC Vorn::docx)
