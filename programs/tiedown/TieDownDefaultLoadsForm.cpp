/*
 * Runs the modal dialog that edits a job's default wind class and dead loads. The constructor
 * builds the controls and fills them from OnShowing; from then on the controls hold the working
 * values, and the job data is written only when accept() reads them back through state() and hands
 * them to Ok. The rules return a result and show nothing themselves, so messages, focus and
 * staying open are handled here. A close by the close box is told apart from Cancel by a flag that
 * closeEvent sets around the base call.
 */
#include "programs/tiedown/TieDownDefaultLoadsForm.h"

#include "programs/tiedown/TiedownDataClass.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/DesignProgramDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace TieDownDefaultLoadsRules;

namespace TieDownDefaultLoadsForm {

namespace {

// The button ids are the item indexes, so checkedId() can go straight to the rules as an item,
// with -1 for none checked. The grid fills row by row: with two columns, item 2 lands in row 1,
// column 0.
QButtonGroup* radioGroup(QGroupBox* Box, const QStringList& Items, int Columns, const char* Prefix)
{
    auto* group = new QButtonGroup(Box);
    auto* grid = new QGridLayout(Box);
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items.at(i), Box);
        b->setObjectName(QString::fromLatin1(Prefix) + QString::number(i));
        group->addButton(b, i);
        grid->addWidget(b, i / Columns, i % Columns);
    }
    return group;
}

// An exclusive group will not let its checked button be cleared, so exclusivity is lifted while
// the buttons are set and restored afterwards.
void select(QButtonGroup* Group, int Item)
{
    // an item of -1 leaves the group with none chosen
    Group->setExclusive(false);
    for (QAbstractButton* b : Group->buttons())
        b->setChecked(Group->id(b) == Item);
    Group->setExclusive(true);
}

} // namespace

TDefaultLoadsForm::TDefaultLoadsForm(TTieDowndata& Data, const QString& SystemPath, QWidget* Parent)
    : QDialog(Parent), m_data(Data), m_systemPath(SystemPath)
{
    setObjectName(QStringLiteral("DefaultLoadsForm"));
    setWindowTitle(QStringLiteral("Default Loads"));
    auto* main = new QVBoxLayout(this);

    auto* wind = new QGroupBox(QStringLiteral(" Wind"), this);
    auto* wl = new QVBoxLayout(wind);
    m_regionBox = new QGroupBox(QStringLiteral("Select Region"), wind);
    m_regionBox->setObjectName(QStringLiteral("RadioGroup2"));
    m_regionBox->setFocusPolicy(Qt::StrongFocus);
    m_region = radioGroup(m_regionBox, {QStringLiteral("A && B"), QStringLiteral("C && D")}, 2, "RadioGroup2_");
    wl->addWidget(m_regionBox);
    m_abBox = new QGroupBox(QStringLiteral("Select Wind Speed"), wind);
    m_abBox->setObjectName(QStringLiteral("RegionABWindSpeed"));
    // The order of the captions is the item order the rules' ABRows table is written for, and a
    // change here needs the same change there. In two columns it puts N1 above N2 and N3 above N4.
    // The C group is tied to CDRows in the same way.
    m_ab = radioGroup(m_abBox, {QStringLiteral("N1"), QStringLiteral("N3"), QStringLiteral("N2"), QStringLiteral("N4")},
                      2, "RegionABWindSpeed_");
    m_cdBox = new QGroupBox(QStringLiteral("Select Wind Speed"), wind);
    m_cdBox->setObjectName(QStringLiteral("RegionCDWindSpeed"));
    m_cd = radioGroup(m_cdBox, {QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral("C2")}, 2,
                      "RegionCDWindSpeed_");
    wl->addWidget(m_abBox);
    wl->addWidget(m_cdBox);
    main->addWidget(wind);
    // QRadioButton shows "&&" as one "&"
    connect(m_region, &QButtonGroup::idClicked, this, [this] { regionClicked(); });

    auto* loads = new QGridLayout;
    // Builds one load line and returns its edit. The click handler captures the edit, variable and
    // caption by value because it runs long after this lambda's locals are gone.
    const auto row = [&](int R, const QString& Caption, const char* Name, const char* Button, Variables Variable) {
        auto* e = new TKXNumEdit(this);
        e->setObjectName(QString::fromLatin1(Name));
        e->setFormat(KXNum_Real);
        e->setDecimalPlaces(-1);
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QString::fromLatin1(Button));
        b->setFixedWidth(24);
        loads->addWidget(new QLabel(Caption, this), R, 0);
        loads->addWidget(e, R, 1);
        loads->addWidget(b, R, 2);
        connect(b, &QPushButton::clicked, this, [this, e, Variable, Caption] { pickLoad(e, Variable, Caption.trimmed()); });
        return e;
    };
    // Batten and roof both pass rdl, so for these two the picker differs only in title and
    // starting value.
    m_batten = row(0, QStringLiteral("Batten DL"), "BattenDLEdit", "BattenDLBtn", rdl);
    m_roof = row(1, QStringLiteral("Roof DL"), "RoofDlEdit", "RoofDLBtn", rdl);
    m_wall = row(2, QStringLiteral(" Wall DL"), "WallDLEdit", "WallDLBtn", wdl);
    m_upper = row(3, QStringLiteral("Single/Upper Floor DL"), "UpperFloorDLEdit", "UpperFloorDLBtn", ufdl);
    m_lower = row(4, QStringLiteral("Lower Floor DL"), "LowerFloorDLEdit", "LowerFloorDLBtn", lfdl);
    main->addLayout(loads);
    m_sheetRoof = new QCheckBox(QStringLiteral("Roof is a sheet roof"), this);
    m_sheetRoof->setObjectName(QStringLiteral("IsSheetRoofSelect"));
    main->addWidget(m_sheetRoof);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    // Both slots are virtual, so the buttons reach the overrides below and their checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);

    showState(OnShowing(m_data));
}

void TDefaultLoadsForm::showState(const TDefaultLoadsState& State)
{
    select(m_region, State.Region);
    select(m_ab, State.ABItem);
    select(m_cd, State.CDItem);
    // Checking a button from code does not emit idClicked, so the matching wind speed group has to
    // be shown by hand here.
    regionClicked();
    m_batten->setValue(State.BattenDL);
    m_roof->setValue(State.RoofDL);
    m_wall->setValue(State.WallDL);
    m_upper->setValue(State.UpperFloorDL);
    m_lower->setValue(State.LowerFloorDL);
    m_sheetRoof->setChecked(State.IsSheetRoof);
}

// With no region chosen checkedId() is -1 and both speed groups are hidden. This visibility
// matters beyond looks, since state() derives the region from it.
void TDefaultLoadsForm::regionClicked()
{
    const int region = m_region->checkedId();
    m_abBox->setVisible(region == RegionAB);
    m_cdBox->setVisible(region == RegionCD);
}

TDefaultLoadsState TDefaultLoadsForm::state() const
{
    TDefaultLoadsState s;
    // isVisibleTo(this) ignores whether the dialog itself is on screen, so state() also works
    // before the dialog is shown, when isVisible() would be false for both boxes.
    s.Region = m_abBox->isVisibleTo(this) ? RegionAB : m_cdBox->isVisibleTo(this) ? RegionCD : NoRegionChosen;
    s.ABItem = m_ab->checkedId();
    s.CDItem = m_cd->checkedId();
    s.BattenDL = m_batten->Value();
    s.RoofDL = m_roof->Value();
    s.WallDL = m_wall->Value();
    s.UpperFloorDL = m_upper->Value();
    s.LowerFloorDL = m_lower->Value();
    s.IsSheetRoof = m_sheetRoof->isChecked();
    return s;
}

// Returning without calling QDialog::accept() keeps the dialog open with its entries as they are.
void TDefaultLoadsForm::accept()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    const TResult r = Ok(state(), m_data);
    if (!r.Ok) {
        newkelvrawerr::KELVRAShowMessage(r.Message);
        if (r.Focus == TFocus::Region)
            m_regionBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

// Cancel and the Escape key arrive with m_closeBox false and are refused until the job itself has
// a wind speed; one merely picked on screen does not count, as it is not stored yet.
void TDefaultLoadsForm::reject()
{
    // the close box leaves everything as it was, even with no wind speed
    if (!m_closeBox) {
        const TResult r = Cancel(m_data);
        if (!r.Ok) {
            newkelvrawerr::KELVRAShowMessage(r.Message);
            return;
        }
    }
    QDialog::reject();
}

// QDialog::closeEvent calls reject() before it returns, so the flag has to be up before the base
// call and down again after it, or a later Cancel would skip its check.
void TDefaultLoadsForm::closeEvent(QCloseEvent* Event)
{
    m_closeBox = true;
    QDialog::closeEvent(Event);
    m_closeBox = false;
}

// The picker starts from the current value. The field is rewritten only when the picker succeeds
// with a different number, so choosing the same load leaves the edit untouched.
void TDefaultLoadsForm::pickLoad(TKXNumEdit* Edit, Variables Variable, const QString& Title)
{
    double value = Edit->Value();
    if (DesignProgramDialogServices::current().ShowLoadMagnitudeSelectDlg(m_systemPath, Title, value, Variable)
        && value != Edit->Value())
        Edit->setValue(value);
}

} // namespace TieDownDefaultLoadsForm

bool ShowDefaultLoadsForm(QWidget* Parent, TTieDowndata& Data, const QString& SystemPath)
{
    TieDownDefaultLoadsForm::TDefaultLoadsForm form(Data, SystemPath, Parent);
    return form.exec() == QDialog::Accepted;
}
