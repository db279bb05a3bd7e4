#pragma once

#include "dialogs/TakeoffSettingsDialogServices.h"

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

// The settings dialogs every program's window shows: the font dialog and
// the floor dynamics form over MainWindow. The takeoff adds its own.
class WindowSettingsDialogs : public TakeoffSettingsDialogs {
public:
    explicit WindowSettingsDialogs(QWidget* MainWindow) : m_mainWindow(MainWindow) {}
    std::optional<KXFont> ChooseFont(const KXFont& Initial) override;
    void ShowFloorDynamicInfo(int Item) override;

protected:
    QWidget* m_mainWindow = nullptr;
};
