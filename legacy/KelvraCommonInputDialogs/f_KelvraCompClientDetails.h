#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QFrame>
#include <QString>

class QAction;
class QComboBox;
class QLineEdit;
class QToolButton;
class TClientData;
class TVeskCommonDataModuleUnit;

namespace KelvraCommonInputDialogs {

// The name, company, address, phone and e-mail of one role of a job
// (client, architect, builder, building surveyor, geologist): it offers the
// names kept for the role in the data folder's "KelvraFrontDataBase.dta",
// fills itself from a picked name, adds its details to that list, and
// compares itself with and stores itself into the job's details.
class TFrameKelvraCompClientDetails : public QFrame
{
    Q_OBJECT

public:
    explicit TFrameKelvraCompClientDetails(QWidget* parent = nullptr);

    // Set by the job details dialog before LoadDetails.
    QString RoleText;
    QString DataFolder;
    TClientData* ClientData = nullptr; // not owned
    bool NewJob = false;
    LegacyDialogs::DialogHost Host;

    QComboBox* cbName = nullptr;
    QLineEdit* ebCompanyName = nullptr;
    QLineEdit* ebAddress = nullptr;
    QLineEdit* ebAddress2 = nullptr;
    QLineEdit* ebSuburb = nullptr;
    QComboBox* cbState = nullptr;
    QLineEdit* ebPostCode = nullptr;
    QLineEdit* ebMap = nullptr;
    QLineEdit* ebPhone = nullptr;
    QLineEdit* ebFax = nullptr;
    QLineEdit* ebMobile = nullptr;
    QLineEdit* ebEmailAddress = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QAction* ActionSendEmail = nullptr;

    void LoadDetails();
    void ClearDetails();
    // Adds or updates the current name in the role's list, after asking.
    void AddDetailsToList();
    bool DetailsChanged() const;
    void StoreDetails();
    void ReloadNameList();
    // Adds the name, company and address fields to the running sequence.
    void SpellCheck(TVeskCommonDataModuleUnit& Spelling);

    void cbNameClick(int Index);
    void ebEmailAddressChange();
    void ActionSendEmailExecute();
    void ActionSendEmailUpdate();

    bool emailValid() const { return m_emailValid; }
    // The twelve fields in the order of the role's values.
    QStringList fieldTexts() const;
    void setFieldTexts(const QStringList& Texts);

private:
    QString listFile() const;
    bool m_emailValid = false;
};

} // namespace KelvraCommonInputDialogs
