/*
 * Lists the deleted marks of a job and recovers or erases the ticked ones. The window keeps two
 * copies of the list, Marks and the list widget: syncToList draws Marks and syncFromList brings
 * the user's ticks back. ProcessSelectedItems hands Marks to the free function of the same name,
 * which does the file work, and the list is then read again from the file. Recover and Erase act
 * at once, so Close has nothing left to store.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompRecoverDeletedMarksDialog.h"

#include "model/member/MemberFileMaintenance.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace KelvraCompRecoverDeletedMarksDialog {

QStringList DeletedMarks(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host)
{
    QStringList marks;
    KelvraCompMemberDataTransfer::GetAllDeletedMarks(path, name, marks, MessageHost{host.application, host.screen});
    return marks;
}

// True means that the loop ran, not that each mark succeeded: a mark whose call fails is passed
// over and left out of processed.
bool ProcessSelectedItems(MarkCheckList& list, bool erase, const QString& path, const QString& name,
                          const LegacyDialogs::DialogHost& host, QStringList* processed)
{
    const bool go = KelvraCompDeleteMarksDialog::Checkalternativesizesselected(
        list, erase ? QStringLiteral("erase") : QStringLiteral("recover"),
        erase ? QStringLiteral("erased") : QStringLiteral("recovered"), host);
    if (!go)
        return false;
    const MessageHost messages{host.application, host.screen};
    const KelvraCompDeleteMarksDialog::BusyCursor busy;
    // Recovery runs through DeleteAMark as well, so a change to that routine also reaches this
    // dialog.
    for (const QString& mark : list.checkedItems()) {
        // the records written again get the family's 8-bit texts
        const bool done = erase
            ? KelvraCompMemberDataTransfer::EraseAMark(path, name, mark, messages, true)
            : KelvraCompMemberDataTransfer::DeleteAMark(path, name, mark, false, true, messages, true);
        if (done && processed)
            processed->append(mark);
    }
    return true;
}

} // namespace KelvraCompRecoverDeletedMarksDialog

TFormRecoverDeletedMarks::TFormRecoverDeletedMarks(const QString& path, const QString& name,
                                                   const LegacyDialogs::DialogHost& host, QWidget* parent)
    : QDialog(parent), m_path(path), m_name(name), m_host(host)
{
    setWindowTitle(QStringLiteral("Recover Deleted Marks"));
    auto* layout = new QVBoxLayout(this);
    MarkListBox = new QListWidget(this);
    layout->addWidget(MarkListBox);
    auto* row = new QHBoxLayout;
    // Adds each button to the row as it creates it, so the order of the connect calls below is the
    // order on screen.
    auto button = [&](const QString& caption, const char* objectName) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(objectName));
        row->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Select All"), "btnSelectAll"), &QPushButton::clicked, this,
            [this] { SelectItems(true); });
    connect(button(QStringLiteral("De-Select All"), "btnDeSelectAll"), &QPushButton::clicked, this,
            [this] { SelectItems(false); });
    connect(button(QStringLiteral("Recover"), "btnRecover"), &QPushButton::clicked, this,
            [this] { ProcessSelectedItems(false); });
    connect(button(QStringLiteral("Erase"), "btnErase"), &QPushButton::clicked, this,
            [this] { ProcessSelectedItems(true); });
    connect(button(QStringLiteral("Close"), "btnClose"), &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(row);
    RefreshList();
}

void TFormRecoverDeletedMarks::RefreshList()
{
    Marks.setItems(KelvraCompRecoverDeletedMarksDialog::DeletedMarks(m_path, m_name, m_host));
    syncToList();
}

void TFormRecoverDeletedMarks::SelectItems(bool Checked)
{
    // Ticks made by hand need no syncFromList first, because each entry gets the same value.
    for (qsizetype i = 0; i < Marks.checked.size(); ++i)
        Marks.checked[i] = Checked;
    syncToList();
}

void TFormRecoverDeletedMarks::ProcessSelectedItems(bool Erase)
{
    // Clicks change the widget alone, so the ticks must be copied into Marks before it is
    // processed.
    syncFromList();
    // After a run the list is read anew, since processed marks may have left it; after Cancel the
    // widget is redrawn from Marks as the check left it.
    if (KelvraCompRecoverDeletedMarksDialog::ProcessSelectedItems(Marks, Erase, m_path, m_name, m_host))
        RefreshList();
    else
        syncToList();
}

void TFormRecoverDeletedMarks::syncToList()
{
    MarkListBox->clear();
    // items and checked are read with the same index, so checked must be at least as long as
    // items.
    for (qsizetype i = 0; i < Marks.items.size(); ++i) {
        auto* item = new QListWidgetItem(Marks.items.at(i), MarkListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Marks.checked.at(i) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormRecoverDeletedMarks::syncFromList()
{
    // Row i of the widget stands for entry i of Marks; the double bound stops at the shorter of
    // the two.
    for (int i = 0; i < MarkListBox->count() && i < Marks.checked.size(); ++i)
        Marks.checked[i] = MarkListBox->item(i)->checkState() == Qt::Checked;
}

bool ShowRecoverDeletedMarkDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData)
{
    const QString path = SystemData.GetLastDataPath();
    const QString name = SystemData.GetLastFileName();
    return LegacyDialogs::ShowHostedDialog<TFormRecoverDeletedMarks>(
        Host, QStringLiteral("Recover Deleted Marks"),
        [&](QWidget* owner) { return std::make_unique<TFormRecoverDeletedMarks>(path, name, Host, owner); },
        [](TFormRecoverDeletedMarks&) {});
}

} // namespace KelvracompInputDialogs
