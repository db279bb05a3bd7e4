#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TLumoraSystemData;

// "User Details": the company lines the printouts carry (read-only) and the
// current user's registration number, customer number and signature file.
class TUserDetailsDlg : public QDialog {
    Q_OBJECT
public:
    TUserDetailsDlg(QWidget* Parent, TLumoraSystemData& SystemData, bool HideCustomerNumber);

    void accept() override;
    void SelectSignatureFileBtnClick();
    // The panel of the edits, placed under the optional lines.
    QWidget* LowerPanel() const { return m_lower; }

private:
    void layoutLines();

    TLumoraSystemData& m_data;
    QLabel* m_engineer = nullptr;
    QLabel* m_loadPath = nullptr;
    QWidget* m_lower = nullptr;
    QLineEdit* m_regNo = nullptr;
    QLabel* m_signature = nullptr;
    QLineEdit* m_customerNumber = nullptr;
};

namespace UserDetailsRules {
// "Phone " + phone, ", Fax " + fax after it; "Fax " + fax alone; or empty.
QString PhoneLine(const QString& Phone, const QString& Fax);
// "Mobile " + mobile, then ", " (after a mobile) + "email " + address.
QString EmailLine(const QString& Mobile, const QString& Email);
// Stores the registration number, customer number and signature file of
// the current user, in the list of ten users as well (a new user takes the
// first empty place; a full list is left as it is). A signature file that
// does not exist clears the user's signature.
void StoreUserDetails(TLumoraSystemData& Data, const QString& RegNo, const QString& CustomerNumber,
                      const QString& SignatureFile);
} // namespace UserDetailsRules

bool ShowUserDetailsDlg(QWidget* Parent, TLumoraSystemData& SystemData, bool HideCustomerNumber);
