/*
 * Runs the model picker as a loop around one state object, S. A handler writes the user's action
 * into S, lets a rule function work out what follows from it, and calls render(), which copies S
 * to the controls and fits the window to them. The controls are therefore a picture of S and hold
 * no decisions of their own. The first show sets S up, and Ok fills Answer, which
 * ShowLoadMasterMarkDlg2 copies to its caller after an accepted close.
 */
#include "design/dialogs/TLoadMasterMarkDlg2.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include <memory>

using namespace LoadMasterMarkRules;

// Works on its own copy of State. The controls are only built here; the grid, picture and checked
// buttons get their contents at the first show, when render() runs.
TLoadMasterMarkDlg2::TLoadMasterMarkDlg2(QWidget* Parent, const PickerState& State, const QString& Mark)
    : QDialog(Parent)
    , S(State)
    , MasterMark(Mark)
{
    setWindowTitle(QStringLiteral("Select Model"));
    auto* layout = new QVBoxLayout(this);

    auto* locationBox = new QGroupBox(QStringLiteral("Location"), this);
    auto* locations = new QHBoxLayout(locationBox);
    LocationSelect = new QButtonGroup(this);
    const QStringList names = LocationNames();
    for (int i = 0; i < names.size(); ++i) {
        auto* b = new QRadioButton(names.at(i), locationBox);
        // The button's id is its index in the location names, and idClicked hands it back as
        // S.LocationIndex.
        LocationSelect->addButton(b, i);
        locations->addWidget(b);
    }
    layout->addWidget(locationBox);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Click onto the model that you wish to load."), this));
    ModelStringGrid = new QTableWidget(0, 1, this);
    ModelStringGrid->horizontalHeader()->hide();
    ModelStringGrid->verticalHeader()->hide();
    ModelStringGrid->setColumnWidth(0, 435);
    ModelStringGrid->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    ModelStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ModelStringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ModelStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses arrive at the table and wheel turns at its viewport, so the filter is needed on
    // both.
    ModelStringGrid->installEventFilter(this);
    ModelStringGrid->viewport()->installEventFilter(this);
    left->addWidget(ModelStringGrid);
    SpanTypeBox = new QGroupBox(QStringLiteral("Span Type"), this);
    auto* spans = new QVBoxLayout(SpanTypeBox);
    for (int k = 1; k <= SpanTypeCount; ++k) {
        // a doubled ampersand in a caption shows as one
        auto* b = new QRadioButton(SpanTypeCaption(k), SpanTypeBox);
        // An auto-exclusive button that is checked refuses setChecked(false), so render() could
        // not show a state with no span type chosen. The handler below keeps the choice to one
        // instead.
        b->setAutoExclusive(false);
        SpanButtons[k - 1] = b;
        spans->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, k](bool) {
            if (m_rendering)
                return;
            // Clearing all and setting one gives the one-of-many choice. k counts from 1 and the
            // array from 0, so the third button (k = 3) sets SpanChecked[2].
            S.SpanChecked.fill(false);
            S.SpanChecked[k - 1] = true;
            SelectModelDoSSSelectClick(S);
            render();
        });
    }
    left->addWidget(SpanTypeBox);
    // the hint, the grid and the span types stay together at the top, beside
    // the taller picture
    left->addStretch(1);
    middle->addLayout(left);
    auto* right = new QVBoxLayout;
    SelectedImage = new QLabel(this);
    SelectedImage->setFixedSize(425, 425);
    SelectedImage->setScaledContents(true);
    right->addWidget(SelectedImage);
    SelectedLabel = new QLabel(this);
    right->addWidget(SelectedLabel);
    middle->addLayout(right);
    layout->addLayout(middle);

    BracketsBox = new QGroupBox(QStringLiteral("Are ends supported by brackets"), this);
    auto* brackets = new QHBoxLayout(BracketsBox);
    IsEndSupportedByBracketsSelect = new QButtonGroup(this);
    // Without exclusion both buttons can be clear, which is how render() shows an open question: a
    // BracketsIndex other than 0 (Yes) or 1 (No) checks neither.
    IsEndSupportedByBracketsSelect->setExclusive(false);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), BracketsBox);
        b->setAutoExclusive(false);
        IsEndSupportedByBracketsSelect->addButton(b, i);
        brackets->addWidget(b);
    }
    layout->addWidget(BracketsBox);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(LocationSelect, &QButtonGroup::idClicked, this, [this](int Id) {
        if (m_rendering)
            return;
        S.LocationIndex = Id;
        SelectModelDoLocationSelectClick(S);
        render();
    });
    connect(ModelStringGrid, &QTableWidget::cellPressed, this, [this](int Row, int) { takeRow(Row); });
    connect(IsEndSupportedByBracketsSelect, &QButtonGroup::idClicked, this, [this](int Id) {
        if (m_rendering)
            return;
        S.BracketsIndex = Id;
        // A second click on the checked button would clear it, since the group is not exclusive;
        // render() checks it again from BracketsIndex.
        render();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TLoadMasterMarkDlg2::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // before showing
    BracketsBox->setVisible(S.AskBrackets);
    S.BracketsVisible = S.AskBrackets;
    setFixedSize(sizeHint());
}

void TLoadMasterMarkDlg2::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The set-up runs once. A later show of the same dialog keeps what S holds.
    if (m_shown)
        return;
    m_shown = true;
    S.WorkMarks.clear();
    S.WorkDescriptions.clear();
    S.WorkPictures.clear();
    // The span type is asked for only when the model is not picked by description and the caller
    // gave no spans; a text of blanks counts as none.
    SpanTypeBox->setVisible(!S.ByDescription && S.Spans.trimmed().isEmpty());
    // SettingUp is true only while the form-show rule runs, so code working on S can tell set-up
    // from a user's action.
    S.SettingUp = true;
    SelectModelDoFormShow(S, MasterMark);
    S.SettingUp = false;
    render();
}

// Takes the up and down keys and the wheel away from the table. Returning true stops the table
// from moving its current row or scrolling by itself, so the row changes in S first and render()
// then shows it.
bool TLoadMasterMarkDlg2::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ModelStringGrid && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            MoveGridRow(S, key == Qt::Key_Down ? 1 : -1);
            render();
            return true;
        }
    }
    if (Watched == ModelStringGrid->viewport() && Event->type() == QEvent::Wheel) {
        // One wheel event is one row whatever its size: a delta of -120 or -240 gives +1, a
        // positive delta gives -1.
        MoveGridRow(S, static_cast<QWheelEvent*>(Event)->angleDelta().y() < 0 ? 1 : -1);
        render();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// Handles a mouse press on a row. RememberedRow is read back from S after the click rule has run,
// so it takes the row as the rule left it; ShowLoadMasterMarkDlg2 returns it as ModelRow.
void TLoadMasterMarkDlg2::takeRow(int Row)
{
    if (m_rendering)
        return;
    S.GridRow = Row;
    SelectModelDoModelStringGridClick(S);
    S.RememberedRow = S.GridRow;
    render();
}

void TLoadMasterMarkDlg2::render()
{
    // While this is set, the location, span, bracket and row handlers return at once, so filling
    // the controls cannot write back into S or start a second render().
    m_rendering = true;
    if (QAbstractButton* b = LocationSelect->button(S.LocationIndex))
        b->setChecked(true);
    ModelStringGrid->setRowCount(int(S.GridRows.size()));
    // The table owns the new item and deletes the one it replaces.
    for (int r = 0; r < S.GridRows.size(); ++r)
        ModelStringGrid->setItem(r, 0, new QTableWidgetItem(S.GridRows.at(r)));
    if (!S.GridRows.isEmpty())
        ModelStringGrid->setCurrentCell(S.GridRow, 0);
    ModelStringGrid->setFixedSize(S.GridWidth, S.GridHeight);
    ModelStringGrid->setVerticalScrollBarPolicy(S.GridScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ModelStringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int k = 0; k < SpanTypeCount; ++k) {
        SpanButtons[k]->setVisible(S.SpanVisible[k]);
        SpanButtons[k]->setChecked(S.SpanChecked[k]);
    }
    if (S.PictureFile.isEmpty())
        SelectedImage->clear();
    else
        SelectedImage->setPixmap(QPixmap(S.PictureFile));
    SelectedLabel->setText(S.Label);
    OkBtn->setEnabled(S.OkEnabled);
    BracketsBox->setVisible(S.BracketsVisible);
    for (int i = 0; i < 2; ++i)
        IsEndSupportedByBracketsSelect->button(i)->setChecked(S.BracketsIndex == i);
    // the grid, the span types and the brackets group change their sizes with
    // the location and the model: the dialog is fitted to its controls again,
    // or the grid runs under the picture and the picture over its label
    layout()->invalidate();
    layout()->activate();
    const QSize before = size();
    setFixedSize(sizeHint());
    // With an unchanged size the window stays where the user has put it.
    if (isVisible() && size() != before)
        keepCentred(before);
    m_rendering = false;
}

void TLoadMasterMarkDlg2::keepCentred(const QSize& Before)
{
    // the dialog grew or shrank about its centre, and stays on the screen
    QRect frame = frameGeometry();
    // The resize kept the top left corner, so the centre has moved by half the growth; this takes
    // it back. Growing from 800 x 600 to 900 x 640 shifts the frame 50 left and 20 up.
    frame.moveCenter(frame.center() - QPoint(size().width() - Before.width(), size().height() - Before.height()) / 2);
    if (const QScreen* shown = screen()) {
        const QRect area = shown->availableGeometry();
        // area.right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a frame
        // 500 wide may start at 1420 at most. The outer max wins for a frame too wide to fit, so
        // its left edge stays visible.
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
}

void TLoadMasterMarkDlg2::OkBtnClick()
{
    // The rule decides and fills Answer. On Refused the dialog stays open with S as the rule left
    // it.
    switch (SelectModelDoOkBtnClick(S, MasterMark, Answer)) {
    case OkResult::Accepted:
        accept();
        break;
    case OkResult::Cancelled:
        reject();
        break;
    case OkResult::Refused:
        break;
    }
}

bool ShowLoadMasterMarkDlg2(QWidget* Owner, const QString& Path, const QString& Spans, const QStringList& Marks,
                            const QStringList& Descriptions, const QStringList& Pictures,
                            const QStringList& Locations, QString& MasterMark, QString& DefaultMarkPrefix,
                            bool ByDescription, bool AskBrackets, bool BracketsUnanswered, bool DefaultFloor,
                            bool& EndsSupported, int& ModelRow, bool* StudOrPost)
{
    // The inputs travel by value in the state, EndsSupported included, so the caller's references
    // are not touched while the dialog runs.
    PickerState state;
    state.SystemPath = Path;
    state.Spans = Spans;
    state.Marks = Marks;
    state.Descriptions = Descriptions;
    state.Pictures = Pictures;
    state.Locations = Locations;
    state.ByDescription = ByDescription;
    state.AskBrackets = AskBrackets;
    state.BracketsUnanswered = BracketsUnanswered;
    state.DefaultFloor = DefaultFloor;
    state.EndsSupported = EndsSupported;
    auto dialog = std::make_unique<TLoadMasterMarkDlg2>(Owner, state, MasterMark);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    MasterMark = dialog->Answer.MasterMark;
    DefaultMarkPrefix = dialog->Answer.DefaultMarkPrefix;
    EndsSupported = dialog->Answer.EndsSupported;
    ModelRow = dialog->S.RememberedRow;
    // StudOrPost is optional and may be null.
    if (StudOrPost)
        *StudOrPost = dialog->Answer.StudOrPost;
    return true;
}
