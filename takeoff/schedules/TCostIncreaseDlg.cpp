/*
 * Lets the user enter either one overall percentage or separate timber and metal percentages, with
 * a radio pair deciding which panel is on view. The constructor fills the fields of both panels
 * from the start values, and RadioGroup1Click swaps the panels. OkBtnClick checks the visible
 * fields before it accepts. The caller then takes the result from entered(), which reads the
 * controls again.
 */
#include "takeoff/schedules/TCostIncreaseDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/text/KelvraCompString.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The field starts with the value as text. The parent panel owns it, so hiding the panel hides the
// field too.
QLineEdit* percentEdit(QWidget* parent, const char* name, double value)
{
    auto* e = new QLineEdit(KelvraCompString::Real_to_str(value, 0, 1, 1), parent);
    e->setObjectName(QString::fromLatin1(name));
    // no validator: it would drop a stray character in silence and read
    // "12x5" as 125; OK reads each field whole (OkBtnClick)
    return e;
}

} // namespace

TCostIncreaseDlg::TCostIncreaseDlg(const ScheduleViewerRules::CostIncreases& Start, QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Cost Increase"));
    auto* group = new QGroupBox(QStringLiteral("Set cost increase for"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QVBoxLayout(group);
    m_timberAndMetal = new QRadioButton(QStringLiteral("Timber and Metal Items"), group);
    m_allItems = new QRadioButton(QStringLiteral("All Items"), group);
    groupLayout->addWidget(m_timberAndMetal);
    groupLayout->addWidget(m_allItems);

    m_overallPanel = new QGroupBox(QStringLiteral("Overall cost increase"), this);
    m_overallPanel->setObjectName(QStringLiteral("OverAllCostIncreasePanel"));
    auto* overall = new QFormLayout(m_overallPanel);
    m_overall = percentEdit(m_overallPanel, "OverallcostincreaseEdit", Start.Overall);
    overall->addRow(QStringLiteral("% overall cost increase"), m_overall);

    m_timberAndMetalPanel = new QGroupBox(QStringLiteral("Timber and Metal Cost Increase"), this);
    m_timberAndMetalPanel->setObjectName(QStringLiteral("TimberAndMetalCostIncreasePanel"));
    auto* parts = new QFormLayout(m_timberAndMetalPanel);
    m_timber = percentEdit(m_timberAndMetalPanel, "CostIncreaseTimberEdit", Start.Timber);
    m_metal = percentEdit(m_timberAndMetalPanel, "CostIncreaseMetalEdit", Start.Metal);
    parts->addRow(QStringLiteral("% cost increase Timber"), m_timber);
    parts->addRow(QStringLiteral("% cost increase Metal"), m_metal);
    auto* note = new QLabel(QStringLiteral("NOTE: Cost increase will only be applied to timber and metal components "
                                           "only. Additional and other items will have to have their price manually "
                                           "adjusted."),
                            m_timberAndMetalPanel);
    note->setWordWrap(true);
    parts->addRow(note);

    auto* label4 = new QLabel(QStringLiteral("NOTE: Each item can have its price manually adjusted by clicking onto it."),
                              this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_overallPanel);
    layout->addWidget(m_timberAndMetalPanel);
    layout->addWidget(label4);
    layout->addLayout(buttons);

    (Start.AllItems ? m_allItems : m_timberAndMetal)->setChecked(true);
    // The two buttons share a parent and so exclude each other: this one toggles on each change of
    // choice, in either direction, and one connection is enough.
    connect(m_allItems, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The starting button was checked before the signal was connected, so the panels have to be
    // set once by hand.
    RadioGroup1Click();
}

// Both calls hang on the same button, so exactly one panel is on view. The hidden panel's fields
// keep their text, and switching back shows what was typed before.
void TCostIncreaseDlg::RadioGroup1Click()
{
    m_overallPanel->setVisible(m_allItems->isChecked());
    m_timberAndMetalPanel->setVisible(!m_allItems->isChecked());
}

// Checks just the panel on view, so bad text in a hidden field can't block OK. A field that fails
// leaves the dialog open, and a failing timber field ends the check before metal is read. The
// number read into value is dropped, since entered() parses the text itself.
void TCostIncreaseDlg::OkBtnClick()
{
    double value = 0;
    if (m_allItems->isChecked()) {
        if (!NumberFieldCheck::ReadReal(m_overall, QStringLiteral("% overall cost increase"), value, false))
            return;
    } else if (!NumberFieldCheck::ReadReal(m_timber, QStringLiteral("% cost increase Timber"), value, false) ||
               !NumberFieldCheck::ReadReal(m_metal, QStringLiteral("% cost increase Metal"), value, false)) {
        return;
    }
    accept();
}

// Fills all three percentages whichever panel is on view. The hidden ones have not been through
// the check in OkBtnClick, so a caller should look at AllItems first and use just the figures that
// belong to it.
ScheduleViewerRules::CostIncreases TCostIncreaseDlg::entered() const
{
    ScheduleViewerRules::CostIncreases c;
    c.AllItems = m_allItems->isChecked();
    c.Overall = KelvraCompString::Str_to_Real(m_overall->text());
    c.Timber = KelvraCompString::Str_to_Real(m_timber->text());
    c.Metal = KelvraCompString::Str_to_Real(m_metal->text());
    return c;
}
