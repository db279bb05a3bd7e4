/*
 * Runs a modal dialog that edits a mark's MarkToApplyString as a grid of loads taken from other
 * marks. The constructor builds four source pages and loads the string into m_grid; SetMarkLists
 * must then run to fill the combo boxes and pick the tabs before the dialog is shown. Choosing a
 * mark passes it through SelectSource and reveals that page's controls, and Add turns them into a
 * grid row. Adding and deleting change m_grid first and showGrid redraws the table from it. The
 * mark is written only on OK, so Cancel drops the edits.
 */
#include "design/dialogs/TApplyReactionFromAnotherMarkDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/WholeCaptionsSize.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

using namespace ApplyReactionRules;

TApplyReactionFromAnotherMarkDlg::TApplyReactionFromAnotherMarkDlg(QWidget* Parent, TDesignData& Mark,
                                                                   bool CurrentIsColumn, MarkSource& Marks)
    : QDialog(Parent)
    , m_mark(Mark)
    , m_isColumn(CurrentIsColumn)
    , m_marks(Marks)
{
    setWindowTitle(QStringLiteral("Aply Reaction from Another Mark"));
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    // Tabs are added in this order, and SetMarkLists later addresses a tab by its Page value, so
    // this order and the enumerator values must agree.
    for (Page p : {PLFromReaction, PLFromAxial, ALFromReaction, ALFromAxial})
        buildPage(p);
    layout->addWidget(PageControl);

    ReactionsGrid = new QTableWidget(this);
    ReactionsGrid->setColumnCount(5);
    ReactionsGrid->setHorizontalHeaderLabels(ApplyReactionRules::ReactionsGrid::Headings());
    for (int c = 0; c < 5; ++c)
        ReactionsGrid->setColumnWidth(c, ApplyReactionRules::ReactionsGrid::ColumnWidths().at(c));
    ReactionsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ReactionsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(ReactionsGrid);

    auto* buttons = new QHBoxLayout;
    btnDelete = new QPushButton(QStringLiteral("Delete Selected Reaction"), this);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(btnDelete, &QPushButton::clicked, this, &TApplyReactionFromAnotherMarkDlg::btnDeleteClick);
    connect(OkBtn, &QPushButton::clicked, this, &TApplyReactionFromAnotherMarkDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // FormShow: every source control hidden, the grid from the apply string
    for (Page p : {PLFromReaction, PLFromAxial, ALFromReaction, ALFromAxial})
        hideSourceControls(p);
    m_grid.LoadApplyString(m_mark.GetDesignDataRecord().MarkToApplyString);
    showGrid();
    // the form grows as a chosen source shows its controls
    KeepCaptionsWhole(this, QSize());
}

// Builds one tab. Reaction pages get the radio button group and axial pages the note, and the
// other methods test these two pointers to tell which controls a page has.
void TApplyReactionFromAnotherMarkDlg::buildPage(Page P)
{
    PageControls& c = Pages[P];
    c.Page = new QWidget(PageControl);
    auto* grid = new QGridLayout(c.Page);
    c.MarksLabel = new QLabel(CandidateLabel(P), c.Page);
    c.Marks = new QComboBox(c.Page);
    grid->addWidget(c.MarksLabel, 0, 0, 1, 3);
    grid->addWidget(c.Marks, 1, 0, 1, 3);
    // On a reaction page the group takes row 2, the location row 3 and Add row 4; on an axial page
    // the location takes row 2, the note row 3 and Add again row 4.
    int row = 2;
    if (IsReactionPage(P)) {
        c.ReactionGroup = new QGroupBox(QStringLiteral("Select Reaction to apply"), c.Page);
        // The layout installs itself on the group box; MarksChange reaches it through layout() to
        // add the radio buttons.
        new QVBoxLayout(c.ReactionGroup);
        c.Reactions = new QButtonGroup(c.ReactionGroup);
        grid->addWidget(c.ReactionGroup, row++, 0, 1, 3);
    }
    c.LocationLabel = new QLabel(QStringLiteral("Enter the location"), c.Page);
    c.LocationEdit = new QLineEdit(c.Page);
    c.UnitLabel = new QLabel(QStringLiteral("mm"), c.Page);
    grid->addWidget(c.LocationLabel, row, 0);
    grid->addWidget(c.LocationEdit, row, 1);
    grid->addWidget(c.UnitLabel, row++, 2);
    if (!IsReactionPage(P)) {
        c.Note = new QLabel(QStringLiteral("Location 0 mm refers to the top of the column"), c.Page);
        grid->addWidget(c.Note, row++, 0, 1, 3);
    }
    c.AddBtn = new QPushButton(QStringLiteral("Add"), c.Page);
    grid->addWidget(c.AddBtn, row, 2);
    PageControl->addTab(c.Page, PageCaption(P));
    connect(c.Marks, &QComboBox::currentIndexChanged, this, [this, P](int) {
        // Filling or resetting the combo box from code also changes its index; the flag keeps
        // those changes from being taken for a user's choice.
        if (!m_filling)
            MarksChange(P);
    });
    connect(c.AddBtn, &QPushButton::clicked, this, [this, P] { AddClick(P); });
}

// Returns a page to its state without a source. AddClick reads the hidden state as "no mark
// accepted yet", so hiding here also blocks adding.
void TApplyReactionFromAnotherMarkDlg::hideSourceControls(Page P)
{
    PageControls& c = Pages[P];
    if (c.ReactionGroup)
        c.ReactionGroup->hide();
    c.LocationLabel->hide();
    c.LocationEdit->hide();
    c.UnitLabel->hide();
    if (c.Note)
        c.Note->hide();
}

void TApplyReactionFromAnotherMarkDlg::SetMarkLists(const QStringList& MarkList)
{
    const CandidateLists lists = ApplyReactionRules::SetMarkLists(MarkList, m_mark.GetMark(), m_marks);
    // addItems on an empty combo box selects its first entry, which would call MarksChange for a
    // mark nobody chose; index -1 then leaves the page without a choice.
    m_filling = true;
    for (Page p : {PLFromReaction, PLFromAxial, ALFromReaction, ALFromAxial}) {
        Pages[p].Marks->clear();
        Pages[p].Marks->addItems(IsReactionPage(p) ? lists.Reactions : lists.Axials);
        Pages[p].Marks->setCurrentIndex(-1);
        // Unwanted tabs are hidden, not removed, so that the indexes of the others still match
        // their Page values.
        PageControl->setTabVisible(p, PagesShown(m_isColumn).contains(p));
    }
    m_filling = false;
    PageControl->setCurrentIndex(PagesShown(m_isColumn).first());
}

// Clears the page's earlier source before judging the new one, so a refused or empty choice leaves
// nothing behind that Add could use.
void TApplyReactionFromAnotherMarkDlg::MarksChange(Page P)
{
    PageControls& c = Pages[P];
    hideSourceControls(P);
    m_source[P].clear();
    if (c.Marks->currentIndex() < 0)
        return;
    const SourceChoice choice = SelectSource(c.Marks->currentText(), m_mark.GetMark(), IsReactionPage(P), m_marks);
    if (!choice.Accepted) {
        newkelvrawerr::KELVRAShowMessage(choice.Message);
        m_filling = true;
        // Going back to no selection lets the user pick the same mark again and get the message
        // again, since the signal comes only when the index changes.
        c.Marks->setCurrentIndex(-1);
        m_filling = false;
        return;
    }
    m_source[P] = choice.Source;
    c.LocationLabel->show();
    c.UnitLabel->show();
    c.LocationEdit->show();
    if (c.Note)
        c.Note->show();
    if (c.ReactionGroup) {
        // buttons() returns a list of its own, so deleting a button, which also takes it out of
        // the group and the layout, does not disturb the loop.
        for (QAbstractButton* b : c.Reactions->buttons())
            delete b;
        for (int i = 0; i < choice.Items.size(); ++i) {
            auto* radio = new QRadioButton(choice.Items.at(i), c.ReactionGroup);
            // Ids start at 1, so the third reaction has id 3, the number AddClick writes into the
            // row.
            c.Reactions->addButton(radio, i + 1);
            c.ReactionGroup->layout()->addWidget(radio);
        }
        c.ReactionGroup->show();
    }
}

void TApplyReactionFromAnotherMarkDlg::AddClick(Page P)
{
    PageControls& c = Pages[P];
    if (IsReactionPage(P)) {
        // isHidden reports the explicit hide of hideSourceControls, which makes it a test for an
        // accepted mark.
        if (c.ReactionGroup->isHidden()) {
            newkelvrawerr::KELVRAShowMessage(SelectReactionMark);
            return;
        }
        // checkedId is -1 while no radio button is chosen.
        if (c.Reactions->checkedId() < 1) {
            newkelvrawerr::KELVRAShowMessage(SelectReactionNumber);
            return;
        }
        m_grid.AddReactionRow(LoadTypeOf(P), SourceTypeOf(P), m_source[P], QString::number(c.Reactions->checkedId()),
                              c.LocationEdit->text());
    } else {
        if (c.LocationEdit->isHidden()) {
            newkelvrawerr::KELVRAShowMessage(SelectAxialMark);
            return;
        }
        // An axial source offers no choice of reaction, so its number is fixed at 1.
        m_grid.AddReactionRow(LoadTypeOf(P), SourceTypeOf(P), m_source[P], QStringLiteral("1"),
                              c.LocationEdit->text());
    }
    showGrid();
}

// Redraws the whole table from m_grid and has to follow each change to it. setItem deletes the
// item it replaces, so repeated calls do not pile up items.
void TApplyReactionFromAnotherMarkDlg::showGrid()
{
    // the heading is the table's header; table row r is grid row r + 1
    ReactionsGrid->setRowCount(m_grid.rowCount() - 1);
    for (int r = 1; r < m_grid.rowCount(); ++r)
        for (int col = 0; col < 5; ++col)
            ReactionsGrid->setItem(r - 1, col, new QTableWidgetItem(m_grid.rows().at(r).at(col)));
    // the grid shows its five columns side by side, beside the row numbers
    // and the scroll bar that more rows bring, and its heading with room
    // for four rows below
    int columns = 0;
    // The actual widths are summed, so columns the user has dragged count at the next redraw.
    for (int col = 0; col < ReactionsGrid->columnCount(); ++col)
        columns += ReactionsGrid->columnWidth(col);
    const int frame = 2 * ReactionsGrid->frameWidth();
    ReactionsGrid->setMinimumSize(
        columns + ReactionsGrid->verticalHeader()->sizeHint().width()
            + ReactionsGrid->verticalScrollBar()->sizeHint().width() + frame,
        ReactionsGrid->horizontalHeader()->sizeHint().height() + 4 * ReactionsGrid->verticalHeader()->defaultSectionSize()
            + frame);
}

void TApplyReactionFromAnotherMarkDlg::btnDeleteClick()
{
    // currentRow is -1 when no cell is current, as in an empty table.
    const int row = ReactionsGrid->currentRow();
    if (row < 0)
        return;
    // Skips the heading in row 0 of m_grid: table row 0 is grid row 1.
    m_grid.DeleteRow(row + 1);
    showGrid();
}

void TApplyReactionFromAnotherMarkDlg::OkBtnClick()
{
    TDesignRecord r = m_mark.GetDesignDataRecord();
    const QString text = m_grid.ApplyString();
    // The record is a copy, so a new text must be put back. An unchanged text leaves the mark and
    // its changed flag alone, though the dialog still returns accepted.
    if (r.MarkToApplyString != text) {
        r.MarkToApplyString = text;
        m_mark.PutDesignDataRecord(r);
        m_mark.PutDataChanged(true);
    }
    accept();
}

bool ShowApplyReactionFromAnotherMarkDlg(QWidget* Owner, TDesignData& Mark, bool CurrentIsColumn, MarkSource& Marks,
                                         const QStringList& MarkList)
{
    auto dialog = std::make_unique<TApplyReactionFromAnotherMarkDlg>(Owner, Mark, CurrentIsColumn, Marks);
    dialog->SetMarkLists(MarkList);
    return dialog->exec() == QDialog::Accepted;
}

bool ShowApplyReactionFromAnotherMarkDlg(QWidget* Owner, TDesignData& Mark, const TKelvracompData& Model,
                                         const TLumoraClientdata& ClientData, const QString& SystemPath,
                                         const TLumoraSystemData& SystemData, const QStringList& MarkList)
{
    // This local source lives until the call below returns, and exec blocks until the dialog
    // closes, so it outlasts each lookup the dialog makes.
    DesignFileMarks marks(MaterialCodeTypeSet(ClientData.GetMaterialCodeType()), SystemData.GetLastFilePath(),
                          SystemData.GetLastFileName(), SystemPath);
    return ShowApplyReactionFromAnotherMarkDlg(Owner, Mark, Model.GetisColumn(), marks, MarkList);
}
