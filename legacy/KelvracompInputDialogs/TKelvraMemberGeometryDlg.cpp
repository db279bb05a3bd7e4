/*
 * Edits the spans, spacing, pitch, k9 and four dimension variables of a member. The fields are
 * loaded from m_compData on the first show and written back by OkBtnClick once CheckGeometryData
 * has passed. In between, m_lastSpanText follows the span field: it is the baseline for the
 * restraint warning and the text lent to the member while the restraint dialog runs. Picking a
 * variable goes through chooseVariable, which sees the other three rows as well.
 */
#include "legacy/KelvracompInputDialogs/TKelvraMemberGeometryDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "legacy/KelvracompInputDialogs/KelvraMemberGeometry.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "model/member/TKelvracompData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace KelvracompInputDialogs {

// SystemData and CompData are held by reference and must outlive the dialog, while Host is copied
// into m_host. The fields stay unfilled here; showEvent does that.
TKelvraMemberGeometryDlg::TKelvraMemberGeometryDlg(TKelvraSystemData& SystemData, TKelvracompData& CompData,
                                                   const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent), m_systemData(SystemData), m_compData(CompData), m_host(Host)
{
    setObjectName(QStringLiteral("KelvraMemberGeometryDlg"));
    setWindowTitle(QStringLiteral("Member Geometry"));
    setToolTip(QStringLiteral("The bottom restraint spacing"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    SpanXAxisEdit = new QLineEdit(this);
    named(SpanXAxisEdit, "SpanXAxisEdit");
    SpanXAxisEdit->setToolTip(QStringLiteral("The span of the member . Use a space between multiple spans. Use a "
                                             "negative number for overhangs."));
    // The dialog watches this field itself, so that eventFilter can react when the focus leaves
    // it.
    SpanXAxisEdit->installEventFilter(this);

    SpacingEdit = new QSpinBox(this);
    named(SpacingEdit, "SpacingEdit");
    // The default range of 0 to 99 would cut larger spacings as they are loaded, and OK would then
    // store the cut value.
    SpacingEdit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SpacingEdit->setToolTip(QStringLiteral("The spacing of the member if applicable"));

    PitchEdit = new QDoubleSpinBox(this);
    named(PitchEdit, "PitchEdit");
    // One decimal is kept: a stored pitch of 12.34 is shown as 12.3, and 12.3 is what OK writes.
    PitchEdit->setDecimals(1);
    PitchEdit->setRange(-360.0, 360.0);
    PitchEdit->setToolTip(QStringLiteral("By entering the pitch or slope the applied loads can be corrected to act "
                                         "normal to the mebers X axis."));

    K9Edit = new QSpinBox(this);
    named(K9Edit, "K9Edit");
    // Values outside 1 to 5 are clamped on loading, so a stored 0 is shown as 1.
    K9Edit->setRange(1, 5);
    K9Edit->setToolTip(QStringLiteral("Used for timber design only"));

    RestraintBtn = new QPushButton(QStringLiteral("Restraints"), this);
    named(RestraintBtn, "RestraintBtn");
    connect(RestraintBtn, &QPushButton::clicked, this, [this] { RestraintBtnClick(); });

    CheckBoxShowDimensionVariables = new QCheckBox(QStringLiteral("Show Dimension Variables"), this);
    named(CheckBoxShowDimensionVariables, "CheckBoxShowDimensionVariables");

    PanelDimensionVariables = new QGroupBox(QStringLiteral("DIMENSION VARIABLES"), this);
    named(PanelDimensionVariables, "PanelDimensionVariables");
    auto* grid = new QGridLayout(PanelDimensionVariables);
    grid->addWidget(new QLabel(QStringLiteral("Variable"), PanelDimensionVariables), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Description"), PanelDimensionVariables), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Value"), PanelDimensionVariables), 0, 2);
    const QStringList names = dimensionVariableNames();
    for (int k = 0; k < 4; ++k) {
        VariableControls& row = m_rows[static_cast<std::size_t>(k)];
        row.list = new QComboBox(PanelDimensionVariables);
        row.list->setObjectName(QStringLiteral("VarList%1").arg(k + 1));
        row.description = new QLineEdit(PanelDimensionVariables);
        row.description->setObjectName(QStringLiteral("DescEdit%1").arg(k + 1));
        // Also applies to text set by code, so a longer stored description is cut to 30
        // characters.
        row.description->setMaxLength(30);
        row.value = new QDoubleSpinBox(PanelDimensionVariables);
        row.value->setObjectName(QStringLiteral("ValueEdit%1").arg(k + 1));
        row.value->setDecimals(2);
        row.value->setRange(-1e9, 1e9);
        grid->addWidget(row.list, k + 1, 0);
        grid->addWidget(row.description, k + 1, 1);
        grid->addWidget(row.value, k + 1, 2);
        // The activated signal comes only from a choice by the user. The setCurrentIndex calls in
        // FormShow and VarListClick therefore do not lead back here. The row number k is captured
        // by value, as the loop variable is gone when the signal arrives.
        connect(row.list, &QComboBox::activated, this, [this, k] { VarListClick(k); });
    }
    // Matches the unticked check box, because toggled is not sent until the state changes.
    PanelDimensionVariables->hide();
    connect(CheckBoxShowDimensionVariables, &QCheckBox::toggled, PanelDimensionVariables, &QWidget::setVisible);

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    named(OkBtn, "OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    named(CancelBtn, "CancelBtn");
    // Reaches the accept override, and through it OkBtnClick, since QDialog::accept is virtual.
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Span about the X-Axis"), SpanXAxisEdit);
    form->addRow(QStringLiteral("Spacing (SPC)"), SpacingEdit);
    form->addRow(QStringLiteral("Pitch (PCH)"), PitchEdit);
    form->addRow(QStringLiteral("Number of elements forming a grid system (k9)"), K9Edit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RestraintBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(CheckBoxShowDimensionVariables);
    main->addWidget(PanelDimensionVariables);
    main->addStretch();
    main->addLayout(buttons);
    resize(332, 331);
}

void TKelvraMemberGeometryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can get more than one show event. Loading again on a later one would overwrite what
    // the user has typed.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TKelvraMemberGeometryDlg::FormShow()
{
    SpanXAxisEdit->setText(m_compData.GetBM_lengthXAxis());
    // Baseline for the span warning: only edits made after loading count as a change.
    m_lastSpanText = SpanXAxisEdit->text();
    SpacingEdit->setValue(m_compData.GetSpacing());
    PitchEdit->setValue(m_compData.GetPitch());
    K9Edit->setValue(m_compData.GetNumElementstoformGrid());
    const QStringList names = dimensionVariableNames();
    bool anyShown = false;
    for (int k = 0; k < 4; ++k) {
        VariableControls& c = m_rows[static_cast<std::size_t>(k)];
        // Slots in the member count from 1, rows here from 0, so row 0 shows slot 1.
        const VariableRow row = SetVariableList(m_compData.GetVariableArrayCode(k + 1),
                                                m_compData.GetVariableArrayvalue(k + 1),
                                                m_compData.GetVariableArrayDescription(k + 1));
        c.list->clear();
        c.list->addItems(names);
        // Adding items to an empty list selects the first one. An unused slot must be set back to
        // -1, or it would appear to hold that variable.
        c.list->setCurrentIndex(row.name.isEmpty() ? -1 : names.indexOf(row.name));
        c.description->setText(row.description);
        c.value->setValue(row.value);
        c.description->setEnabled(row.enabled);
        c.value->setEnabled(row.enabled);
        anyShown = anyShown || !row.name.isEmpty();
    }
    CheckBoxShowDimensionVariables->setChecked(anyShown);
    // Needed besides the check box: when the box already has the wanted state, no toggled signal
    // is sent and the panel would not follow.
    PanelDimensionVariables->setVisible(anyShown);
    SpanXAxisEdit->setFocus();
}

bool TKelvraMemberGeometryDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the field handles the event itself. The event is then passed on through the base
    // class; returning true here would keep the field from seeing that it lost the focus.
    if (watched == SpanXAxisEdit && event->type() == QEvent::FocusOut)
        SpanXAxisEditExit();
    return QDialog::eventFilter(watched, event);
}

void TKelvraMemberGeometryDlg::SpanXAxisEditExit()
{
    const QString text = SpanXAxisEdit->text();
    // Compares with the text seen at the last exit, not with the member's stored spans, so each
    // edit is judged against the one before it.
    if (spanChangeMovesRestraints(text, m_lastSpanText, m_compData.GetRestraintsXAxis())) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Changing the span will change the locations set for the "
                                                        "bottom restraint.\nCheck that the restraint data is "
                                                        "correct for the new span."),
                                         m_host.application, m_host.screen);
    }
    // Updated whether or not the message was shown, so the next exit starts from the current text.
    m_lastSpanText = text;
}

void TKelvraMemberGeometryDlg::RestraintBtnClick()
{
    // A click or shortcut does not have to move the focus out of the span field, so the exit step
    // is run here to bring m_lastSpanText up to date.
    SpanXAxisEditExit();
    // the restraint dialog works on the spans being edited; the member's
    // own spans are put back whatever it does
    QString& spans = m_compData.GetBeamDataRecord().BM_lengthXAxis;
    // With "6000" stored and "7200" typed, the restraint dialog sees "7200" and the member has
    // "6000" again afterwards. The kept text must be a copy, because spans refers to the field in
    // the record itself.
    const QString kept = spans;
    spans = m_lastSpanText;
    // An exception must not leave the borrowed spans in the member, so they are put back before it
    // is passed on. Only the spans are restored here.
    try {
        SiblingDialogServices::current().ShowKelvraCompRestraintDlg(m_host, QString(), m_compData, m_systemData);
    } catch (...) {
        spans = kept;
        throw;
    }
    spans = kept;
}

// Row counts from 0. The lists of the other three rows are collected in order: for Row 1 these are
// rows 0, 2 and 3, so n ends at 3 and fills the array exactly.
void TKelvraMemberGeometryDlg::VarListClick(int Row)
{
    VariableControls& c = m_rows[static_cast<std::size_t>(Row)];
    QString others[3];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (k != Row)
            others[n++] = m_rows[static_cast<std::size_t>(k)].list->currentText();
    }
    // Works in both directions: chooseVariable receives what the row shows now and leaves in it
    // what the row is to show.
    VariableRow row;
    row.name = c.list->currentText();
    row.description = c.description->text();
    row.value = c.value->value();
    const QString message = chooseVariable(c.list->currentText(), others[0], others[1], others[2], row);
    if (!message.isEmpty())
        newkelvrawerr::KELVRAShowMessage(message, m_host.application, m_host.screen);
    // Applied with or without a message, so the list follows the name in row even where that
    // differs from the pick. An empty name clears the selection.
    c.list->setCurrentIndex(row.name.isEmpty() ? -1 : c.list->findText(row.name));
    c.description->setText(row.description);
    c.value->setValue(row.value);
    c.description->setEnabled(row.enabled);
    c.value->setEnabled(row.enabled);
}

// The OK button and the Enter key both arrive here, so the check cannot be bypassed by closing
// with OK.
void TKelvraMemberGeometryDlg::accept()
{
    OkBtnClick();
}

void TKelvraMemberGeometryDlg::OkBtnClick()
{
    // Gathered once, so the values that are checked are the same ones that are written below.
    Variables codes[4];
    double values[4];
    for (int k = 0; k < 4; ++k) {
        codes[k] = GetVariableCode(m_rows[static_cast<std::size_t>(k)].list->currentText());
        values[k] = m_rows[static_cast<std::size_t>(k)].value->value();
    }
    TRestraintData& r = m_compData.GetRestraintsXAxis();
    // The check is given copies, so the restraints held in the member cannot be altered through
    // these arguments.
    QString top = r.Top;
    QString bottom = r.Bottom;
    QString x = r.XRestAxis;
    QString y = r.YRestAxis;
    if (!CheckGeometryData(true, false, false, false, SpanXAxisEdit->text(), QString(), top, bottom, x, y, codes[0],
                           codes[1], codes[2], codes[3], values[0], values[1], values[2], values[3],
                           m_host.application, m_host.screen))
        return;
    // Nothing is written to the member before this point, so a failed check leaves it unchanged
    // and the dialog open.
    m_compData.PutBM_lengthXAxis(SpanXAxisEdit->text());
    m_compData.PutSpacing(SpacingEdit->value());
    m_compData.PutPitch(PitchEdit->value());
    m_compData.PutNumElementstoformGrid(K9Edit->value());
    // All four slots are written, also those with no variable selected, so a cleared row replaces
    // what its slot held.
    for (int k = 0; k < 4; ++k) {
        m_compData.PutVariableArrayCode(k + 1, codes[k]);
        m_compData.PutVariableArrayDescription(k + 1, m_rows[static_cast<std::size_t>(k)].description->text());
        m_compData.PutVariableArrayvalue(k + 1, values[k]);
    }
    // Must name the base class: a plain accept() would call OkBtnClick again without end.
    QDialog::accept();
}

bool ShowKelvraMemberGeometryDlg(TKelvraSystemData& SystemData, TKelvracompData& CompData,
                                 const LegacyDialogs::DialogHost& Host)
{
    // The lambda refers to the arguments of this function, so the dialog has to be created before
    // it returns.
    return LegacyDialogs::ShowHostedDialog<TKelvraMemberGeometryDlg>(
        Host, QStringLiteral("Member Geometry"),
        [&](QWidget* owner) { return std::make_unique<TKelvraMemberGeometryDlg>(SystemData, CompData, Host, owner); },
        [](TKelvraMemberGeometryDlg&) {});
}

} // namespace KelvracompInputDialogs
