/*
 * Builds the timber properties dialog and keeps its widgets in step with m_rules, the editor
 * object that holds the state and takes the decisions. bind pairs a widget with a Control of the
 * rules, and user actions go through act, which pulls the widgets into the controls, runs the
 * action and pushes the result back. m_pushing is set during a push so that the signals and focus
 * changes it causes do not start another round. Further dialogs are opened by the rules through
 * HostedTimberEditorDialogs, which adds the host to each call.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompTimberpropertiesform.h"

#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompManufacturedTimberProperties.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberGradeValues.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimbernormilastion.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/TKXNumEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace KelvracompInputDialogs {

using TimberPropertiesRules::Control;

// Neither pointer is owned: the control is a member of m_rules and the widget belongs to its Qt
// parent. Deleting a Binding therefore frees the pair alone.
struct TSetTimberPropertiesDlg::Binding {
    Control* control;
    QWidget* widget;
};

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    // Buttons in a QDialog are auto-default, so Enter would press whichever one had the focus.
    // With this off, Enter goes to OkBtn, which the constructor makes the default.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QRect& at)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(at);
    return c;
}

QLabel* label(QWidget* parent, const QString& caption, const QRect& at)
{
    auto* l = new QLabel(caption, parent);
    l->setGeometry(at);
    return l;
}

TKXNumEdit* numEdit(QWidget* parent, const char* name, const QRect& at, int decimals)
{
    auto* e = new TKXNumEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(at);
    e->setDecimalPlaces(decimals);
    return e;
}

QSpinBox* spin(QWidget* parent, const char* name, const QRect& at, int low, int high)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(at);
    // A spin box clips what it is given to this range, which also applies to values written by
    // push.
    s->setRange(low, high);
    return s;
}

QComboBox* combo(QWidget* parent, const char* name, const QRect& at, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(at);
    c->setEditable(editable);
    // Text typed and confirmed with Enter is not added to the list. The list stays the one the
    // rules supplied, which push compares against.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Lays the radio buttons out row by row and gives each its position in items as id, so checkedId()
// can serve directly as the index in the rules. With a width of 260 and 2 columns, w is (260 - 16)
// / 2 = 122, which puts the second button at x = 130 in the first row. The QButtonGroup is
// returned through group and owned by the box.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                      const QRect& at, int columns, QButtonGroup*& group)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(at);
    group = new QButtonGroup(box);
    const int w = (at.width() - 16) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        r->setGeometry(8 + (i % columns) * w, 18 + (i / columns) * 20, w, 18);
        group->addButton(r, i);
    }
    return box;
}

void setGroupIndex(QButtonGroup* group, int index)
{
    // A negative index means no choice, the same -1 that checkedId() reports. An exclusive group
    // refuses to uncheck its checked button, so exclusivity is lifted while the buttons are
    // cleared. An index without a button leaves the group as it was.
    if (index < 0) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    } else if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
    }
}

} // namespace

// The order matters: widgets first, then the bindings, then the signals, and finally the first
// act, which needs all the bindings in place to fill the form.
TSetTimberPropertiesDlg::TSetTimberPropertiesDlg(QWidget* Parent, const QString& DataBasePath,
                                                 const LegacyDialogs::DialogHost& Host,
                                                 TimberPropertiesRules::TimberEditorDialogs& Dialogs,
                                                 bool ShowDeflectionProfile)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_host(Host)
    , m_rules(DataBasePath, Host, Dialogs)
{
    setObjectName(QStringLiteral("SetTimberPropertiesDlg"));
    setFixedSize(600, 470);

    label(this, QStringLiteral("Current Species"), QRect(8, 10, 100, 16));
    SpeciesEdit = combo(this, "SpeciesEdit", QRect(110, 6, 220, 24), true);
    ApplyAs1720 = checkBox(this, "ApplyAs1720", QStringLiteral("Apply AS1720 Grades"), QRect(8, 40, 180, 20));
    ApplyAs1720->setToolTip(QStringLiteral("Allows only those properties for code defined grades"));
    ApplyIngrade = checkBox(this, "ApplyIngrade", QStringLiteral("Apply Ingrade Values"), QRect(8, 62, 180, 20));
    ApplyIngrade->setToolTip(QStringLiteral("Allows for the set up of Ingrade timber properties"));
    Manufactured = checkBox(this, "Manufactured", QStringLiteral("Manufactured I Beams"), QRect(8, 84, 180, 20));
    CompositeSteelTimber =
        checkBox(this, "CompositeSteelTimber", QStringLiteral("Composite Steel/Timber"), QRect(8, 106, 180, 20));
    SoftWoodEdit = checkBox(this, "SoftWoodEdit", QStringLiteral("Softwood Timber"), QRect(8, 128, 180, 20));

    label(this, QStringLiteral("Grades"), QRect(200, 42, 60, 16));
    GradeEdit = combo(this, "GradeEdit", QRect(260, 38, 110, 24), true);
    label(this, QStringLiteral("Default"), QRect(380, 36, 50, 14));
    label(this, QStringLiteral("Grade"), QRect(380, 50, 50, 14));
    DefaultGradeEdit = combo(this, "DefaultGradeEdit", QRect(430, 38, 110, 24), false);
    DefaultGradeEdit->setToolTip(
        QStringLiteral("The default grade is the initial grade displayed after selection the timber specie."));
    PropertiesBtn = button(this, "PropertiesBtn", QStringLiteral("Properties"), QRect(260, 68, 110, 26));

    GlueLamPanel = new QWidget(this);
    GlueLamPanel->setObjectName(QStringLiteral("GlueLamPanel"));
    GlueLamPanel->setGeometry(200, 100, 390, 90);
    GlueLamEdit = checkBox(GlueLamPanel, "GlueLamEdit", QStringLiteral("Glue Lam"), QRect(4, 4, 100, 20));
    LamDirEdit = radioGroup(GlueLamPanel, "LamDirEdit", QStringLiteral(" Lamination "),
                            {QStringLiteral("Vertical"), QStringLiteral("Horizontal")}, QRect(110, 0, 130, 64), 1,
                            m_lamDir);
    label(GlueLamPanel, QStringLiteral("Pre Camber"), QRect(250, 4, 80, 16));
    label(GlueLamPanel, QStringLiteral("Radius (m)"), QRect(250, 22, 80, 16));
    PreCamEdit = numEdit(GlueLamPanel, "PreCamEdit", QRect(250, 40, 80, 22), 1);
    PreCamEdit->setToolTip(
        QStringLiteral("The precamber is subtracted from the resulting long term deflection after DL's are applied"));

    CompositeTimberSteelPanel = new QWidget(this);
    CompositeTimberSteelPanel->setObjectName(QStringLiteral("CompositeTimberSteelPanel"));
    // Covers the same rectangle as GlueLamPanel. Both are bound, so the visible flags in the rules
    // decide which one is seen, and the children go with their panel.
    CompositeTimberSteelPanel->setGeometry(200, 100, 390, 90);
    label(CompositeTimberSteelPanel, QStringLiteral("Lamination Thickness"), QRect(4, 4, 140, 16));
    LamThickEdit = spin(CompositeTimberSteelPanel, "LamThickEdit", QRect(150, 2, 90, 22), 1, 500);
    label(CompositeTimberSteelPanel, QStringLiteral("Steel Bar Diameter"), QRect(4, 30, 140, 16));
    SteelBarDiameterEdit = spin(CompositeTimberSteelPanel, "SteelBarDiameterEdit", QRect(150, 28, 90, 22), 1, 1000);
    label(CompositeTimberSteelPanel, QStringLiteral("E Steel"), QRect(4, 56, 140, 16));
    ESteelEdit = spin(CompositeTimberSteelPanel, "ESteelEdit", QRect(150, 54, 90, 22), 1, 2000000);

    label(this, QStringLiteral("Depth Undersize"), QRect(8, 200, 110, 16));
    DepthUnderSizeEdit = numEdit(this, "DepthUnderSizeEdit", QRect(120, 198, 70, 22), -1);
    label(this, QStringLiteral(" Width Undersize"), QRect(8, 226, 110, 16));
    WidthUnderSizeEdit = numEdit(this, "WidthUnderSizeEdit", QRect(120, 224, 70, 22), -1);
    label(this, QStringLiteral("J2"), QRect(200, 200, 20, 16));
    J2Edit1 = numEdit(this, "J2Edit1", QRect(222, 198, 50, 22), -1);
    label(this, QStringLiteral("upto width"), QRect(280, 200, 70, 16));
    J2WidthEdit = spin(this, "J2WidthEdit", QRect(350, 198, 70, 22), -2147483647, 2147483647);
    J2WidthEdit->setToolTip(QStringLiteral("Specify a width to use the first J2 upto.  Usually applicable for "
                                           "Gluelams. Note if set to 0, program only uses first J2 value."));
    label(this, QStringLiteral("else use J2"), QRect(430, 200, 70, 16));
    J2Edit2 = numEdit(this, "J2Edit2", QRect(500, 198, 50, 22), -1);

    RoundTimberEdit = checkBox(this, "RoundTimberEdit", QStringLiteral("Round Timber"), QRect(8, 256, 120, 20));
    RoundTimberSpeciesEdit = radioGroup(this, "RoundTimberSpeciesEdit", QStringLiteral(" Species "),
                                        {QStringLiteral("Radiata Pine"), QStringLiteral("Eucalyptus")},
                                        QRect(130, 250, 260, 44), 2, m_roundSpecies);

    DepthLabel = label(this, QStringLiteral("Depths (mm)"), QRect(8, 304, 160, 16));
    DepthEdit = new QLineEdit(this);
    DepthEdit->setObjectName(QStringLiteral("DepthEdit"));
    DepthEdit->setGeometry(170, 300, 320, 22);
    DepthEdit->setToolTip(QStringLiteral(
        "Type in the depths of the sections - leave a space between each depth entered (10 max)"));
    DepthNFBtn = button(this, "DepthNFBtn", QStringLiteral("Depth NF"), QRect(500, 298, 90, 26));
    WidthLabel = label(this, QStringLiteral(" Widths (mm)"), QRect(8, 332, 160, 16));
    WidthEdit = new QLineEdit(this);
    WidthEdit->setObjectName(QStringLiteral("WidthEdit"));
    WidthEdit->setGeometry(170, 328, 320, 22);
    WidthEdit->setToolTip(QStringLiteral("Key in the widths of the sections.(  For 2 off sections key  2.35.)"));
    WidthNFBtn = button(this, "WidthNFBtn", QStringLiteral(" Width NF"), QRect(500, 326, 90, 26));

    DeflectionProfileLabel = label(this, QStringLiteral("General Deflection Profile "), QRect(8, 362, 160, 16));
    DeflectionProfileSelect = combo(this, "DeflectionProfileSelect", QRect(170, 358, 220, 24), true);
    DeflectionProfileLabel->setVisible(ShowDeflectionProfile);
    DeflectionProfileSelect->setVisible(ShowDeflectionProfile);
    // push sets the visibility of bound widgets from their controls, so hiding the combo box alone
    // would be undone by the first push. The label is not bound and keeps what was set above.
    m_rules.DeflectionProfileSelect.visible = ShowDeflectionProfile;

    auto* display = new QGroupBox(QStringLiteral("Timber Display"), this);
    display->setGeometry(8, 388, 584, 44);
    TimberDisplayEdit = new QLineEdit(display);
    TimberDisplayEdit->setObjectName(QStringLiteral("TimberDisplayEdit"));
    TimberDisplayEdit->setGeometry(8, 16, 260, 22);
    SizeBtn = button(display, "SizeBtn", QStringLiteral("Size"), QRect(274, 14, 58, 24));
    DepthBtn = button(display, "DepthBtn", QStringLiteral("Depth"), QRect(334, 14, 58, 24));
    WidthBtn = button(display, "WidthBtn", QStringLiteral("Width"), QRect(394, 14, 58, 24));
    GradeBtn = button(display, "GradeBtn", QStringLiteral("Grade"), QRect(454, 14, 58, 24));
    SpeciesBtn = button(display, "SpeciesBtn", QStringLiteral("Species"), QRect(514, 14, 62, 24));

    OkBtn = button(this, "OkBtn", QStringLiteral("Ok"), QRect(188, 438, 90, 26));
    OkBtn->setDefault(true);
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"), QRect(284, 438, 90, 26));
    RemoveTimberBtn = button(this, "RemoveTimberBtn", QStringLiteral("Remove"), QRect(380, 438, 90, 26));
    btnImportMaterial = button(this, "btnImportMaterial", QStringLiteral("Import"), QRect(476, 438, 90, 26));

    TimberPropertiesRules::TimberPropertiesEditor& r = m_rules;
    bind(r.SpeciesEdit, SpeciesEdit);
    bind(r.ApplyAs1720, ApplyAs1720);
    bind(r.ApplyIngrade, ApplyIngrade);
    bind(r.Manufactured, Manufactured);
    bind(r.CompositeSteelTimber, CompositeSteelTimber);
    bind(r.GradeEdit, GradeEdit);
    bind(r.DefaultGradeEdit, DefaultGradeEdit);
    bind(r.PropertiesBtn, PropertiesBtn);
    bind(r.GlueLamPanel, GlueLamPanel);
    bind(r.GlueLamEdit, GlueLamEdit);
    // For a group box the binding carries just enabled and visible. The chosen button travels
    // separately through m_lamDir, and likewise through m_roundSpecies for RoundTimberSpeciesEdit.
    bind(r.LamDirEdit, LamDirEdit);
    bind(r.PreCamEdit, PreCamEdit);
    bind(r.CompositeTimberSteelPanel, CompositeTimberSteelPanel);
    bind(r.LamThickEdit, LamThickEdit);
    bind(r.SteelBarDiameterEdit, SteelBarDiameterEdit);
    bind(r.ESteelEdit, ESteelEdit);
    bind(r.SoftWoodEdit, SoftWoodEdit);
    bind(r.DepthUnderSizeEdit, DepthUnderSizeEdit);
    bind(r.WidthUnderSizeEdit, WidthUnderSizeEdit);
    bind(r.J2Edit1, J2Edit1);
    bind(r.J2WidthEdit, J2WidthEdit);
    bind(r.J2Edit2, J2Edit2);
    bind(r.RoundTimberEdit, RoundTimberEdit);
    bind(r.RoundTimberSpeciesEdit, RoundTimberSpeciesEdit);
    bind(r.DepthLabel, DepthLabel);
    bind(r.WidthLabel, WidthLabel);
    bind(r.DepthEdit, DepthEdit);
    bind(r.WidthEdit, WidthEdit);
    bind(r.DepthNFBtn, DepthNFBtn);
    bind(r.WidthNFBtn, WidthNFBtn);
    bind(r.DeflectionProfileSelect, DeflectionProfileSelect);
    bind(r.TimberDisplayEdit, TimberDisplayEdit);
    bind(r.SizeBtn, SizeBtn);
    bind(r.DepthBtn, DepthBtn);
    bind(r.WidthBtn, WidthBtn);
    bind(r.GradeBtn, GradeBtn);
    bind(r.SpeciesBtn, SpeciesBtn);

    // a check box changed by the user runs its reaction through the rules
    for (auto [box, control] : {std::pair{ApplyAs1720, &r.ApplyAs1720}, std::pair{ApplyIngrade, &r.ApplyIngrade},
                                std::pair{Manufactured, &r.Manufactured},
                                std::pair{CompositeSteelTimber, &r.CompositeSteelTimber},
                                std::pair{GlueLamEdit, &r.GlueLamEdit}, std::pair{RoundTimberEdit, &r.RoundTimberEdit},
                                std::pair{SoftWoodEdit, &r.SoftWoodEdit}}) {
        // toggled is also emitted when push calls setChecked, hence the m_pushing test. The
        // captured control points into m_rules, so it stays valid as long as the dialog does.
        connect(box, &QCheckBox::toggled, this, [this, control](bool on) {
            if (!m_pushing)
                act([&] { m_rules.SetChecked(*control, on); });
        });
    }
    // The rules get the text of the chosen item, copied before act starts, so it does not depend
    // on what happens to the list afterwards.
    connect(SpeciesEdit, &QComboBox::activated, this, [this](int index) {
        if (!m_pushing) {
            const QString chosen = SpeciesEdit->itemText(index);
            act([&] { m_rules.SpeciesEditClick(chosen); });
        }
    });
    // SpeciesEdit and GradeEdit accept typed text, which is taken over when the focus leaves them;
    // eventFilter watches for that.
    SpeciesEdit->installEventFilter(this);
    GradeEdit->installEventFilter(this);
    // Connects a button to a parameterless method of the rules, run inside act. No m_pushing test
    // is needed, because nothing push does emits clicked.
    const auto click = [this](QPushButton* b, void (TimberPropertiesRules::TimberPropertiesEditor::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { act([&] { (m_rules.*f)(); }); });
    };
    using E = TimberPropertiesRules::TimberPropertiesEditor;
    click(PropertiesBtn, &E::PropertiesBtnClick);
    click(DepthNFBtn, &E::DepthNFBtnClick);
    click(WidthNFBtn, &E::WidthNFBtnClick);
    click(SizeBtn, &E::SizeBtnClick);
    click(DepthBtn, &E::DepthBtnClick);
    click(WidthBtn, &E::WidthBtnClick);
    click(GradeBtn, &E::GradeBtnClick);
    click(SpeciesBtn, &E::SpeciesBtnClick);
    click(RemoveTimberBtn, &E::RemoveTimberBtnClick);
    connect(btnImportMaterial, &QPushButton::clicked, this, [this] { act([&] { m_rules.btnImportMaterialClick(); }); });
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        // The result is carried out of the action so that the dialog closes after push has
        // finished. When the rules return false the dialog stays open and shows the state they
        // left.
        bool ok = false;
        act([&] { ok = m_rules.OkBtnClick(); });
        if (ok)
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The empty action is enough: pull records the newly chosen button and push shows the state
    // again. idClicked comes from user clicks, not from setChecked, so push cannot trigger it.
    connect(m_lamDir, &QButtonGroup::idClicked, this, [this](int) { act([] {}); });
    connect(m_roundSpecies, &QButtonGroup::idClicked, this, [this](int) { act([] {}); });

    // The pull in this first round copies the still unfilled widgets into the controls, so
    // FormShow must set what it wants shown after that, which the order inside act ensures.
    act([this] { m_rules.FormShow(); });
}

TSetTimberPropertiesDlg::~TSetTimberPropertiesDlg()
{
    // The bindings are plain heap objects without a Qt parent, so they are freed here; the widgets
    // go with the dialog.
    qDeleteAll(m_bindings);
}

// Stores the address of C, so a control must keep its place for the life of the dialog, as the
// members of m_rules do.
void TSetTimberPropertiesDlg::bind(Control& C, QWidget* W)
{
    m_bindings.append(new Binding{&C, W});
}

void TSetTimberPropertiesDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A show event can come again, for instance after the dialog was minimised. Placing it just
    // once keeps the position the user has moved it to.
    if (!m_shown) {
        m_shown = true;
        LegacyDialogs::placeOverHost(*this, m_host);
    }
}

bool TSetTimberPropertiesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // Disabling or hiding the focused widget during push can send a FocusOut; without the
    // m_pushing test that would start a nested act on half-written widgets. The event is still
    // passed on, so the combo box handles it as usual.
    if (Event->type() == QEvent::FocusOut && !m_pushing) {
        if (Watched == SpeciesEdit)
            act([this] { m_rules.SpeciesEditExit(); });
        else if (Watched == GradeEdit)
            act([this] { m_rules.GradeEditExit(); });
    }
    return QDialog::eventFilter(Watched, Event);
}

// The one way for an action to reach the rules with current input. Without the pull the action
// would work on old values, and the push would then overwrite what the user had typed.
void TSetTimberPropertiesDlg::act(const std::function<void()>& Action)
{
    pull();
    Action();
    push();
}

// What the user typed or chose, into the rules. Check boxes only go the
// other way: their changes reach the rules as clicks.
void TSetTimberPropertiesDlg::pull()
{
    for (const Binding* b : m_bindings) {
        Control& c = *b->control;
        if (auto* e = qobject_cast<QLineEdit*>(b->widget)) {
            c.text = e->text();
        } else if (auto* cb = qobject_cast<QComboBox*>(b->widget)) {
            // In an editable box the text can be typed while the index still names the item picked
            // earlier, so the two need not agree.
            c.text = cb->currentText();
            c.index = cb->currentIndex();
        } else if (auto* s = qobject_cast<QSpinBox*>(b->widget)) {
            // Goes through value() rather than the displayed text, giving plain digits that toInt
            // in push can read back.
            c.text = QString::number(s->value());
        }
    }
    // checkedId() is -1 when no button is checked, and setGroupIndex turns that back into an empty
    // group.
    m_rules.LamDirEdit.index = m_lamDir->checkedId();
    m_rules.RoundTimberSpeciesEdit.index = m_roundSpecies->checkedId();
    // With a selection the cursor may stand at either end, so its start is taken instead. In
    // "90x45" with "45" selected the caret is 3 and the selection 2; with nothing selected and the
    // cursor at the end they are 5 and 0.
    if (TimberDisplayEdit->hasSelectedText()) {
        m_rules.TimberDisplayCaret = TimberDisplayEdit->selectionStart();
        m_rules.TimberDisplaySelection = int(TimberDisplayEdit->selectedText().size());
    } else {
        m_rules.TimberDisplayCaret = TimberDisplayEdit->cursorPosition();
        m_rules.TimberDisplaySelection = 0;
    }
}

// Writes the whole state of the rules into the widgets. Enabled and visible are set for every
// bound widget, so a change made directly on one of them lasts only until the next push.
void TSetTimberPropertiesDlg::push()
{
    m_pushing = true;
    for (const Binding* b : m_bindings) {
        const Control& c = *b->control;
        b->widget->setEnabled(c.enabled);
        b->widget->setVisible(c.visible);
        if (auto* box = qobject_cast<QCheckBox*>(b->widget)) {
            box->setChecked(c.checked);
        } else if (auto* e = qobject_cast<QLineEdit*>(b->widget)) {
            // setText moves the cursor to the end and clears the undo history, so it is skipped
            // when the text has not changed.
            if (e->text() != c.text)
                e->setText(c.text);
        } else if (auto* cb = qobject_cast<QComboBox*>(b->widget)) {
            QStringList now;
            for (int i = 0; i < cb->count(); ++i)
                now.append(cb->itemText(i));
            // The list is rebuilt only when it differs. clear() also loses the current text and
            // choice, which is why those are set afterwards.
            if (now != c.items) {
                cb->clear();
                cb->addItems(c.items);
            }
            // An editable box is driven by its text and its index is not written. A fixed list is
            // driven by the index, and one past the end clears the choice: index 3 with 3 items
            // becomes -1.
            if (cb->isEditable())
                cb->setEditText(c.text);
            else
                cb->setCurrentIndex(c.index < cb->count() ? c.index : -1);
        } else if (auto* s = qobject_cast<QSpinBox*>(b->widget)) {
            // Text that is not a whole number gives 0, and the spin box then clips to its range.
            // For LamThickEdit, with range 1 to 500, an empty text shows as 1, and the next pull
            // stores "1" in the control.
            s->setValue(c.text.toInt());
        } else if (auto* l = qobject_cast<QLabel*>(b->widget)) {
            l->setText(c.text);
        } else if (auto* p = qobject_cast<QPushButton*>(b->widget)) {
            // An empty text leaves the caption given at construction. A bound label has no such
            // exception and shows whatever its control holds, even nothing.
            if (!c.text.isEmpty())
                p->setText(c.text);
        }
    }
    setGroupIndex(m_lamDir, m_rules.LamDirEdit.index);
    setGroupIndex(m_roundSpecies, m_rules.RoundTimberSpeciesEdit.index);
    // Comes after the loop because setText would move the cursor again. It also drops any
    // selection, so the caret is restored but the selected range is not.
    TimberDisplayEdit->setCursorPosition(m_rules.TimberDisplayCaret);
    m_pushing = false;
}

bool HostedTimberEditorDialogs::ShowTimberGradeValuesDlg(const QString& Path, const QString& Species,
                                                         const QString& Grade)
{
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name and takes no host.
    return KelvracompInputDialogs::ShowTimberGradeValuesDlg(Path, Species, Grade, m_host);
}

bool HostedTimberEditorDialogs::ShowNormilasitionFactordlg(const QString& Path, const QString& Species,
                                                           const QString& Grade, const QString& Sizes, bool IsDepth)
{
    return KelvracompInputDialogs::ShowNormilasitionFactordlg(Path, Species, Grade, Sizes, IsDepth, m_host);
}

bool HostedTimberEditorDialogs::ShowManufacturedIBeamDlg(const QString& Species, const QString& Path)
{
    // This function takes the host first and the species before the path, unlike the two calls
    // above. Both are QString, so swapping them would still compile.
    return KelvracompInputDialogs::ShowManufacturedIBeamDlg(m_host, Species, Path);
}

bool HostedTimberEditorDialogs::ShowImportTimberMaterial(const QString& Path)
{
    // The free function has a different name from the member, so no qualification is needed here.
    return ShowImportTimberMaterialForm(Path, m_host);
}

void ShowSetTimberPropertiesDlg(const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                                bool ShowDeflectionProfile)
{
    // Declared before the dialog is shown, since the rules receive it by reference and call it
    // while the user works.
    HostedTimberEditorDialogs dialogs(Host);
    // The outcome is not passed on, so a caller cannot tell Ok from Cancel. The final callback has
    // nothing to collect, as OkBtnClick of the rules has already run by then.
    LegacyDialogs::ShowHostedDialog<TSetTimberPropertiesDlg>(
        Host, QStringLiteral("Timber Properties"),
        [&](QWidget* owner) {
            return std::make_unique<TSetTimberPropertiesDlg>(owner, DataBasePath, Host, dialogs,
                                                              ShowDeflectionProfile);
        },
        [](TSetTimberPropertiesDlg&) {});
}

} // namespace KelvracompInputDialogs
