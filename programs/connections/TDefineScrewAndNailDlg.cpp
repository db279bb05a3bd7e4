/*
 * Lets the user edit the box sizes of each nail or screw kind, with one kind in the grid at a
 * time. m_nails is the working copy and m_shown names the kind whose rows the grid holds. ShowKind
 * stores those rows under m_shown before it loads another kind, adding the kind if its name is
 * new. OKBtnClick stores the last grid and saves, and the dialog closes as accepted only when both
 * succeed.
 */
#include "programs/connections/TDefineScrewAndNailDlg.h"

#include "core/controls/newkelvrawerr.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace NewConnectionRules;

TDefineScrewAndNailDlg::TDefineScrewAndNailDlg(QWidget* Parent, const QString& SystemPath)
    : QDialog(Parent), m_systemPath(SystemPath), m_nails(SystemPath)
{
    setObjectName(QStringLiteral("DefineScrewAndNailDlg"));
    setWindowTitle(QStringLiteral("Define Nails and Screws"));
    auto* layout = new QVBoxLayout(this);
    NailAndScrewTypeEdit = new QComboBox(this);
    NailAndScrewTypeEdit->setObjectName(QStringLiteral("NailAndScrewTypeEdit"));
    NailAndScrewTypeEdit->setEditable(true);
    // ShowKind adds a new kind to the box itself; if the combo box inserted typed text as well,
    // the kind could be listed twice.
    NailAndScrewTypeEdit->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(NailAndScrewTypeEdit);
    NumberPerBoxGrid = new QTableWidget(1, 3, this);
    NumberPerBoxGrid->setObjectName(QStringLiteral("NumberPerBoxGrid"));
    NumberPerBoxGrid->setHorizontalHeaderLabels({QStringLiteral("Number Nails/ Screws per box"),
                                                 QStringLiteral(" Weight of box"), QStringLiteral("KODREL Code")});
    NumberPerBoxGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(NumberPerBoxGrid);
    for (const char* text : {"To delete a row in the above table set the number of nails/screws to zero",
                             "To add a new nail/screw type in a description in the above edit box"}) {
        auto* note = new QLabel(QString::fromLatin1(text), this);
        note->setStyleSheet(QStringLiteral("color: red"));
        layout->addWidget(note);
    }
    auto* buttons = new QHBoxLayout;
    AddRowBtn = new QPushButton(QStringLiteral("Add Row"), this);
    AddRowBtn->setObjectName(QStringLiteral("AddRowBtn"));
    DeleteBtn = new QPushButton(QStringLiteral("Delete Current Nail/Screw"), this);
    DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* b : {AddRowBtn, DeleteBtn, OKBtn, CancelBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    fillKinds();
    // The signals are connected after this first fill, and false is passed because the grid holds
    // no rows to store yet.
    ShowKind(false);

    connect(NailAndScrewTypeEdit, &QComboBox::activated, this, [this] { ShowKind(true); });
    connect(NailAndScrewTypeEdit->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Leaving the edit field also ends editing when nothing was changed; comparing with
        // m_shown avoids storing and reloading the same kind then.
        if (NailAndScrewTypeEdit->currentText() != m_shown)
            ShowKind(true);
    });
    connect(AddRowBtn, &QPushButton::clicked, this, [this] {
        // The new row exists only in the grid until ShowKind or OKBtnClick passes the rows to
        // StoreBoxRows.
        const int r = NumberPerBoxGrid->rowCount();
        NumberPerBoxGrid->insertRow(r);
        for (int c = 0; c < 3; ++c)
            NumberPerBoxGrid->setItem(r, c, new QTableWidgetItem);
        sizeGrid();
    });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] {
        const QString kind = NailAndScrewTypeEdit->currentText();
        if (newkelvrawerr::KELVRAMessageDlg(DeleteKindQuestion(kind), mtConfirmation, mbYes | mbNo, 0) != mrYes)
            return;
        m_nails.DeleteNewNailAndScrew(kind);
        fillKinds();
        // False keeps the rows still in the grid from being stored under the kind just deleted.
        ShowKind(false);
    });
    connect(OKBtn, &QPushButton::clicked, this, &TDefineScrewAndNailDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TDefineScrewAndNailDlg::fillKinds()
{
    QStringList kinds;
    m_nails.GetAllDescriptions(kinds);
    // Keeps clearing and refilling the combo box from sending out its change signals. The first
    // kind ends up current, so a caller that needs the typed text must put it back.
    const QSignalBlocker block(NailAndScrewTypeEdit);
    NailAndScrewTypeEdit->clear();
    NailAndScrewTypeEdit->addItems(kinds);
    NailAndScrewTypeEdit->setCurrentIndex(kinds.isEmpty() ? -1 : 0);
}

QList<TBoxRow> TDefineScrewAndNailDlg::rows() const
{
    QList<TBoxRow> list;
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* item = NumberPerBoxGrid->item(r, c);
        // A cell that was never given an item returns null and is read as empty text.
        return item ? item->text() : QString();
    };
    for (int r = 0; r < NumberPerBoxGrid->rowCount(); ++r)
        list.append({text(r, 0), text(r, 1), text(r, 2)});
    return list;
}

void TDefineScrewAndNailDlg::showRows(const QList<TBoxRow>& Rows)
{
    // Setting the count first drops surplus rows and creates the ones that setItem needs; the
    // table takes ownership of the items.
    NumberPerBoxGrid->setRowCount(int(Rows.size()));
    for (int r = 0; r < Rows.size(); ++r) {
        NumberPerBoxGrid->setItem(r, 0, new QTableWidgetItem(Rows[r].Number));
        NumberPerBoxGrid->setItem(r, 1, new QTableWidgetItem(Rows[r].Box));
        NumberPerBoxGrid->setItem(r, 2, new QTableWidgetItem(Rows[r].Code));
    }
    sizeGrid();
}

void TDefineScrewAndNailDlg::sizeGrid()
{
    const int rows = NumberPerBoxGrid->rowCount() + 1;   // with the heading
    const int rowHeight = NumberPerBoxGrid->verticalHeader()->defaultSectionSize();
    // Up to four data rows plus the heading, the height follows the row count: one data row at a
    // row height of 30 gives 2 * 32 + 2 = 66. Beyond that the size is fixed and the table scrolls.
    if (rows <= 5)
        NumberPerBoxGrid->setFixedSize(323, rows * (rowHeight + 2) + 2);
    else
        NumberPerBoxGrid->setFixedSize(343, 99);
}

// Stores the grid under the old kind first when the user caused the change, then makes the kind
// named in the combo box current and shows its rows. By the time it runs the combo box already
// names the new kind, so m_shown is the only record of whose rows the grid holds.
void TDefineScrewAndNailDlg::ShowKind(bool ByUser)
{
    if (ByUser && !m_shown.isEmpty()) {
        QList<TBoxRow> list = rows();
        const BoxOutcome outcome = StoreBoxRows(m_nails, m_shown, list);
        if (outcome == BoxOutcome::Failed) {
            const QSignalBlocker block(NailAndScrewTypeEdit);
            // Puts the old name back so that it matches the grid again, which still holds the rows
            // as the user typed them.
            NailAndScrewTypeEdit->setCurrentText(m_shown);
            return;
        }
        if (outcome == BoxOutcome::KindDeleted) {
            // fillKinds selects the first kind, so the text the user chose is kept aside and
            // restored; otherwise the wrong kind would be shown next.
            const QString typed = NailAndScrewTypeEdit->currentText();
            fillKinds();
            NailAndScrewTypeEdit->setCurrentText(typed);
        }
    }
    QString text = NailAndScrewTypeEdit->currentText();
    // A name that is not found is either new, and is added, or blank, and then the first kind is
    // used instead.
    if (!m_nails.SetCurrentNailAndScrew(text, -1)) {
        if (!text.trimmed().isEmpty()) {
            m_nails.AddNewNailAndScrew(text);
            const QSignalBlocker block(NailAndScrewTypeEdit);
            NailAndScrewTypeEdit->addItem(text);
            NailAndScrewTypeEdit->setCurrentIndex(NailAndScrewTypeEdit->count() - 1);
        } else {
            m_nails.SetCurrentNailAndScrew(QString(), 0);
            text = m_nails.GetNailDescription();
            const QSignalBlocker block(NailAndScrewTypeEdit);
            NailAndScrewTypeEdit->setCurrentIndex(NailAndScrewTypeEdit->findText(text));
        }
    }
    // Read back from m_nails, like the rows on the next line, so name and grid belong to the same
    // kind.
    m_shown = m_nails.GetNailDescription();
    showRows(BoxRowsOf(m_nails));
}

void TDefineScrewAndNailDlg::OKBtnClick()
{
    // The grid is stored under m_shown, not under the text in the combo box. With no kind shown
    // there is nothing to store, but the list is still saved, so deletions count.
    if (!m_shown.isEmpty()) {
        QList<TBoxRow> list = rows();
        if (StoreBoxRows(m_nails, m_shown, list) == BoxOutcome::Failed)
            return;
    }
    // On failure the dialog stays open with its contents, and the user can try again or cancel.
    if (!m_nails.Save(m_systemPath))
        return;
    accept();
}

bool ShowDefineScrewAndNailDlg(QWidget* Handle, const QString& SystemPath)
{
    TDefineScrewAndNailDlg dialog(Handle, SystemPath);
    // True only after a successful save; Cancel and closing the window give false.
    return dialog.exec() == QDialog::Accepted;
}
