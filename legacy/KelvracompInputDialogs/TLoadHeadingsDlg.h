#pragma once

#include "legacy/KelvracompInputDialogs/Kelvracomploadheadings.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Load Combination Data": the fifteen load cases of a member (or, in
// reaction mode, of the reactions it receives). OK writes them back.
class TLoadHeadingsDlg : public QDialog
{
    Q_OBJECT

public:
    TLoadHeadingsDlg(TKelvracompData& CompData, bool ShowFactors, bool UserDefined, const QString& DataBasePath,
                     const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    void accept() override;
    LoadCaseRows shownRows() const;
    // A heading picked from row n's list (2..15).
    void LCHeadingEditClick(int Row);

private:
    struct RowControls {
        QLabel* caseLabel = nullptr;
        QLabel* prefix = nullptr;          // rows 2..15
        QLineEdit* firstHeading = nullptr; // row 1
        QComboBox* heading = nullptr;      // rows 2..15
        QCheckBox* pitch = nullptr;
        QDoubleSpinBox* limit = nullptr;
        QDoubleSpinBox* ratio = nullptr;
        QDoubleSpinBox* cantLimit = nullptr;
        TKXNumEdit* k1LS = nullptr;
        TKXNumEdit* k1PS = nullptr;
        QCheckBox* apply = nullptr;
        std::array<std::array<TKXNumEdit*, 2>, 3> factors{};   // [method][dead, live]
    };

    void FormShow();
    void SetDropDownLists();
    void SetCaseOnePrefixes();
    void showRow(int Row, const LoadCaseRow& Values);
    LoadCaseRow rowOf(int Row) const;
    void HeadingsBtnClick();

    TKelvracompData& m_compData;
    bool m_showFactors;
    bool m_userDefined;
    QString m_dataBasePath;
    LegacyDialogs::DialogHost m_host;
    std::array<RowControls, LoadHeadingRows> m_rows;
    QTabWidget* PageControl1 = nullptr;
    QWidget* WSPage = nullptr;
    QWidget* LSStrengthPage = nullptr;
    QWidget* LSServicePage = nullptr;
    QList<QWidget*> m_factorLabels;
    QList<QLabel*> m_note;
    QPushButton* HeadingsBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Runs the dialog; true on OK, and only then is the member changed.
bool ShowLoadHeadingsDlg(TKelvracompData& CompData, const LegacyDialogs::DialogHost& Host, bool ShowFactors,
                         bool UserDefined, const QString& DataBasePath);

} // namespace KelvracompInputDialogs
