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
