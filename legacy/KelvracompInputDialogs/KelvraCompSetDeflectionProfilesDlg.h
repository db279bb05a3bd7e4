/*
 * Declares a dialog that joins a profile list, a grid and a notes box to a DeflectionProfileEditor
 * it holds by value, beside the TKelvraSystemData it holds by reference.
 * ShowSetDeflectionProfilesDlg takes the same kind of reference, so the caller's own settings
 * object is what the dialog has in hand.
 */
#pragma once

#include "legacy/KelvracompInputDialogs/DeflectionProfileRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

// "Set Deflection Profiles": the limits and ratios of each deflection
// profile per load-duration factor K1, with its notes.
class TSetDeflectionProfilesDlg : public QDialog {
    Q_OBJECT
public:
    TSetDeflectionProfilesDlg(QWidget* Parent, const QString& Path, TKelvraSystemData& SystemData);

    QComboBox* ProfileListBox = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *btnSpellCheck = nullptr, *OkBtn = nullptr, *CancelBtn = nullptr;

    void ProfileListBoxClick();
    void OkBtnClick();
    void btnSpellCheckClick() { SpellCheck(); }
    void SpellCheck();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void pull();
    void push();

    // A reference, not a copy: the settings object must outlive the dialog.
    TKelvraSystemData& m_settings;
    DeflectionProfileRules::DeflectionProfileEditor m_rules;
    bool m_pushing = false;
};

bool ShowSetDeflectionProfilesDlg(const LegacyDialogs::DialogHost& Host, const QString& Path,
                                  TKelvraSystemData& SystemData);

} // namespace KelvracompInputDialogs
