#pragma once

#include "legacy/KelvracompInputDialogs/LoadCalculatorRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QMap>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKelvraSystemData;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Load Magnitude": a keypad that builds and checks the magnitude formula
// of one load of the member.
class TLoadMagintudeDlg : public QDialog {
    Q_OBJECT
public:
    TLoadMagintudeDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData,
                      TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind, int LoadIndex);
    ~TLoadMagintudeDlg() override;

    QLineEdit* Equation = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* BackspaceBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QGroupBox* VariablesGroup = nullptr;
    QGroupBox* FunctionsGroup = nullptr;
    QGroupBox* WindGroup = nullptr;
    QGroupBox* OtherMarksGroup = nullptr;
    QLabel* NoteLabel = nullptr;

    // The key of a caption ("7", "SQRT", "LW0", "REACTION" ...); null for none.
    QPushButton* Key(const QString& Caption) const;

    void ModifyEquation(const QString& Text);
    void SetFocusToEqn();
    void EquationChange();
    void EquationDblClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormShow();
    QPushButton* addKey(QWidget* Parent, const QString& Caption, const QString& Hint = {});
    LoadCalculatorRules::Equation state() const;
    void show(const LoadCalculatorRules::Equation& E);
    LoadCalculatorRules::ReferencePicker picker();
    void referenceKey(bool Axial);

    LegacyDialogs::DialogHost m_host;
    TKelvracompData& m_compData;
    TKelvraSystemData* m_systemData;
    std::unique_ptr<TKelvraSystemData> m_ownSettings;
    QString m_loadType;
    bool m_showWind;
    int m_loadIndex;
    bool m_shown = false;
    bool m_guard = false;
    QMap<QString, QPushButton*> m_keys;
};

// The entry routine: true on OK, with the edited formula in Formula.
// Reserved is not read.
bool ShowLoadMagintudeDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& CompData, QString& Formula,
                          TKelvraSystemData* SystemData, const QString& LoadType, bool ShowWind, int Reserved,
                          int LoadIndex);

} // namespace KelvracompInputDialogs
