/*
 * Moves a bracket between its catalogue record and the editor's values, checks those values, and
 * does the same work for the box rows of a nail kind. For a bracket the path is FromRecord, Check,
 * then Store; Store does not repeat the checks, so Check belongs before it. Box rows come from
 * BoxRowsOf and go back through StoreBoxRows, which can put questions to the user itself. Numbers
 * in the grids stay text until they are checked or stored. RecordDetails turns a record into lines
 * for display.
 */
#include "programs/connections/NewConnectionRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/SelectedConnectionRules.h"

#include <algorithm>

using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace NewConnectionRules {

TBracketValues FromRecord(TConnectionDesignData& Bracket)
{
    TBracketValues v;
    v.Name = Bracket.GetConnectName();
    v.BracketsPerBox = Bracket.GetBracketsPerBox();
    v.DepthMin = Bracket.GetBracketDepthMin();
    // Keeps the range from being reversed: a minimum of 90 with a maximum of 0 shows as 90 to 90.
    v.DepthMax = std::max(Bracket.GetBracketDepthMax(), v.DepthMin);
    v.WidthMin = Bracket.GetBracketWidthMin();
    v.WidthMax = Bracket.GetBracketWidthMax();
    v.Factor1 = Bracket.GetCapacityFactor1();
    v.Factor2 = Bracket.GetCapacityFactor2();
    v.Factor3 = Bracket.GetCapacityFactor3();
    Bracket.GetKODRELProductNumber(v.ProductNumber);
    v.MountingType = Bracket.GetBracketMountingType();
    for (int r = 0; r < 4; ++r) {
        const QString nail = Bracket.GetNail(r + 1);
        // An option without a nail leaves its row empty in place, so option r + 1 always appears
        // in row r.
        if (nail.isEmpty())
            continue;
        v.Rows[r] = {nail, QString::number(Bracket.GetNumberOfNails(r + 1)),
                     Real_to_str(Bracket.GetMaxLoadUp_(r + 1, 1), 0, 2, 2),
                     Real_to_str(Bracket.GetMaxLoadDown(r + 1, 1), 0, 2, 2)};
    }
    // The notes come back as one line, however many lines they were typed in.
    v.NotesLines = QStringList{Bracket.GetNotes()};
    return v;
}

bool RowIsOption(const TCapacityRow& Row)
{
    // Check and Store both ask this, so the rows that are checked are exactly the rows that are
    // stored.
    return Str_to_Int(Row.Number) > 0 && !Row.Type.isEmpty();
}

TCheck Check(const TBracketValues& v)
{
    QString bare = v.Name;
    if (bare.remove(u' ').isEmpty())
        return {QStringLiteral("No Connection Name has been entered."), Field::Name, -1};
    for (int r = 0; r < 4; ++r) {
        const TCapacityRow& row = v.Rows[r];
        // A half-filled row, say a type without a number, raises no message here; Store leaves it
        // out.
        if (!RowIsOption(row))
            continue;
        if (row.Down.trimmed().isEmpty())
            return {QStringLiteral("No Max. Force Down has been entered for nail/screw ") + row.Type
                        + QStringLiteral("."),
                    Field::Grid, r};
        if (row.Up.trimmed().isEmpty())
            return {QStringLiteral("No Max. Force UpLift has been entered for nail/screw ") + row.Type
                        + QStringLiteral("."),
                    Field::Grid, r};
    }
    // Just the value 1 is refused; 0, the default, passes.
    if (v.BracketsPerBox == 1)
        return {QStringLiteral("There must be more than one bracket per box."), Field::BracketsPerBox, -1};
    // Written as a negated comparison, so that a value that is not a number is refused along with
    // 0 and negatives.
    if (!(v.Factor1 > 0))
        return {QStringLiteral("Capacity factor Case 1 has not been set"), Field::Factor1, -1};
    if (!(v.Factor2 > 0))
        return {QStringLiteral("Capacity factor Case 2 has not been set"), Field::Factor2, -1};
    if (!(v.Factor3 > 0))
        return {QStringLiteral("Capacity factor Case 3 has not been set"), Field::Factor3, -1};
    return {};
}

QString NotesText(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines) {
        text += line;
        // Tests the joined text, not the line. "Nail both sides." and "Use glue" give "Nail both
        // sides. Use glue". The last line gets its blank too; as the text then ends in a blank,
        // storing the notes again unchanged adds no more.
        if (text.endsWith(u'.'))
            text += u' ';
    }
    return text;
}

void Store(const TBracketValues& v, const QString& FName, TConnectionDesignData& Bracket)
{
    Bracket.PutFName(FName);
    Bracket.PutConnectName(v.Name);
    int option = 0;
    for (const TCapacityRow& row : v.Rows) {
        if (!RowIsOption(row))
            continue;
        // Counts stored options, not grid rows, which closes gaps: rows 0 and 2 filled become
        // options 1 and 2, and show in rows 0 and 1 when the record is next loaded.
        ++option;
        Bracket.PutNail(option, row.Type);
        Bracket.PutNumberOfNails(option, Str_to_Int(row.Number));
        Bracket.PutMaxLoadUp(option, Str_to_Real(row.Up));
        Bracket.PutMaxLoadDown(option, Str_to_Real(row.Down));
    }
    // Without this, a bracket cut from three options to one would keep the old options 2 and 3.
    for (int n = option + 1; n <= 4; ++n) {
        Bracket.PutNail(n, QString());
        Bracket.PutNumberOfNails(n, 0);
        Bracket.PutMaxLoadUp(n, 0);
        Bracket.PutMaxLoadDown(n, 0);
    }
    Bracket.PutNotes(NotesText(v.NotesLines));
    Bracket.PutBracketsPerBox(v.BracketsPerBox);
    Bracket.PutBracketDepthMin(v.DepthMin);
    Bracket.PutBracketDepthMax(v.DepthMax);
    Bracket.PutBracketWidthMin(v.WidthMin);
    Bracket.PutBracketWidthMax(v.WidthMax);
    Bracket.PutCapacityFactor1(v.Factor1);
    Bracket.PutCapacityFactor2(v.Factor2);
    Bracket.PutCapacityFactor3(v.Factor3);
    Bracket.PutKODRELProductNumber(v.ProductNumber);
    Bracket.PutBracketMountingType(v.MountingType);
}

// The questions come before the first change to Nails, so Failed leaves the nail data as it was.
// Rows is the caller's own list: numbers set to "0" stay so even if a later question ends in
// Failed, and on success it comes back sorted.
BoxOutcome StoreBoxRows(TNailAndScrewDataClass& Nails, const QString& KindText, QList<TBoxRow>& Rows)
{
    int counted = 0;
    for (TBoxRow& row : Rows) {
        const int number = Str_to_Int(row.Number);
        if (number == 0)
            continue;
        if (row.Box.trimmed().isEmpty()) {
            const QString question = QStringLiteral("No description of the box for number of ")
                + QString::number(number) + QStringLiteral(" has been entered.") + QStringLiteral("\n")
                + QStringLiteral("Do you wish to keep this number of nails/screws?");
            // Yes keeps the number, so the call stops to let the box text be added; No gives the
            // number up and goes on with the next row.
            if (newkelvrawerr::KELVRAMessageDlg(question, mtConfirmation, mbYes | mbNo, 0) == mrYes)
                return BoxOutcome::Failed;
            row.Number = QStringLiteral("0");
            continue;
        }
        ++counted;
    }
    if (counted == 0) {
        const QString question = QStringLiteral("You have not defined any box sizes for ") + KindText
            + QStringLiteral(".") + QStringLiteral("\n")
            + QStringLiteral("Do you wish to keep this size (Yes) or delete the size (No)");
        if (newkelvrawerr::KELVRAMessageDlg(question, mtConfirmation, mbYes | mbNo, 0) == mrYes)
            return BoxOutcome::Failed;
        Nails.DeleteNewNailAndScrew(KindText);
        return BoxOutcome::KindDeleted;
    }
    // ascending by number, the rows of 0 last, each row moving whole
    std::stable_sort(Rows.begin(), Rows.end(), [](const TBoxRow& a, const TBoxRow& b) {
        const int x = Str_to_Int(a.Number);
        const int y = Str_to_Int(b.Number);
        // When exactly one number is 0 the other row goes first; otherwise the smaller does. 500,
        // 0, 100 becomes 100, 500, 0, and rows with equal numbers keep their order.
        if ((x == 0) != (y == 0))
            return y == 0;
        return x < y;
    });
    QList<TBoxRow> kept;
    for (const TBoxRow& row : Rows)
        if (Str_to_Int(row.Number) > 0)
            kept.append(row);
    // The Put calls below name no kind and work on the current one, so the kind is selected by its
    // text, or added when it is not there yet.
    if (!Nails.SetCurrentNailAndScrew(KindText, -1))
        Nails.AddNewNailAndScrew(KindText);
    // The size is set before the loop because the boxes are then filled by index from 0 to size -
    // 1; boxes of a longer earlier list do not remain.
    Nails.SetSizeofBoxandNumberPerBoxSize(int(kept.size()));
    for (int i = 0; i < kept.size(); ++i) {
        Nails.PutNumberPerBox(i, Str_to_Int(kept[i].Number));
        Nails.PutSizeofBox(i, kept[i].Box.trimmed());
        Nails.PutKODRELCODE(i, kept[i].Code.trimmed());
    }
    return BoxOutcome::Stored;
}

QList<TBoxRow> BoxRowsOf(const TNailAndScrewDataClass& Nails)
{
    QList<TBoxRow> rows;
    for (int i = 0; i < Nails.GetNumberOfSizeofBox(); ++i)
        rows.append({QString::number(Nails.GetNumberPerBox(i)), Nails.GetSizeofBox(i), Nails.GetKODRELCODE(i)});
    // One blank row stands in for an empty kind, so there is a row to type into; StoreBoxRows
    // skips it if it stays blank.
    if (rows.isEmpty())
        rows.append(TBoxRow{});
    return rows;
}

QString DeleteKindQuestion(const QString& Kind)
{
    return QStringLiteral("Do you wish to delete \"") + Kind + QStringLiteral("\"?");
}

TRecordDetails RecordDetails(const QString& SystemPath, const TConnectionDesignData& Bracket)
{
    TRecordDetails d;
    d.Name = Bracket.GetConnectName();
    for (int n = 1; n <= 4; ++n) {
        const QString nail = Bracket.GetNail(n);
        if (nail.isEmpty())
            continue;
        d.OptionLines[std::size_t(2 * (n - 1))] = QString::number(n) + QStringLiteral(") Nail/Screw type = ") + nail
            + QStringLiteral(", Number of nails/screws = ") + QString::number(Bracket.GetNumberOfNails(n));
        d.OptionLines[std::size_t(2 * (n - 1) + 1)] = QStringLiteral("Max force uplift = ")
            + Real_to_str(Bracket.GetMaxLoadUp_(n, 1), 0, 2, 2) + QStringLiteral(" kN, Max force down = ")
            + Real_to_str(Bracket.GetMaxLoadDown(n, 1), 0, 2, 2) + QStringLiteral(" kN.");
    }
    d.BracketsPerBox = QStringLiteral("Brackets per box = ") + QString::number(Bracket.GetBracketsPerBox());
    d.DepthMin = QStringLiteral("Bracket depth (min) = ") + QString::number(Bracket.GetBracketDepthMin());
    d.DepthMax = QStringLiteral("Bracket depth (max) = ") + QString::number(Bracket.GetBracketDepthMax());
    d.Width = QStringLiteral("Bracket width = ") + QString::number(Bracket.GetBracketWidthMin());
    d.Picture = QStringLiteral("Picture file name = ") + Bracket.GetFName();
    // the picture itself, not its ".jpg" twin, is the one the record names
    d.PictureMissing = SelectedConnectionRules::PictureFileAsNamed(SystemPath, Bracket.GetFName()).isEmpty();
    if (d.PictureMissing)
        d.Picture += QStringLiteral(" DOES NOT EXIST");
    return d;
}

int PositionOfLine(const QString& Line)
{
    // Searching from the end lets the text before the position contain commas itself: "A,B,17"
    // gives 17. A line without a comma gives -1, which is no position.
    const qsizetype comma = Line.lastIndexOf(u',');
    return comma < 0 ? -1 : Str_to_Int(Line.mid(comma + 1));
}

} // namespace NewConnectionRules
