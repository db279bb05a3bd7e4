#pragma once

#include "takeoff/editor/TakeoffSettingsCommands.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

// "Lumora Floor Dynamic Informations": the floor dynamics criteria of the
// method chosen in the main window, one page each with their tabs hidden
// (page 0 AS 1684, page 1 the modified Eurocode), and an OK button.
class TFormLumoraFloorDynamicInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormLumoraFloorDynamicInfo(QWidget* parent = nullptr);

    // Makes the page of Item (0 or 1) the one shown.
    void ShowPage(int Item);
    QTabWidget* pages() const { return m_pages; }
    QPushButton* okButton() const { return m_ok; }

private:
    QTabWidget* m_pages = nullptr;
    QPushButton* m_ok = nullptr;
};

// Shows the form modally for Item, centred on MainWindow (on the screen
// without one), and releases it.
void ShowFloorDynamicInfoForm(QWidget* MainWindow, int Item);

// The settings dialogs the program installs: the font dialog, the floor
// dynamics form, the floor copy and the recalculation of joist areas and
// sub-floor bearers are built here; the others keep their
// defaults until their subsystems exist.
class TakeoffWindowSettingsDialogs final : public TakeoffSettingsDialogs {
public:
    explicit TakeoffWindowSettingsDialogs(QWidget* MainWindow) : m_mainWindow(MainWindow) {}
    std::optional<KXFont> ChooseFont(const KXFont& Initial) override;
    void ShowFloorDynamicInfo(int Item) override;
    bool ShowCopyFloorDataDlg(const TakeoffDialogContext& Context, int TargetFloor) override;
    std::optional<QString> RecalculateJoistArea(const TakeoffDialogContext& Context,
                                                const TakeoffPlanGeometry& Geometry, int LineMark,
                                                int Floor) override;
    std::optional<QString> RecalculateInternalBearer(const TakeoffDialogContext& Context, int SearchMark,
                                                     int Floor) override;
    std::optional<QString> RecalculateExternalBoundary(const TakeoffDialogContext& Context, int SearchMark,
                                                       int Floor) override;
    std::optional<QString> RecalculateBeamOrLintel(const TakeoffDialogContext& Context, int SearchMark, int Floor,
                                                   bool Lintel) override;

private:
    QWidget* m_mainWindow = nullptr;
};
