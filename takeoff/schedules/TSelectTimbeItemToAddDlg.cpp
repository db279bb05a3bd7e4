/*
 * Lets the user pick one timber item, offering only grades and sizes available in the client's
 * state. Choosing a timber shows either a product code list or depth, width and grade lists, and
 * sets up the treatment controls. From there each change runs downwards: treatment, grade or class
 * refills the widths, and the width refills the depths. Which panels are shown is itself state,
 * since choice() decides by it what to read. The opening function merges the result into the
 * caller's choice on OK.
 */
#include "takeoff/schedules/TSelectTimbeItemToAddDlg.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/schedules/OrderItemsRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OrderItemsRules;
using namespace TakeoffUtilities;
namespace Sizes = KelvraComp_LumoraTimberSize;
namespace Timber = KelvraCompTimber;

namespace {

// Replaces the entries and keeps the wanted one if it is still there, otherwise takes the first.
// With entries 45 and 63, wanting 63 gives index 1; if 63 is gone, findText gives -1 and index 0
// is chosen. An empty list leaves nothing selected. Signals are blocked so that a half-filled box
// sets off no handler.
void refill(QComboBox* box, const QStringList& items, const QString& choose)
{
    box->blockSignals(true);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(std::max(0, box->findText(choose)));
    box->blockSignals(false);
}

// "H2S", "H2", "H3" as the class numbers of the treatment list.
int classOf(const QString& text)
{
    // The numbers do not follow the order of the names, and the comparison is exact. Any other
    // text, an empty one included, gives -1.
    if (text == QLatin1String("H2"))
        return 0;
    if (text == QLatin1String("H3"))
        return 1;
    if (text == QLatin1String("H2S"))
        return 2;
    return -1;
}

} // namespace

TSelectTimbeItemToAddDlg::TSelectTimbeItemToAddDlg(const TakeoffDialogContext& Context, QWidget* Parent)
    : QDialog(Parent), m_context(Context)
{
    setWindowTitle(QStringLiteral("Select Timber Item To Add"));
    const MaterialCodeTypeSet mct = Context.ClientData->GetMaterialCodeType();
    // The mask keeps the low seven bits, so 130 (0x82) becomes 2. Every availability test in this
    // dialog uses the masked number.
    m_state = int(Context.ClientData->GetState(false)) & 0x7F;   // the state number
    m_timber = new QComboBox(this);
    m_timber->setObjectName(QStringLiteral("VanrSelectTimber"));
    m_timber->setToolTip(QStringLiteral("Select a timber to be used"));
    QStringList timbers;
    TNewLumoraTimberSize(mct, Context.SystemPath).GetBeamByOthersTimbers(mct, timbers, Context.SystemPath,
                                                                          TState(m_state));
    timbers.sort(Qt::CaseInsensitive);
    m_timber->addItems(timbers);
    // No timber is chosen at first, so the panels hidden below stay hidden until the user picks
    // one.
    m_timber->setCurrentIndex(-1);

    m_ibeamPanel = new QWidget(this);
    m_ibeamPanel->setObjectName(QStringLiteral("VanrIBeamPanel"));
    auto* ibeam = new QFormLayout(m_ibeamPanel);
    m_ibeamCode = new QComboBox(m_ibeamPanel);
    m_ibeamCode->setObjectName(QStringLiteral("VanrIBeamCodeEdit"));
    ibeam->addRow(QStringLiteral("Code"), m_ibeamCode);
    m_sizePanel = new QWidget(this);
    m_sizePanel->setObjectName(QStringLiteral("VanrLVLPanel"));
    auto* size = new QFormLayout(m_sizePanel);
    m_depth = new QComboBox(m_sizePanel);
    m_depth->setObjectName(QStringLiteral("VanrDepthEdit"));
    m_width = new QComboBox(m_sizePanel);
    m_width->setObjectName(QStringLiteral("VanrWidthEdit"));
    m_grade = new QComboBox(m_sizePanel);
    m_grade->setObjectName(QStringLiteral("VanrGradeEdit"));
    size->addRow(QStringLiteral("Depth"), m_depth);
    size->addRow(QStringLiteral(" Width"), m_width);
    size->addRow(QStringLiteral("Grade"), m_grade);
    m_finishPanel = new QWidget(this);
    m_finishPanel->setObjectName(QStringLiteral("FinishGradePanel"));
    auto* finish = new QHBoxLayout(m_finishPanel);
    finish->addWidget(new QLabel(QStringLiteral("Finish Grade"), m_finishPanel));
    const char* const grades[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other. None is checked at the start, and
        // the button's text is what choice() returns as the finish grade.
        m_finish[i] = new QRadioButton(QString::fromLatin1(grades[i]), m_finishPanel);
        finish->addWidget(m_finish[i]);
    }
    m_treated = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    m_treated->setObjectName(QStringLiteral("LOSPTreatedEdit"));
    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("TreatmentclassSelect"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));

    auto* layout = new QVBoxLayout(this);
    auto* timberRow = new QFormLayout;
    timberRow->addRow(QStringLiteral("Timber :"), m_timber);
    layout->addLayout(timberRow);
    layout->addWidget(m_ibeamPanel);
    layout->addWidget(m_sizePanel);
    layout->addWidget(m_finishPanel);
    auto* treatment = new QHBoxLayout;
    treatment->addWidget(m_treated);
    treatment->addWidget(m_class);
    layout->addLayout(treatment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The explicit hide matters beyond looks: isVisibleTo() is asked later to tell which controls
    // apply.
    for (QWidget* w : {m_ibeamPanel, m_sizePanel, m_finishPanel, static_cast<QWidget*>(m_treated),
                       static_cast<QWidget*>(m_class)})
        w->hide();

    // activated and clicked come from the user only, not from refill or setChecked. The handlers
    // therefore cannot set each other off and have to call the next one themselves.
    connect(m_timber, &QComboBox::activated, this, [this] { VanrSelectTimberClick(); });
    connect(m_treated, &QCheckBox::clicked, this, [this] { LOSPTreatedEditClick(); });
    connect(m_grade, &QComboBox::activated, this, [this] { VanrGradeEditChange(); });
    connect(m_class, &QComboBox::activated, this, [this] { VanrGradeEditChange(); });
    connect(m_width, &QComboBox::activated, this, [this] { VanrWidthEditChange(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectTimbeItemToAddDlg::VanrSelectTimberClick()
{
    // Hiding all three first keeps a panel of the previous timber from staying up and being read
    // by choice().
    m_ibeamPanel->hide();
    m_sizePanel->hide();
    m_finishPanel->hide();
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    const QString path = m_context.SystemPath;
    const QString timber = m_timber->currentText();
    if (timber.isEmpty())
        return;
    // Taken before the lists are rebuilt, as it carries the current tick and class into the calls
    // below, which update them for the new timber.
    TimberSelection treatment = treatmentControls();
    QString grade;
    // A manufactured timber is chosen by product code, any other by grade, width and depth.
    if (Timber::GetTimberManufactured(mct, path, timber)) {
        m_ibeamPanel->show();
        // The list routine takes control states instead of widgets, so a temporary one carries the
        // timber's name in and another brings the codes out.
        TimberSelection timberBox;
        timberBox.text = timber;
        TimberSelection codes;
        SetIBeamSizeList(mct, path, m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath, timberBox,
                         codes, treatment, &m_lospState, *m_context.ClientData);
        // value(0) gives an empty string when there are no codes, where at(0) would be out of
        // range.
        refill(m_ibeamCode, codes.items, codes.items.value(0));
        // a product's code is its grade for the treatment tables
        grade = m_ibeamCode->currentText();
    } else {
        m_sizePanel->show();
        m_finishPanel->setVisible(Timber::GetIsTimberAGlueLam(mct, path, timber));
        QStringList grades;
        Timber::GetTimberGradeList(mct, path, timber, grades);
        grades = AvailableEntries(
            grades, [&](const QString& g) { return Sizes::GetTimberAvaliable(mct, path, timber, g); }, m_state);
        // The default grade is chosen only if it survived the state filter; otherwise the first
        // remaining grade is.
        refill(m_grade, grades, Timber::GetDefaultTimberGrade(mct, path, timber));
        grade = m_grade->currentText();
    }
    // Needs the grade or code settled above, so it must follow both refills.
    SetTreatementDisplay(mct, path, timber, grade, m_lospState, treatment, m_state);
    refill(m_class, treatment.items, treatment.text);
    m_treated->setVisible(m_lospState.visible);
    m_class->setVisible(treatment.visible);
    m_treated->setEnabled(m_lospState.enabled);
    m_treated->setChecked(m_lospState.checked);
    // setChecked does not emit clicked, so the handler is called by hand. It comes last because
    // the sizes depend on the timber, grade, tick and class just set.
    LOSPTreatedEditClick();
}

// Copies the widgets into the state the treatment routines work on. The tick goes into
// m_lospState, the class list and its current text into the returned value.
TimberSelection TSelectTimbeItemToAddDlg::treatmentControls()
{
    m_lospState.checked = m_treated->isChecked();
    TimberSelection treatment;
    for (int i = 0; i < m_class->count(); ++i)
        treatment.items.append(m_class->itemText(i));
    treatment.text = m_class->currentText();
    return treatment;
}

void TSelectTimbeItemToAddDlg::LOSPTreatedEditClick()
{
    // A class can be picked only while treatment is ticked. The tick also changes which sizes are
    // available, hence the refill that follows.
    m_class->setEnabled(m_treated->isChecked());
    VanrGradeEditChange();
}

void TSelectTimbeItemToAddDlg::VanrGradeEditChange()
{
    // Product codes have no size lists to refill. isVisibleTo() looks at the panel's own state,
    // whereas isVisible() would be false as long as the window itself is not shown.
    if (!m_sizePanel->isVisibleTo(this))
        return;
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    const QString path = m_context.SystemPath;
    const QString timber = m_timber->currentText();
    const QString grade = m_grade->currentText();
    QStringList widths;
    QStringList depths;
    Timber::GetTimberWidthList(mct, path, timber, widths);
    Timber::GetTimberDepthList(mct, path, timber, depths);
    const bool treated = m_treated->isChecked();
    const int treatment = classOf(m_class->currentText());
    const auto available = [&](const QString& d, const QString& w) {
        // A size is named depth first: depth 240 and width 45 are looked up as "240x45".
        return AvailableInState(Sizes::GetSizeAvaliable(mct, path, timber, grade, d + QLatin1Char('x') + w, treated,
                                                        treatment),
                                m_state);
    };
    // The current width is kept if it is still offered. Since that may change the width without a
    // signal, the depths are always refilled next.
    refill(m_width, AvailableWidths(widths, depths, available), m_width->currentText());
    VanrWidthEditChange();
}

void TSelectTimbeItemToAddDlg::VanrWidthEditChange()
{
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    const QString path = m_context.SystemPath;
    const QString timber = m_timber->currentText();
    QStringList depths;
    Timber::GetTimberDepthList(mct, path, timber, depths);
    QStringList kept;
    // Only depths that exist with the chosen width stay, in their listed order. For width 45,
    // depths 190 and 240 are tested as "190x45" and "240x45".
    for (const QString& d : depths)
        if (AvailableInState(Sizes::GetSizeAvaliable(mct, path, timber, m_grade->currentText(),
                                                     d + QLatin1Char('x') + m_width->currentText(),
                                                     m_treated->isChecked(), classOf(m_class->currentText())),
                             m_state))
            kept.append(d);
    refill(m_depth, kept, m_depth->currentText());
}

TimberItemChoice TSelectTimbeItemToAddDlg::choice() const
{
    TimberItemChoice c;
    c.Timber = m_timber->currentText();
    // A button checked for an earlier timber stays checked when its panel is hidden, so the panel
    // is tested first.
    if (m_finishPanel->isVisibleTo(this))
        for (QRadioButton* b : m_finish)
            if (b->isChecked())
                c.FinishGrade = b->text();
    if (m_sizePanel->isVisibleTo(this)) {
        c.Depth = m_depth->currentText();
        c.Width = m_width->currentText();
        c.Grade = m_grade->currentText();
    } else {
        // The product code is returned as the grade, and Depth and Width are left unset.
        c.Grade = m_ibeamCode->currentText();
    }
    c.TreatmentClass = -2;   // unknown: the caller's class stays
    if (m_treated->isVisibleTo(this)) {
        c.ApplyTreatment = m_treated->isChecked();
        TimberSelection treatment;
        // Only the text is filled in, since it alone identifies the chosen class here.
        treatment.text = m_class->currentText();
        c.TreatmentClass = GetSelectedTreateMentNumber(treatment);
    }
    return c;
}

bool ShowSelectTimbeItemToAddDlg(const TakeoffDialogContext& Context, TimberItemChoice& Choice, QWidget* Parent)
{
    TSelectTimbeItemToAddDlg dialog(Context, Parent);
    if (dialog.exec() != QDialog::Accepted) {
        // On Cancel only the timber name is cleared; the caller's other values stay.
        Choice.Timber.clear();
        return false;
    }
    // Must be read before Choice is overwritten. If the caller came with class 1 and the timber
    // shows no treatment box, choice() gives -2 and 1 is put back.
    const int previousClass = Choice.TreatmentClass;
    Choice = dialog.choice();
    if (Choice.TreatmentClass == -2)
        Choice.TreatmentClass = previousClass;
    return true;
}
