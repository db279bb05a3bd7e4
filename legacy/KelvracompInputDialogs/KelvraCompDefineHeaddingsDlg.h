#pragma once

#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddings.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TKXNumEdit;

namespace KelvracompInputDialogs {

// "Define Load Headings": keeps the named load headings of the headings
// file. Leaving a heading saves it; a refused value keeps the user on it.
class TDefineHeadingsDlg : public QDialog
{
    Q_OBJECT

public:
    TDefineHeadingsDlg(const QString& FileName, const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    QString currentHeading() const { return m_current; }
    // The heading change: saves the heading left, then shows the one typed
    // or chosen.
    void HeadingEditExit();

private:
    void FormShow();
    bool SaveData();
    LoadHeadingValues shownValues() const;
    void showValues(const LoadHeadingValues& Values);
    void DeleteBtnClick();
    void K1SelectBtnClick();
    void OkBtnClick();

    QString m_fileName;
    LegacyDialogs::DialogHost m_host;
    QString m_current;
    bool m_changing = false;

    QComboBox* HeadingEdit = nullptr;
    TKXNumEdit* WSDLEdit = nullptr;
    TKXNumEdit* WSLLEdit = nullptr;
    TKXNumEdit* LSStrengthDLEdit = nullptr;
    TKXNumEdit* LSStrengthLLEdit = nullptr;
    TKXNumEdit* LSServiceDLEdit = nullptr;
    TKXNumEdit* LSServiceLLEdit = nullptr;
    TKXNumEdit* K1PSEdit = nullptr;
    TKXNumEdit* K1LSEdit = nullptr;
    TKXNumEdit* LimitEdit = nullptr;
    TKXNumEdit* RatioEdit = nullptr;
    TKXNumEdit* OHLimitEdit = nullptr;
    QCheckBox* ApplyLoadsToOther = nullptr;
    QPushButton* K1SelectBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Runs the dialog on DataBasePath + FileName; true when closed by
// "Finished" or "Cancel".
bool ShowDefineHeadingsDlg(const LegacyDialogs::DialogHost& Host, const QString& DataBasePath,
                           const QString& FileName);

} // namespace KelvracompInputDialogs
