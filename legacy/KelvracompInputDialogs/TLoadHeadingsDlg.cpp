/*
 * Edits the headings, limits, K1 values and combination factors of the load cases, with one grid
 * row per case and three tabs of factors. FormShow gets the rows from loadHeadingsOpening and
 * showRow puts them into the controls. On OK, accept collects them with shownRows, lets
 * checkHeadings judge them and only then hands them to loadHeadingsStore, so the member is not
 * touched earlier. Row numbers start at 1 and index m_rows at Row - 1. Row 1 has its own kind of
 * heading control, and its text supplies the prefix shown in front of the other headings.
 */
#include "legacy/KelvracompInputDialogs/TLoadHeadingsDlg.h"

#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddings.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddingsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "model/member/TKelvracompData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace KelvracompInputDialogs {

namespace {

// The names of the case labels, rows 1..15.
constexpr int CaseLabelNumbers[LoadHeadingRows] = {1, 2, 3, 4, 5, 19, 20, 21, 27, 30, 31, 32, 33, 37, 38};

// Shows the wait cursor for as long as the object lives. Qt keeps override cursors on a stack, so
// each set needs exactly one restore, which the destructor also gives on an early return. A copy
// would restore once too often.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Builds an object name or caption around a row number: named("LC", 3, "K1LS") gives LC3K1LS.
QString named(const char* prefix, int n, const char* suffix = "")
{
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

} // namespace

// Keeps a reference to CompData, so the member must outlive the dialog.
TLoadHeadingsDlg::TLoadHeadingsDlg(TKelvracompData& CompData, bool ShowFactors, bool UserDefined,
                                   const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                                   QWidget* parent)
    : QDialog(parent),
      m_compData(CompData),
      m_showFactors(ShowFactors),
      m_userDefined(UserDefined),
      m_dataBasePath(DataBasePath),
      m_host(Host)
{
    setObjectName(QStringLiteral("LoadHeadingsDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout;
    const QStringList headers = {QStringLiteral(""), QStringLiteral(""), QStringLiteral("Heading"),
                                 QStringLiteral("Modify Load\nBy Pitch"), QStringLiteral("Deflection\nLimit"),
                                 QStringLiteral("Ratio"), QStringLiteral("Deflection Limit\nfor Cantilever"),
                                 QStringLiteral("K1 Values\nLimit State"), QStringLiteral("\nWorking Stress"),
                                 QStringLiteral("Apply load to\nother members")};
    for (int c = 0; c < headers.size(); ++c)
        grid->addWidget(new QLabel(headers[c], this), 0, c);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    const char* pageNames[3] = {"WSPage", "LSStrengthPage", "LSServicePage"};
    const char* pageCaptions[3] = {"Working Stress", "Limit State Strength", "Limit State Serviceability"};
    // The first index is the tab, in the order of pageNames, and the second is 0 for dead and 1
    // for live load. RowControls::factors uses the same order, so the arrays have to be changed
    // together.
    const char* factorPrefix[3][2] = {{"WSDL", "WSLL"}, {"LSStrengthDL", "LSStrengthLL"}, {"LSServiceDL", "LSServiceLL"}};
    QGridLayout* pageGrids[3];
    for (int p = 0; p < 3; ++p) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QString::fromLatin1(pageNames[p]));
        pageGrids[p] = new QGridLayout(page);
        pageGrids[p]->addWidget(new QLabel(QStringLiteral("Dead Load"), page), 0, 0);
        pageGrids[p]->addWidget(new QLabel(QStringLiteral("Live Load"), page), 0, 1);
        PageControl1->addTab(page, QString::fromLatin1(pageCaptions[p]));
    }
    // Fetched by position, so the order of pageNames decides which tab each pointer means.
    WSPage = PageControl1->widget(0);
    LSStrengthPage = PageControl1->widget(1);
    LSServicePage = PageControl1->widget(2);

    const auto num = [this](QWidget* parent, const QString& name) {
        auto* e = new TKXNumEdit(parent);
        e->setObjectName(name);
        e->setFormat(KXNum_Real);
        e->setDecimalPlaces(2);
        e->setMaximumWidth(60);
        return e;
    };
    // The spin box clamps to this range and rounds to its decimals whatever is put into it, also
    // when showRow loads stored values.
    const auto spin = [this](const QString& name, int decimals, double step) {
        auto* s = new QDoubleSpinBox(this);
        s->setObjectName(name);
        s->setDecimals(decimals);
        s->setSingleStep(step);
        s->setRange(0, 100000);
        return s;
    };
    for (int n = 1; n <= LoadHeadingRows; ++n) {
        RowControls& r = m_rows[n - 1];
        r.caseLabel = new QLabel(named("Case ", n), this);
        // The object name follows the table, not the row: row 6 shows "Case 6" but is named
        // Label19.
        r.caseLabel->setObjectName(named("Label", CaseLabelNumbers[n - 1]));
        grid->addWidget(r.caseLabel, n, 0);
        // Row 1 gets a plain line edit and no prefix, and leaves heading and prefix null; the
        // other rows leave firstHeading null. The remaining methods tell the two kinds apart by
        // these pointers. The line edit is disabled here and nothing in this class enables it.
        if (n == 1) {
            r.firstHeading = new QLineEdit(this);
            r.firstHeading->setObjectName(QStringLiteral("LC1HeadingEdit"));
            r.firstHeading->setMaxLength(15);
            r.firstHeading->setEnabled(false);
            connect(r.firstHeading, &QLineEdit::editingFinished, this, [this] { SetCaseOnePrefixes(); });
            grid->addWidget(r.firstHeading, n, 2);
        } else {
            r.prefix = new QLabel(this);
            r.prefix->setObjectName(named("Case", n, "DLHeading"));
            grid->addWidget(r.prefix, n, 1);
            r.heading = new QComboBox(this);
            r.heading->setObjectName(named("LC", n, "HeadingEdit"));
            r.heading->setEditable(true);
            // Text typed by the user stays in the edit field and is not added to the list on
            // Enter.
            r.heading->setInsertPolicy(QComboBox::NoInsert);
            // activated is sent for a pick by the user only, so refilling the list or setting the
            // text from code does not start LCHeadingEditClick.
            connect(r.heading, &QComboBox::activated, this, [this, n](int) { LCHeadingEditClick(n); });
            grid->addWidget(r.heading, n, 2);
        }
        r.pitch = new QCheckBox(this);
        r.pitch->setObjectName(named("LC", n, "PitchEdit"));
        grid->addWidget(r.pitch, n, 3);
        r.limit = spin(named("LC", n, "DefLimit"), 1, 1);
        r.ratio = spin(named("LC", n, "DefRatio"), 0, 10);
        r.cantLimit = spin(named("OHDefLimit", n), 1, 1);
        grid->addWidget(r.limit, n, 4);
        grid->addWidget(r.ratio, n, 5);
        grid->addWidget(r.cantLimit, n, 6);
        r.k1LS = num(this, named("LC", n, "K1LS"));
        r.k1PS = num(this, named("LC", n, "K1PS"));
        grid->addWidget(r.k1LS, n, 7);
        grid->addWidget(r.k1PS, n, 8);
        r.apply = new QCheckBox(this);
        r.apply->setObjectName(named("ApplyLoadsToOther", n));
        // The user cannot tick this for case 1, though showRow still shows the stored state.
        r.apply->setEnabled(n != 1);
        grid->addWidget(r.apply, n, 9);
        for (int p = 0; p < 3; ++p) {
            QWidget* page = PageControl1->widget(p);
            r.factors[p][0] = num(page, named(factorPrefix[p][0], n));
            pageGrids[p]->addWidget(r.factors[p][0], n, 0);
            // Case 1 has no live load factor, so factors[p][1] stays null in row 1 and has to be
            // tested before use.
            if (n > 1) {
                r.factors[p][1] = num(page, named(factorPrefix[p][1], n));
                pageGrids[p]->addWidget(r.factors[p][1], n, 1);
            }
        }
    }
    auto* combination = new QLabel(QStringLiteral("Combination Factors"), this);
    m_factorLabels << combination;
    for (const char* text : {"Note : Loads applied to case 1 are", "applied to", "all", "load cases."}) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        m_note << label;
    }

    HeadingsBtn = new QPushButton(QStringLiteral("Set Headings"), this);
    HeadingsBtn->setObjectName(QStringLiteral("HeadingsBtn"));
    HeadingsBtn->setToolTip(QStringLiteral("Define load combination headings, modification factors and deflection limits"));
    connect(HeadingsBtn, &QPushButton::clicked, this, [this] { HeadingsBtnClick(); });
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OkBtn, &QPushButton::clicked, this, &TLoadHeadingsDlg::accept);
    // Plain reject is enough, as nothing is written to the member before OK.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(combination);
    right->addWidget(PageControl1);
    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addLayout(right);
    auto* bottom = new QHBoxLayout;
    for (QLabel* label : m_note)
        bottom->addWidget(label);
    bottom->addStretch();
    bottom->addWidget(HeadingsBtn);
    bottom->addWidget(OkBtn);
    bottom->addWidget(CancelBtn);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body);
    main->addLayout(bottom);
    FormShow();
}

// Refills the heading lists of rows 2 and up from the headings file. Runs at opening and again
// after the headings dialog, when rows may already hold text.
void TLoadHeadingsDlg::SetDropDownLists()
{
    const QString file = m_dataBasePath + LoadHeadingsFileName;
    QStringList names = LoadHeadingNames(file);
    // Plain QString comparison goes by character code, so capitals come before small letters:
    // "Zone" sorts ahead of "area".
    std::sort(names.begin(), names.end());
    for (int n = 2; n <= LoadHeadingRows; ++n) {
        QComboBox* box = m_rows[n - 1].heading;
        // clear empties the edit field too, and adding items to an empty box selects the first
        // one. The text is therefore saved here and put back afterwards, also when it is not in
        // the list.
        const QString text = box->currentText();
        box->clear();
        box->addItems(names);
        box->setEditText(text);
    }
}

// Puts one case into its controls, hidden ones included. Row counts from 1.
void TLoadHeadingsDlg::showRow(int Row, const LoadCaseRow& v)
{
    RowControls& r = m_rows[Row - 1];
    if (r.firstHeading)
        r.firstHeading->setText(v.heading);
    else
        r.heading->setEditText(v.heading);
    r.pitch->setChecked(v.pitch);
    r.limit->setValue(v.limit);
    // The ratio box has no decimals, so a stored 360.4 is shown as 360, and 360 is what rowOf
    // reads back.
    r.ratio->setValue(v.ratio);
    r.cantLimit->setValue(v.cantLimit);
    r.k1LS->setValue(v.k1LS);
    r.k1PS->setValue(v.k1PS);
    r.apply->setChecked(v.apply);
    for (int p = 0; p < 3; ++p) {
        for (int part = 0; part < 2; ++part) {
            // Null for the live factor of row 1.
            if (r.factors[p][part])
                r.factors[p][part]->setValue(v.factors[p][part]);
        }
    }
}

// The reverse of showRow. It reads controls whether or not they are visible, so values hidden by
// FormShow still travel back to the member on OK.
LoadCaseRow TLoadHeadingsDlg::rowOf(int Row) const
{
    const RowControls& r = m_rows[Row - 1];
    LoadCaseRow v;
    v.heading = r.firstHeading ? r.firstHeading->text() : r.heading->currentText();
    v.pitch = r.pitch->isChecked();
    v.limit = r.limit->value();
    v.ratio = r.ratio->value();
    v.cantLimit = r.cantLimit->value();
    v.k1LS = r.k1LS->Value();
    v.k1PS = r.k1PS->Value();
    v.apply = r.apply->isChecked();
    for (int p = 0; p < 3; ++p) {
        // Where there is no field, which is the live factor of case 1, the row gets 1.0 whatever
        // it held at opening.
        for (int part = 0; part < 2; ++part)
            v.factors[p][part] = r.factors[p][part] ? r.factors[p][part]->Value() : 1.0;
    }
    return v;
}

LoadCaseRows TLoadHeadingsDlg::shownRows() const
{
    LoadCaseRows rows;
    for (int n = 1; n <= LoadHeadingRows; ++n)
        rows[n - 1] = rowOf(n);
    return rows;
}

// Shows the prefix made from the case 1 heading in rows 2 and up. Setting text from code does not
// send editingFinished, so FormShow has to call this itself once row 1 is filled.
void TLoadHeadingsDlg::SetCaseOnePrefixes()
{
    const QString prefix = caseOnePrefix(m_rows[0].firstHeading->text());
    for (int n = 2; n <= LoadHeadingRows; ++n)
        m_rows[n - 1].prefix->setText(prefix);
}

void TLoadHeadingsDlg::FormShow()
{
    const WaitCursor wait;
    SetDropDownLists();
    // In reaction mode case 1, the note and the Set Headings button are hidden, and the other
    // headings can be seen but not changed.
    const bool reaction = !m_userDefined;
    RowControls& first = m_rows[0];
    // The live factors are left out of this list because row 1 has none and the pointers are null.
    for (QWidget* w : std::initializer_list<QWidget*>{first.caseLabel, first.firstHeading, first.pitch, first.limit,
                                                      first.ratio, first.cantLimit, first.k1LS, first.k1PS,
                                                      first.apply, first.factors[0][0], first.factors[1][0],
                                                      first.factors[2][0]})
        w->setVisible(!reaction);
    for (QLabel* label : m_note)
        label->setVisible(!reaction);
    for (int n = 2; n <= LoadHeadingRows; ++n) {
        m_rows[n - 1].heading->setEnabled(!reaction);
        // Rows 11 to 15 show no heading box in reaction mode.
        if (n >= 11)
            m_rows[n - 1].heading->setVisible(!reaction);
    }
    HeadingsBtn->setVisible(!reaction);

    const LoadCaseRows rows = loadHeadingsOpening(m_compData, m_userDefined);
    for (int n = 1; n <= LoadHeadingRows; ++n)
        showRow(n, rows[n - 1]);
    // Needs the loaded rows, as reactionRowShown decides from their values which ones appear. This
    // pass sets the visibility of the headings again, so the limit at row 11 is repeated: a shown
    // row 12 has its label, limits and factors but no heading box.
    if (reaction) {
        for (int n = 2; n <= LoadHeadingRows; ++n) {
            const bool shown = reactionRowShown(rows[n - 1]);
            RowControls& r = m_rows[n - 1];
            for (QWidget* w : std::initializer_list<QWidget*>{r.caseLabel, r.prefix, r.heading, r.pitch, r.apply,
                                                              r.limit, r.ratio, r.cantLimit, r.k1LS, r.k1PS})
                w->setVisible(shown && (w != r.heading || n < 11));
            // From row 2 on both factors exist on each tab, so no null test is needed.
            for (auto& method : r.factors)
                for (TKXNumEdit* e : method)
                    e->setVisible(shown);
        }
    }
    // Opens on strength for limit state design and on working stress otherwise; the serviceability
    // tab is never the first one shown.
    PageControl1->setCurrentWidget(m_compData.GetDesignInLimitState(true) ? LSStrengthPage : WSPage);
    // The factor fields are only hidden. They are still filled and read, so the factors go back to
    // the member on OK.
    if (!m_showFactors) {
        PageControl1->hide();
        for (QWidget* label : m_factorLabels)
            label->hide();
    }
    SetCaseOnePrefixes();
}

// Starts from the row as it stands on screen, so that whatever SetLoadCase leaves alone keeps what
// the user typed. When it returns false the controls are not touched.
void TLoadHeadingsDlg::LCHeadingEditClick(int Row)
{
    LoadCaseRow row = rowOf(Row);
    const QString picked = m_rows[Row - 1].heading->currentText();
    if (SetLoadCase(row, m_dataBasePath + LoadHeadingsFileName, picked))
        showRow(Row, row);
}

void TLoadHeadingsDlg::HeadingsBtnClick()
{
    ShowDefineHeadingsDlg(LegacyDialogs::DialogHost{this, m_host.application, m_host.screen}, m_dataBasePath,
                          LoadHeadingsFileName);
    // The headings file may have changed while that dialog was open. Texts already in the rows
    // survive the reload.
    SetDropDownLists();
}

void TLoadHeadingsDlg::accept()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // Read once, so that the rows stored are the same ones that passed the check. If the check
    // fails, the dialog stays open with the input intact.
    const LoadCaseRows rows = shownRows();
    if (!checkHeadings(rows, m_host.application, m_host.screen))
        return;
    {
        // The block takes the wait cursor away before the dialog closes.
        const WaitCursor wait;
        loadHeadingsStore(m_compData, m_userDefined, rows);
    }
    QDialog::accept();
}

bool ShowLoadHeadingsDlg(TKelvracompData& CompData, const LegacyDialogs::DialogHost& Host, bool ShowFactors,
                         bool UserDefined, const QString& DataBasePath)
{
    // The callback captures by reference, which holds because the dialog is built and run before
    // this call returns.
    return LegacyDialogs::ShowHostedDialog<TLoadHeadingsDlg>(
        Host, QStringLiteral("Load Combination Data"),
        [&](QWidget* owner) {
            return std::make_unique<TLoadHeadingsDlg>(CompData, ShowFactors, UserDefined, DataBasePath, Host, owner);
        },
        [](TLoadHeadingsDlg&) {});
}

} // namespace KelvracompInputDialogs
