#pragma once

#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixSystemDataClass.h"

#include "dialogs/SuiteProgramLink.h"
#include "dialogs/WorkProgramFrame.h"
#include "model/jobs/LumoraClientDataClass.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QRadioButton;
class QShortcut;
class QToolBar;
class TKELVRAPrinter;
class TLumoraSystemData;

namespace Bearixmain_ {

class DetailArea;

// "Lumora Spanza Details": the standard I-joist construction details in
// four groups, each one picture whose hot spots open the details. Run by
// the launcher or the takeoff it keeps the details chosen for a job; run
// by the A3 sheet composer ("ConnectionLink.Dta") it hands the chosen
// drawings back in "SelectedConnection.DTA" when it closes.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer = nullptr, QWidget* Parent = nullptr);
    ~TMainForm() override;

    bool firstPaintDone() const { return m_firstPaintDone; }
    bool ExchangeMode() const { return m_exchangeMode; }
    bool Changed() const { return m_changed; }
    TDetailsData& details() { return Details; }
    TSelectedData& selections() { return Selected; }
    TLumoraSystemData& systemData() { return *SystemData; }
    const QImage& canvasImage() const { return m_canvas; }
    const TselectRectList& hotSpots() const { return m_rects; }
    QMenu* featuresMenu() const { return m_features; }

    // The group radio buttons: 0 floor, 1 roof, 2 Ivarta, 3 special.
    void ChooseGroup(int Group);
    void DrawDetailPicture();
    void BuildHotSpots();
    void DrawHotSpots();
    void MarkSelectedDetails();
    // The pointer over the picture at Point (canvas pixels).
    void DetailMouseMove(QPoint Point);
    void DetailClick(QPoint Point);
    // The hot spot of number N clicked.
    void HotSpotClicked(int N);
    void RubberBandPress(QPoint Point);
    void RubberBandMove(QPoint Point);
    void RubberBandRelease(QPoint Point);

    void NewBtnClick();
    void OpenBtnClick();
    void OpenLastFile(int N);
    bool SaveBtnClick();
    bool SaveAs1Click();
    void ExitBtnClick();
    bool QuerySaveChanges();
    void DeleteSelectionsClick();
    void ViewSelectionsClick();
    // Print "Current Detail" (hidden): the group picture on a landscape page.
    void CurrentDetailClick();
    // Print "List Of All Details".
    void ListOfAllDetailsClick();
    void ShowFeatures1Click();
    void SetHotSpotsClick() { m_setState = true; }
    void ShowHotSpotsClick();
    void DeleteHotSpotsClick() { m_deleteState = true; }
    void EditHotSpotsClick() { m_editState = true; }
    bool SaveHotSpotsClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    friend class DetailArea;
    void buildMenus();
    void buildToolBars();
    void FirstPaint();
    void refuse(const QString& Message, bool Error);
    void LoadJob();
    void ShowJobLabels();
    void UpdateFileLabel();
    void SetGroupPicture(bool Roof, bool Floor, bool Special, bool Ivarta);
    void groupFlags(bool& Roof, bool& Floor, bool& Special, bool& Ivarta) const;
    void reloadCurrentGroup();
    void restoreHover();
    void fontsClick();

    QString m_systemPath;
    TKELVRAPrinter* m_printer;
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    TBearixSystemData BearixSystemData;
    TDetailsData Details;
    TSelectedData Selected;
    std::unique_ptr<WorkProgramFrame> m_frame;
    TakeoffStartup::TProgramLink m_link;
    QString m_groupPicture;
    QImage m_canvas;
    QImage m_groupImage; // the group picture decoded once per group
    TselectRectList m_rects;
    // the hover: the pixels under the inverted hot spot
    QImage m_saved;
    QPoint m_savedAt;
    bool m_nothingInverted = true;
    int m_hover = 0;
    // hot-spot editing
    bool m_setState = false;
    bool m_dragging = false;
    bool m_deleteState = false;
    bool m_editState = false;
    bool m_showHotSpots = false;
    TRect m_band;
    bool m_firstPaintDone = false;
    bool m_refused = false;
    bool m_closing = false;
    bool m_changed = false;
    bool m_exchangeMode = false;

    DetailArea* DetailCanvas = nullptr;
    QLabel* HintLabel = nullptr;
    QLabel* FileLabel = nullptr;
    QLabel* JobLabel = nullptr;
    QLabel* ReferenceLabel = nullptr;
    std::array<QToolBar*, 4> m_toolBars{};
    std::array<QRadioButton*, 4> m_groupButtons{};
    QMenu* m_fileMenu = nullptr;
    QMenu* m_systemMenu = nullptr;
    QMenu* m_features = nullptr;
    QAction* m_featuresAction = nullptr;
    QAction* m_clientMenu = nullptr;
    QAction* m_deleteMenu = nullptr;
    QAction* m_aboutItem = nullptr;
    QAction* m_showHotSpotsItem = nullptr;
    QAction* m_currentDetail = nullptr;
    QShortcut* m_showFeatures = nullptr;
    QAction* m_newBtn = nullptr;
    QAction* m_openBtn = nullptr;
    QAction* m_saveBtn = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_recentFiles{};
};

} // namespace Bearixmain_
