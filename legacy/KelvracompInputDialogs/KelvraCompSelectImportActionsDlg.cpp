/*
 * Turns the ticks in three check lists and the picks in three radio groups into a load magnitude
 * text. The first show fills the lists from the frame file. After that a tick, a radio click or a
 * row move ends in OkBtnClick(true), which gathers the choice, has ImportActionsRules check it and
 * build the text, and puts it in the label. The OK button runs the same routine with false, which
 * also reports a missing choice and closes the dialog. Code that changes list items itself holds
 * m_guard, so that its changes do not count as clicks. A file that gives no lists closes the
 * dialog as cancelled.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectImportActionsDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace ImportActionsRules;

namespace {

// Single selection only limits the highlighted row; how many rows may be ticked is decided in
// listChanged.
QListWidget* checkList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Each button's id is its index in items, and choice() relies on that: id 0 is the first caption,
// "Start" or "Yes". The group is a child of the dialog, not of the box, and the box goes in the
// third grid column.
QButtonGroup* radioGroup(QWidget* parent, QGridLayout* layout, int row, const char* name, const QString& caption,
                         const QStringList& items)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name) + QStringLiteral("Box"));
    auto* boxLayout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(parent);
    group->setObjectName(QLatin1String(name));
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        // The first button starts checked and the group is exclusive, so checkedId() has a valid
        // id from the start.
        button->setChecked(i == 0);
        group->addButton(button, i);
        boxLayout->addWidget(button);
    }
    layout->addWidget(box, row, 2);
    return group;
}

// Creating an item with the list as its parent appends it at once, so the flag and check state
// calls below already emit itemChanged. The caller must hold m_guard meanwhile.
void addItems(QListWidget* list, const QStringList& texts)
{
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows its box only once it has a check state, so unticked must be set too.
        item->setCheckState(Qt::Unchecked);
    }
}

// Texts come back in row order from the top, not in the order of ticking, which is why moving a
// row changes the order of the load cases.
QStringList checked(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// Only builds and connects the widgets. The lists stay empty until the first show, when FormShow
// reads the file.
TSelectImportActionsDlg::TSelectImportActionsDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                                 const QString& FileName, const QString& LoadType, int FileType)
    : QDialog(Parent), m_host(Host), m_fileName(FileName), m_loadType(LoadType), m_fileType(FileType)
{
    setObjectName(QStringLiteral("SelectImportActionsDlg"));
    resize(720, 440);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Select Member To Get Actions From"), this), 0, 0);
    SelectMemberList = checkList(this, "SelectMemberList");
    grid->addWidget(SelectMemberList, 1, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Select Load Combinations To Apply"), this), 0, 1);
    SelectLoadCombinationList = checkList(this, "SelectLoadCombinationList");
    grid->addWidget(SelectLoadCombinationList, 1, 1, 3, 1);
    auto* moves = new QHBoxLayout;
    MoveUpBtn = new QPushButton(QStringLiteral("Up"), this);
    MoveUpBtn->setObjectName(QStringLiteral("MoveUpBtn"));
    MoveUpBtn->setAutoDefault(false);
    MoveDownBtn = new QPushButton(QStringLiteral("Down"), this);
    MoveDownBtn->setObjectName(QStringLiteral("MoveDownBtn"));
    MoveDownBtn->setAutoDefault(false);
    moves->addWidget(MoveUpBtn);
    moves->addWidget(MoveDownBtn);
    grid->addLayout(moves, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Select Action To Import"), this), 0, 2);
    ImportActionSelect = checkList(this, "ImportActionSelect");
    grid->addWidget(ImportActionSelect, 1, 2);
    GetActionFromBox = radioGroup(this, grid, 2, "GetActionFromBox", QStringLiteral("Get Actions From?"),
                                  {QStringLiteral("Start"), QStringLiteral("End")});
    LoadsFactoredSelect = radioGroup(this, grid, 3, "LoadsFactoredSelect", QStringLiteral("Are The Loads Factored?"),
                                     {QStringLiteral("Yes"), QStringLiteral("No")});
    LoadsCombinedSelect = radioGroup(this, grid, 4, "LoadsCombinedSelect", QStringLiteral("Are The Loads Combined?"),
                                     {QStringLiteral("Yes"), QStringLiteral("No")});
    layout->addLayout(grid);
    auto* imported = new QHBoxLayout;
    imported->addWidget(new QLabel(QStringLiteral("Imported Loads"), this));
    ImportedLoadLabel = new QLabel(this);
    ImportedLoadLabel->setObjectName(QStringLiteral("ImportedLoadLabel"));
    imported->addWidget(ImportedLoadLabel, 1);
    layout->addLayout(imported);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // The same routine serves both uses: false here means finish, true in the radio connections
    // below means only refresh the label.
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(false); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(MoveUpBtn, &QPushButton::clicked, this, &TSelectImportActionsDlg::MoveUpBtnClick);
    connect(MoveDownBtn, &QPushButton::clicked, this, &TSelectImportActionsDlg::MoveDownBtnClick);
    for (QListWidget* list : {SelectMemberList, SelectLoadCombinationList, ImportActionSelect})
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { listChanged(list, item); });
    // idClicked comes from user clicks only, so checking the first buttons in radioGroup causes no
    // refresh.
    for (QButtonGroup* group : {GetActionFromBox, LoadsFactoredSelect, LoadsCombinedSelect})
        connect(group, &QButtonGroup::idClicked, this, [this](int) { OkBtnClick(true); });
}

void TSelectImportActionsDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A show event comes again whenever the window is shown again; without this flag the lists
    // would be filled twice.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TSelectImportActionsDlg::FormShow()
{
    ImportedLoadLabel->clear();
    // Only type 0, the multi-frame text file, has a reader here. For another type the lists stay
    // empty and no message appears.
    if (m_fileType != 0)
        return;
    if (!SetupMultiFrameDataFile()) {
        newkelvrawerr::KELVRAShowMessage(NotValidMessage, m_host.application, m_host.screen);
        m_cancelAtPaint = true;
        // a window that is never painted closes all the same
        QTimer::singleShot(0, this, [this] { FormPaint(); });
    }
}

void TSelectImportActionsDlg::paintEvent(QPaintEvent* Event)
{
    QDialog::paintEvent(Event);
    FormPaint();
}

void TSelectImportActionsDlg::FormPaint()
{
    if (!m_cancelAtPaint)
        return;
    // Cleared before the reject is queued, as both the paint event and the timer from FormShow may
    // come here; whichever is first closes the dialog and the other does nothing.
    m_cancelAtPaint = false;
    // The zero timer puts the reject off until control is back in the event loop, so the dialog is
    // not closed from inside its own paint event.
    QTimer::singleShot(0, this, &QDialog::reject);
}

bool TSelectImportActionsDlg::SetupMultiFrameDataFile()
{
    // The namespace is needed, as the plain name would find this method itself. No value means the
    // file gave no lists, and the widgets are then left untouched.
    const std::optional<FrameLists> lists = ImportActionsRules::SetupMultiFrameDataFile(m_fileName);
    if (!lists)
        return false;
    m_guard = true;
    addItems(SelectMemberList, lists->Members);
    addItems(SelectLoadCombinationList, lists->LoadCases);
    addItems(ImportActionSelect, ActionsFor(m_loadType));
    m_guard = false;
    return true;
}

// Unticks the rows other than Kept. The guard stops each untick from coming back through
// listChanged and refreshing halfway.
void TSelectImportActionsDlg::ClearAllOtherSelections(QListWidget* List, QListWidgetItem* Kept)
{
    m_guard = true;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i) != Kept)
            List->item(i)->setCheckState(Qt::Unchecked);
    m_guard = false;
}

void TSelectImportActionsDlg::listChanged(QListWidget* List, QListWidgetItem* Item)
{
    if (m_guard)
        return;
    // Members and actions allow one tick each, load cases several. With member row 0 ticked,
    // ticking row 2 unticks row 0 under the guard and then refreshes once. Unticking a row leaves
    // the others alone.
    if (List != SelectLoadCombinationList && Item->checkState() == Qt::Checked)
        ClearAllOtherSelections(List, Item);
    // The ticked row becomes the current one, which is the row the Up and Down buttons move.
    List->setCurrentItem(Item);
    OkBtnClick(true);
}

ActionChoice TSelectImportActionsDlg::choice() const
{
    ActionChoice c;
    const QStringList members = checked(SelectMemberList);
    // At most one member is ticked, so the first is the choice; with none ticked an empty name
    // goes to MissingChoice.
    c.Member = members.isEmpty() ? QString() : members.first();
    c.LoadCases = checked(SelectLoadCombinationList);
    const QStringList actions = checked(ImportActionSelect);
    c.Action = actions.isEmpty() ? QString() : actions.first();
    c.FromStart = GetActionFromBox->checkedId() == 0;
    c.Factored = LoadsFactoredSelect->checkedId() == 0;
    c.Combined = LoadsCombinedSelect->checkedId() == 0;
    return c;
}

void TSelectImportActionsDlg::OkBtnClick(bool Refresh)
{
    const ActionChoice c = choice();
    const QString missing = MissingChoice(c);
    if (!missing.isEmpty()) {
        // A refresh stays silent, since the user is still choosing; only the OK button tells what
        // is missing. Both stop here, so the dialog is not accepted with an incomplete choice.
        if (!Refresh)
            newkelvrawerr::KELVRAShowMessage(missing, m_host.application, m_host.screen);
        return;
    }
    m_result = BuildResult(m_fileName, m_loadType, m_fileType, c);
    // An empty text ends the dialog as cancelled, on a refresh as well as on OK.
    if (m_result.isEmpty()) {
        ImportedLoadLabel->clear();
        reject();
        return;
    }
    // the label without the code letters in front
    ImportedLoadLabel->setText(LabelText(m_result.mid(3)));
    if (!Refresh)
        accept();
}

// Moves the current load case by one row. The name hides QWidget::move inside this class, so
// moving the window from here needs the QWidget:: prefix.
void TSelectImportActionsDlg::move(bool Up)
{
    const int at = SelectLoadCombinationList->currentRow();
    const int to = Up ? at - 1 : at + 1;
    // Covers no current row (-1) and both ends of the list. With three rows, Up on row 0 gives -1
    // and Down on row 2 gives 3; both do nothing.
    if (at < 0 || to < 0 || to >= SelectLoadCombinationList->count())
        return;
    m_guard = true;
    // takeItem hands the item over without deleting it, and inserting it again keeps its tick. As
    // the row is already out, to is the final index: Down on row 1 inserts at 2.
    QListWidgetItem* item = SelectLoadCombinationList->takeItem(at);
    SelectLoadCombinationList->insertItem(to, item);
    SelectLoadCombinationList->setCurrentRow(to);
    m_guard = false;
    // The text is built again because the load cases are now read in a new order.
    OkBtnClick(true);
}

void TSelectImportActionsDlg::MoveUpBtnClick()
{
    move(true);
}

void TSelectImportActionsDlg::MoveDownBtnClick()
{
    move(false);
}

// FileName and FileType are what ShowSelectImportFromDlg gives back. The second callback copies
// the result text out of the form into Actions.
bool ShowSelectImportActionsDlg(const LegacyDialogs::DialogHost& Host, const QString& FileName,
                                const QString& LoadType, int FileType, QString& Actions)
{
    return LegacyDialogs::ShowHostedDialog<TSelectImportActionsDlg>(
        Host, QStringLiteral("Selected Member & Actions To Import"),
        [&](QWidget* owner) {
            return std::make_unique<TSelectImportActionsDlg>(owner, Host, FileName, LoadType, FileType);
        },
        [&](TSelectImportActionsDlg& form) { Actions = form.Result(); });
}

} // namespace KelvracompInputDialogs
