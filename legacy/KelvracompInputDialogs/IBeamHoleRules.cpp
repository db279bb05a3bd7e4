/*
 * Reads a member's round and rectangular openings from comma-separated texts into two grids of
 * columns, lets columns be added and deleted, and turns the grids back into texts. FromMember
 * builds the HoleEntries that AddColumn, DeleteColumn and Accept then change in place. The timber
 * record is written in Accept alone, after the engine's check has passed, so giving up before that
 * leaves the member as it was. An empty grid is held as one blank column, which the counting,
 * building and deleting code treats as no opening.
 */
#include "legacy/KelvracompInputDialogs/IBeamHoleRules.h"

#include "core/controls/newkelvrawerr.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "model/member/TKelvracompData.h"

#include <algorithm>

namespace KelvracompInputDialogs::IBeamHoleRules {

namespace {

void say(const QString& Text, const MessageHost& Host)
{
    newkelvrawerr::KELVRAShowMessage(Text, Host.application, Host.screen);
}

bool ask(const QString& Text, TMsgDlgType Type, const MessageHost& Host)
{
    return newkelvrawerr::KELVRAMessageDlg(Text, Type, mbYes | mbNo, 0, Host.application,
                                           Host.screen)
        == mrYes;
}

bool blank(const QString& Cell) { return Cell.trimmed().isEmpty(); }

} // namespace

// Looks at the last column only, as new columns are appended at the end and AddColumn refuses
// while that one has a blank cell. A grid without columns counts as complete, because last() may
// not be called on an empty list.
bool HoleGrid::LastComplete() const
{
    if (Columns.isEmpty())
        return true;
    return std::none_of(Columns.last().begin(), Columns.last().end(), blank);
}

bool HoleGrid::OnlyColumnEmpty() const
{
    return Columns.size() == 1 && std::all_of(Columns.first().begin(), Columns.first().end(), blank);
}

// Up to 5 columns the width follows the columns and is capped at 220: 3 columns of width 40 give 2
// * 41 + 96 = 178. Above 5 the size is fixed, with more height.
GridSize SetHoleGridWidth(int ColumnCount, int ColumnWidth)
{
    if (ColumnCount > 5)
        return {216, 55};
    return {std::min(220, (ColumnCount - 1) * (ColumnWidth + 1) + 96), 40};
}

GridSize SetRectGridWidth(int ColumnCount, int ColumnWidth)
{
    if (ColumnCount > 5)
        return {196, 71};
    return {std::min(200, (ColumnCount - 1) * (ColumnWidth + 1) + 76), 54};
}

HoleGrid ParseText(const QString& Text, int CellCount, int& Groups)
{
    HoleGrid grid{CellCount, {}};
    Groups = 0;
    if (!Text.trimmed().isEmpty()) {
        // The text ends with a comma, so skipping empty parts keeps that comma from yielding an
        // extra cell.
        const QStringList cells = Text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Takes whole groups only: with CellCount 2, "50,1200,75,2400," gives two columns, while a
        // fifth cell would be left out.
        for (int i = 0; i + CellCount <= cells.size(); i += CellCount) {
            QStringList column;
            for (int k = 0; k < CellCount; ++k)
                column.append(cells[i + k].trimmed());
            grid.Columns.append(column);
        }
        // Counted before the blank column is added below, so an empty text reports 0 groups
        // although the grid has one column.
        Groups = int(grid.Columns.size());
    }
    if (grid.Columns.isEmpty())
        grid.Columns.append(QStringList(CellCount));
    return grid;
}

QString BuildText(const HoleGrid& Grid)
{
    if (Grid.OnlyColumnEmpty())
        return QString();
    QString text;
    for (const QStringList& column : Grid.Columns)
        for (const QString& cell : column)
            text += cell + QLatin1Char(',');
    return text;
}

HoleEntries FromMember(TKelvracompData& Member)
{
    const TTimberRecord& t = Member.GetTimberRecord();
    HoleEntries e;
    int holes = 0, rects = 0;
    e.Holes = ParseText(t.RoundHole, 2, holes);
    e.Rects = ParseText(t.SquareHole, 3, rects);
    return e;
}

// A single blank column counts as 0, so a fresh dialog starts at 0 openings and not at 2.
int OpeningCount(const HoleEntries& e)
{
    auto count = [](const HoleGrid& g) { return g.OnlyColumnEmpty() ? 0 : int(g.Columns.size()); };
    return count(e.Holes) + count(e.Rects);
}

bool AddColumn(HoleEntries& e, bool Rectangles, const MessageHost& Host)
{
    HoleGrid& grid = Rectangles ? e.Rects : e.Holes;
    // The limit is shared by both grids: 12 holes and 8 rectangles already stop either one from
    // growing.
    if (OpeningCount(e) >= MaxOpenings) {
        say(QStringLiteral("Only ") + QString::number(MaxOpenings) + QStringLiteral(" openings can be defined"),
            Host);
        return false;
    }
    if (!grid.LastComplete()) {
        say((Rectangles ? QStringLiteral("Define the rectangle in col ") : QStringLiteral("Define the hole in col "))
                + QString::number(grid.ColumnCount()) + QStringLiteral(" before proceeding"),
            Host);
        return false;
    }
    grid.Columns.append(QStringList(grid.CellCount));
    return true;
}

bool DeleteColumn(HoleEntries& e, bool Rectangles, const MessageHost& Host)
{
    HoleGrid& grid = Rectangles ? e.Rects : e.Holes;
    // Selected is tested against the present size, since -1 or an index past the end would make
    // the access below invalid.
    if (grid.Selected < 0 || grid.Selected >= grid.Columns.size()) {
        say(QStringLiteral("Select a column to remove first"), Host);
        return false;
    }
    const QStringList& c = grid.Columns[grid.Selected];
    const QString question = Rectangles ? QStringLiteral("Do you wish to remove the Rectangle ") + c[0]
                                              + QLatin1Char('x') + c[1] + QStringLiteral(" at position ") + c[2]
                                        : QStringLiteral("Do you wish to remove the Hole ") + c[0]
                                              + QStringLiteral(" at position ") + c[1];
    if (!ask(question, mtWarning, Host))
        return false;
    // The last remaining column is blanked instead of removed, so that the grid keeps the one
    // blank column OnlyColumnEmpty looks for.
    if (grid.Columns.size() == 1)
        grid.Columns[0] = QStringList(grid.CellCount);
    else
        grid.Columns.removeAt(grid.Selected);
    // After a removal the old index would point at the following column or past the end.
    grid.Selected = -1;
    return true;
}

bool Accept(HoleEntries& e, TKelvracompData& Member, const TTimberProp& Prop, const MessageHost& Host)
{
    // Returns true when the grid can go on to be stored. A single blank column passes without a
    // question; any other incomplete last column is dropped on Yes, and No ends Accept before the
    // engine is asked.
    auto settle = [&](HoleGrid& grid, const QString& noun) {
        if (grid.LastComplete() || grid.OnlyColumnEmpty())
            return true;
        if (!ask(QStringLiteral("The ") + noun + QStringLiteral(" in col ") + QString::number(grid.ColumnCount())
                     + QStringLiteral(" has not been defined") + QLatin1Char('\n')
                     + QStringLiteral("Do you wish to remove this ") + noun,
                 mtInformation, Host))
            return false;
        if (grid.Columns.size() == 1)
            grid.Columns[0] = QStringList(grid.CellCount);
        else
            grid.Columns.removeLast();
        grid.Selected = -1;
        return true;
    };
    if (!settle(e.Holes, QStringLiteral("hole")) || !settle(e.Rects, QStringLiteral("rectangle")))
        return false;
    const QString round = BuildText(e.Holes), square = BuildText(e.Rects);
    int count = 0;
    KelvraCompTimbIBeamModule::THoleTable table;
    // Checks both new texts together against the member's pitch and length; on failure the record
    // still holds the old texts.
    if (!KelvraCompTimbIBeamModule::SetHolePosition(true, true, Member.GetPitch(), Prop, QString(), square, round,
                                                    Member.GetBM_lengthXAxis(), count, table))
        return false;
    TTimberRecord& t = Member.GetTimberRecord();
    // The comparison has to come before the two assignments, otherwise the texts would always
    // match and the change would go unmarked.
    if (t.RoundHole != round || t.SquareHole != square)
        Member.PutDesignInfoChanged(true);
    t.RoundHole = round;
    t.SquareHole = square;
    return true;
}

} // namespace KelvracompInputDialogs::IBeamHoleRules
