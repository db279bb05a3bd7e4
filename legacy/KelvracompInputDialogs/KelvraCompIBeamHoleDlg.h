#pragma once

#include "legacy/KelvracompInputDialogs/IBeamHoleRules.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TKelvracompData;
class TTimberProp;

namespace KelvracompInputDialogs {

// "Define I Beam Holes": the round holes and rectangles through the web of
// the member's I-beam, checked and placed by the calculation engine on OK.
class TDefineIBeamHolesDlg : public QDialog {
    Q_OBJECT
public:
    TDefineIBeamHolesDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                         TTimberProp& TimberProp);

    QTableWidget* HoleGrid = nullptr;
    QTableWidget* RectGrid = nullptr;
    QPushButton* AddHoleBtn = nullptr;
    QPushButton* DeleteHoleBtn = nullptr;
    QPushButton* AddRectBtn = nullptr;
    QPushButton* DeleteRectBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void AddHoleBtnClick() { add(false); }
    void AddRectBtnClick() { add(true); }
    void DeleteHoleBtnClick() { remove(false); }
    void DeleteRectBtnClick() { remove(true); }
    void OKBtnClick();

private:
    void add(bool Rectangles);
    void remove(bool Rectangles);
    void read();    // the grids into the entries
    void show();    // the entries into the grids, resized

    LegacyDialogs::DialogHost m_host;
    TKelvracompData& m_member;
    TTimberProp& m_prop;
    IBeamHoleRules::HoleEntries m_entries;
};

bool ShowDefineIBeamHolesDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                             TTimberProp& TimberProp);

} // namespace KelvracompInputDialogs
