/*
 * Declares the modal dialog for a job's default wind class and dead loads, which keeps the entries
 * in its own controls and goes through the rules' functions to read the job on opening and to
 * store it on OK.
 */
#pragma once

#include "programs/tiedown/TieDownDefaultLoadsRules.h"

#include "core/load/Kelvraatyp.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKXNumEdit;
class TTieDowndata;

namespace TieDownDefaultLoadsForm {

// "Default Loads": the job's wind class and default dead loads.
class TDefaultLoadsForm : public QDialog {
    Q_OBJECT

public:
    TDefaultLoadsForm(TTieDowndata& Data, const QString& SystemPath, QWidget* Parent = nullptr);

    // Reads the controls as they stand, without checking them; accept() does the checking.
    TieDownDefaultLoadsRules::TDefaultLoadsState state() const;
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void showState(const TieDownDefaultLoadsRules::TDefaultLoadsState& State);
    void regionClicked();
    void pickLoad(TKXNumEdit* Edit, Variables Variable, const QString& Title);

    // Held by reference, so the job data must outlive the dialog.
    TTieDowndata& m_data;
    QString m_systemPath;
    // True only while closeEvent runs, which lets reject() skip its wind speed check.
    bool m_closeBox = false;
    QGroupBox* m_regionBox = nullptr;
    QButtonGroup* m_region = nullptr;
    QGroupBox* m_abBox = nullptr;
    QGroupBox* m_cdBox = nullptr;
    QButtonGroup* m_ab = nullptr;
    QButtonGroup* m_cd = nullptr;
    TKXNumEdit* m_batten = nullptr;
    TKXNumEdit* m_roof = nullptr;
    TKXNumEdit* m_wall = nullptr;
    TKXNumEdit* m_upper = nullptr;
    TKXNumEdit* m_lower = nullptr;
    QCheckBox* m_sheetRoof = nullptr;
};

} // namespace TieDownDefaultLoadsForm

// Shows the dialog modally over Parent; true when it closed with OK.
bool ShowDefaultLoadsForm(QWidget* Parent, TTieDowndata& Data, const QString& SystemPath);
