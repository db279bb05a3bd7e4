#pragma once

#include "dialogs/StatusWindowLines.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The general status window of long work: a caption, four lines and an
// optional Cancel button whose press is remembered until the window is
// opened again. At most one exists at a time.
class TVantreeStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVantreeStatusDlg(QWidget* parent = nullptr);

    void setLine(int Line, const QString& Text);
    QString lineText(int Line) const { return m_lines.line(Line); }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    StatusWindowLines m_lines{4};
    QLabel* m_labels[4] = {};
    QPushButton* m_cancel = nullptr;
};

// Opens the window (replacing one already open) with Caption, the Cancel
// button when ShowCancel, the lines blank and the cancel flag cleared.
void ShowVantreeStatusDlg(QWidget* Parent, const QString& Caption, bool ShowCancel);
// Writes line 1 to 4 and repaints at once; another number only repaints.
void WriteVantreeStatusDlgLabel(int Line, const QString& Text);
// True once Cancel was pressed since the window was opened.
bool GetVantreeCancelHit();
void FreeVantreeStatusDlg();

// The take-off, its schedules and the launcher know the same window by
// these names.
inline void ShowVantreesStatusDlg(QWidget* Parent, const QString& Caption, bool ShowCancel)
{
    ShowVantreeStatusDlg(Parent, Caption, ShowCancel);
}
inline void WriteVantreesStatusDlgLabel(int Line, const QString& Text) { WriteVantreeStatusDlgLabel(Line, Text); }
inline void FreeVantreesStatusDlg() { FreeVantreeStatusDlg(); }
// The open window, or nullptr.
TVantreeStatusDlg* currentVantreeStatusDlg();
