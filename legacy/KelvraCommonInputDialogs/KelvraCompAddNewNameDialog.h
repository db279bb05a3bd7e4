#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace KelvraCommonInputDialogs {

// Asks for one name with a caption and a prompt, with an optional spell
// check of the name.
class TFormAddNewName : public QDialog
{
    Q_OBJECT

public:
    TFormAddNewName(const QString& Caption, const QString& Prompt, const QString& Name, bool ShowSpellButton,
                    bool SpellCheckOnOK, QWidget* parent = nullptr);

    QLabel* LabelTitle = nullptr;
    QLineEdit* EditNewName = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void btnSpellCheckClick();
    void OkBtnClick();

private:
    bool m_spellOnOk = false;
};

// True on OK. Name holds the dialog's name trimmed at both ends: the text
// entered after OK, the initial text after Cancel. With both flags set OK
// spell-checks the name first.
bool ShowKelvraCompAddNewNameDlg(const LegacyDialogs::DialogHost& Host, const QString& Caption,
                                 const QString& Prompt, QString& Name, bool ShowSpellButton, bool SpellCheckOnOK);

} // namespace KelvraCommonInputDialogs
