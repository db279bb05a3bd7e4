# The stress diagrams and zoom dialogs: their rules and forms in the C++
# side, the stress diagrams export in the shared library.
target_sources(KelvraCompOutPutDialogs_cpp PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompStressDiagramsRules.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraCompStressDiagramsRules.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompZoomRules.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraCompZoomRules.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompDiagramPaintBox.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraCompDiagramPaintBox.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompZoomDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraCompZoomDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompViewStressDiagrams.cpp ${CMAKE_CURRENT_LIST_DIR}/KelvraCompViewStressDiagrams.h)
target_sources(KelvraCompOutPutDialogs PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompOutPutDialogs_diagrams.h
    ${CMAKE_CURRENT_LIST_DIR}/KelvraCompOutPutDialogs_exports_diagrams.cpp)
# the hosts' application and screen records are the hub library's
target_link_libraries(KelvraCompOutPutDialogs PUBLIC NewKelvraCdll)
