#pragma once

#include "programs/connections/ConnectionPages.h"
#include "programs/connections/ConnectionsMainRules.h"
#include "programs/connections/TConnectionSystemData.h"

#include "dialogs/WorkProgramFrame.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QShortcut;
class QToolBar;
class TKELVRAPrinter;
class TLumoraSystemData;

namespace ConnectionsMain {

class PictureArea;

// "Lumora Connections": the bracket pictures as pages of thumbnails. Run
// by the takeoff or the design program ("BracketsLink.Dta") it hands one
// bracket back for the reactions of a member end; run by the launcher it
// keeps the brackets chosen for the marks of a job.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // SystemPath: the program folder, ending in '/'. Printer: the printer
    // object (none: the program-wide one).
    explicit TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer = nullptr, QWidget* Parent = nullptr);
    ~TMainForm() override;

    bool firstPaintDone() const { return m_firstPaintDone; }
    bool LinkMode() const { return m_linkMode; }
    bool JobChanged() const { return m_jobChanged; }
    bool EditDesignDataMode() const { return m_editDesignDataMode; }
    const ConnectionsMainRules::TBracketsLink& bracketsLink() const { return m_brackets; }
    ConnectionPages& pages() { return *m_pages; }
    TSelectedDetails& selectedDetails() { return SelectedDetails; }
    TLumoraSystemData& systemData() { return *SystemData; }
    TLumoraClientdata& clientData() { return ClientData; }
    TConnectionSystemData& connectionSystemData() { return *ConnectionSystemData; }
    QMenu* featuresMenu() const { return m_features; }

    void Image1MouseDown(QPoint Point);
    // The picture of number N clicked, as Image1MouseDown does it.
    void PictureClicked(int Number);

    void NewBtnClick();
    void OpenBtnClick();
    void OpenLastFile(int N);
    bool SaveBtnClick();
    bool SaveAs1Click();
    void ExitBtnClick();
    bool QuerySaveChanges();
    void ShowFeatures1Click();
    void SetEditDesignData1Click() { m_editDesignDataMode = true; }
    void ShowAllConnectionsOnFile1Click();
    void SetKODRELCodes1Click();

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void buildMenus();
    void buildToolBars();
    void placeToolBars();
    void FirstPaint();
    void refuse(const QString& Message, bool Error);
    bool LoadJob();
    void ShowJobLabels();
    void ShowFileDetails();
    void ShowPage();
    void SetZoomButtons();
    void fontsClick();
    template <typename Work>
    void command(Work work);

    QString m_systemPath;
    TKELVRAPrinter* m_printer;
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    std::unique_ptr<TConnectionSystemData> ConnectionSystemData;
    TSelectedDetails SelectedDetails;
    std::unique_ptr<ConnectionPages> m_pages;
    std::unique_ptr<WorkProgramFrame> m_frame;
    TakeoffStartup::TProgramLink m_link;
    // the launcher's link file is missing or names another program than the selector
    bool NotSelectorLink = true;
    ConnectionsMainRules::TBracketsLink m_brackets;
    bool m_linkMode = false;
    bool m_jobChanged = false;
    bool m_editDesignDataMode = false;
    bool m_firstPaintDone = false;
    bool m_refused = false;
    bool m_closing = false;

    PictureArea* m_area = nullptr;
    QLabel* HintLabel = nullptr;
    QLabel* FileLabel = nullptr;
    QLabel* JobLabel = nullptr;
    QLabel* ReferenceLabel = nullptr;
    std::array<QToolBar*, 5> m_toolBars{};
    QMenu* m_fileMenu = nullptr;
    QAction* m_clientMenu = nullptr;
    QMenu* m_systemMenu = nullptr;
    QAction* m_aboutItem = nullptr;
    QAction* m_setCosts = nullptr;
    QMenu* m_features = nullptr;
    QAction* m_featuresAction = nullptr;
    QShortcut* m_showFeatures = nullptr;
    QAction* m_newBtn = nullptr;
    QAction* m_openBtn = nullptr;
    QAction* m_saveBtn = nullptr;
    QAction* m_viewSelectedBtn = nullptr;
    QAction* m_previousBtn = nullptr;
    QAction* m_nextBtn = nullptr;
    QAction* m_zoomOutBtn = nullptr;
    QAction* m_zoomInBtn = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_recentFiles{};
};

} // namespace ConnectionsMain
