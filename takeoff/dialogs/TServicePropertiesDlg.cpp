/*
 * Edits the properties of one service, starting from the values the rules object supplies. The
 * chosen hole shape decides which of three size panels is visible, and fields gathers the controls
 * into one value set. On OK the notes are spell checked if the suite settings ask for it, then the
 * rules' Accept judges that set and the dialog closes only if it agrees.
 */
#include "takeoff/dialogs/TServicePropertiesDlg.h"

#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Makes a titled row of exclusive radio buttons and fills the caller's array with them. N is
// deduced from both arrays, so a caption list and a button array of different lengths do not
// compile. The index in the array is also the button's id.
template <int N>
QGroupBox* choices(QWidget* parent, const QString& title, const QString (&captions)[N], QRadioButton* (&buttons)[N])
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(group);
    auto* exclusive = new QButtonGroup(group);
    for (int i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(captions[i], group);
        exclusive->addButton(buttons[i], i);
        layout->addWidget(buttons[i]);
    }
    return group;
}

QSpinBox* sizeEdit(QWidget* parent, int minimum, int value)
{
    auto* edit = new QSpinBox(parent);
    // The range has to be set before the value: a new spin box runs from 0 to 99 and would cut 300
    // down to 99. A value below the minimum is raised to it, so 0 with a minimum of 50 shows as
    // 50.
    edit->setRange(minimum, 9999);
    edit->setSingleStep(10);
    edit->setValue(value);
    return edit;
}

// Gives the index of the ticked button, or -1 when none is ticked, which is the same "no choice"
// value the constructor accepts in the initial fields.
int checkedIndex(QRadioButton* const* buttons, int n)
{
    for (int i = 0; i < n; ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

} // namespace

TServicePropertiesDlg::TServicePropertiesDlg(TTakeoffData& Job, int Floor, bool NewService,
                                             const QStringList& Points, const QString& SystemPath,
                                             MaterialCodeTypeSet Mct, QWidget* parent,
                                             const TLumoraSystemData* SuiteSettings)
    : QDialog(parent)
    , m_rules(Job, Floor, NewService, Points, SystemPath, Mct)
    , m_suiteSettings(SuiteSettings)
{
    setWindowTitle(tr("Service Properties"));
    const ServiceFields& f = m_rules.Initial();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ServiceNameEdit = new QLineEdit(f.Name, this);
    ServiceNameEdit->setMaxLength(70);
    form->addRow(tr("Service Name"), ServiceNameEdit);
    NotesEdit = new QPlainTextEdit(f.Notes, this);
    form->addRow(tr("Notes"), NotesEdit);
    // Live spelling is attached without asking spellCheckOn; that setting governs the check on
    // leaving the notes and the one on OK.
    TVeskCommonDataModuleUnit::current().attachLiveSpelling(NotesEdit->document());
    NotesEdit->installEventFilter(this);
    layout->addLayout(form);
    const QString types[] = {tr("Ductwork"), tr("Pipework")};
    layout->addWidget(choices(this, tr("Type of Service"), types, TypeOfServiceSelect));
    const QString flexible[] = {tr("Rigid"), tr("Flexible")};
    layout->addWidget(choices(this, tr("Is service duct/pipe"), flexible, ServiceFlexibleSelect));
    const QString shapes[] = {tr("Round hole"), tr("Oval hole"), tr("Square/Rectange hole")};
    layout->addWidget(choices(this, tr("Shape of penetration through I-Beams"), shapes, PenetrationTypeEdit));

    // Round and oval sizes take their lower limit from the rules, while the rectangle sizes start
    // at a fixed 50.
    const int minimum = m_rules.MinimumSize();
    RoundPanel = new QWidget(this);
    auto* round = new QFormLayout(RoundPanel);
    DiameterEdit = sizeEdit(RoundPanel, minimum, f.Diameter);
    round->addRow(tr("Diameter (mm)"), DiameterEdit);
    OvalPanel = new QWidget(this);
    auto* oval = new QFormLayout(OvalPanel);
    OvalDepthEdit = sizeEdit(OvalPanel, minimum, f.OvalDepth);
    OvalWidthEdit = sizeEdit(OvalPanel, minimum, f.OvalWidth);
    oval->addRow(tr("Oval Depth (mm)"), OvalDepthEdit);
    oval->addRow(tr("Oval Width (mm)"), OvalWidthEdit);
    RectanglePanel = new QWidget(this);
    auto* rectangle = new QFormLayout(RectanglePanel);
    RectangleDepthEdit = sizeEdit(RectanglePanel, 50, f.RectangleDepth);
    RectangeWidthEdit = sizeEdit(RectanglePanel, 50, f.RectangleWidth);
    rectangle->addRow(tr("Depth (mm)"), RectangleDepthEdit);
    rectangle->addRow(tr("Width (mm)"), RectangeWidthEdit);
    for (QWidget* panel : {RoundPanel, OvalPanel, RectanglePanel})
        layout->addWidget(panel);
    auto* hint = new QLabel(tr("Hint : When designing penetrations for I-Beams, the width will be taken as the actual "
                               "width for flexible dutc/pipe, while the calculated width will be used for a rigid "
                               "duct/pipe. This is critical for services that are not perpendiculiar to the beam."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &TServicePropertiesDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Moving from round to oval toggles both buttons, so showShape runs twice. It reads the
    // buttons afresh each time, so the last run leaves the right panel visible.
    for (QRadioButton* shape : PenetrationTypeEdit)
        connect(shape, &QRadioButton::toggled, this, [this] { showShape(); });

    // A negative index means nothing has been chosen yet: no button is ticked, and fields hands
    // back -1 until the user picks one.
    if (f.Type >= 0)
        TypeOfServiceSelect[f.Type]->setChecked(true);
    if (f.Flexible >= 0)
        ServiceFlexibleSelect[f.Flexible]->setChecked(true);
    if (f.Shape >= 0 && f.Shape < 3)
        PenetrationTypeEdit[f.Shape]->setChecked(true);
    // Needed although the shape buttons are connected: with no shape ticked no signal has come,
    // and all three panels would stay visible. With index -1 showShape hides them all.
    showShape();
    ServiceNameEdit->setFocus();
}

void TServicePropertiesDlg::showShape()
{
    const int shape = checkedIndex(PenetrationTypeEdit, 3);
    RoundPanel->setVisible(shape == 0);
    OvalPanel->setVisible(shape == 1);
    RectanglePanel->setVisible(shape == 2);
}

// Sizes from hidden panels are included too. With the oval hole ticked, Diameter still carries its
// spin box value, so Shape tells which sizes apply.
ServiceFields TServicePropertiesDlg::fields() const
{
    ServiceFields f;
    f.Name = ServiceNameEdit->text();
    f.Notes = NotesEdit->toPlainText();
    f.Type = checkedIndex(TypeOfServiceSelect, 2);
    f.Flexible = checkedIndex(ServiceFlexibleSelect, 2);
    f.Shape = checkedIndex(PenetrationTypeEdit, 3);
    f.Diameter = DiameterEdit->value();
    f.OvalDepth = OvalDepthEdit->value();
    f.OvalWidth = OvalWidthEdit->value();
    f.RectangleDepth = RectangleDepthEdit->value();
    f.RectangleWidth = RectangeWidthEdit->value();
    return f;
}

bool TServicePropertiesDlg::spellCheckOn() const
{
    // Without suite settings the check counts as switched off.
    return m_suiteSettings && m_suiteSettings->GetDoSpellCheck();
}

bool TServicePropertiesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut && Watched == NotesEdit && spellCheckOn())
        TVeskCommonDataModuleUnit::current().CheckControl(NotesEdit);
    // The event is passed on even after a check, since the notes field still needs its own
    // focus-out handling.
    return QDialog::eventFilter(Watched, Event);
}

void TServicePropertiesDlg::accept()
{
    // The check comes before fields is called, so any text it changes in the notes is what reaches
    // Accept.
    if (spellCheckOn()) {
        TVeskCommonDataModuleUnit& spell = TVeskCommonDataModuleUnit::current();
        spell.StartSequenceCheck();
        spell.CheckWinControl(NotesEdit);
        spell.StopSequenceCheck();
    }
    // If the rules refuse, the dialog stays open with everything typed still in place.
    if (m_rules.Accept(fields()))
        QDialog::accept();
}

bool ShowServicePropertiesDlg(QWidget* Parent, bool NewService, const QStringList& Points, int Floor,
                              TTakeoffData& Job, const QString& SystemPath, MaterialCodeTypeSet Mct,
                              const TLumoraSystemData* SuiteSettings)
{
    TServicePropertiesDlg dialog(Job, Floor, NewService, Points, SystemPath, Mct, Parent, SuiteSettings);
    return dialog.exec() == QDialog::Accepted;
}
