#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class TKXNumEdit;
class TKelvracompData;

namespace KelvracompInputDialogs {

// "User Defined Steel Design Factors": the member's own twist, load-height
// and lateral-rotation restraint factors and segment end moment ratio (0
// lets the design choose).
class TUserDefinedSteelFactorsDlg : public QDialog
{
    Q_OBJECT

public:
    TUserDefinedSteelFactorsDlg(TKelvracompData& MemberData, QWidget* parent = nullptr);
    void accept() override;

    TKXNumEdit* KtEdit = nullptr;
    TKXNumEdit* KlEdit = nullptr;
    TKXNumEdit* KrEdit = nullptr;
    TKXNumEdit* BMEdit = nullptr;

private:
    TKelvracompData& m_member;
};

bool ShowUserDefinedSteelFactorsDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData);

} // namespace KelvracompInputDialogs
