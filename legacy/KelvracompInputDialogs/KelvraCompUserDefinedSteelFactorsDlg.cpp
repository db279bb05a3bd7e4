/*
 * Edits four override factors that live in a member's steel record. The constructor copies them
 * into numeric fields, and only accept() writes them back, so Cancel has nothing to undo. The
 * dialog holds the member by reference, so the member must outlive it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompUserDefinedSteelFactorsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "model/member/TKelvracompData.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace KelvracompInputDialogs {

namespace {
TKelvracompData* g_member = nullptr; // the member the dialog was last given
}

TUserDefinedSteelFactorsDlg::TUserDefinedSteelFactorsDlg(TKelvracompData& MemberData, QWidget* parent)
    : QDialog(parent), m_member(MemberData)
{
    auto* form = new QFormLayout(this);
    // Builds one labelled row and hands back its field, which accept() later reads. The dialog is
    // the field's parent and deletes it. Both bounds are switched off because the fields share
    // this one setup and the moment ratio may be negative.
    auto make = [&](const char* name, const QString& label, const QString& reference, double value) {
        auto* edit = new TKXNumEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFormat(KXNum_Real);
        edit->setDecimalPlaces(2);
        edit->setBoundMinEnabled(false);
        edit->setBoundMaxEnabled(false);
        edit->setValue(value);
        form->addRow(new QLabel(label + QStringLiteral("<br><small>") + reference + QStringLiteral("</small>"), this),
                     edit);
        return edit;
    };
    const TSteelRecord& s = m_member.GetSteelRecord();
    KtEdit = make("KtEdit", QStringLiteral("Twist Restraint Factor, K<sub>t</sub>"),
                  QStringLiteral("Refer to Table 5.6.3(1)"), s.OverRideKt);
    KlEdit = make("KlEdit", QStringLiteral("Load Height Factor, K<sub>l</sub>"),
                  QStringLiteral("Refer to Table 5.6.3(2)"), s.OverRideKl);
    KrEdit = make("KrEdit", QStringLiteral("Lateral Rotational Restraint Factor, K<sub>r</sub>"),
                  QStringLiteral("Refer to Table 5.6.3(3)"), s.OverRideKr);
    BMEdit = make("BMEdit", QStringLiteral("Segment End Moment Ratio, &beta;<sub>m</sub>"),
                  QStringLiteral("Refer to Cl. 5.3.2.4"), s.OverRideBM);
    auto* note = new QLabel(QStringLiteral("Entering any of the factors above will over write the factor as determined "
                                           "by KELVRAcomp. If you wish to use the KELVRAcomp determined factor, set "
                                           "the above factors to 0."),
                            this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: red"));
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    form->addRow(buttons);
    // The connection ends in the override below, so pressing OK runs the field check and the store
    // before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TUserDefinedSteelFactorsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TUserDefinedSteelFactorsDlg::reject);
}

void TUserDefinedSteelFactorsDlg::accept()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // Read only after the field check has passed, so text still being typed has been dealt with.
    const double kt = KtEdit->Value(), kl = KlEdit->Value(), kr = KrEdit->Value(), bm = BMEdit->Value();
    // The three restraint factors count from above 0, but the moment ratio counts with either
    // sign: 0, 0, 0 and -0.5 bring up the warning, four zeros do not. The box has only an OK
    // button, so it informs and the values are stored afterwards.
    if (kt > 0 || kl > 0 || kr > 0 || bm != 0)
        newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Setting any of these values will over write the program "
                                                       "generated values.\nIt is the user responsibility to ensure "
                                                       "these values are correct."),
                                        mtWarning, TMsgDlgButtons{mbOK}, 0);
    TSteelRecord& s = m_member.GetSteelRecord();
    // Must be worked out before the assignments below; after them both sides would be equal and no
    // change would be noted.
    const bool changed = kt != s.OverRideKt || kl != s.OverRideKl || kr != s.OverRideKr || bm != s.OverRideBM;
    // a change already noted stays noted
    if (changed)
        m_member.PutNonDesignInformationChanged(true);
    s.OverRideKt = kt;
    s.OverRideKl = kl;
    s.OverRideKr = kr;
    s.OverRideBM = bm;
    // Closing comes last, so the record already holds the new factors when the caller learns of
    // the acceptance.
    QDialog::accept();
}

bool ShowUserDefinedSteelFactorsDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData)
{
    g_member = &MemberData;
    // The closing callback is empty because accept() has already stored the values.
    return LegacyDialogs::ShowHostedDialog<TUserDefinedSteelFactorsDlg>(
        Host, QStringLiteral("User Defined Steel Design Factors"),
        [&](QWidget* owner) { return std::make_unique<TUserDefinedSteelFactorsDlg>(MemberData, owner); },
        [](TUserDefinedSteelFactorsDlg&) {});
}

} // namespace KelvracompInputDialogs
