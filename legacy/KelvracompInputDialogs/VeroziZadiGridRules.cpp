/*
 * Keeps the rows of a load grid in step with the load records that the member stores for one axis.
 * SetStringGridData fills the rows from the records, and commitCell checks the cell named by
 * m_lastCol and m_lastRow and stores it. ShowCurrentUDLDialog commits the cell being left before
 * it moves these two on, so they must name the old cell until then. Grid rows and records count
 * from 1, the row lists from 0, and rowCount() includes the heading row. Adding self weight,
 * copying, deleting and ticking a load also ask for a new calculation.
 */
#include "legacy/KelvracompInputDialogs/VeroziZadiGridRules.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/TReactionDlg.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <algorithm>

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

using namespace VeroziZadiGridColumns;

namespace {

// Highest record number that SaveLoadData shifts or resets, whatever the number of rows in the
// grid.
constexpr int LoadRowsStored = 100;

template <typename Names>
QStringList namesOf(const Names& names)
{
    QStringList list;
    for (const QStringView name : names)
        list << name.toString();
    return list;
}

// A UDL list that holds a load worth choosing.
bool listHoldsLoad(const QString& Combined)
{
    // One field is enough: a number other than zero, or one of the two variable names in either
    // case. A list of blanks and zeros counts as empty, and editorList then leaves it out.
    for (int i = 1; i <= 15; ++i) {
        const QString field = ExtractCommaWord(Combined, i).trimmed().toUpper();
        if (field == QLatin1String("RLL") || field == QLatin1String("WIND") || Str_to_Real(field) != 0.0)
            return true;
    }
    return false;
}

// Writes a field and raises the design-changed flag only when the text differs, so leaving an
// unchanged cell does not mark the design as changed. The result tells the caller whether anything
// was written.
template <typename Field>
bool store(TKelvracompData& member, Field& field, const QString& value)
{
    // The cast allows field types other than QString, as long as they convert to it.
    if (static_cast<QString>(field) == value)
        return false;
    field = value;
    member.PutDesignInfoChanged(true);
    return true;
}

} // namespace

QStringList gridLoadCases()
{
    // Load case 1 is left out on purpose: commitCell turns a typed "1" into "A", which stands for
    // all combinations.
    QStringList cases{QStringLiteral("A")};
    for (int i = 2; i <= 10; ++i)
        cases << QString::number(i);
    cases << QStringLiteral("M");
    return cases;
}

QStringList gridLoadTypes()
{
    return {QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("M")};
}

QString defaultMagnitudeHeader()
{
    return QStringLiteral("Magnitude (units of kN, m, kN/m or kN.m)");
}

int gridHeight(int RowCount, int FrameHeight, int ButtonPanelHeight)
{
    // Whole rows only: a frame of 300 with a button panel of 40 leaves 255, divided by the row
    // height and rounded down. A frame smaller than the panel would go negative, so it counts as
    // no rows and the height becomes 3.
    const int fits = std::max(0, (FrameHeight - ButtonPanelHeight - 5) / GridRowHeight);
    return std::min(RowCount, fits) * GridRowHeight + 3;
}

int magnitudeColumnWidth(int ClientWidth, const QList<int>& OtherWidths)
{
    int rest = ClientWidth;
    for (const int width : OtherWidths)
        rest -= width;
    // The magnitude column takes what the others leave, but at least 60: a client width of 800
    // with columns of 100, 150 and 200 gives 350, while a width of 400 would give -50 and so gets
    // 60.
    return std::max(rest, 60);
}

VeroziZadiGrid::VeroziZadiGrid(TKelvracompData& CompData, LoadAxis Axis)
    : m_member(CompData), m_axis(Axis), m_magnitudeHeader(defaultMagnitudeHeader())
{
    // The default picker reads host and kelvraSystemData when it is called, so both may be set
    // after construction. It captures this and must not outlive the grid. Without system data it
    // reports that nothing was picked.
    reactionPicker = [this](int Row, bool Axial, const QString& Current, QString& Selection) {
        if (!kelvraSystemData)
            return false;
        return ShowReactionDlg(Row, Axial, *kelvraSystemData, m_member, host.application, host.screen, Selection,
                               Current);
    };
    // The grid starts with one empty row, and deleting never goes below one; m_rows.last() and the
    // clamps to rowCount() - 1 rely on that.
    m_rows.append(Row{});
    m_checked.append(false);
}

TBeamLoads& VeroziZadiGrid::record(int Row)
{
    // The reference leads into the member's own data, so a write through it takes effect at once
    // but raises no flag. Use store() or set the design-changed flag beside it.
    return m_member.GetLoadArrayRec(m_axis, Row);
}

void VeroziZadiGrid::setLastCell(int Col, int Row)
{
    // Names the cell that the next commitCell will check and store, and the row that copy and
    // delete work on.
    m_lastCol = Col;
    m_lastRow = Row;
}

void VeroziZadiGrid::message(const QString& Text, bool Show) const
{
    if (Show)
        newkelvrawerr::KELVRAShowMessage(Text, host.application, host.screen);
}

void VeroziZadiGrid::calculate()
{
    if (onCalculate)
        onCalculate();
}

void VeroziZadiGrid::clearRow(int Row)
{
    // Empties the texts only; the tick and the stored record stay as they are.
    for (int col = LoadCase; col <= UserUDL; ++col)
        m_rows[Row - 1][col].clear();
}

void VeroziZadiGrid::putNumberOfLoads()
{
    // The heading row is taken off, so a rowCount() of 4 means 3 loads. A lone empty row still
    // counts as one load.
    const int count = std::max(1, rowCount() - 1);
    if (m_axis == LA_Xaxis_)
        m_member.PutNumberOfLoadsX(count, true);
    else
        m_member.PutNumberOfLoadsY(count, true);
}

void VeroziZadiGrid::SetStringGridData()
{
    // A stored count outside the range is cut to 0..MaxLoadRows before it sizes the rows.
    const int n = std::clamp(m_member.GetNumberOfLoads(m_axis), 0, MaxLoadRows);
    m_rows.clear();
    m_checked.clear();
    // With no loads stored, one empty row is still made, but it is not filled from a record.
    for (int r = 1; r <= std::max(n, 1); ++r) {
        m_rows.append(Row{});
        m_checked.append(false);
    }
    for (int r = 1; r <= n; ++r) {
        const TBeamLoads& load = record(r);
        Row& row = m_rows[r - 1];
        m_checked[r - 1] = load.LR_Calculate;
        row[LoadCase] = load.LR_LCase;
        row[Type] = load.LR_LType;
        row[UDLSource] = load.LR_UDLVarible;
        row[Magnitude] = load.LR_Magnitude;
        row[Locations] = load.LR_Locs;
        // Offsets are shown only for loads linked to a reaction or an axial load, which their
        // magnitude shows by "R>" or "A>". For other rows the offset cells stay empty even if the
        // record holds text.
        const QString magnitude = load.LR_Magnitude.toUpper();
        if (magnitude.contains(QLatin1String("R>")) || magnitude.contains(QLatin1String("A>"))) {
            ExtractReactionOffsetStrings(load.LR_LocsY, row[HorizontalOffset], row[VerticalOffset],
                                         row[GlobalOffsets]);
            row[EndOffsets] = load.LR_EndOffsets;
            // The default for empty end offsets depends on whether the member is a column. It goes
            // into the cell only; the record keeps its empty text until that cell is committed.
            if (row[EndOffsets].isEmpty())
                row[EndOffsets] = m_member.GetisColumn() ? QStringLiteral("0 1 0") : QStringLiteral("0 0 -1");
        }
        row[UserUDL] = load.LR_UserUDL;
    }
    // The old position may lie beyond the new rows, so the last cell goes back to column 1, row 1.
    m_lastCol = 1;
    m_lastRow = 1;
}

// Corrects the text of the cell last left, in the grid as well as in the record, and returns
// whether a new calculation is worthwhile. ShowMessages silences the messages but not the
// corrections.
bool VeroziZadiGrid::commitCell(bool ShowMessages)
{
    if (m_lastRow < 1 || m_lastRow >= rowCount())
        return false;
    Row& row = m_rows[m_lastRow - 1];
    TBeamLoads& load = record(m_lastRow);
    // The index falls back to 0 so that the reference stays within the row when the column is
    // Count or more; the switch still sees the real column and ends in its default.
    QString& text = row[m_lastCol < Count ? m_lastCol : 0];
    switch (m_lastCol) {
    case LoadCase: {
        m_magnitudeHeader = defaultMagnitudeHeader();
        text = text.toUpper();
        if (text == QLatin1String("1")) {
            text = QStringLiteral("A");
            message(QStringLiteral("Loads applied to ") + m_member.GetUserDefinedLoadCombHeading(1, false)
                        + QStringLiteral(" must be applied to all load combinations."),
                    ShowMessages);
        } else if (!text.isEmpty() && !gridLoadCases().contains(text)) {
            text = QStringLiteral("A");
            message(QStringLiteral("LC must be A,2,3,4,5,6,7,8,9,10,M"), ShowMessages);
        }
        // This comes after the upper-casing and the list check, because "M" is a valid load case
        // in general and is refused only about the Y axis.
        if (m_axis == LA_Yaxis_ && text == QLatin1String("M")) {
            text = QStringLiteral("A");
            message(QStringLiteral("\"M\" type loads can only be applied about the X-Axis."), ShowMessages);
        }
        return store(m_member, load.LR_LCase, text);
    }
    case Type:
        m_magnitudeHeader = defaultMagnitudeHeader();
        text = text.toUpper();
        // Unlike the load case, an empty type is not accepted: it becomes "U" and is reported.
        if (!gridLoadTypes().contains(text)) {
            text = QStringLiteral("U");
            message(QStringLiteral("The Type must be U,P,A or M"), ShowMessages);
        }
        return store(m_member, load.LR_LType, text);
    case UDLSource: {
        m_magnitudeHeader = defaultMagnitudeHeader();
        const bool changed = store(m_member, load.LR_UDLVarible, text);
        // the user UDL goes with the row whatever its source; a "USER" row is
        // always worth a calculation
        store(m_member, load.LR_UserUDL, row[UserUDL]);
        return changed || text == QLatin1String("USER");
    }
    case Magnitude: {
        QString value = text.toUpper();
        // Text behind the first apostrophe is a label and keeps its case: "sw 'Self Weight" is
        // stored as "SW 'Self Weight". The header is not reset here, so the wording set by
        // LoadsGridClick stays.
        const int quote = text.indexOf(QLatin1Char('\''));
        if (quote >= 0)
            value = text.left(quote + 1).toUpper() + text.mid(quote + 1);
        return store(m_member, load.LR_Magnitude, value);
    }
    case Locations:
        m_magnitudeHeader = defaultMagnitudeHeader();
        // The text is compared before upper-casing and again in store(). With "L/2" stored, typing
        // "l/2" passes this test, the cell turns to "L/2", and store() then finds no change.
        if (text == load.LR_Locs)
            return false;
        text = text.toUpper();
        return store(m_member, load.LR_Locs, text);
    case HorizontalOffset:
    case VerticalOffset:
    case GlobalOffsets: {
        m_magnitudeHeader = defaultMagnitudeHeader();
        // The three offset cells share one field of the record, so leaving any of them rewrites
        // all three; SetStringGridData splits the field again.
        const QString joined =
            row[HorizontalOffset] + QLatin1Char(' ') + row[VerticalOffset] + QLatin1Char(' ') + row[GlobalOffsets];
        // Three empty cells join to two blanks. Trimming both sides makes that equal to an empty
        // field, so merely passing through does not mark the design as changed.
        if (joined.trimmed() == load.LR_LocsY.trimmed())
            return false;
        load.LR_LocsY = joined;
        m_member.PutDesignInfoChanged(true);
        return true;
    }
    case EndOffsets:
        return store(m_member, load.LR_EndOffsets, text);
    default:
        return false;
    }
}

bool VeroziZadiGrid::ShowCurrentUDLDialog(int NewCol, int NewRow, bool ShowMessages)
{
    // This must run first, while the last cell still names the one being left.
    bool changed = commitCell(ShowMessages);
    // The calculator opens only on a move to another cell, so a repeated call for the same cell
    // does not bring it up again. The row is checked before its record is touched.
    if ((NewCol != m_lastCol || NewRow != m_lastRow) && ShowUDLDialog(NewCol, NewRow) && NewRow >= 1
        && NewRow < rowCount()) {
        QString value = cell(Magnitude, NewRow).toUpper();
        const int quote = cell(Magnitude, NewRow).indexOf(QLatin1Char('\''));
        if (quote >= 0)
            value = cell(Magnitude, NewRow).left(quote + 1).toUpper() + cell(Magnitude, NewRow).mid(quote + 1);
        // store() stands before the "or" on purpose: the other way round, a change already made in
        // the old cell would skip the write for the new one.
        changed = store(m_member, record(NewRow).LR_Magnitude, value) || changed;
    }
    m_lastCol = NewCol;
    m_lastRow = NewRow;
    return changed;
}

bool VeroziZadiGrid::ShowUDLDialog(int Col, int Row)
{
    // Entering a magnitude cell opens the calculator only if the system setting asks for it; the
    // right click in LoadsGridRightClickCell opens it regardless.
    if (Col != Magnitude || !systemData || !systemData->GetUseLoadMagintudecalculator() || Row < 1
        || Row >= rowCount())
        return false;
    QString equation = cell(Magnitude, Row);
    if (!SiblingDialogServices::current().ShowLoadMagintudeDlg(host, m_member, equation, kelvraSystemData,
                                                               cell(Type, Row).toUpper(), true, m_axis, Row))
        return false;
    setCell(Magnitude, Row, equation);
    return true;
}

// Reacts to a marker just typed at the end of a magnitude: "R>" or "A>" opens the reaction picker,
// "I>" the import dialogs. Returns true only when a reaction or axial load was picked; an import
// fills the cell but returns false.
bool VeroziZadiGrid::ShowReactionSelectDlg(int Col, int Row, const QString& Text)
{
    if (Col != Magnitude || Row < 1 || Row >= rowCount())
        return false;
    QString t = Text.toUpper();
    const int length = t.length();
    if (length < 2) {
        // A ">" with nothing before it can be no marker, so it is wiped.
        if (t == QLatin1String(">"))
            setCell(Col, Row, QString());
        return false;
    }
    if (!t.endsWith(QLatin1Char('>')))
        return false;
    const QChar c = t.at(length - 2);
    // The text without its two-character marker, put back when the request is refused or
    // cancelled: "5R>" falls back to "5".
    const QString cut = t.left(length - 2);
    if (c == QLatin1Char('A') || c == QLatin1Char('R')) {
        const int first = t.indexOf(QLatin1Char('>'));
        bool result = false;
        // Looks for an earlier marker in the same cell. In "R>B1+R>" the first ">" is not the last
        // character and follows an R, so the second link is refused and "R>B1+" remains.
        if (first != length - 1 && first > 0 && (t.at(first - 1) == QLatin1Char('A') || t.at(first - 1) == QLatin1Char('R'))) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("You have already applied a reaction or axial load.\nIf you wish to apply another, "
                               "add the reaction or axial load into a new row."));
            t = cut;
        } else if (cell(Type, Row).toUpper() == QLatin1String("U")) {
            // A reaction is a single force or moment, so it cannot feed a distributed load of type
            // "U".
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of load must be ")
                    + (c == QLatin1Char('R') ? QStringLiteral("a point load") : QStringLiteral("an axial load"))
                    + QStringLiteral(" (\"P\"), axial load (\"A\") or Moment (\"M\")."),
                host.application, host.screen);
            t = cut;
        } else {
            QString selection;
            const bool axial = c == QLatin1Char('A');
            if (reactionPicker && reactionPicker(Row, axial, QString(), selection)) {
                const QString prefix = axial ? QStringLiteral("+A>") : QStringLiteral("+R>");
                // The first word follows the marker already typed, and each further one gets its
                // own: "R>" with the selection "B1 B2" becomes "R>B1+R>B2".
                const QStringList words = selection.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (int i = 0; i < words.size(); ++i)
                    t += (i == 0 ? QString() : prefix) + words[i];
                result = true;
            } else {
                t = cut;
            }
        }
        setCell(Col, Row, t);
        return result;
    }
    if (c == QLatin1Char('I')) {
        const QString type = cell(Type, Row).toUpper();
        if (type.startsWith(QLatin1Char('A')) || type.startsWith(QLatin1Char('M')) || type.startsWith(QLatin1Char('P'))) {
            QString source;
            int fileType = 0;
            QString actions;
            SiblingDialogs& dialogs = SiblingDialogServices::current();
            const QString folder = kelvraSystemData ? kelvraSystemData->GetLastDataPath() : QString();
            // The second dialog needs the source and file type from the first, so it is skipped if
            // the first is cancelled. Accepted actions replace the whole cell, including what
            // stood before the marker.
            if (dialogs.ShowSelectImportFromDlg(host, folder, source, fileType)
                && dialogs.ShowSelectImportActionsDlg(host, source, type.left(1), fileType, actions))
                t = actions;
            else
                t = cut;
        } else {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral(" When importing actions, the \"TYPE\" can only be P,A or M."), host.application,
                host.screen);
            t = cut;
        }
        setCell(Col, Row, t);
    }
    return false;
}

bool VeroziZadiGrid::btnAddLoadClick(AddKind Kind)
{
    // rowCount() includes the heading, so the grid is full at MaxLoadRows + 1.
    if (rowCount() >= MaxLoadRows + 1) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Only ") + QString::number(MaxLoadRows)
                                             + QStringLiteral(" loads can be entered."),
                                         host.application, host.screen);
        return false;
    }
    // A last row without a load case counts as unused and is filled instead of adding another, so
    // the first load goes into the empty starting row.
    if (!m_rows.last()[LoadCase].isEmpty()) {
        m_rows.append(Row{});
        m_checked.append(false);
    }
    const int r = rowCount() - 1;
    m_lastRow = r;
    // Removes whatever was typed into a reused row before its load case was set.
    clearRow(r);
    putNumberOfLoads();
    QString type;
    switch (Kind) {
    case AddKind::SelfWeight:
    case AddKind::UDL:
        type = QStringLiteral("U");
        break;
    case AddKind::Point:
        type = QStringLiteral("P");
        break;
    case AddKind::Axial:
        type = QStringLiteral("A");
        break;
    case AddKind::Moment:
        type = QStringLiteral("M");
        break;
    case AddKind::FromGrid:
        break;
    }
    m_checked[r - 1] = true;
    // Taken after the append, which may move the rows in memory and leave an earlier reference
    // dangling.
    Row& row = m_rows[r - 1];
    row[LoadCase] = QStringLiteral("A");
    row[Type] = type;
    row[UDLSource] = QStringLiteral("NONE");
    TBeamLoads& load = record(r);
    if (!load.LR_Calculate) {
        load.LR_Calculate = true;
        m_member.PutDesignInfoChanged(true);
    }
    store(m_member, load.LR_LCase, QStringLiteral("A"));
    // A load added from the grid has no type yet; the cell stays empty for the user and the record
    // keeps what it had.
    if (Kind != AddKind::FromGrid)
        store(m_member, load.LR_LType, type);
    store(m_member, load.LR_UDLVarible, QStringLiteral("NONE"));
    // Self weight needs no further input, so it alone is calculated at once; the other kinds still
    // wait for a magnitude.
    if (Kind == AddKind::SelfWeight) {
        row[Magnitude] = QStringLiteral("SW 'Self Weight");
        store(m_member, load.LR_Magnitude, QStringLiteral("SW"));
        calculate();
    }
    return true;
}

bool VeroziZadiGrid::btnCopyLoadClick()
{
    if (rowCount() >= MaxLoadRows + 1) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Only ") + QString::number(MaxLoadRows)
                                             + QStringLiteral(" loads can be entered."),
                                         host.application, host.screen);
        return false;
    }
    // The last cell may lie on the heading or past the end, so it is brought to the nearest load
    // row.
    const int from = std::clamp(m_lastRow, 1, rowCount() - 1);
    m_rows.append(Row{});
    m_checked.append(true);
    putNumberOfLoads();
    const int to = rowCount() - 1;
    for (int col = LoadCase; col <= UserUDL; ++col)
        m_rows[to - 1][col] = m_rows[from - 1][col];
    // The whole record is copied, including fields that have no cell in the grid.
    const TBeamLoads copy = record(from);
    if (!(record(to) == copy)) {
        record(to) = copy;
        m_member.PutDesignInfoChanged(true);
    }
    // The copy becomes the current row, so a following delete removes the copy and not its source.
    m_lastRow = to;
    calculate();
    return true;
}

void VeroziZadiGrid::btnDeleteLoadClick()
{
    const int r = std::clamp(m_lastRow, 1, rowCount() - 1);
    // With the heading and a single row left, the row is emptied rather than removed, so the grid
    // keeps a row to type in.
    if (rowCount() < 3) {
        clearRow(r);
    } else {
        m_rows.removeAt(r - 1);
        m_checked.removeAt(r - 1);
    }
    // Must follow the removal from the grid, because SaveLoadData takes the number of loads from
    // rowCount().
    SaveLoadData(r);
    // Deleting the last of three loads lowers rowCount() from 4 to 3, so a last row of 3 moves
    // back to 2.
    if (m_lastRow >= rowCount())
        m_lastRow = rowCount() - 1;
    calculate();
}

// Removes record Index by moving the later ones down, then resets those beyond the grid. Call it
// only when the grid row is already gone or emptied, because the record at Index is overwritten.
void VeroziZadiGrid::SaveLoadData(int Index)
{
    putNumberOfLoads();
    // With Index 2, record 3 moves to 2, 4 to 3 and so on. The loop stops at 99, since the next
    // step would read record 101.
    for (int i = std::max(Index, 1); i < LoadRowsStored; ++i)
        record(i) = record(i + 1);
    m_member.PutDesignInfoChanged(true);
    // rowCount() is also the number of the first record without a row: with two loads it is 3, so
    // records 3 to 100 are reset.
    for (int i = rowCount(); i <= LoadRowsStored; ++i) {
        TBeamLoads& load = record(i);
        // LR_SpareBool is carried across the reset; the other fields go back to their defaults or
        // to the two values set below.
        const bool spare = load.LR_SpareBool;
        load = TBeamLoads{};
        load.LR_Calculate = true;
        // Unused records get the word "NONE" rather than empty text, because LoadsGridClick takes
        // any other source, even an empty one, for a UDL.
        load.LR_UDLVarible = QStringLiteral("NONE");
        load.LR_SpareBool = spare;
    }
}

void VeroziZadiGrid::LoadsGridCheckBoxClick(int Row, bool State)
{
    if (Row < 1 || Row >= rowCount())
        return;
    // The tick in the grid and the flag in the record are set together, so the two agree.
    m_checked[Row - 1] = State;
    m_member.PutDesignInfoChanged(true);
    record(Row).LR_Calculate = State;
    calculate();
}

void VeroziZadiGrid::LoadsGridClick(int Row)
{
    if (Row < 1 || Row >= rowCount())
        return;
    const QString type = cell(Type, Row).toUpper();
    // With a UDL as source, the magnitude is a factor on it: an area for point and axial loads, a
    // width for a distributed one. With "NONE" it is the load itself, in kN, kN.m or kN/m. An
    // unknown or empty type leaves the header as it was.
    const bool none = cell(UDLSource, Row) == QLatin1String("NONE");
    const bool pointOrAxial = type == QLatin1String("P") || type == QLatin1String("A");
    if (!none) {
        if (pointOrAxial)
            m_magnitudeHeader = QStringLiteral("Effective Area (m^2)");
        else if (type == QLatin1String("M"))
            m_magnitudeHeader = QStringLiteral("Magnitude Multiplier in (m)");
        else if (type == QLatin1String("U"))
            m_magnitudeHeader = QStringLiteral("Load Width (m)");
    } else {
        if (pointOrAxial)
            m_magnitudeHeader = QStringLiteral("Magnitude (kN)");
        else if (type == QLatin1String("M"))
            m_magnitudeHeader = QStringLiteral("Magnitude (kN.m)");
        else if (type == QLatin1String("U"))
            m_magnitudeHeader = QStringLiteral("Magnitude (kN/m)");
    }
}

bool VeroziZadiGrid::LoadsGridRightClickCell(int Row, int Col)
{
    if (Row < 1 || Row >= rowCount())
        return false;
    if (Col == UDLSource) {
        // The selector takes the system data by reference, so it cannot be opened without it.
        if (!kelvraSystemData)
            return false;
        // The selector starts from at most 60 characters of the user UDL and 15 of the source.
        QString user = cell(UserUDL, Row).left(60);
        QString source = cell(UDLSource, Row).left(15);
        if (!SiblingDialogServices::current().ShowSelectUDLDlg(host, combinedUDLString1, combinedUDLString2, user,
                                                                source, m_member, *kelvraSystemData))
            return false;
        setCell(UserUDL, Row, user);
        setCell(UDLSource, Row, source);
        calculate();
        return true;
    }
    if (Col == Magnitude) {
        QString equation = cell(Magnitude, Row);
        if (!SiblingDialogServices::current().ShowLoadMagintudeDlg(host, m_member, equation, kelvraSystemData,
                                                                   cell(Type, Row).toUpper(), true, m_axis, Row))
            return false;
        setCell(Magnitude, Row, equation);
        calculate();
        return true;
    }
    return false;
}

bool VeroziZadiGrid::LoadsGridDblClickCell(int Row, int Col)
{
    if (Col != Magnitude || Row < 1 || Row >= rowCount() || !reactionPicker)
        return false;
    const QString text = cell(Magnitude, Row).toUpper();
    // The picker opens only for a magnitude that already holds a link. It gets the present text
    // and is told to work on axial loads if "A>" occurs anywhere in it.
    if (!text.contains(QLatin1String("R>")) && !text.contains(QLatin1String("A>")))
        return false;
    QString selection;
    if (!reactionPicker(Row, text.contains(QLatin1String("A>")), text, selection))
        return false;
    calculate();
    return true;
}

QStringList VeroziZadiGrid::editorList(int Col) const
{
    switch (Col) {
    case LoadCase:
        return gridLoadCases();
    case Type:
        return gridLoadTypes();
    case HorizontalOffset:
        return namesOf(FaceAlignmentNames);
    case VerticalOffset:
        return namesOf(BearingAlignmentNames);
    case UDLSource: {
        QStringList list{QStringLiteral("NONE")};
        // UDL1 and UDL2 are offered only if their list holds a load; "NONE" and "USER" are there
        // in any case, with the marks of the model's load data between.
        if (listHoldsLoad(combinedUDLString1))
            list << QStringLiteral("UDL1");
        if (listHoldsLoad(combinedUDLString2))
            list << QStringLiteral("UDL2");
        if (veroziZadiModel) {
            for (int i = 0; i < veroziZadiModel->numberOfLoadData(); ++i) {
                if (const VeroziZadiDataClass* data = veroziZadiModel->GetLoadData(i))
                    list << data->mark();
            }
        }
        list << QStringLiteral("USER");
        return list;
    }
    // An empty list means the column has no fixed choices.
    default:
        return {};
    }
}

QString VeroziZadiGrid::cellHint(int Col)
{
    switch (Col) {
    case UDLSource:
        return QStringLiteral("Right click to open UDL Selector ");
    case Magnitude:
        return QStringLiteral("Right click to open expanded Load Magnitude Editor");
    case Locations:
        return QStringLiteral("Enter load positions relative to left end of the beam");
    case HorizontalOffset:
        return QStringLiteral("Select horizontal offset relative to the width of the beam");
    case VerticalOffset:
        return QStringLiteral("Select vertical offset relative to the height of the beam");
    case GlobalOffsets:
        return QStringLiteral("Enter global offsets for x, y and z relative to origin of the main beam");
    case EndOffsets:
        return QStringLiteral("Enter global offsets for x, y and z relative to origin of the applied beam ");
    default:
        return {};
    }
}

} // namespace KelvracompInputDialogs
