# The report, schedule, summary, notes and select-date dialogs.
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    SelectDateRules.cpp SelectDateRules.h
    KelvraCompSelectDateDlg.cpp KelvraCompSelectDateDlg.h)
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    PrintReportRules.cpp PrintReportRules.h
    KelvraCompPrintReportDialog.cpp KelvraCompPrintReportDialog.h
    ReportPipeline.cpp)
# the report pipeline of the member report printing library
target_link_libraries(KelvraCompOutPutDialogs_cpp PUBLIC KelvraCompReport)
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    ScheduleDialogRules.cpp ScheduleDialogRules.h)
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    KelvraCompScheduleForm.cpp KelvraCompScheduleForm.h
    ScheduleNotesRules.cpp ScheduleNotesRules.h
    KelvraCompEditScheduleNotesDialog.cpp KelvraCompEditScheduleNotesDialog.h)
# the cross-section drawing chooser and the short-cut notes of the member
# input dialogs library
target_link_libraries(KelvraCompOutPutDialogs_cpp PUBLIC KelvracompInputDialogs_cpp)
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    KelvraCompSummaryDialog.cpp KelvraCompSummaryDialog.h)

# The extern "C" exports of the shared library.
target_sources(KelvraCompOutPutDialogs PRIVATE KelvraCompOutPutDialogs.h KelvraCompOutPutDialogs_exports.cpp)
include(GenerateExportHeader)
generate_export_header(KelvraCompOutPutDialogs
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/KelvraCompOutPutDialogs_export.h)
target_include_directories(KelvraCompOutPutDialogs PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(KelvraCompOutPutDialogs PUBLIC NewKelvraCdll)
