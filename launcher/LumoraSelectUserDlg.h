#pragma once

#include "launcher/LumoraSelectUserRules.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class TLumoraSystemData;

// The current-user dialog: who is working, and the list of users kept in
// the suite settings.
namespace LumoraSelectUserDlg {

class TSelectUserDlg : public QDialog {
    Q_OBJECT
public:
    TSelectUserDlg(QWidget* Owner, TLumoraSystemData& Settings);

    void FormShow();
    void ArrangeSelectUserDlg();
    void AddUserBtnClick();
    void DeleteUserBtnClick();
    void OkBtnClick();

    // The entry selected, -1 for none.
    int Selected() const;
    void Select(int Index);
    QStringList Names() const;
    QGroupBox* RadioGroup1() const { return m_radioGroup; }
    QPushButton* AddUserBtn() const { return m_addUserBtn; }

    // The input box of Add User: gives the name typed, or nothing when it
    // was cancelled. Tests install one that answers from a script.
    using InputBox = std::function<bool(QWidget* Owner, QString& Name)>;
    static InputBox setInputBox(InputBox Box);

private:
    void fillRadioGroup(int Selected);

    TLumoraSystemData& m_settings;
    TUserList m_users;
    QGroupBox* m_radioGroup = nullptr;
    QVBoxLayout* m_radioLayout = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QPushButton* m_addUserBtn = nullptr;
    QPushButton* m_deleteUserBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
};

// Shows the dialog over Owner; true when it was closed with OK.
bool ShowSelectUserDlg(QWidget* Owner, TLumoraSystemData& Settings);

} // namespace LumoraSelectUserDlg
