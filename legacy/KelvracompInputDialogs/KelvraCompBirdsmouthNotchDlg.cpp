/*
 * Edits the notch kind, notch value and fascia of one member. The constructor builds the controls,
 * fills the grade list and sets the opening values that FromMember takes from the member. A
 * button's position doubles as its group id, its label index and its NotchKind value, so one
 * number serves all four uses. Entries reads the controls back, and OKBtnClick hands the result to
 * Accept together with the member; until then the dialog works on its controls alone.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompBirdsmouthNotchDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "model/materials/KelvraCompTimber.h"
#include "model/member/TKelvracompData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace NotchRules;

TBirdsmouthNotchDlg::TBirdsmouthNotchDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                         TKelvracompData& MemberData, const QString& DataBasePath)
    : QDialog(Parent), m_host(Host), m_member(MemberData)
{
    auto* main = new QVBoxLayout(this);
    auto* kind = new QGroupBox(QStringLiteral(" Define Notch As "), this);
    auto* kindLayout = new QHBoxLayout(kind);
    auto* group = new QButtonGroup(this);
    // The order of the captions must match the NotchKind values, because the index is cast to and
    // from that enum.
    const QStringList captions = {QStringLiteral("% Depth"), QStringLiteral("Actual Depth"), QStringLiteral("Length")};
    for (int i = 0; i < 3; ++i) {
        NotchKinds[i] = new QRadioButton(captions[i], kind);
        NotchKinds[i]->setObjectName(QStringLiteral("NotchKind%1").arg(i));
        group->addButton(NotchKinds[i], i);
        kindLayout->addWidget(NotchKinds[i]);
    }
    main->addWidget(kind);
    auto* value = new QFormLayout;
    NotchLabel = new QLabel(this);
    NotchDepthEdit = new QDoubleSpinBox(this);
    NotchDepthEdit->setObjectName(QStringLiteral("NotchDepthEdit"));
    // The wide range leaves limits that depend on the notch kind to Accept. The box itself only
    // rounds to two decimals.
    NotchDepthEdit->setRange(-1e6, 1e6);
    NotchDepthEdit->setDecimals(2);
    value->addRow(NotchLabel, NotchDepthEdit);
    main->addLayout(value);
    auto* facia = new QGroupBox(QStringLiteral("Facia Details"), this);
    auto* f = new QFormLayout(facia);
    DepthEdit = new QSpinBox(facia);
    DepthEdit->setObjectName(QStringLiteral("DepthEdit"));
    DepthEdit->setRange(0, 10000);
    ThicknessEdit = new QSpinBox(facia);
    ThicknessEdit->setObjectName(QStringLiteral("ThicknessEdit"));
    ThicknessEdit->setRange(0, 10000);
    FaciaGradeCombo = new QComboBox(facia);
    f->addRow(QStringLiteral("Depth (mm)"), DepthEdit);
    f->addRow(QStringLiteral("Thickness (mm)"), ThicknessEdit);
    f->addRow(QStringLiteral("Facia Grade"), FaciaGradeCombo);
    main->addWidget(facia);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    // The grades have to be in the list before the stored one is set: setCurrentText on a list
    // that can't be edited selects an existing entry and otherwise leaves the selection alone.
    QStringList grades;
    KelvraCompTimber::GetAS1720TimberGradeList(mct_Australia, DataBasePath, grades);
    FaciaGradeCombo->addItems(grades);
    const NotchEntries e = FromMember(m_member, grades);
    m_guard = true;
    // Done before idToggled is connected below, so opening on the stored kind does not put the
    // stored value back to 0.
    NotchKinds[int(e.Kind)]->setChecked(true);
    NotchDepthEdit->setValue(e.Value);
    DepthEdit->setValue(e.FaciaDepth);
    ThicknessEdit->setValue(e.FaciaThickness);
    FaciaGradeCombo->setCurrentText(e.FaciaGrade);
    SetLabel();
    m_guard = false;
    // the user's change of the notch's kind starts its value again
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // A change of kind arrives twice, once for the button going off and once for the one going
        // on. Acting on the second alone resets the value once.
        if (!on)
            return;
        SetLabel();
        if (!m_guard)
            NotchDepthEdit->setValue(0);
    });
    connect(OKBtn, &QPushButton::clicked, this, &TBirdsmouthNotchDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TBirdsmouthNotchDlg::SetLabel()
{
    // The button group is exclusive, so at most one index matches and picks the label.
    for (int i = 0; i < 3; ++i)
        if (NotchKinds[i]->isChecked())
            NotchLabel->setText(NotchLabels[i]);
}

NotchEntries TBirdsmouthNotchDlg::Entries() const
{
    NotchEntries e;
    for (int i = 0; i < 3; ++i)
        if (NotchKinds[i]->isChecked())
            e.Kind = NotchKind(i);
    e.Value = NotchDepthEdit->value();
    e.FaciaDepth = DepthEdit->value();
    e.FaciaThickness = ThicknessEdit->value();
    e.FaciaGrade = FaciaGradeCombo->currentText();
    return e;
}

void TBirdsmouthNotchDlg::OKBtnClick()
{
    NotchEntries e = Entries();
    // Accept works on the local entries, whose Value it may lower. The box is therefore set from
    // them after either answer, and a refusal leaves the dialog open for another try.
    const bool ok = Accept(e, m_member, MessageHost{m_host.application, m_host.screen});
    NotchDepthEdit->setValue(e.Value);   // a refused percentage shows the largest allowed
    if (ok)
        accept();
}

bool ShowBirdsmouthNotchDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                            const QString& DataBasePath)
{
    // The last callback is empty because OKBtnClick has already passed the entries on to the
    // member.
    return LegacyDialogs::ShowHostedDialog<TBirdsmouthNotchDlg>(
        Host, QStringLiteral("Birdsmouth Notch"),
        [&](QWidget* owner) { return std::make_unique<TBirdsmouthNotchDlg>(owner, Host, MemberData, DataBasePath); },
        [](TBirdsmouthNotchDlg&) {});
}

} // namespace KelvracompInputDialogs
