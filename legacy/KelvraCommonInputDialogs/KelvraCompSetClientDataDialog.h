/*
 * Declares two dialogs that edit lists of names with contact details kept in files of a data
 * folder, plus a free function to run each of them. Each dialog pairs a name combo box with one
 * edit per detail and records the entry being worked on in m_currentName, apart from what the
 * combo shows. The widgets are public members that start as null, so they can be used once a
 * constructor has assigned them. Both dialogs hold the DialogHost by value, and the folder as
 * their own string.
 */
#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKelvraSystemData;

namespace KelvraCommonInputDialogs {

// The kept names of one role in "KelvraFrontDataBase.dta": add, rename,
// edit and delete.
class TSetClientDataDlg : public QDialog
{
    Q_OBJECT

public:
    // Settings comes in as a non-const reference and is kept as one, so the caller must keep that
    // object alive for as long as the dialog exists.
    TSetClientDataDlg(TKelvraSystemData& Settings, const QString& DataFolder, const QString& CurrentName,
                      const QString& RoleText, const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    QComboBox* BuildingSurveyorList = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* CompanyNameEdit = nullptr;
    QLineEdit* AddressEdit = nullptr;
    QLineEdit* Address2Edit = nullptr;
    QLineEdit* TownEdit = nullptr;
    QComboBox* StateComboBox = nullptr;
    QLineEdit* PostCodeEdit = nullptr;
    QLineEdit* MapEdit = nullptr;
    QLineEdit* PhoneEdit = nullptr;
    QLineEdit* FaxEdit = nullptr;
    QLineEdit* MobileEdit = nullptr;
    QLineEdit* EmailAddressEdit = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* FinishedBtn = nullptr;

    void ListClick(int Index);
    void AddBtnClick();
    void btnRenameClick();
    void DeleteBtnClick();
    void btnSpellCheckClick();
    void FinishedBtnClick();
    void SaveListEntry();

    // Returns a copy, so a caller can keep the name after the dialog has been destroyed.
    QString currentName() const { return m_currentName; }

private:
    void selectionStep(const QString& Wanted);
    void showEntry();
    void rewriteRoleSection();
    bool askName(const QString& Caption, QString& Name);
    QStringList listNames() const;
    void spellCheck(bool EndMessage);
    QString file() const;
    QList<QLineEdit*> edits() const;

    // A reference member also rules out assigning one dialog to another and must be bound in the
    // constructor's initialiser list.
    TKelvraSystemData& m_settings;
    QString m_dataFolder;
    QString m_roleText;
    QString m_currentName;
    LegacyDialogs::DialogHost m_host;
};

// True when closed with "Close".
bool ShowSetClientDataDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& Settings,
                          const QString& DataFolder, const QString& CurrentName, const QString& RoleText);

// The address book "ADDRESSES.DTA": client names with their addresses.
class TEditClientDetailsDlg : public QDialog
{
    Q_OBJECT

public:
    // Unlike the role dialog above, this one takes no settings object; the folder and the host are
    // its whole input.
    TEditClientDetailsDlg(const QString& DataFolder, const LegacyDialogs::DialogHost& Host,
                          QWidget* parent = nullptr);

    QComboBox* ClientEdit = nullptr;
    QLineEdit* ClientAddressEdit = nullptr;
    QLineEdit* ClientAddress2Edit = nullptr;
    QLineEdit* ClientSuburbEdit = nullptr;
    QComboBox* ClientStateComboBox = nullptr;
    QLineEdit* ClientPostCodeEdit = nullptr;
    QLineEdit* ClientPhoneEdit = nullptr;
    QLineEdit* ClientMobileEdit = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* FinishedBtn = nullptr;

    void ClientEditClick(int Index);
    void AddBtnClick();
    void DeleteBtnClick();
    void FinishedBtnClick();
    // False (after saying why) when a field cannot be stored.
    bool SaveClientAddress();

    QString currentName() const { return m_currentName; }

private:
    void refill();
    QString file() const;

    // A copy of the caller's string, so a temporary may be passed to the constructor.
    QString m_dataFolder;
    QString m_currentName;
    LegacyDialogs::DialogHost m_host;
};

// True when closed with "Close".
bool ShowEditClientDetailsDlg(const LegacyDialogs::DialogHost& Host, const QString& DataFolder);

} // namespace KelvraCommonInputDialogs
