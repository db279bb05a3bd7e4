/*
 * Declares the main window, which joins the job's data, the connection catalogue and the browser
 * to the controls that edit them. The window holds one TieDowndata, so one mark is in memory at a
 * time and picking another mark replaces it. A change in a control goes into that data, the force
 * is worked out again, and the browser then looks for connections that resist the new force.
 * Decisions that need no widget are left to TiedownMainRules, whose browser and link types are
 * held here by value.
 */
#pragma once

#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TiedownDataClass.h"
#include "programs/tiedown/TiedownMainRules.h"

#include "core/load/Kelvraatyp.h"
#include "dialogs/WorkProgramCommandFocus.h"
#include "model/jobs/LumoraClientDataClass.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TKELVRAPrinter;
class TKXNumEdit;
class TLumoraSystemData;
struct TakeoffDialogContext;

namespace TiedownMain {

// "HALVIST": edits the tie-down marks of a job one at a time, shows the
// uplift force of the mark on every change and browses the catalogue
// connections that resist it.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // SystemPath: the program folder, ending in '/'. Printer: the printer
    // object (none: the program-wide one).
    explicit TMainForm(const QString& SystemPath, TKELVRAPrinter* Printer = nullptr, QWidget* Parent = nullptr);
    // TLumoraSystemData is only forward-declared here and a unique_ptr needs the complete type to
    // delete it, so the destructor has to be defined in the source file and cannot be defaulted in
    // this header.
    ~TMainForm() override;

    TTieDowndata& tieDownData() { return TieDowndata; }
    TTieDowns& catalogue() { return *TieDowns; }
    TLumoraSystemData& systemData() { return *SystemData; }
    TLumoraClientdata& clientData() { return ClientData; }
    const TiedownMainRules::TTieDownBrowser& browser() const { return Browser; }
    // Start-up goes on after show(), because the link check belongs to the first paint. A caller
    // that wants a job in the window waits for this to turn true, as the window tests do.
    bool firstPaintDone() const { return m_firstPaintDone; }

    // The two dialogs the window opens; tests put their own.
    std::function<bool()> DefaultLoadsDialog;
    std::function<bool()> CatalogueEditor;

    // Changes made straight through tieDownData() need this call afterwards to reach the controls,
    // for example after a LoadMark.
    void ShowCurrentMark();
    void ShowAllMarks();
    void CalculateAndShowForce();
    // The browser's search reads the force and the valid flag from the data, so the force has to
    // be calculated first or the list answers the previous one.
    void FindSuitableTieDowns();
    void ShowFileLabel();
    void ShowJobLabels();
    bool CheckSaveCurrentMark(bool AskForMarkOnly);

    // The commands.
    void NewJobClick();
    void OpenJobClick();
    bool SaveJobClick();
    bool SaveAsClick();
    void ExitClick();
    void NewMarkClick();
    void DeleteMarkClick();
    // A save on the way can re-sort the marks list, so Index is good only until then.
    // Double-clicking R1 in row 0 must still load R1 after the saved A0 has taken that row.
    void PickMark(int Index);
    void PrintCurrentClick();
    void PrintAllClick();
    void DefaultLoadsClick();
    void AddEditTieDownsClick();
    void PickMarkLoad(TKXNumEdit* Edit, Variables Variable);
    void LoadDrawingClick(const QString& Extension);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    void FirstPaint();
    void loadJob(bool Opened);
    TakeoffDialogContext DialogContext() const;
    void SaveCurrentFocus();
    void RestoreSavedFocus();
    // a command run with the pending edit committed and the focus given back
    void command(const std::function<void()>& Body);

    void locationChanged(bool ByControl);
    // QSpinBox reports a setValue from code just as it reports typing, so filling the controls
    // from a loaded mark can arrive here too. Such a fill must leave the mark's changed flag
    // false.
    void spinChanged(QSpinBox* Edit);
    void deadLoadFinished(TKXNumEdit* Edit);
    void markNameFinished();
    void jointGroupChanged(bool ByUser);
    void showSuitable();
    void fixingRowClicked();
    void updateBrowserButtons();
    void helpGuideClick();
    void selectPrinterClick();
    void fontsClick();

    QString m_systemPath;
    TKELVRAPrinter* m_printer;
    // Members are destroyed in reverse order, so TieDowndata goes before ClientData and
    // SystemData, whose addresses are handed to its Init.
    std::unique_ptr<TLumoraSystemData> SystemData;
    TLumoraClientdata ClientData;
    TTieDowndata TieDowndata;
    std::unique_ptr<TTieDowns> TieDowns;
    TiedownMainRules::TTieDownBrowser Browser;
    TiedownMainRules::TTieDownLink m_link;
    WorkProgramCommandFocus m_focus;
    int m_focusDepth = 0;
    bool ShowingMark = false;
    bool m_firstPaintDone = false;
    bool m_linkRefused = false;
    bool m_closing = false;
    int m_vanrUserID = 0;
    bool m_inOffice = false;

    // These plain pointers free nothing themselves and start null, so code that can run before the
    // widgets are built must not follow them.
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_inputs = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_jobLabel = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QListWidget* m_location = nullptr;
    QCheckBox* m_lowerLevel = nullptr;
    QWidget* m_battenPanel = nullptr;
    QWidget* m_roofPanel = nullptr;
    QWidget* m_upperFloorPanel = nullptr;
    std::array<QWidget*, 5> m_deadLoadPanels{};
    QRadioButton* m_battenAtEdge = nullptr;
    QRadioButton* m_battenGeneral = nullptr;
    QCheckBox* m_reduced = nullptr;
    QSpinBox* m_trussSpacing = nullptr;
    QSpinBox* m_battenSpacing = nullptr;
    QSpinBox* m_ulw = nullptr;
    QSpinBox* m_fixingSpacing = nullptr;
    QSpinBox* m_floorUlw = nullptr;
    QSpinBox* m_flw = nullptr;
    QSpinBox* m_fixSpace = nullptr;
    std::array<TKXNumEdit*, 5> m_deadLoads{};
    QCheckBox* m_sheetRoof = nullptr;
    QLabel* m_forceCaption = nullptr;
    QLabel* m_errorLabel = nullptr;
    QListWidget* m_marks = nullptr;
    QListWidget* m_jointGroup = nullptr;
    QLabel* m_groupLabel = nullptr;
    QLabel* m_currentLabel = nullptr;
    QLineEdit* m_markEdit = nullptr;
    QLineEdit* m_descriptionEdit = nullptr;
    QLabel* m_image = nullptr;
    QPushButton* m_lastBtn = nullptr;
    QPushButton* m_nextBtn = nullptr;
    QListWidget* m_connectionTypes = nullptr;
    QLabel* m_selectedFixing = nullptr;
    QLabel* m_capacityLabel = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::array<QAction*, 10> m_recentFiles{};
};

} // namespace TiedownMain
