/*
 * Holds the state behind two pickers: one chosen entry with two typed factors, and a treated flag
 * with its class. For the first, the caller sets the tick, CheckListBox1Click clears the others
 * and OkBtnClick tests the factors; for the second, Load reads a member's timber record and Apply
 * writes it back.
 */
#include "legacy/KelvracompInputDialogs/TimberPickerRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs {
namespace TimberPickerRules {

K1ValueChoice::K1ValueChoice(const QStringList& Items_)
    : Items(Items_)
{
    Items.append(UserDefined);
    Checked = QList<bool>(Items.size(), false);
}

void K1ValueChoice::CheckListBox1Click(int Selected)
{
    if (m_guard)
        return;
    m_guard = true;
    for (int i = 0; i < Checked.size(); ++i) {
        // The clicked entry keeps its state, so unticking it leaves nothing chosen and hides the
        // factors.
        if (i != Selected)
            Checked[i] = false;
    }
    m_guard = false;
    FactorsVisible = Chosen() == UserDefined;
}

QString K1ValueChoice::Chosen() const
{
    for (int i = 0; i < Checked.size(); ++i) {
        if (Checked[i])
            return Items.value(i);
    }
    return QString();
}

bool K1ValueChoice::OkBtnClick(const MessageHost& Host)
{
    // Other entries need no factors, and OK is also accepted with nothing chosen.
    if (Chosen() != UserDefined)
        return true;
    if (!(KelvraCompString::Str_to_Real(K1ValueLSEdit) > 0)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("An invalid or zero K1 value for Limit State has been entered."),
                                         Host.application, Host.screen);
        return false;
    }
    if (!(KelvraCompString::Str_to_Real(K1ValueWSEdit) > 0)) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("An invalid or zero K1 value for Working Stress has been entered."), Host.application,
            Host.screen);
        return false;
    }
    return true;
}

TreatmentChoice TreatmentChoice::Load(const TKelvracompData& Member)
{
    const TTimberRecord& t = Member.GetBeamDataRecord().TimberRecord;
    TreatmentChoice c;
    c.TreatedSelect = t.Treated;
    // A stored class outside 0 to 2 shows as no choice, -1.
    c.TreatmentCalssSelect = (t.TreatementClass >= 0 && t.TreatementClass < TreatmentClasses.size())
        ? t.TreatementClass
        : -1;
    c.ClassEnabled = c.TreatedSelect;
    return c;
}

void TreatmentChoice::TreatedSelectClick(bool Checked)
{
    TreatedSelect = Checked;
    ClassEnabled = Checked;
}

void TreatmentChoice::Apply(TKelvracompData& Member) const
{
    TTimberRecord& t = Member.GetBeamDataRecord().TimberRecord;
    // Compared before the fields are written, as afterwards they would be equal. A stored class
    // that Load turned into -1 counts as a change.
    Member.PutNonDesignInformationChanged(Member.GetNonDesignInformationChanged() || TreatedSelect != t.Treated
                                          || TreatmentCalssSelect != t.TreatementClass);
    t.Treated = TreatedSelect;
    t.TreatementClass = TreatmentCalssSelect;
}

} // namespace TimberPickerRules
} // namespace KelvracompInputDialogs
