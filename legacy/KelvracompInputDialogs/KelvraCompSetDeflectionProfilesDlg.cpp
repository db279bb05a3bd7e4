/*
 * Edits named deflection profiles, each with limits, ratios and notes. The working state is in
 * m_rules: pull() copies the widgets into it, a rules method acts on it, and push() shows the
 * result. Choosing a profile, or leaving the name box, runs all three steps; OK runs an optional
 * spell check, then pull() and the rules' own OK step. m_pushing marks the time when the widgets
 * are only partly filled.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSetDeflectionProfilesDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace KelvracompInputDialogs {

using namespace DeflectionProfileRules;

TSetDeflectionProfilesDlg::TSetDeflectionProfilesDlg(QWidget* Parent, const QString& Path,
                                                     TKelvraSystemData& SystemData)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_settings(SystemData)
    , m_rules(Path)
{
    setObjectName(QStringLiteral("SetDeflectionProfilesDlg"));
    setFixedSize(360, 400);
    auto* note = new QLabel(QStringLiteral("Enter the deflection limits and ratios that will overwrite the default "
                                           "deflection data.  Note that if a value is zero, the default data will "
                                           "be used."),
                            this);
    note->setWordWrap(true);
    note->setGeometry(8, 6, 344, 48);
    auto* l = new QLabel(QStringLiteral("Select Profile"), this);
    l->setGeometry(8, 60, 90, 18);
    ProfileListBox = new QComboBox(this);
    ProfileListBox->setObjectName(QStringLiteral("ProfileListBox"));
    ProfileListBox->setEditable(true);
    // A name typed and confirmed with Enter is not added by the combo box itself; its entries come
    // only from m_rules.Items through push().
    ProfileListBox->setInsertPolicy(QComboBox::NoInsert);
    ProfileListBox->setGeometry(100, 56, 200, 24);
    ProfileListBox->installEventFilter(this);
    StringGrid1 = new QTableWidget(6, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // Gives 211 by 132 pixels: three columns of 69 plus 4, and seven lines of 18 plus 6, one line
    // more than the six data rows.
    StringGrid1->setGeometry(8, 88, 3 * 69 + 4, 7 * 18 + 6);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    for (int c = 0; c < 3; ++c)
        StringGrid1->setColumnWidth(c, 69);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("K1"), QStringLiteral("Def Limit"), QStringLiteral("Def Ratio")});
    for (int r = 0; r < 6; ++r) {
        auto* k1 = new QTableWidgetItem(K1Texts[r]);
        // Without the editable flag the K1 column is read-only.
        k1->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(r, 0, k1);
        // Empty cells have no item, and pull() and push() use item(r, 1) and item(r, 2) without a
        // null check, so the items must exist from the start.
        StringGrid1->setItem(r, 1, new QTableWidgetItem);
        StringGrid1->setItem(r, 2, new QTableWidgetItem);
    }
    auto* notes = new QLabel(QStringLiteral("Notes:"), this);
    notes->setGeometry(8, 226, 60, 18);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 246, 344, 100);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
    btnSpellCheck->setGeometry(8, 360, 40, 26);
    btnSpellCheck->setAutoDefault(false);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setGeometry(180, 360, 80, 26);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(270, 360, 80, 26);
    // activated comes only from the user's choice, so refilling the box in push() does not start
    // another round. The lambda drops the index, as the rules go by the text.
    connect(ProfileListBox, &QComboBox::activated, this, [this] { ProfileListBoxClick(); });
    connect(btnSpellCheck, &QPushButton::clicked, this, &TSetDeflectionProfilesDlg::btnSpellCheckClick);
    connect(OkBtn, &QPushButton::clicked, this, &TSetDeflectionProfilesDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The rules set up their state first, and push() then shows it; the other way round the
    // widgets would show the state from before FormShow.
    m_rules.FormShow();
    push();
}

// Leaving the box counts as choosing the name in it, so a typed name takes effect without picking
// an entry. The event is still passed on, as the box needs it too.
bool TSetDeflectionProfilesDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ProfileListBox && Event->type() == QEvent::FocusOut && !m_pushing)
        ProfileListBoxClick();
    return QDialog::eventFilter(Watched, Event);
}

// Must run before a rules method that depends on what the user entered, since m_rules does not see
// the widgets.
void TSetDeflectionProfilesDlg::pull()
{
    m_rules.BoxText = ProfileListBox->currentText();
    for (int r = 0; r < 6; ++r) {
        m_rules.Limits[r] = StringGrid1->item(r, 1)->text();
        m_rules.Ratios[r] = StringGrid1->item(r, 2)->text();
    }
    // Notes are kept as a list of lines. An empty memo gives one empty line, not an empty list.
    m_rules.NotesLines = Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TSetDeflectionProfilesDlg::push()
{
    m_pushing = true;
    // The order counts: clearing the box and adding the first entry both change its edit text, so
    // BoxText is set last.
    ProfileListBox->clear();
    ProfileListBox->addItems(m_rules.Items);
    ProfileListBox->setEditText(m_rules.BoxText);
    StringGrid1->setEnabled(m_rules.GridEnabled);
    for (int r = 0; r < 6; ++r) {
        StringGrid1->item(r, 1)->setText(m_rules.Limits[r]);
        StringGrid1->item(r, 2)->setText(m_rules.Ratios[r]);
    }
    Memo1->setPlainText(m_rules.NotesLines.join(QLatin1Char('\n')));
    m_pushing = false;
}

// pull() comes first, so that edits in the grid and notes reach the rules before push() overwrites
// the widgets.
void TSetDeflectionProfilesDlg::ProfileListBoxClick()
{
    pull();
    m_rules.ProfileListBoxClick();
    push();
}

void TSetDeflectionProfilesDlg::SpellCheck()
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    spelling.StartSequenceCheck();
    // The check works on the memo widget itself, between the start and stop calls that frame a
    // sequence.
    spelling.CheckWinControl(Memo1);
    spelling.StopSequenceCheck();
}

void TSetDeflectionProfilesDlg::OkBtnClick()
{
    // Comes before pull(), so that corrections made in the memo are part of the notes taken over.
    if (m_settings.GetdoSpellCheck())
        SpellCheck();
    pull();
    m_rules.OkBtnClick(false, {});
    accept();
}

bool ShowSetDeflectionProfilesDlg(const LegacyDialogs::DialogHost& Host, const QString& Path,
                                  TKelvraSystemData& SystemData)
{
    // The last callback is empty because nothing goes back to the caller but the return value; the
    // entries were already given to m_rules in OkBtnClick.
    return LegacyDialogs::ShowHostedDialog<TSetDeflectionProfilesDlg>(
        Host, QStringLiteral("Set Deflection Profiles"),
        [&](QWidget* owner) { return std::make_unique<TSetDeflectionProfilesDlg>(owner, Path, SystemData); },
        [](TSetDeflectionProfilesDlg&) {});
}

} // namespace KelvracompInputDialogs
