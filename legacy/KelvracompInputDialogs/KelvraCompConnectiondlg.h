#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "Timber Lamination": the lamination (connection) method of a built-up
// timber member, with the value and note of the chosen type.
class TConnectionsDlg : public QDialog {
    Q_OBJECT
public:
    TConnectionsDlg(QWidget* Parent, TKelvracompData& MemberData, const QString& DataBasePath);

    QComboBox* ConnectionSelect = nullptr;
    QLineEdit* LaminationValueEdit = nullptr;
    QLineEdit* LaminationNotesEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void ConnectionSelectChange();
    void OKBtnClick();

private:
    TKelvracompData& m_member;
    QString m_path;
};

// Stores the chosen type; flags the member's design as changed when it is
// another one.
void StoreConnection(TKelvracompData& MemberData, const QString& Type);

bool ShowConnectionsDlg(TKelvracompData& MemberData, const QString& DataBasePath,
                        const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
