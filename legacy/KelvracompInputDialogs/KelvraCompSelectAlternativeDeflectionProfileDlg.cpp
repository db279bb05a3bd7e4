/*
 * Lets the user pick a deflection profile for each timber profile in a two-column grid, with a
 * drop-down in the second column. LoadPicker fills m_rows, showRows draws it, and each pick goes
 * back into m_rows through AdvStringGrid1ComboChange. The member is untouched until OkBtnClick
 * applies the rows, so Cancel simply drops the picks. Editing the profiles themselves happens in a
 * second dialog, after which only the choices are reloaded.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectAlternativeDeflectionProfileDlg.h"

#include "legacy/KelvracompInputDialogs/KelvraCompSetDeflectionProfilesDlg.h"
#include "legacy/common/LegacyDialogs.h"

#include "model/member/TKelvracompData.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace KelvracompInputDialogs {

using namespace DeflectionProfileRules;

namespace {
// Pixels per row; used both for the grid's rows and for working out its height, so the two stay in
// step.
constexpr int RowHeight = 20;
}

TSelectAlternativeDeflectionProfileDlg::TSelectAlternativeDeflectionProfileDlg(
    QWidget* Parent, const QString& Path, TKelvracompData& MemberData, TKelvraSystemData& SystemData,
    const LegacyDialogs::DialogHost& Host)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_path(Path)
    , m_member(MemberData)
    , m_settings(SystemData)
    , m_host(Host)
{
    setObjectName(QStringLiteral("SelectAlternativeDeflectionProfileDlg"));
    setFixedSize(320, 300);
    auto* note = new QLabel(
        QStringLiteral("Set the deflection profile to be used for each timber profile. To use the model deflection "
                       "limits, leave the the deflection profile blank, or select clear from the drop down list."),
        this);
    note->setWordWrap(true);
    note->setGeometry(8, 6, 304, 60);
    AdvStringGrid1 = new QTableWidget(1, 2, this);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    AdvStringGrid1->move(8, 70);
    AdvStringGrid1->verticalHeader()->hide();
    AdvStringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    AdvStringGrid1->setColumnWidth(0, 145);
    AdvStringGrid1->setColumnWidth(1, 145);
    // The filter sees the grid's key presses before the grid handles them; eventFilter relies on
    // this.
    AdvStringGrid1->installEventFilter(this);
    BitBtn1 = new QPushButton(QStringLiteral("Set Deflection Profiles"), this);
    BitBtn1->setGeometry(8, 262, 150, 26);
    // Without this, the button would become the default while focused and Enter would open the
    // profile editor instead of pressing Ok.
    BitBtn1->setAutoDefault(false);
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setGeometry(166, 262, 70, 26);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(242, 262, 70, 26);
    connect(BitBtn1, &QPushButton::clicked, this, &TSelectAlternativeDeflectionProfileDlg::BitBtn1Click);
    connect(OkBtn, &QPushButton::clicked, this, &TSelectAlternativeDeflectionProfileDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, since it fills and resizes the grid created above.
    FormShow();
}

void TSelectAlternativeDeflectionProfileDlg::FormShow()
{
    AdvStringGrid1->setHorizontalHeaderLabels({QStringLiteral("Timber Profile"), QStringLiteral("Deflection Profile")});
    m_rows = LoadPicker(m_path, m_member.GetAllDeflectionProfiles());
    showRows();
    // One row more than the profiles, for the header, and at least 2 so that an empty list still
    // shows a blank line. The height stops at 6 rows: 3 profiles give 4 * 20 + 3 = 83 pixels, 10
    // profiles give 6 * 20 + 3 = 123 and the grid scrolls.
    const int rows = std::max<int>(2, int(m_rows.TimberProfile.size()) + 1);
    AdvStringGrid1->resize(296, (rows < 7 ? rows : 6) * RowHeight + 3);
}

void TSelectAlternativeDeflectionProfileDlg::showRows()
{
    // Can run again on a filled grid: setItem and setCellWidget replace what a cell held, and the
    // table owns and deletes the old contents.
    AdvStringGrid1->setRowCount(std::max<int>(1, int(m_rows.TimberProfile.size())));
    for (int r = 0; r < m_rows.TimberProfile.size(); ++r) {
        auto* name = new QTableWidgetItem(m_rows.TimberProfile[r]);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        AdvStringGrid1->setItem(r, 0, name);
        auto* box = new QComboBox(AdvStringGrid1);
        box->addItems(m_rows.Choices);
        // indexOf gives -1 for a name that is not among the choices, which leaves the box blank.
        box->setCurrentIndex(m_rows.Choices.indexOf(m_rows.DeflectionProfile[r]));
        // activated fires only on a user's pick, so the setCurrentIndex calls in the code do not
        // come back here. The row is captured by value, which holds because rows are never moved
        // or sorted.
        connect(box, &QComboBox::activated, this,
                [this, r, box](int index) { AdvStringGrid1ComboChange(r, box->itemText(index)); });
        AdvStringGrid1->setCellWidget(r, 1, box);
    }
}

void TSelectAlternativeDeflectionProfileDlg::AdvStringGrid1ComboChange(int Row, const QString& Choice)
{
    // ClearChoice is a command in the list, not a profile name, so once Choose takes it the box is
    // blanked rather than left showing that entry.
    if (Choose(m_rows, Row, Choice) && Choice == ClearChoice) {
        if (auto* box = qobject_cast<QComboBox*>(AdvStringGrid1->cellWidget(Row, 1))) {
            box->setCurrentIndex(-1);
            box->hidePopup();
        }
    }
}

void TSelectAlternativeDeflectionProfileDlg::SetComboBox()
{
    // Only the choices are replaced; picks not yet applied stay in m_rows and are shown again by
    // the redraw.
    m_rows.Choices = ComboChoices(m_path);
    showRows();
}

bool TSelectAlternativeDeflectionProfileDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // the timber profiles are not typed over: a key there only beeps
    if (Watched == AdvStringGrid1 && Event->type() == QEvent::KeyPress && AdvStringGrid1->currentColumn() == 0) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Keys that carry no text, such as the arrows, pass through, so the grid can still be
        // navigated from column 0.
        if (!key->text().isEmpty()) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TSelectAlternativeDeflectionProfileDlg::BitBtn1Click()
{
    if (ShowSetDeflectionProfilesDlg(m_host, m_path, m_settings))
        SetComboBox();
}

void TSelectAlternativeDeflectionProfileDlg::OkBtnClick()
{
    // The one place that writes the picks to the member; it must run before accept closes the
    // dialog.
    ApplyToMember(m_rows, m_member);
    accept();
}

bool ShowSelectAlternativeDeflectionProfileDlg(const LegacyDialogs::DialogHost& Host, const QString& Path,
                                               TKelvracompData& MemberData, TKelvraSystemData& SystemData)
{
    // The last callback is empty because OkBtnClick has already stored the result in MemberData.
    return LegacyDialogs::ShowHostedDialog<TSelectAlternativeDeflectionProfileDlg>(
        Host, QStringLiteral("Select Timber Profiles"),
        [&](QWidget* owner) {
            return std::make_unique<TSelectAlternativeDeflectionProfileDlg>(owner, Path, MemberData, SystemData,
                                                                            Host);
        },
        [](TSelectAlternativeDeflectionProfileDlg&) {});
}

} // namespace KelvracompInputDialogs
