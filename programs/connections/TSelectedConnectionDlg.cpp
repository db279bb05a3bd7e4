/*
 * Lets the user accept one connection, either for a link or for a set of marks, and keep its cost.
 * The same dialog serves both: in link mode the mark list and notes are hidden and the result is a
 * name and option for the caller, otherwise the result is written into the shared
 * TSelectedDetails. ShowCapacity reports the fit while marks are ticked, and OkBtnClick makes the
 * final check. Costs are stored first on accepting, whatever the check then finds. The bracket
 * record is loaded afresh by each method that needs it.
 */
#include "programs/connections/TSelectedConnectionDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXFontMap.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "printouts/TakeOffPrintUnit.h"
#include "programs/connections/SelectedConnectionRules.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SelectedConnectionRules;

ConnectionPictureBox::ConnectionPictureBox(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("Image1"));
    setMinimumSize(260, 260);
}

// update() only schedules the repaint, so the picture appears when control returns to the event
// loop.
void ConnectionPictureBox::setPicture(const QImage& Picture)
{
    m_picture = Picture;
    update();
}

// The picture is stretched over the whole box without keeping its proportions. A null image, as
// from a file that cannot be read, leaves the box white.
void ConnectionPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_picture.isNull())
        p.drawImage(rect(), m_picture);
}

namespace {

// Shows the wait cursor for the length of a scope, early returns included. Qt stacks override
// cursors, so each one set has to be restored exactly once.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// The printer given is the program-wide one while the dialog is open.
class CurrentPrinter {
public:
    // With a null printer nothing is swapped, and the destructor then leaves the program-wide
    // printer alone.
    explicit CurrentPrinter(TKELVRAPrinter* Printer) : m_swapped(Printer != nullptr)
    {
        if (m_swapped)
            m_previous = SetKELVRAPrinter(Printer);
    }
    ~CurrentPrinter()
    {
        // the caller keeps its printer: it is handed back, not freed
        if (m_swapped)
            SetKELVRAPrinter(m_previous);
    }
    // A copy would put the previous printer back a second time, so copying is barred.
    CurrentPrinter(const CurrentPrinter&) = delete;
    CurrentPrinter& operator=(const CurrentPrinter&) = delete;

private:
    // Kept apart from m_previous, because the previous printer may itself be null and still has to
    // be put back.
    bool m_swapped;
    TKELVRAPrinter* m_previous = nullptr;
};

// Money fields have two decimals and a lower bound of 0, which must be enabled separately from
// being set.
TKXNumEdit* costEdit(QWidget* Parent, const char* Name)
{
    auto* e = new TKXNumEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setFormat(KXNum_Real);
    e->setDecimalPlaces(2);
    e->setBoundMin(0);
    e->setBoundMinEnabled(true);
    return e;
}

} // namespace

TSelectedConnectionDlg::TSelectedConnectionDlg(QWidget* Parent, const Arguments& Args)
    : QDialog(Parent), m_args(Args)
{
    setObjectName(QStringLiteral("SelectedConnectionDlg"));
    setWindowTitle(QStringLiteral("Selected Connection"));
    auto* layout = new QGridLayout(this);
    Image1 = new ConnectionPictureBox(this);
    layout->addWidget(Image1, 0, 0, 7, 1);

    Label1 = new QLabel(QStringLiteral("Click onto the marks that the current connection is to be used"), this);
    MarksListBox = new QListWidget(this);
    MarksListBox->setObjectName(QStringLiteral("MarksListBox"));
    Label2 = new QLabel(QStringLiteral("Notes "), this);
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setObjectName(QStringLiteral("NotesEdit"));
    NotesEdit->setMaximumHeight(80);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(MarksListBox, 1, 1, 1, 2);
    layout->addWidget(Label2, 2, 1);
    layout->addWidget(NotesEdit, 2, 2);

    layout->addWidget(new QLabel(QStringLiteral("Cost of connection $"), this), 3, 1);
    CostEdit = costEdit(this, "CostEdit");
    layout->addWidget(CostEdit, 3, 2);
    CostPerBoxLabel = new QLabel(QStringLiteral("Cost per box $"), this);
    CostPerBoxEdit = costEdit(this, "CostPerBoxEdit");
    layout->addWidget(CostPerBoxLabel, 4, 1);
    layout->addWidget(CostPerBoxEdit, 4, 2);
    CapacityLabel = new QLabel(this);
    CapacityLabel->setObjectName(QStringLiteral("CapacityLabel"));
    layout->addWidget(CapacityLabel, 5, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Accept"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setToolTip(QStringLiteral("Accept the connection and the marks that it applies to"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setToolTip(QStringLiteral("Print the current connection"));
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(PrintBtn);
    layout->addLayout(buttons, 6, 1, 1, 2);
    // Enter accepts the dialog unless another button has the focus.
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &TSelectedConnectionDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrintBtn, &QPushButton::clicked, this, &TSelectedConnectionDlg::PrintBtnClick);

    const QString picture = PictureFile(m_args.SystemPath, m_args.ConnectFName);
    if (!picture.isEmpty())
        Image1->setPicture(QImage(picture));
    // A link has no marks to choose, so the list, the notes and their captions are hidden and
    // FillMarks is not run.
    if (m_args.LinkMode) {
        for (QWidget* w : {static_cast<QWidget*>(MarksListBox), static_cast<QWidget*>(NotesEdit),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
            w->hide();
    } else {
        // The list is filled before itemChanged is connected. Otherwise each mark added or ticked
        // while loading would run the whole capacity check.
        FillMarks();
        // the check of the marks ticked follows each tick
        connect(MarksListBox, &QListWidget::itemChanged, this, [this] { ShowCapacity(); });
    }
    // The visibility set here also decides whether StoreCosts writes the cost per box.
    CostPerBoxLabel->setVisible(m_args.VanrUserID == 1);
    CostPerBoxEdit->setVisible(m_args.VanrUserID == 1);
    ShowCosts();
    ShowCapacity();
}

// Rebuilds the capacity text from the bracket record and, outside link mode, adds a line on how
// the ticked marks fare. It runs at opening and after each change in the list, and it changes no
// selection entries itself.
void TSelectedConnectionDlg::ShowCapacity()
{
    TConnectionDesignData bracket;
    bracket.Load(m_args.SystemPath, m_args.ConnectFName, QString(), -1);
    // Without client data the capacity is shown for case 1.
    const int capacityCase = m_args.ClientData ? m_args.ClientData->GetStructureType() : 1;
    QStringList lines = CapacityLines(bracket, m_args.LinkMode, m_args.ReactUp, m_args.ReactDown, capacityCase);
    if (!m_args.LinkMode && m_args.SelectedDetails && m_args.SystemData) {
        QStringList ticked;
        for (int i = 0; i < MarksListBox->count(); ++i)
            if (MarksListBox->item(i)->checkState() == Qt::Checked)
                ticked.append(MarkOfLine(MarksListBox->item(i)->text()));
        // With no mark ticked there is nothing to check, so the line is left out and CheckMarks is
        // not called.
        const QString check =
            ticked.isEmpty() ? QString()
                             : MarksCheckLine(CheckMarks(*m_args.SelectedDetails, m_args.SystemData->GetLastFilePath(),
                                                         m_args.SystemData->GetLastFileName(), bracket, capacityCase,
                                                         ticked),
                                              int(ticked.size()));
        if (!check.isEmpty())
            lines.append(check);
    }
    CapacityLabel->setText(lines.join(u'\n'));
}

// Lists every mark with its description and ticks those that already use this connection. Needs
// both SelectedDetails and SystemData.
void TSelectedConnectionDlg::FillMarks()
{
    WaitCursor wait;
    TSelectedDetails& selections = *m_args.SelectedDetails;
    const QString path = m_args.SystemData->GetLastFilePath();
    const QString name = m_args.SystemData->GetLastFileName();
    QStringList marks;
    selections.GetMarks(marks);
    for (const QString& mark : marks) {
        // The reactions of the mark are loaded first, because GetDescription takes no mark and so
        // speaks for the one loaded last.
        selections.LoadReactions(path, name, mark);
        auto* item = new QListWidgetItem(MarkLine(mark, selections.GetDescription()), MarksListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Ticking is a second pass, made when the selections already have an entry for this
    // connection. Its mark text may cover several marks, so each list line is cut back to its mark
    // and looked up in that text.
    if (selections.FoundConnection(m_args.ConnectFName, m_args.SystemPath, nullptr)) {
        const QString held = selections.GetMark();
        for (int i = 0; i < MarksListBox->count(); ++i) {
            QListWidgetItem* item = MarksListBox->item(i);
            if (ConnectionsDataClass::MarksHold(held, MarkOfLine(item->text())))
                item->setCheckState(Qt::Checked);
        }
    }
}

// The cost file depends on the client and on the last opened job, so it is worked out at each
// call. ShowCosts and StoreCosts both use it and thus address the same file.
QString TSelectedConnectionDlg::costFile()
{
    TLumoraSystemData& s = *m_args.SystemData;
    return m_args.ClientData->GetBracketCostProfileToUse(s.GetDataBaseSystemPath(m_args.SystemPath, false),
                                                         s.GetDataBaseSystemPath(m_args.SystemPath, true),
                                                         s.GetLastFilePath(), s.GetLastFileName());
}

// Fills both cost fields, using the connection name from the bracket record as the key, not the
// picture's file name. Free gets false because nothing was changed.
void TSelectedConnectionDlg::ShowCosts()
{
    TConnectionDesignData bracket;
    bracket.Load(m_args.SystemPath, m_args.ConnectFName, QString(), -1);
    TLumoraSystemData& s = *m_args.SystemData;
    TConnectCostData costs(m_args.SystemPath, s.GetDataBaseSystemPath(m_args.SystemPath, false),
                           s.GetDataBaseSystemPath(m_args.SystemPath, true), costFile(), QString(), false,
                           m_args.VanrUserID);
    CostEdit->setValue(costs.GetCost(bracket.GetConnectName()));
    CostPerBoxEdit->setValue(costs.GetCostPerBox(bracket.GetConnectName()));
    costs.Free(false, QString());
}

// Writes the costs back under the same key that ShowCosts read them with.
void TSelectedConnectionDlg::StoreCosts()
{
    TConnectionDesignData bracket;
    bracket.Load(m_args.SystemPath, m_args.ConnectFName, QString(), -1);
    TLumoraSystemData& s = *m_args.SystemData;
    TConnectCostData costs(m_args.SystemPath, s.GetDataBaseSystemPath(m_args.SystemPath, false),
                           s.GetDataBaseSystemPath(m_args.SystemPath, true), costFile(), QString(), false,
                           m_args.VanrUserID);
    const QString name = bracket.GetConnectName();
    // isVisibleTo asks whether the field would show if the dialog does. isVisible would be false
    // whenever the dialog itself is not on screen, and the cost per box would then be skipped.
    const bool perBox = CostPerBoxEdit->isVisibleTo(this);
    const double cost = CostEdit->Value();
    const double costPerBox = CostPerBoxEdit->Value();
    // The comparison has to come before the Put calls, while costs still holds the old figures. A
    // stored 4.50 against a typed 5.00 gives true; a difference in the cost per box counts only
    // when that field is shown.
    const bool changed = cost != costs.GetCost(name) || (perBox && costPerBox != costs.GetCostPerBox(name));
    costs.PutCost(name, cost);
    if (perBox)
        costs.PutCostPerBox(name, costPerBox);
    costs.Free(changed, QString());
}

// Ends in one of three ways: accepted, rejected when no link option serves, or left open when a
// field or the ticked marks fail their check.
void TSelectedConnectionDlg::OkBtnClick()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // the costs are kept even when the bracket does not serve
    StoreCosts();
    TConnectionDesignData bracket;
    bracket.Load(m_args.SystemPath, m_args.ConnectFName, QString(), -1);
    const int capacityCase = m_args.ClientData->GetStructureType();
    if (m_args.LinkMode) {
        // An empty name in the choice means that no option of the bracket carries the link
        // reactions. The option is then reset to 0 and the dialog closes as rejected, so the
        // caller receives no connection.
        const TLinkChoice choice = ChooseLinkOption(bracket, m_args.ReactUp, m_args.ReactDown, capacityCase);
        m_selectedName = choice.Name;
        m_selectedOption = choice.Option;
        if (m_selectedName.isEmpty()) {
            m_selectedOption = 0;
            newkelvrawerr::KELVRAShowMessage(ExceedsLinkReactions);
            reject();
            return;
        }
        accept();
        return;
    }

    TSelectedDetails& selections = *m_args.SelectedDetails;
    // marks and ticked run in parallel with the list: index i is the same mark in all three, which
    // the loop after ResolveOtherConnections relies on.
    QStringList marks;
    QList<bool> ticked;
    for (int i = 0; i < MarksListBox->count(); ++i) {
        marks.append(MarkOfLine(MarksListBox->item(i)->text()));
        ticked.append(MarksListBox->item(i)->checkState() == Qt::Checked);
    }
    // Settles marks that other connections may hold before anything is checked. The ticks are
    // evaluated only afterwards, and the list is brought into line with the outcome.
    ResolveOtherConnections(selections, m_args.ConnectFName, marks, ticked);
    QStringList chosen;
    for (int i = 0; i < marks.size(); ++i) {
        // Clearing a tick that was set fires itemChanged, so the capacity text follows as well.
        if (!ticked[i])
            MarksListBox->item(i)->setCheckState(Qt::Unchecked);
        else
            chosen.append(marks[i]);
    }
    // Closes as accepted, but PutConnectDetails is not reached, so this call records no marks for
    // the connection.
    if (chosen.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoMarkSelected);
        accept();
        return;
    }
    // Declared outside the block so that the result outlives the wait cursor, which is gone before
    // a message is shown.
    TMarksCheck check;
    {
        WaitCursor wait;
        check = CheckMarks(selections, m_args.SystemData->GetLastFilePath(), m_args.SystemData->GetLastFileName(),
                           bracket, capacityCase, chosen);
    }
    // The dialog stays open here, unlike in link mode, because the user can untick marks and try
    // again.
    if (!check.Served) {
        newkelvrawerr::KELVRAShowMessage(check.Message);
        return;
    }
    // All chosen marks share one entry and one option, the one CheckMarks found for them together.
    selections.PutConnectDetails(MarksText(chosen), m_args.ConnectFName,
                                 NotesText(NotesEdit->toPlainText().split(u'\n')), check.Option);
    accept();
}

// Prints the picture inside the standard border on the printer given in the arguments, or on the
// program-wide one when none was given. The status window is opened before the guarded part and
// freed after it.
void TSelectedConnectionDlg::PrintBtnClick()
{
    TKELVRAPrinter* printer = m_args.Printer ? m_args.Printer : KELVRAPrinter();
    ShowVantreeStatusDlg(this, QStringLiteral("Printing"), false);
    PrintGuarded([&] {
        printer->SetTitle(QStringLiteral("Selected Connection"));
        printer->BeginDoc();
        KXFont font;
        m_args.SystemData->GetFontRec(font);
        QFont f = KXFontMap::toQFont(font);
        // The system font is used for its face, with the size fixed at 8 points for the border
        // texts.
        f.setPointSize(8);
        KXCanvas& canvas = printer->GetCanvas();
        canvas.setFont(f);
        // The border is drawn first because it returns the area left for the picture.
        const PrintLocRec area = TakeOffPrintUnit::PrintOutBorder(printer, nullptr, &canvas, 0, 0, 0,
                                                                  m_args.SystemPath, m_args.ClientData,
                                                                  m_args.SystemData);
        // A QRect made from two points includes both corners: from 100 to 299 is 200 wide. The
        // picture is stretched to that area, and without one only the border is printed.
        if (!Image1->picture().isNull())
            canvas.stretchDraw(QRect(QPoint(area.TopX, area.TopY), QPoint(area.BotX, area.BotY)), Image1->picture());
        printer->EndDoc();
    });
    FreeVantreeStatusDlg();
}

// Runs the dialog modally. The arguments keep plain pointers to the caller's objects, which is
// sound because they outlive the call to exec().
bool ShowSelectedConnectionDlg(QWidget* Handle, const QString& SystemPath, const QString& ConnectFName, bool LinkMode,
                               TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                               TSelectedDetails& SelectedDetails, double ReactUp, double ReactDown,
                               QString& SelectedName, int& SelectedOption, int VanrUserID, TKELVRAPrinter* Printer)
{
    TSelectedConnectionDlg::Arguments args;
    args.SystemPath = SystemPath;
    args.ConnectFName = ConnectFName;
    args.LinkMode = LinkMode;
    args.SystemData = &SystemData;
    args.ClientData = &ClientData;
    args.SelectedDetails = &SelectedDetails;
    args.ReactUp = ReactUp;
    args.ReactDown = ReactDown;
    args.VanrUserID = VanrUserID;
    args.Printer = Printer;
    // Created before the dialog and so destroyed after it, which keeps the printer in place for
    // the dialog's whole life.
    const CurrentPrinter current(Printer);
    TSelectedConnectionDlg dialog(Handle, args);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Both outputs are overwritten in either case. After a cancel or a failed link check the
    // caller finds an empty name and option 0, not its earlier values.
    SelectedName = ok ? dialog.SelectedName() : QString();
    SelectedOption = ok ? dialog.SelectedOption() : 0;
    return ok;
}
