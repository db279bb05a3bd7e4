/*
 * Keeps the data of one bracing job and the widgets that show it together in a single Qt main
 * window. The window owns the system settings, the bracing settings and the design data through
 * unique pointers, holds the client data by value and lends all four out by reference, so a caller
 * works on the window's own objects and not on copies. The public methods refresh the display or
 * run the job commands, while the private ones build the widgets and take finished edits. The link
 * record from BracingMainRules stays here as a member.
 */
#pragma once

#include "programs/bracing/BracingDesignData.h"
#include "programs/bracing/BracingMainRules.h"
#include "programs/bracing/BracingSystemData.h"

#include "model/jobs/LumoraClientDataClass.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QWidget;
class TKELVRAPrinter;
class TKXNumEdit;
// Incomplete in this header, which is enough for the unique_ptr member and the reference that
// systemData() returns; code that uses the object needs the full class.
class TLumoraSystemData;
struct TakeoffDialogContext;

namespace BracingMain {

class ThumbnailStrip;

// "Lumora Bracing": edits the buildings of a bracing job one at a time and
// shows the racking forces of the current building and of the whole job.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // SystemPath: the program folder, ending in '/'. Printer: the printer
    // object (none: the program-wide one).
    explicit TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer = nullptr, QWidget* Parent = nullptr);
    // Declared here and defined elsewhere because SystemData points to a class that is incomplete
    // in this header: unique_ptr can only delete it where the full class is known.
    ~TMainForm() override;

    // This accessor and the next two dereference their unique pointer unchecked, so the object
    // must exist by then, and the reference is good only while the window keeps that object.
    TBracingDesignData& bracingData() { return *BracingDesignData; }
    TBracingSystemData& bracingSystemData() { return *BracingSystemData; }
    TLumoraSystemData& systemData() { return *SystemData; }
    TLumoraClientdata& clientData() { return ClientData; }
    // Whether the first paint has run (the link check and the last job).
    bool firstPaintDone() const { return m_firstPaintDone; }

    void ShowCurrentBuilding();
    void ShowBuildingResults();
    void DrawAvailableBuildings();
    void ShowJobLabels();
    void ShowFileDetails();
    bool QuerySaveChanges();
    void OpenLastFile(int N);
    void CheckAS1684Pitch(double OldPitch, double NewPitch);
    void MatchHipValleyPitches(TKXNumEdit* EditA, TKXNumEdit* EditC);

    // The job commands.
    void New1Click();
    void Open1Click();
    bool Save1Click();
    bool SaveAs1Click();
    void Exit1Click();
    void PrintBuildings(bool AllBuildings);
    void SelectWindSpeedClick();
    void ShowPressuresClick();
    void ThumbnailClicked(int X);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    void FirstPaint();
    void fitToContent();
    bool LoadJob();
    TakeoffDialogContext DialogContext() const;

    // A pending edit commits before a command; the focus comes back after.
    void SaveFocusForCommand();
    void RestoreSavedFocus();

    TBuildingData& Current();
    void markChanged(bool Changed);
    void ShowForceLabels(const std::array<QLabel*, 4>& Labels, bool BoldCompare, const std::array<double, 4>& Values);
    void showRoofFields();
    void showSkillionFrom(const TBuildingData& B);
    void showEndType(bool WallB, bool ByUser);
    void showLevels(int Levels);
    void drawImages();

    // Stored is a writable reference, so the caller passes the field itself and the method can put
    // the new value straight into it.
    void sizeEditFinished(TKXNumEdit* Edit, double& Stored);
    void roofTypeChanged();
    void skillionPitchFinished();
    void sidePitchFinished(bool EditA);
    void endTypeChanged(bool WallB);
    void endPitchFinished(bool WallB);
    void levelsChanged(int Levels);
    void readLevelGrid();
    void rotatePlanClick();
    void includeClicked(int Wall, bool On);
    void newBuildingClick();
    void deleteBuildingClick();
    void fontsClick();
    void helpGuideClick();
    void selectPrinterClick();

    QString m_systemPath;
    TKELVRAPrinter* m_printer;
    // Members are destroyed in reverse order, so the design data goes first, then the bracing
    // settings, the client data and last these system settings. Keep the order if one of them
    // comes to refer to another that is declared above it.
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    std::unique_ptr<TBracingSystemData> BracingSystemData;
    std::unique_ptr<TBracingDesignData> BracingDesignData;
    BracingMainRules::TBracingLink m_link;
    bool m_firstPaintDone = false;
    bool m_linkRefused = false;
    bool m_closing = false;
    bool m_filling = false;
    // A QPointer turns null by itself when its widget is destroyed, so a remembered focus widget
    // that has gone can be detected with a null test.
    QPointer<QWidget> m_savedFocus;
    int m_vanrUserID = 0;
    bool m_inOffice = false;

    QScrollArea* m_scrollBox = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_jobLabel = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QLabel* m_windLabel = nullptr;
    QLabel* m_buildingNumber = nullptr;
    TKXNumEdit* m_width = nullptr;
    TKXNumEdit* m_length = nullptr;
    QComboBox* m_roofType = nullptr;
    QWidget* m_hipFields = nullptr;
    QWidget* m_skillionFields = nullptr;
    TKXNumEdit* m_pitchA = nullptr;
    TKXNumEdit* m_pitchC = nullptr;
    TKXNumEdit* m_skillionPitch = nullptr;
    QRadioButton* m_fromA = nullptr;
    QRadioButton* m_fromC = nullptr;
    QComboBox* m_endTypeB = nullptr;
    QComboBox* m_endTypeD = nullptr;
    QLabel* m_endPitchLabelB = nullptr;
    QLabel* m_endPitchLabelD = nullptr;
    TKXNumEdit* m_endPitchB = nullptr;
    TKXNumEdit* m_endPitchD = nullptr;
    QSpinBox* m_levels = nullptr;
    QTableWidget* m_levelGrid = nullptr;
    QLabel* m_plan = nullptr;
    // The wall arrays below do not share one index order: index 1 is East here, wall C in
    // m_elevations and wall B in m_include. An index can't be carried from one to the other.
    std::array<QLabel*, 4> m_positionLabels{}; // South, East, North, West
    std::array<QLabel*, 4> m_elevations{};     // A, C, B, D
    std::array<QCheckBox*, 4> m_include{};     // A, B, C, D
    std::array<QLabel*, 4> m_forceRowNames{};
    std::array<std::array<QLabel*, 4>, 4> m_forces{};
    std::array<QLabel*, 4> m_overallRowNames{};
    std::array<std::array<QLabel*, 4>, 4> m_overall{};
    QScrollArea* m_stripScroll = nullptr;
    ThumbnailStrip* m_strip = nullptr;
    QWidget* m_availablePanel = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_recentFiles{};
    QAction* m_featuresMenu = nullptr;
};

} // namespace BracingMain
