/*
 * Builds a grid of the other marks whose reactions or axial loads can be applied to the member,
 * and turns the user's picks into reference text, totals and labels. Fill must come first, as it
 * sets the axial flag and the rows that the other methods read; ShowExisting can then tick the
 * references of an existing text. After that Toggle changes the cells, and the results are worked
 * out from the cells at each call, so there is no stored total to keep in step. Rows count from 0,
 * while reaction columns and load combinations count from 1.
 */
#include "dialogs/ReactionRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QHash>

namespace ReactionRules {

namespace Transfer = KelvraCompMemberDataTransfer;

// One mark with a copy of its record. A cell is NoReactionCell when there is nothing to pick,
// empty when it can be picked, or PickedCell; index 0 is unused so that the index equals the
// reaction number.
struct ReactionGrid::MarkRow {
    TBeamDetails Record;
    QString Name;
    std::array<QString, 11> Cells; // 1..10
};

QString EmptyMessage(bool Axial)
{
    return Axial ? QStringLiteral("No axial loads from other members were found.")
                 : QStringLiteral("No reactions from other members were found.");
}

// Constructor and destructor are defined here because the rows are held by unique_ptr to MarkRow,
// which is a complete type only in this source.
ReactionGrid::ReactionGrid() = default;
ReactionGrid::~ReactionGrid() = default;

// Works in two steps: the list of marks gives the order of the rows, and a pass over the file
// gives the records. Earlier rows and their picks are discarded.
void ReactionGrid::Fill(bool Axial, const TKelvraSystemData& Settings, const TKelvracompData& Member,
                        const MessageHost& Host)
{
    m_axial = Axial;
    m_rows.clear();
    const MaterialCodeTypeSet mct = Settings.MaterialCodeType;
    const QString path = Settings.GetLastDataPath();
    const QString name = Settings.GetLastFileName();
    bool refused = false;
    QStringList order;
    Transfer::GetAllMarks(mct, path, name, Host, refused, false, false, Settings.GetDisplaySetInOrder(), nullptr,
                          nullptr, nullptr, nullptr, &order);
    const QString own = Axial ? Member.GetBM_Mark() : Member.GetLD_Mark();
    // one pass over the file: each mark is read once
    QHash<QString, std::shared_ptr<MarkRow>> read;
    Transfer::ForEachLiveMark(mct, path, name, Host, [&](const TBeamDetails& mark) {
        const QString markName = mark.BM_Mark.toQString();
        // Leaves out the member itself, marks with a hyphen, and later records of a name already
        // read, so the first record of a name counts.
        if (markName == own || markName.contains(QLatin1Char('-')) || read.contains(markName))
            return;
        auto row = std::make_shared<MarkRow>();
        row->Record = mark;
        row->Name = markName;
        read.insert(markName, row);
    });
    for (const QString& markName : order) {
        // A listed mark that the pass left out has no entry here and gets no row.
        const auto found = read.constFind(markName);
        if (found == read.constEnd())
            continue;
        MarkRow& row = **found;
        const TBeamDetails& m = row.Record;
        bool any = false;
        // Axial rows leave their cells empty, that is pickable, and are kept when at least one of
        // the 15 combinations has a load.
        if (Axial) {
            for (int c = 1; c <= 15; ++c)
                any = any || m.ElasticAxialLoad[c] != 0.0;
        } else {
            for (int r = 1; r <= 10; ++r) {
                bool reaction = false;
                for (int c = 1; c <= 15; ++c)
                    reaction = reaction || m.GravityElasticReacts[r][c] != 0.0;
                // A single non-zero combination makes the reaction pickable. A mark with loads at
                // reactions 1 and 3 gets empty cells there and NoReactionCell in the other eight.
                row.Cells[static_cast<std::size_t>(r)] = reaction ? QString() : NoReactionCell;
                any = any || reaction;
            }
        }
        // The row is copied, as the map of records read ends with this call.
        if (any)
            m_rows.push_back(std::make_unique<MarkRow>(row));
    }
}

QString ReactionGrid::MarkCell(int Row) const
{
    return m_rows[static_cast<std::size_t>(Row)]->Name + QLatin1Char(',') + record(Row).Description;
}

QString ReactionGrid::Mark(int Row) const
{
    return m_rows[static_cast<std::size_t>(Row)]->Name;
}

// A position outside the grid reads as NoReactionCell, which lets Toggle and ShowExisting test a
// cell before they index the array. MarkCell, Mark and record make no such check and need a valid
// row.
QString ReactionGrid::Cell(int Row, int Column) const
{
    if (Row < 0 || Row >= RowCount() || Column < 1 || Column > PickColumns())
        return NoReactionCell;
    return m_rows[static_cast<std::size_t>(Row)]->Cells[static_cast<std::size_t>(Column)];
}

const TBeamDetails& ReactionGrid::record(int Row) const
{
    return m_rows[static_cast<std::size_t>(Row)]->Record;
}

// The value the mark passes on in a combination: 0 when the combination is
// not passed on; Heading tells its heading.
double ReactionGrid::value(int Row, int Reaction, int Combination) const
{
    Transfer::TAppliedCombinationValues values;
    const double v = Transfer::CombinationOfMark(record(Row), m_axial, m_axial ? 1 : Reaction, Combination, values);
    return values.Heading.isEmpty() ? 0.0 : v;
}

// Tells whether each combination heading that From passes on with a load is also passed on by To.
// Headings are matched wherever they stand, so combination 2 of one mark may answer combination 5
// of the other. The test works one way: From with "G" and To with "G" and "Q" gives true, but the
// reverse gives false.
bool ReactionGrid::passesThrough(int From, int FromReaction, int To, int ToReaction) const
{
    for (int i = 1; i <= 15; ++i) {
        Transfer::TAppliedCombinationValues a;
        const double v = Transfer::CombinationOfMark(record(From), m_axial, m_axial ? 1 : FromReaction, i, a);
        // A combination without load or heading asks nothing of the other mark, so a From with no
        // such combinations passes.
        if (v == 0.0 || a.Heading.isEmpty())
            continue;
        bool matched = false;
        for (int j = 1; j <= 15 && !matched; ++j) {
            Transfer::TAppliedCombinationValues b;
            const double w = Transfer::CombinationOfMark(record(To), m_axial, m_axial ? 1 : ToReaction, j, b);
            matched = w != 0.0 && b.Heading == a.Heading;
        }
        if (!matched)
            return false;
    }
    return true;
}

// Clears a picked cell without further checks; a new pick must agree with the picks already made
// and leaves the grid unchanged when refused.
ReactionGrid::Click ReactionGrid::Toggle(int Row, int Column)
{
    const QString current = Cell(Row, Column);
    if (current == NoReactionCell)
        return Click::NotPickable;
    QString& cell = m_rows[static_cast<std::size_t>(Row)]->Cells[static_cast<std::size_t>(Column)];
    if (current == PickedCell) {
        cell.clear();
        return Click::Toggled;
    }
    // the first pick of each column, in column order; each mark is checked
    // with its own reaction number (a mark need not carry the other's)
    for (int c = 1; c <= PickColumns(); ++c) {
        for (int r = 0; r < RowCount(); ++r) {
            if (Cell(r, c) != PickedCell || (r == Row && c == Column))
                continue;
            // Asked in both directions, so the two marks must pass on the same set of headings.
            if (!passesThrough(r, c, Row, Column) || !passesThrough(Row, Column, r, c))
                return Click::Refused;
            // Ends the search of this column only; the next column's first pick is still checked.
            break;
        }
    }
    cell = PickedCell;
    return Click::Toggled;
}

// Ticks the cells named by the references in the text, then drops the rows without a tick. The
// ticks are set directly, without Toggle's comparison of headings.
void ReactionGrid::ShowExisting(const QString& References)
{
    const QString tag = m_axial ? QStringLiteral("A>") : QStringLiteral("R>");
    QString rest = References;
    while (rest.contains(tag)) {
        QString prefix, reference, after;
        Transfer::GetReactStr(rest, tag, prefix, reference, after);
        // Without this exit the loop would not end, since the text is shortened only at the bottom
        // of the loop.
        if (reference.isEmpty())
            break;
        const QString body = reference.mid(tag.size()).trimmed();
        // reaction 10 is written with two digits: "R>10B1" is reaction 10 of
        // B1 when there is a B1, before reaction 1 of a mark "0B1"
        bool ten = false;
        // Looks through all rows before any is matched, because the row of "0B1" may come before
        // that of "B1".
        for (int r = 0; r < RowCount() && !m_axial; ++r)
            ten = ten || body == QStringLiteral("10") + m_rows[static_cast<std::size_t>(r)]->Name;
        for (int r = 0; r < RowCount(); ++r) {
            const QString& name = m_rows[static_cast<std::size_t>(r)]->Name;
            int reaction = 1;
            if (!m_axial) {
                if (body == QStringLiteral("10") + name)
                    reaction = 10;
                else if (!ten && body.size() > 1 && body.at(0).isDigit() && body.mid(1) == name)
                    reaction = body.at(0).digitValue();
                else
                    continue;
            } else if (body != name) {
                continue;
            }
            // A leading digit of 0 gives reaction 0 and is ignored, as is a reference to a
            // reaction the mark no longer has.
            if (reaction >= 1 && Cell(r, reaction) != NoReactionCell)
                m_rows[static_cast<std::size_t>(r)]->Cells[static_cast<std::size_t>(reaction)] = PickedCell;
        }
        rest = after;
    }
    // Row numbers change here, so a row index taken before this call no longer holds. A text
    // without references leaves the grid empty.
    std::erase_if(m_rows, [this](const std::unique_ptr<MarkRow>& row) {
        for (int c = 1; c <= PickColumns(); ++c)
            if (row->Cells[static_cast<std::size_t>(c)] == PickedCell)
                return false;
        return true;
    });
}

// Picks come row by row and by column within a row; an axial pick has reaction number 0.
QList<Pick> ReactionGrid::Picks() const
{
    QList<Pick> picks;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 1; c <= PickColumns(); ++c)
            if (Cell(r, c) == PickedCell)
                picks.append({m_axial ? 0 : c, Mark(r)});
    return picks;
}

// Reaction 3 of B1 and reaction 10 of B2 give "3B1 10B2 ", with a space after the last one too; an
// axial pick of B1 gives "B1 ".
QString ReactionGrid::ResultText() const
{
    QString text;
    for (const Pick& p : Picks())
        text += (m_axial ? QString() : QString::number(p.ReactionNumber)) + p.Mark + QLatin1Char(' ');
    return text;
}

// Adds up the factored elastic loads of the picked cells for each combination; index 0 of the
// result stays 0.
CombinationValues ReactionGrid::Totals(int DesignMethod) const
{
    CombinationValues totals{};
    for (int r = 0; r < RowCount(); ++r) {
        const TBeamDetails& m = record(r);
        for (int c = 1; c <= PickColumns(); ++c) {
            if (Cell(r, c) != PickedCell)
                continue;
            const auto load = [&](int i) {
                return m_axial ? m.ElasticAxialLoad[i] : m.GravityElasticReacts[c][i];
            };
            for (int i = 1; i <= 15; ++i) {
                // Without this skip, a combination with no load would add minus the load of
                // combination 1 to the total.
                if (load(i) == 0.0)
                    continue;
                // Combination 1 counts in full and the others only by what they add to it. Loads
                // of 10 and 16 with factors 0.8 and 0.9 add 8 to total 1 and (16 - 10) * 0.9 = 5.4
                // to total 2.
                totals[static_cast<std::size_t>(i)] +=
                    i == 1 ? load(1) * m.AppliedLoadModFactors[DesignMethod][1][1]
                           : (load(i) - load(1)) * m.AppliedLoadModFactors[DesignMethod][i][2];
            }
        }
    }
    return totals;
}

QStringList ReactionGrid::TotalLabels(int DesignMethod, const TKelvraSystemData& Settings) const
{
    QStringList labels(8);
    // The early return also protects picks.last() below, which needs a list that is not empty.
    const QList<Pick> picks = Picks();
    if (picks.isEmpty())
        return labels;
    // the headings and flags of the last mark read
    int last = 0;
    for (int r = 0; r < RowCount(); ++r)
        if (Mark(r) == picks.last().Mark)
            last = r;
    const TBeamDetails& m = record(last);
    const CombinationValues totals = Totals(DesignMethod);
    // Labels cover the first 8 of the 15 combinations. One that is not passed on, has no heading
    // or totals 0 keeps its empty place, so label k - 1 still belongs to combination k.
    for (int k = 1; k <= 8; ++k) {
        const double total = totals[static_cast<std::size_t>(k)];
        if (m.AppliedApplyLoadsToOtherMembers[k] && !m.AppliedLoadCombHeading[k].isEmpty() && total != 0.0)
            labels[k - 1] = QLatin1Char(' ') + m.AppliedLoadCombHeading[k] + QStringLiteral(" = ")
                            + Kelvracompsystemdatadlg::GetForceString(Settings, total) + QStringLiteral(" kN x ");
    }
    return labels;
}

// Describes the actual loads of one cell, not the factored elastic ones of Totals; a cell with
// nothing to pick gives eight empty lines.
QStringList ReactionGrid::Flyover(int Row, int Column, const TKelvraSystemData& Settings) const
{
    QStringList lines(8);
    if (Row < 0 || Row >= RowCount() || Column < 1 || Column > PickColumns() || Cell(Row, Column) == NoReactionCell)
        return lines;
    const TBeamDetails& m = record(Row);
    for (int k = 1; k <= 8; ++k) {
        const double v = m_axial ? m.ActualAxialLoad[k] : m.GravityActualReacts[Column][k];
        if (!m.AppliedApplyLoadsToOtherMembers[k] || v == 0.0)
            continue;
        // The values are shown as stored, with nothing taken off for combination 1, so the heading
        // names both: "G" and "Q" give "G + Q". TotalLabels shows "Q" alone because Totals has
        // removed the first part.
        const QString heading = k == 1 ? m.AppliedLoadCombHeading[1]
                                       : m.AppliedLoadCombHeading[1] + QStringLiteral(" + ") + m.AppliedLoadCombHeading[k];
        lines[k - 1] = QLatin1Char(' ') + heading + QStringLiteral(" = ")
                       + Kelvracompsystemdatadlg::GetForceString(Settings, v) + QStringLiteral(" kN");
    }
    return lines;
}

// Asks about picked marks whose headings differ at the same combination number, which Toggle
// allows as it matches headings at any number. Gives true when there is nothing to ask.
bool ReactionGrid::ConfirmPairs(const MessageHost& Host) const
{
    struct Cellref { int row; int column; };
    QList<Cellref> picked;
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 1; c <= PickColumns(); ++c)
            if (Cell(r, c) == PickedCell)
                picked.append({r, c});
    for (const Cellref& a : picked) {
        for (const Cellref& b : picked) {
            // Taking only later rows brings up each pair once; two reactions of the same mark are
            // not compared.
            if (b.row <= a.row || Mark(a.row) == Mark(b.row))
                continue;
            for (int i = 1; i <= 15; ++i) {
                Transfer::TAppliedCombinationValues va, vb;
                const double x = Transfer::CombinationOfMark(record(a.row), m_axial, a.column, i, va);
                const double y = Transfer::CombinationOfMark(record(b.row), m_axial, b.column, i, vb);
                // A combination matters only when both marks have a load in it.
                if (x == 0.0 || y == 0.0 || va.Heading == vb.Heading)
                    continue;
                const auto combined = [i](const TBeamDetails& m) {
                    return (m.AppliedLoadCombHeading[1] + QLatin1Char('+') + m.AppliedLoadCombHeading[i]).toUpper();
                };
                const QString question =
                    QStringLiteral("For load combination ") + QString::number(i) + QStringLiteral(", mark ")
                    + Mark(a.row) + QStringLiteral(" is set for ") + combined(record(a.row))
                    + QStringLiteral(", while mark ") + Mark(b.row) + QStringLiteral(" is set for ")
                    + combined(record(b.row))
                    + QStringLiteral(". Do you wish to comine these two reactions?");
                const TModalResult answer = newkelvrawerr::KELVRAMessageDlg(
                    question, mtWarning, mbYes | mbCancel | mbIgnore, 0, Host.application,
                    Host.screen);
                // Ignore accepts all remaining pairs at once, Yes goes on to the next difference,
                // and any other answer stops with false.
                if (answer == mrIgnore)
                    return true;
                if (answer != mrYes)
                    return false;
            }
        }
    }
    return true;
}

// Entry k - 1 holds the multiplier of combination k about the x axis; StoreMultipliers uses the
// same shift, so the array can be edited and passed straight back.
std::array<double, 8> Multipliers(const TKelvracompData& Member, int ReactionNumber)
{
    std::array<double, 8> values{};
    for (int k = 1; k <= 8; ++k)
        values[static_cast<std::size_t>(k - 1)] = Member.GetReactionMultiplier(ReactionNumber, k, LA_Xaxis_);
    return values;
}

void StoreMultipliers(TKelvracompData& Member, int ReactionNumber, const std::array<double, 8>& Values)
{
    for (int k = 1; k <= 8; ++k)
        Member.PutReactionMultiplier(ReactionNumber, k, LA_Xaxis_, Values[static_cast<std::size_t>(k - 1)]);
}

} // namespace ReactionRules
