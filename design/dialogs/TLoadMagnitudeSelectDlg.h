/*
 * Declares the modal picker for a standard load magnitude and the function that runs it.
 */
#pragma once

#include "core/load/Kelvraatyp.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The standard magnitudes of one load variable.
class TLoadMagnitudeSelectDlg : public QDialog {
    Q_OBJECT
public:
    TLoadMagnitudeSelectDlg(QWidget* Parent, const QString& SystemPath, const QString& Title, Variables Code);

    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Set by Ok just before the dialog accepts; otherwise it stays 0.
    double Magnitude = 0;
    bool noLoads() const { return m_noLoads; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void OkBtnClick();
    bool m_noLoads = false;
    bool m_firstShow = true;
};

// True on Ok with Magnitude written; on false Magnitude keeps the caller's value.
bool ShowLoadMagnitudeSelectDlg(QWidget* Owner, const QString& SystemPath, const QString& Title, double& Magnitude,
                                Variables Code);
