/*
 * Edits the replacement order lengths of one joist mark, next to the lengths the program
 * generated. ShowEditJoistsOrderLengthsDlg first moves the shared joist data to the joist with the
 * node's mark, and the dialog then reads and writes through that same object. Inside the dialog a
 * joist number moves between two places: the list of numbers still open to replacement, and the
 * replacement grid. Add and Remove move it across, and the grid alone holds the edits until OK
 * writes them back as lines of text.
 */
#include "takeoff/schedules/TEditJoistsOrderLengthsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "takeoff/schedules/LengthGrid.h"
#include "takeoff/schedules/ScheduleViewerRules.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;

namespace {

// Empty parts are dropped, so repeated or leading spaces don't shift the columns, and a line of
// blanks gives an empty list.
QStringList words(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Cells beyond the grid's columns are dropped. A short list leaves the remaining cells without an
// item, so readers of a grid test item() for null first.
void addRow(QTableWidget* g, const QStringList& cells)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < cells.size() && c < g->columnCount(); ++c)
        g->setItem(r, c, new QTableWidgetItem(cells.at(c)));
}

} // namespace

TEditJoistsOrderLengthsDlg::TEditJoistsOrderLengthsDlg(const TakeoffDialogContext& Context, const TSchedulePointer& Node,
                                                       QWidget* Parent)
    : QDialog(Parent), m_context(Context), m_node(Node)
{
    setWindowTitle(QStringLiteral("Edit Joist Order Lengths"));
    auto* mark = new QLabel(Node.Mark, this);
    mark->setObjectName(QStringLiteral("MarkLabel"));
    auto* programBox = new QGroupBox(QStringLiteral("Program Generated Order Lengths"), this);
    auto* programLayout = new QVBoxLayout(programBox);
    m_programGrid = std::make_unique<LengthGrid>(programBox, "ProgramGeneratedOrderList",
                                                 QStringList{"Joist Number", "Number Of", "Order Length"});
    m_program = m_programGrid->grid();
    programLayout->addWidget(m_programGrid->headings());
    programLayout->addWidget(m_program);
    programLayout->addStretch();
    auto* replaceBox = new QGroupBox(QStringLiteral("Replacement Order Lengths"), this);
    auto* replaceLayout = new QGridLayout(replaceBox);
    m_replaceGrid = std::make_unique<LengthGrid>(replaceBox, "ReplaceOrderLengthsGrid",
                                                 QStringList{"Joist Number", "Replacement Order Length"});
    m_replace = m_replaceGrid->grid();
    m_numbers = new QComboBox(replaceBox);
    m_numbers->setObjectName(QStringLiteral("ReplaceJoistNumberSelect"));
    m_length = new QLineEdit(replaceBox);
    m_length->setObjectName(QStringLiteral("ReplaceOrderLengthEdit"));
    auto* validator = new QDoubleValidator(m_length);
    validator->setBottom(0);
    validator->setDecimals(2);
    m_length->setValidator(validator);
    auto* add = new QPushButton(QStringLiteral("Add"), replaceBox);
    auto* remove = new QPushButton(QStringLiteral("Remove Selected"), replaceBox);
    replaceLayout->addWidget(m_replaceGrid->headings(), 0, 0, 1, 2);
    replaceLayout->addWidget(m_replace, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    replaceLayout->addWidget(new QLabel(QStringLiteral("Replace Joist Number"), replaceBox), 2, 0);
    replaceLayout->addWidget(m_numbers, 2, 1);
    replaceLayout->addWidget(new QLabel(QStringLiteral("With Order Length"), replaceBox), 3, 0);
    replaceLayout->addWidget(m_length, 3, 1);
    replaceLayout->addWidget(add, 4, 0);
    replaceLayout->addWidget(remove, 4, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mark);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(programBox);
    boxes->addWidget(replaceBox);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    // Each line holds number, count and length, in the order of the grid's columns. value() gives
    // an empty string for a missing word, so a short line still makes a full row.
    for (const QString& line : Node.ProgramGeneratedSupplyList_) {
        const QStringList w = words(line);
        addRow(m_program, {w.value(0), w.value(1), w.value(2)});
        m_numbers->addItem(w.value(0));
    }
    // A number that already has a replacement leaves the list, so it can't be replaced twice. With
    // program numbers 1, 2 and 3 and a stored line "2 4.800", the grid shows 2 with 4.800 and the
    // list offers 1 and 3. Lines without words are skipped, among them the blank one OkBtnClick
    // stores for an empty grid.
    for (const QString& line : Context.TakeoffData->GetJoistData().GetOverRideOrderLengthsList()) {
        const QStringList w = words(line);
        if (w.isEmpty())
            continue;
        addRow(m_replace, {w.value(0), w.value(1)});
        const int at = m_numbers->findText(w.value(0));
        if (at >= 0)
            m_numbers->removeItem(at);
    }
    // Qt selects the first item added to an empty combo box. Clearing that makes the user pick a
    // number, and AddBtnClick refuses an index below 0.
    m_numbers->setCurrentIndex(-1);
    // The size follows the row count, while the second argument is the width worked out for a
    // single row.
    m_programGrid->resize(OrderLengthRules::JoistLengthsGridSize(m_program->rowCount()),
                          OrderLengthRules::JoistLengthsGridSize(1).Width);
    resizeReplacements();
    connect(add, &QPushButton::clicked, this, [this] { AddBtnClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveSelectedBtnClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Each early return leaves the grid and the number list untouched, so a number is moved across
// only once a length has been settled.
void TEditJoistsOrderLengthsDlg::AddBtnClick()
{
    const QString number = m_numbers->currentText();
    if (m_numbers->currentIndex() < 0 || number.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Select a joist number to replace."));
        m_numbers->setFocus();
        return;
    }
    // This value serves just to turn away empty, zero and negative entries; the text itself goes
    // on to AskOverRideOrderLength.
    const double newLength = Str_to_Real(m_length->text());
    if (newLength <= 0) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Enter an order length to replace the program generated order length for joist ") + number +
            QStringLiteral("."));
        m_numbers->setFocus();
        return;
    }
    // Finds the program's length for the chosen number. The scan runs to the end, so the last
    // matching row counts, and no match leaves 0.
    double oldLength = 0;
    for (int r = 0; r < m_program->rowCount(); ++r)
        if (m_program->item(r, 0) && m_program->item(r, 0)->text() == number)
            oldLength = Str_to_Real(m_program->item(r, 2) ? m_program->item(r, 2)->text() : QString());
    TTakeJoistData& joists = m_context.TakeoffData->GetJoistData();
    const MaterialCodeTypeSet mct = m_context.ClientData->GetMaterialCodeType();
    // Gives the order length for a member length, using this node's material and grade and the
    // current joist's size and treatment. It captures locals by reference and must not outlive
    // this call.
    const ScheduleViewerRules::StockLengthFor stock = [&](int memberMM) {
        return TakeoffUtilities::SetOrderLength(mct, memberMM, m_context.SystemPath, m_node.Material, m_node.Grade,
                                                joists.GetJoistDepth(), joists.GetJoistWidth(), joists.GetLOSPTreaded(),
                                                joists.GetTreatmentClass(), 0, true, false);
    };
    double taken = 0;
    // The length that goes into the grid is the one returned in taken, not the one typed. On a
    // refusal the field is cleared for another try and the number stays selected.
    if (!ScheduleViewerRules::AskOverRideOrderLength(m_length->text(), oldLength, stock, taken)) {
        m_length->clear();
        m_length->setFocus();
        return;
    }
    addRow(m_replace, {number, Real_to_str(taken, 0, 3, 3)});
    // Removing the current item makes Qt select a neighbour, so the selection is cleared again to
    // keep the next Add from using a number nobody picked.
    m_numbers->removeItem(m_numbers->currentIndex());
    m_numbers->setCurrentIndex(-1);
    m_length->clear();
    resizeReplacements();
}

void TEditJoistsOrderLengthsDlg::resizeReplacements()
{
    m_replaceGrid->resize(OrderLengthRules::ReplacementLengthsGridSize(m_replace->rowCount()),
                          OrderLengthRules::ReplacementLengthsGridSize(1).Width);
}

// Defined here, where LengthGrid is a complete type, because unique_ptr needs that to delete the
// two grids.
TEditJoistsOrderLengthsDlg::~TEditJoistsOrderLengthsDlg() = default;

void TEditJoistsOrderLengthsDlg::RemoveSelectedBtnClick()
{
    const int r = m_replace->currentRow();
    if (r < 0 || !m_replace->item(r, 0))
        return;
    // The number is copied out first, since removeRow deletes the cell that holds it.
    const QString number = m_replace->item(r, 0)->text();
    if (newkelvrawerr::KELVRAMessageDlg(
            QStringLiteral("Do you wish to remove the replacement order length for joist ") + number +
                QStringLiteral("?"),
            mtInformation, mbYes | mbNo, 0) != mrYes)
        return;
    // The number becomes available again at the end of the list, not at its old place: with 1 and
    // 3 on offer, removing the replacement for 2 gives 1, 3, 2.
    m_numbers->addItem(number);
    m_replace->removeRow(r);
    resizeReplacements();
}

// The one place where the dialog changes the stored lengths; Cancel drops the edits. Each row
// becomes "number length", such as "2 4.800", the form the constructor splits again, so the two
// must change together.
void TEditJoistsOrderLengthsDlg::OkBtnClick()
{
    QStringList lines;
    for (int r = 0; r < m_replace->rowCount(); ++r)
        lines.append((m_replace->item(r, 0) ? m_replace->item(r, 0)->text() : QString()) + QLatin1Char(' ') +
                     (m_replace->item(r, 1) ? m_replace->item(r, 1)->text() : QString()));
    // An empty grid is stored as one blank line instead of an empty list. It splits into no words,
    // so the constructor makes no row of it.
    if (lines.isEmpty())
        lines.append(QStringLiteral(" "));
    m_context.TakeoffData->GetJoistData().PutOverRideOrderLengthsList(lines);
    accept();
}

// Returns true only on OK. A mark not found on the floor gives a message and false, and the dialog
// is not opened.
bool ShowEditJoistsOrderLengthsDlg(const TakeoffDialogContext& Context, const TSchedulePointer& Node, int Floor,
                                   QWidget* Parent)
{
    TTakeJoistData& joists = Context.TakeoffData->GetJoistData();
    bool found = false;
    // The break leaves the joist data standing on the matching joist, and the dialog relies on
    // that position for the override list, depth, width and treatment. Nothing may move it while
    // the dialog is open. It isn't put back afterwards.
    if (joists.SetJoistAreaToStart(Floor)) {
        do {
            if (joists.GetJoistDataPtr() && joists.GetJoistDataPtr()->Mark == Node.Mark) {
                found = true;
                break;
            }
        } while (joists.SetNextJoist());
    }
    if (!found) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("An error has occured trying to get the joist information for mark ") + Node.Mark);
        return false;
    }
    TEditJoistsOrderLengthsDlg dialog(Context, Node, Parent);
    return dialog.exec() == QDialog::Accepted;
}
