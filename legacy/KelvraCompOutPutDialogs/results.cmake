# The report, schedule, summary, notes and select-date dialogs.
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    SelectDateRules.cpp SelectDateRules.h
    KelvraCompSelectDateDlg.cpp KelvraCompSelectDateDlg.h)
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    PrintReportRules.cpp PrintReportRules.h
    KelvraCompPrintReportDialog.cpp KelvraCompPrintReportDialog.h)
