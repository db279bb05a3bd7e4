/*
 * Declares a status window made of text lines and a gauge, with the free functions that drive one
 * shared instance of it. Callers go through Create, Show, the writing calls and Close, and the
 * last function hands out the live window or nullptr.
 */
#pragma once

#include "dialogs/StatusWindowLines.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The "Status" window of the member-calculation printouts: seven lines,
// an optional progress gauge and an optional Cancel button that closes it.
class TKelvraCompStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit TKelvraCompStatusDlg(QWidget* parent = nullptr);

    void setLine(int Line, const QString& Text);
    void clearLines();
    QString lineText(int Line) const { return m_lines.line(Line); }
    QProgressBar* gauge() const { return m_gauge; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    StatusWindowLines m_lines{7};
    QLabel* m_labels[7] = {};
    QProgressBar* m_gauge = nullptr;
    QPushButton* m_cancel = nullptr;
};

void CreateKelvraCompStatusDlg(QWidget* MainForm, bool ShowGauge, bool ShowCancel);
void ShowKelvraCompStatusDlg();
void WriteKelvraCompStatusDlgLabel(const QString& Text, int Line);
void ClearKelvraCompStatusDlgLabels();
void SetKelvraCompStatusDlgGaugeProgressMaxValue(int Maximum);
void SetKelvraCompStatusDlgGaugeProgress(int Progress);
void CloseKelvraCompStatusDlg();
TKelvraCompStatusDlg* currentKelvraCompStatusDlg();
