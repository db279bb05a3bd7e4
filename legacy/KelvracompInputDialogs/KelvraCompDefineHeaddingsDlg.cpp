/*
 * Edits named load headings kept in one file, with a combo box of names above the fields of the
 * heading on screen. HeadingEditExit is the centre: it saves the fields under m_current, the name
 * they belong to, then makes the name in the box current and reads its values. FormShow fills the
 * box and goes through that same handler to load the first name. m_changing is raised while code
 * rewrites the box, so that the handler does not take this for a change by the user. Headings are
 * written as the user moves between them, so closing with Cancel does not undo earlier saves.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddingsDlg.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace KelvracompInputDialogs {

// The controls are built first and FormShow is called last, because it reads and writes the fields
// and enables or disables them.
TDefineHeadingsDlg::TDefineHeadingsDlg(const QString& FileName, const LegacyDialogs::DialogHost& Host,
                                       QWidget* parent)
    : QDialog(parent), m_fileName(FileName), m_host(Host)
{
    setObjectName(QStringLiteral("DefineHeadingsDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    HeadingEdit = new QComboBox(this);
    HeadingEdit->setObjectName(QStringLiteral("HeadingEdit"));
    HeadingEdit->setEditable(true);
    HeadingEdit->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, and
    // editingFinished below covers a typed name on Enter or loss of focus. One change can raise
    // both; the second call then saves the heading now current and reads it again.
    connect(HeadingEdit, &QComboBox::activated, this, [this](int) { HeadingEditExit(); });
    connect(HeadingEdit->lineEdit(), &QLineEdit::editingFinished, this, [this] { HeadingEditExit(); });

    // Common set-up of the numeric fields: real numbers with a lower bound of 0, checked on
    // leaving the field. Only the object name and the decimal places differ.
    const auto num = [this](const char* name, int decimals) {
        auto* edit = new TKXNumEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFormat(KXNum_Real);
        edit->setDecimalPlaces(decimals);
        edit->setBoundMin(0);
        edit->setBoundMinEnabled(true);
        edit->setCheckOnExit(true);
        return edit;
    };
    WSDLEdit = num("WSDLEdit", 2);
    WSLLEdit = num("WSLLEdit", 2);
    LSStrengthDLEdit = num("LSStrengthDLEdit", 2);
    LSStrengthLLEdit = num("LSStrengthLLEdit", 2);
    LSServiceDLEdit = num("LSServiceDLEdit", 2);
    LSServiceLLEdit = num("LSServiceLLEdit", 2);
    K1PSEdit = num("K1PSEdit", 2);
    K1LSEdit = num("K1LSEdit", 2);
    LimitEdit = num("LimitEdit", 1);
    RatioEdit = num("RatioEdit", -1);
    OHLimitEdit = num("OHLimitEdit", 1);
    ApplyLoadsToOther = new QCheckBox(QStringLiteral("Apply load to other members"), this);
    ApplyLoadsToOther->setObjectName(QStringLiteral("ApplyLoadsToOther"));

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    K1SelectBtn = button("K1SelectBtn", QStringLiteral("Select"));
    DeleteBtn = button("DeleteBtn", QStringLiteral("Delete"));
    OkBtn = button("OkBtn", QStringLiteral("Finished"));
    CancelBtn = button("CancelBtn", QStringLiteral("Cancel"));
    connect(K1SelectBtn, &QPushButton::clicked, this, [this] { K1SelectBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    // Cancel leaves the heading on screen unsaved; it closes as OK does
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* factors = new QGroupBox(QStringLiteral("LOAD COMBINATION FACTORS"), this);
    auto* fg = new QGridLayout(factors);
    fg->addWidget(new QLabel(QStringLiteral("Dead\nLoad"), factors), 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("Live\nLoad"), factors), 0, 2);
    fg->addWidget(new QLabel(QStringLiteral(" Working Stress"), factors), 1, 0);
    fg->addWidget(WSDLEdit, 1, 1);
    fg->addWidget(WSLLEdit, 1, 2);
    fg->addWidget(new QLabel(QStringLiteral("Limit State Strength"), factors), 2, 0);
    fg->addWidget(LSStrengthDLEdit, 2, 1);
    fg->addWidget(LSStrengthLLEdit, 2, 2);
    fg->addWidget(new QLabel(QStringLiteral("Limit State Serviceability"), factors), 3, 0);
    fg->addWidget(LSServiceDLEdit, 3, 1);
    fg->addWidget(LSServiceLLEdit, 3, 2);
    auto* k1 = new QGroupBox(QStringLiteral("K1 Values"), this);
    auto* kg = new QGridLayout(k1);
    kg->addWidget(new QLabel(QStringLiteral(" Working Stress"), k1), 0, 0);
    kg->addWidget(K1PSEdit, 0, 1);
    kg->addWidget(new QLabel(QStringLiteral("Limit State"), k1), 1, 0);
    kg->addWidget(K1LSEdit, 1, 1);
    // The button spans both rows because one selection fills both K1 fields.
    kg->addWidget(K1SelectBtn, 0, 2, 2, 1);
    auto* limits = new QGridLayout;
    limits->addWidget(new QLabel(QStringLiteral("Deflection Limit"), this), 0, 0);
    limits->addWidget(LimitEdit, 0, 1);
    limits->addWidget(new QLabel(QStringLiteral("Deflection Ratio"), this), 1, 0);
    limits->addWidget(RatioEdit, 1, 1);
    limits->addWidget(new QLabel(QStringLiteral("Deflection Limit for Cantilever"), this), 2, 0);
    limits->addWidget(OHLimitEdit, 2, 1);

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Heading"), this));
    top->addWidget(HeadingEdit, 1);
    main->addLayout(top);
    main->addWidget(factors);
    main->addWidget(k1);
    main->addWidget(ApplyLoadsToOther);
    main->addLayout(limits);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DeleteBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);
    resize(346, 252);
    // Must stay the last step, since HeadingEditExit, reached from here, uses the fields and the
    // two buttons it enables.
    FormShow();
}

void TDefineHeadingsDlg::FormShow()
{
    // Emptied before HeadingEditExit runs below, because that call starts with a save under
    // m_current. With the old name still there, a heading just deleted would be saved again from
    // the fields still on screen.
    m_current.clear();
    QStringList names = LoadHeadingNames(m_fileName);
    // QString comparison goes by character code, so capitals come before small letters: "Roof"
    // sorts ahead of "beam".
    std::sort(names.begin(), names.end());
    m_changing = true;
    HeadingEdit->clear();
    HeadingEdit->addItems(names);
    if (!names.isEmpty())
        HeadingEdit->setCurrentIndex(0);
    else
        HeadingEdit->setEditText(QString());
    m_changing = false;
    // Called directly because setting the index in code does not raise activated, and the handler
    // returned at once while m_changing was up.
    HeadingEditExit();
}

// Collects the fields as they stand, without checking them. It mirrors showValues, so a field
// added to one belongs in the other too, or it is lost when the user moves between headings.
LoadHeadingValues TDefineHeadingsDlg::shownValues() const
{
    LoadHeadingValues v;
    v.WSDL = WSDLEdit->text();
    v.WSLL = WSLLEdit->text();
    v.LSStrengthDL = LSStrengthDLEdit->text();
    v.LSStrengthLL = LSStrengthLLEdit->text();
    v.LSServiceDL = LSServiceDLEdit->text();
    v.LSServiceLL = LSServiceLLEdit->text();
    v.Limit = LimitEdit->text();
    // The ratio travels as a number, the other numeric fields as the text typed.
    v.Ratio = RatioEdit->Value();
    v.CantLimit = OHLimitEdit->text();
    v.K1PS = K1PSEdit->text();
    v.K1LS = K1LSEdit->text();
    v.ApplyLoadsToOther = ApplyLoadsToOther->isChecked();
    return v;
}

void TDefineHeadingsDlg::showValues(const LoadHeadingValues& v)
{
    WSDLEdit->setText(v.WSDL);
    WSLLEdit->setText(v.WSLL);
    LSStrengthDLEdit->setText(v.LSStrengthDL);
    LSStrengthLLEdit->setText(v.LSStrengthLL);
    LSServiceDLEdit->setText(v.LSServiceDL);
    LSServiceLLEdit->setText(v.LSServiceLL);
    LimitEdit->setText(v.Limit);
    RatioEdit->setValue(v.Ratio);
    OHLimitEdit->setText(v.CantLimit);
    K1PSEdit->setText(v.K1PS);
    K1LSEdit->setText(v.K1LS);
    ApplyLoadsToOther->setChecked(v.ApplyLoadsToOther);
}

// Saves the fields under m_current, which is the heading being left and not necessarily the name
// now in the box. On failure the list of names is left as it was.
bool TDefineHeadingsDlg::SaveData()
{
    if (!SaveLoadHeading(m_fileName, m_current, shownValues(), m_host.application, m_host.screen))
        return false;
    // A saved name that the list lacks is a new heading and is added. findText compares whole
    // names with case, so "Roof" and "roof" are two entries.
    if (!m_current.trimmed().isEmpty() && HeadingEdit->findText(m_current) < 0) {
        // Held because clear() below wipes the text. With "Floor" current and "Roof" just typed,
        // "Floor" joins the list while the box goes on showing "Roof".
        const QString typed = HeadingEdit->currentText();
        m_changing = true;
        QStringList names;
        for (int i = 0; i < HeadingEdit->count(); ++i)
            names << HeadingEdit->itemText(i);
        names << m_current;
        std::sort(names.begin(), names.end());
        HeadingEdit->clear();
        HeadingEdit->addItems(names);
        HeadingEdit->setEditText(typed);
        m_changing = false;
    }
    return true;
}

// The order matters: check the new name, save the old heading, switch m_current, then read. Each
// failure returns before the switch, so m_current still names the heading whose values are in the
// fields.
void TDefineHeadingsDlg::HeadingEditExit()
{
    if (m_changing)
        return;
    const QString chosen = HeadingEdit->currentText();
    // a name the file cannot keep is refused before it becomes current
    if (!loadHeadingNameAllowed(chosen)) {
        newkelvrawerr::KELVRAShowMessage(loadHeadingNameRefusal(), m_host.application, m_host.screen);
        m_changing = true;
        // The old name goes back into the box, so that it matches the fields, which have not
        // changed.
        HeadingEdit->setEditText(m_current);
        m_changing = false;
        return;
    }
    if (!SaveData()) {
        m_changing = true;
        HeadingEdit->setEditText(m_current);
        m_changing = false;
        return;
    }
    // Assigned only after the save, since SaveData files the fields under this name.
    m_current = chosen;
    // With a blank name there is nothing to edit or delete, so the controls are disabled. The
    // values are not cleared; they stay on screen greyed out.
    const bool enabled = !m_current.trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{WSDLEdit, WSLLEdit, LSStrengthDLEdit, LSStrengthLLEdit,
                                                      LSServiceDLEdit, LSServiceLLEdit, K1PSEdit, K1LSEdit, LimitEdit,
                                                      RatioEdit, OHLimitEdit, ApplyLoadsToOther, DeleteBtn,
                                                      K1SelectBtn})
        w->setEnabled(enabled);
    // Values come from the file even when the name is unchanged, so the fields then show what was
    // stored.
    if (enabled)
        showValues(ReadLoadHeading(m_fileName, m_current));
}

void TDefineHeadingsDlg::OkBtnClick()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // the heading in the box may not have been left yet
    HeadingEditExit();
    // HeadingEditExit returns no result, so the save is made again here and its answer decides: a
    // refused value leaves the dialog open.
    if (HeadingEdit->currentText() != m_current || !SaveData())
        return;
    accept();
}

void TDefineHeadingsDlg::DeleteBtnClick()
{
    // Anything but Yes, closing the question included, leaves the heading alone.
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete ") + m_current, mtWarning,
                                        mbYes | mbNo, 0, m_host.application, m_host.screen)
        != mrYes)
        return;
    // Removed from the file first; FormShow then rebuilds the list from that file and shows the
    // first name left, or a blank box.
    DeleteLoadHeading(m_fileName, m_current);
    m_current.clear();
    FormShow();
}

// The picker starts from the two values on screen, and the fields are written only once a choice
// has gone through both tests below.
void TDefineHeadingsDlg::K1SelectBtnClick()
{
    QString choice;
    double ps = K1PSEdit->Value();
    double ls = K1LSEdit->Value();
    if (!SiblingDialogServices::current().ShowKelvraCompSelectK1ValueDlg(m_host, choice, ps, ls, k1DurationTexts()))
        return;
    // "User Defined" keeps the numbers that came back from the picker, and the lookup is skipped.
    // Any other choice has to be known to k1OfDuration, or both fields stay as they were.
    if (choice != QLatin1String("User Defined") && !k1OfDuration(choice, ps, ls))
        return;
    K1PSEdit->setValue(ps);
    K1LSEdit->setValue(ls);
}

// Path and name are joined as they are, so DataBasePath has to end with its separator: "data/" and
// "heads.x" give "data/heads.x".
bool ShowDefineHeadingsDlg(const LegacyDialogs::DialogHost& Host, const QString& DataBasePath,
                           const QString& FileName)
{
    // The closing callback is empty because the headings were already saved while the dialog ran.
    return LegacyDialogs::ShowHostedDialog<TDefineHeadingsDlg>(
        Host, QStringLiteral("Define Load Headings"),
        [&](QWidget* owner) { return std::make_unique<TDefineHeadingsDlg>(DataBasePath + FileName, Host, owner); },
        [](TDefineHeadingsDlg&) {});
}

} // namespace KelvracompInputDialogs
