/*
 * Lets the user edit the natural-frequency factors of one member as three check boxes and ten text
 * fields. The constructor parses the factors held by the member into the controls; Entries
 * collects the controls back into a DynamicsEntries, which both Reset and OKbuttonClick start
 * from. The member itself is written in OKbuttonClick alone, so Cancel after Reset leaves its
 * factors as they were.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompNaturalFrequencyCalcsDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "model/member/TKelvracompData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace NaturalFrequencyRules;

// Keeps a reference to MemberData, which must therefore outlive the dialog. The controls are
// created first, then filled from the member, and the buttons are connected last.
TNaturalFrequencyCalcsDlg::TNaturalFrequencyCalcsDlg(QWidget* Parent, TKelvracompData& MemberData)
    : QDialog(Parent), m_member(MemberData)
{
    auto* main = new QVBoxLayout(this);
    CheckNaturalFrequencySelect = new QCheckBox(QStringLiteral("Check natural frequency"), this);
    main->addWidget(CheckNaturalFrequencySelect);
    const char* names[10] = {"Dyna07", "Dyna08", "Dyna09", "dyna10", "Dyna11", "dyna12", "dyna13",
                             "dyna14", "dyna15", "dyna16"};
    // The names run from number 7, so Values[i] is the field numbered i + 7: Values[3] is dyna10
    // and Values[9] is dyna16. Layout, loading and Entries rely on this order.
    for (int i = 0; i < 10; ++i) {
        Values[i] = new QLineEdit(this);
        Values[i]->setObjectName(QString::fromLatin1(names[i]));
        Values[i]->setMaximumWidth(60);
    }
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dampening Mass (inc component of LL)  W = "), this), 0, 0);
    g->addWidget(Values[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("kPa"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Width of Floor  B = "), this), 1, 0);
    g->addWidget(Values[1], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Lowest Natural Frequency  ="), this), 2, 0);
    g->addWidget(Values[2], 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Hz"), this), 2, 2);
    UsetocheckImpactVelocity = new QCheckBox(QStringLiteral("Use to check Impact Velocity"), this);
    g->addWidget(UsetocheckImpactVelocity, 2, 3);
    main->addLayout(g);
    // the maximum impact velocity and the dynamic check with their coefficients in place
    auto* impact = new QHBoxLayout;
    impact->addWidget(new QLabel(QStringLiteral("Max impact velocity = "), this));
    // Values 3 to 6, dyna10 to dyna13, share this row; 0 to 2 sit in the grid above and 7 to 9 in
    // the dynamic check below.
    for (int i = 3; i < 7; ++i)
        impact->addWidget(Values[i]);
    main->addLayout(impact);
    auto* dynamic = new QHBoxLayout;
    dynamic->addWidget(new QLabel(QStringLiteral("Dynamic check: "), this));
    for (int i = 7; i < 10; ++i)
        dynamic->addWidget(Values[i]);
    main->addLayout(dynamic);
    ChackStaticPointLoadSelect = new QCheckBox(QStringLiteral("Check Static Point Load"), this);
    main->addWidget(ChackStaticPointLoadSelect);
    auto* buttons = new QHBoxLayout;
    ResetBtn = new QPushButton(QStringLiteral("Reset"), this);
    ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    ResetBtn->setToolTip(QStringLiteral("Reset all inputs to the proposals outlined in AS1684."));
    OKbutton = new QPushButton(QStringLiteral("OK"), this);
    OKbutton->setObjectName(QStringLiteral("OKbutton"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(ResetBtn);
    buttons->addStretch();
    buttons->addWidget(OKbutton);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    const DynamicsEntries e = Parse(m_member.GetNaturalFrequencyFactors());
    CheckNaturalFrequencySelect->setChecked(e.CheckNaturalFrequency);
    UsetocheckImpactVelocity->setChecked(e.UseToCheckImpactVelocity);
    ChackStaticPointLoadSelect->setChecked(e.CheckStaticPointLoad);
    // value(i) gives an empty text for an entry that Parse did not deliver, so a short list leaves
    // the remaining fields blank.
    for (int i = 0; i < 10; ++i)
        Values[i]->setText(e.Values.value(i));
    connect(ResetBtn, &QPushButton::clicked, this, &TNaturalFrequencyCalcsDlg::Reset);
    connect(OKbutton, &QPushButton::clicked, this, &TNaturalFrequencyCalcsDlg::OKbuttonClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The texts are taken as typed, without conversion or range check, and no control changes.
DynamicsEntries TNaturalFrequencyCalcsDlg::Entries() const
{
    DynamicsEntries e;
    e.CheckNaturalFrequency = CheckNaturalFrequencySelect->isChecked();
    e.UseToCheckImpactVelocity = UsetocheckImpactVelocity->isChecked();
    e.CheckStaticPointLoad = ChackStaticPointLoadSelect->isChecked();
    for (int i = 0; i < 10; ++i)
        e.Values[i] = Values[i]->text();
    return e;
}

void TNaturalFrequencyCalcsDlg::Reset()
{
    DynamicsEntries e = Entries();
    // The qualified name is needed because the member function Reset hides the free one.
    NaturalFrequencyRules::Reset(e);
    // The other two check boxes are not copied back, so they keep the user's state whatever the
    // rule did to e.
    UsetocheckImpactVelocity->setChecked(e.UseToCheckImpactVelocity);
    for (int i = 0; i < 10; ++i)
        Values[i]->setText(e.Values[i]);
}

void TNaturalFrequencyCalcsDlg::OKbuttonClick()
{
    // accept follows unconditionally, so OK closes the dialog with the member already updated.
    m_member.PutNaturalFrequencyFactors(Build(Entries()));
    accept();
}

bool ShowNaturalFrequencyCalcsDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData)
{
    // The reader at the end is empty since OKbuttonClick has stored the result before the dialog
    // closes.
    return LegacyDialogs::ShowHostedDialog<TNaturalFrequencyCalcsDlg>(
        Host, QStringLiteral("Dynamics"),
        [&](QWidget* owner) { return std::make_unique<TNaturalFrequencyCalcsDlg>(owner, MemberData); },
        [](TNaturalFrequencyCalcsDlg&) {});
}

} // namespace KelvracompInputDialogs
