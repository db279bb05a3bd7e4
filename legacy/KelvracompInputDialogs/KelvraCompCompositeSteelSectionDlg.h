#pragma once

#include "legacy/KelvracompInputDialogs/CompositeSteelSectionRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TKelvraCompCalcData;
class TKelvracompData;
class TSteelProp;

namespace KelvracompInputDialogs {

// "Built Up Steel Sections": the steel sections and flat plates added to a
// steel member's section. Every change is written into the member, which is
// analysed again; Cancel puts back the parts it had at showing.
class TCompositeSteelSectionDlg : public QDialog {
    Q_OBJECT
public:
    TCompositeSteelSectionDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, const QString& DataBasePath,
                              TKelvracompData& MemberData, TKelvraCompCalcData& CalcData);
    ~TCompositeSteelSectionDlg() override;

    QTableWidget* SteelSectGrid = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* DeflectionGrid = nullptr;
    QLabel* IxxLabel = nullptr;
    QLabel* SectionImage = nullptr;
    QComboBox* SteelSectionSelect = nullptr;
    QComboBox* SteelSizeSelect = nullptr;
    QComboBox* SteelGradeSelect = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void SteelSectGridDblClick(int Row, int Column);
    void SteelSectionSelectClick();
    void SteelSizeSelectClick();
    void SteelGradeSelectClick();
    void OKBtnClick();
    void CancelBtnClick();
    void reject() override;
    // Write-back and CalcDeflections.
    void CalcDeflections();

private:
    CompositeSteelSectionRules::SectionRows rows() const;
    // the column widths of the plate and deflection grids
    void SetSectionGrid();
    void showRows(const CompositeSteelSectionRules::SectionRows& Rows);
    void drawSection();

    LegacyDialogs::DialogHost m_host;
    QString m_dataBasePath;
    TKelvracompData& m_member;
    TKelvraCompCalcData& m_calc;
    std::unique_ptr<TSteelProp> m_prop;
    CompositeSteelSectionRules::SavedParts m_saved;
    int m_row = 0;
    bool m_guard = false;
};

bool ShowCompositeSteelSectionDlg(const LegacyDialogs::DialogHost& Host, const QString& DataBasePath,
                                  TKelvracompData& MemberData, TKelvraCompCalcData& CalcData);

} // namespace KelvracompInputDialogs
