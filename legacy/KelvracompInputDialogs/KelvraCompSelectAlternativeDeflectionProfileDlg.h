/*
 * Declares a picker that edits a working copy, m_rows, and writes it to the referenced member on
 * OK. The path and host are kept because the dialog can open the profile editor from its own
 * button and then reload its choices.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/DeflectionProfileRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TKelvraSystemData;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Select Timber Profiles": the deflection profile the current member uses
// for each timber profile.
class TSelectAlternativeDeflectionProfileDlg : public QDialog {
    Q_OBJECT
public:
    TSelectAlternativeDeflectionProfileDlg(QWidget* Parent, const QString& Path, TKelvracompData& MemberData,
                                           TKelvraSystemData& SystemData, const LegacyDialogs::DialogHost& Host);

    QTableWidget* AdvStringGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *OkBtn = nullptr, *CancelBtn = nullptr;

    // A choice of column 1's drop-down for a row.
    void AdvStringGrid1ComboChange(int Row, const QString& Choice);
    // Reloads the drop-down choices and redraws the grid, keeping the current picks.
    void SetComboBox();
    void BitBtn1Click();
    void OkBtnClick();
    // Returns a reference into the dialog, so it is valid only while the dialog exists.
    const DeflectionProfileRules::PickerRows& rows() const { return m_rows; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormShow();
    void showRows();

    QString m_path;
    // Both references must outlive the dialog.
    TKelvracompData& m_member;
    TKelvraSystemData& m_settings;
    LegacyDialogs::DialogHost m_host;
    // Working state behind the grid; its lists are matched by row index, so entry r of each
    // describes grid row r.
    DeflectionProfileRules::PickerRows m_rows;
};

bool ShowSelectAlternativeDeflectionProfileDlg(const LegacyDialogs::DialogHost& Host, const QString& Path,
                                               TKelvracompData& MemberData, TKelvraSystemData& SystemData);

} // namespace KelvracompInputDialogs
