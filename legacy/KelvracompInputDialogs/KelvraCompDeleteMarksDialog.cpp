/*
 * Lets the user tick marks in a list, settles what else must go with them, and deletes the ones
 * confirmed. The rules work on MarkCheckList, a plain pair of lists, and the dialog copies the
 * ticks from its widget before they run and back afterwards. The questions about alternative sizes
 * and linked marks may change the ticks and come before the first deletion, so backing out of them
 * leaves the job as it was. Entries with a hyphen are alternative sizes of the mark named before
 * it.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"

#include "core/controls/newkelvrawerr.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

// Replaces the entries and clears the ticks together. Other code indexes both lists with one
// number, so they must keep the same length.
void MarkCheckList::setItems(const QStringList& names)
{
    items = names;
    checked = QList<bool>(names.size(), false);
}

// The ticked names come out in list order.
QStringList MarkCheckList::checkedItems() const
{
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (checked.at(i))
            out.append(items.at(i));
    return out;
}

namespace KelvraCompDeleteMarksDialog {

namespace {

constexpr int MarkLength = 15;

MessageHost messageHost(const LegacyDialogs::DialogHost& host)
{
    return MessageHost{host.application, host.screen};
}

TModalResult ask(const QString& text, TMsgDlgButtons buttons, const LegacyDialogs::DialogHost& host)
{
    return newkelvrawerr::KELVRAMessageDlg(text, mtInformation, buttons, 0, host.application, host.screen);
}

} // namespace

// Without a QApplication, or with no application object at all, the cast gives null and the cursor
// is left alone. The answer is kept in m_on so that the destructor undoes exactly what was done
// here; Qt stacks override cursors, and an unmatched call would upset an outer one.
BusyCursor::BusyCursor() : m_on(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (m_on)
        QApplication::restoreOverrideCursor();
}

// "B12-240" gives "B12" and "B12" gives itself. A leading hyphen gives an empty base.
QString BaseMark(const QString& entry)
{
    const qsizetype hyphen = entry.indexOf(u'-');
    return (hyphen >= 0 ? entry.left(hyphen) : entry).left(MarkLength);
}

bool IsAlternativeSize(const QString& entry)
{
    return entry.contains(u'-');
}

// Looks from each alternative size to its base mark. With B1 ticked and B1-200 and B1-240 not, the
// first size raises the question. Yes ticks both sizes and No unticks B1, so in either case the
// second size passes without asking again.
bool Checkalternativesizesselected(MarkCheckList& list, const QString& verb, const QString& done,
                                   const LegacyDialogs::DialogHost& host)
{
    for (qsizetype a = 0; a < list.items.size(); ++a) {
        if (!IsAlternativeSize(list.items.at(a)))
            continue;
        const QString base = BaseMark(list.items.at(a));
        for (qsizetype e = 0; e < list.items.size(); ++e) {
            if (e == a || IsAlternativeSize(list.items.at(e)) || list.items.at(e) != base)
                continue;
            // Nothing to settle when the base is staying or this size is already going with it.
            if (!list.checked.at(e) || list.checked.at(a))
                continue;
            const TModalResult answer
                = ask(QStringLiteral("You have selected to ") + verb + QStringLiteral(" mark ") + base
                          + QStringLiteral(". There are alternative sizes set for this mark. Do you wish for these "
                                           "sizes to be ")
                          + done + QStringLiteral("?"),
                      mbYes | mbNo | mbCancel, host);
            if (answer == mrCancel)
                return false;
            // Cancel has returned already, so an answer other than Yes counts as No.
            const bool yes = answer == mrYes;
            // The answer covers the whole family, so No also clears sizes the user had ticked by
            // hand.
            for (qsizetype s = 0; s < list.items.size(); ++s)
                if (IsAlternativeSize(list.items.at(s)) && BaseMark(list.items.at(s)) == base)
                    list.checked[s] = yes;
            // The base is unticked too, so that it is not deleted while its sizes remain.
            if (!yes)
                list.checked[e] = false;
        }
    }
    return true;
}

// The names are delivered through the last argument; the other optional outputs are not wanted
// here and are passed as null.
QStringList LiveMarks(const QString& path, const QString& name, int orderMode, const LegacyDialogs::DialogHost& host)
{
    bool refused = false;
    QStringList marks;
    KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, path, name, messageHost(host), refused, false, false,
                                              orderMode, nullptr, nullptr, nullptr, nullptr, &marks);
    return marks;
}

// Works in stages: sizes, linked marks, sizes again, then confirmation and deletion one by one. An
// early return from the first three stages carries an empty deleted list.
DeleteResult OKBtnClick(MarkCheckList& list, const QString& path, const QString& name,
                        const LegacyDialogs::DialogHost& host)
{
    DeleteResult result;
    const QString verb = QStringLiteral("delete");
    const QString done = QStringLiteral("deleted");
    // a cancelled alternative-size question ends "Delete" with nothing
    // deleted and the dialog open
    if (!Checkalternativesizesselected(list, verb, done, host)) {
        result.keepOpen = true;
        return result;
    }

    bool refused = false;
    QStringList marks;
    QStringList references;
    // Read afresh for the references: marks and references are paired by index, so entry r of one
    // belongs to entry r of the other. The display order does not matter here, and 0 is passed.
    KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, path, name, messageHost(host), refused, false, false, 0,
                                              nullptr, &references, nullptr, nullptr, &marks);
    for (qsizetype m = 0; m < list.items.size(); ++m) {
        const QString mark = list.items.at(m);
        // Links are looked up for base marks; the alternative sizes were settled by the check
        // above.
        if (!list.checked.at(m) || IsAlternativeSize(mark))
            continue;
        QStringList linked;
        QStringList unchecked;
        // Stops at the shorter list, so a mark without a reference entry is passed over.
        for (qsizetype r = 0; r < marks.size() && r < references.size(); ++r) {
            // References are compared as whole words between spaces, so "B1" is not found in "B12
            // B3".
            if (!references.at(r).split(u' ', Qt::SkipEmptyParts).contains(mark))
                continue;
            linked.append(marks.at(r));
            // A linked mark that is not in the list is named in the question as well, but has no
            // tick to set when the answer is Yes.
            const qsizetype at = list.indexOf(marks.at(r));
            if (at < 0 || !list.checked.at(at))
                unchecked.append(marks.at(r));
        }
        if (unchecked.isEmpty())
            continue;
        QString names;
        for (const QString& u : unchecked)
            names += u + QStringLiteral(" ");
        const TModalResult answer
            = ask(QStringLiteral("The mark ") + mark
                      + QStringLiteral(" has reactions to the following marks, which have not been selected to be "
                                       "deleted, \"")
                      + names + QStringLiteral("\". Do you wish for these marks to be deleted?"),
                  mbYes | mbNo | mbCancel, host);
        if (answer == mrCancel)
            return result;
        // Yes ticks the linked marks, and one that stands further down the list has its own links
        // examined when the loop gets there. No leaves them unticked, while this mark stays ticked
        // and goes on to the confirmation.
        if (answer == mrYes)
            for (const QString& l : linked) {
                const qsizetype at = list.indexOf(l);
                if (at >= 0)
                    list.checked[at] = true;
            }
    }

    // Repeated because a Yes above may have ticked a base mark whose sizes are still unticked.
    if (!Checkalternativesizesselected(list, verb, done, host)) {
        result.keepOpen = true;
        return result;
    }

    bool all = false;
    for (qsizetype m = 0; m < list.items.size(); ++m) {
        if (!list.checked.at(m))
            continue;
        const QString mark = list.items.at(m);
        // After All, this mark and the later ones go without a question. No skips just this mark
        // and the loop goes on.
        if (!all) {
            const TModalResult answer = ask(QStringLiteral("Do you wish to delete \"") + mark + QStringLiteral("\"?"),
                                            mbYes | mbNo | mbAll, host);
            if (answer == mrAll)
                all = true;
            else if (answer != mrYes)
                continue;
        }
        // Created inside the loop, after the question, so the wait cursor covers one deletion and
        // is gone before the next question appears.
        const BusyCursor busy;
        // the record flagged is written again with the family's 8-bit texts
        if (KelvraCompMemberDataTransfer::DeleteAMark(path, name, mark, true, true, messageHost(host), true))
            result.deleted.append(mark);
    }
    return result;
}

} // namespace KelvraCompDeleteMarksDialog

TDeleteMarkDlg::TDeleteMarkDlg(const QString& path, const QString& name, int orderMode,
                               const LegacyDialogs::DialogHost& host, QWidget* parent)
    : QDialog(parent), m_path(path), m_name(name), m_host(host)
{
    setWindowTitle(QStringLiteral("Delete Marks"));
    auto* layout = new QVBoxLayout(this);
    MarkListBox = new QListWidget(this);
    layout->addWidget(MarkListBox);
    auto* hint = new QLabel(QStringLiteral("Click onto the marks that\nyou wish to delete"), this);
    hint->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // Tied to the button's click and not to an accept signal, so that OKBtnClick decides whether
    // the dialog closes.
    connect(ok, &QPushButton::clicked, this, &TDeleteMarkDlg::OKBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The list widget must exist by now, as syncToList fills it from Marks.
    Marks.setItems(KelvraCompDeleteMarksDialog::LiveMarks(path, name, orderMode, host));
    syncToList();
}

// Rebuilds the widget from Marks with row i showing entry i; syncFromList relies on that match.
void TDeleteMarkDlg::syncToList()
{
    MarkListBox->clear();
    for (qsizetype i = 0; i < Marks.items.size(); ++i) {
        auto* item = new QListWidgetItem(Marks.items.at(i), MarkListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The state is set for unticked entries too, because Qt draws no check box for an item
        // without one.
        item->setCheckState(Marks.checked.at(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TDeleteMarkDlg::syncFromList()
{
    for (int i = 0; i < MarkListBox->count() && i < Marks.checked.size(); ++i)
        Marks.checked[i] = MarkListBox->item(i)->checkState() == Qt::Checked;
}

void TDeleteMarkDlg::OKBtnClick()
{
    // The ticks are fetched before the rules run and written back after, so a dialog that stays
    // open shows what the answers changed.
    syncFromList();
    const KelvraCompDeleteMarksDialog::DeleteResult result
        = KelvraCompDeleteMarksDialog::OKBtnClick(Marks, m_path, m_name, m_host);
    syncToList();
    // Closes as accepted even when no mark was deleted, for example when each one was answered
    // with No.
    if (!result.keepOpen)
        accept();
}

bool ShowDeleteMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData)
{
    const QString path = SystemData.GetLastDataPath();
    const QString name = SystemData.GetLastFileName();
    const int order = SystemData.GetDisplaySetInOrder();
    return LegacyDialogs::ShowHostedDialog<TDeleteMarkDlg>(
        Host, QStringLiteral("Delete Marks"),
        [&](QWidget* owner) { return std::make_unique<TDeleteMarkDlg>(path, name, order, Host, owner); },
        [](TDeleteMarkDlg&) {});
}

} // namespace KelvracompInputDialogs
