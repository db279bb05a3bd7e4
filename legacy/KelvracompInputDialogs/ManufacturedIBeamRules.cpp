/*
 * Carries the I-beam sizes of one species between the stored timber data and an editor that holds
 * them as text, one table for working stress and one for limit state. Load fills the edits, the
 * row functions keep the two tables in step by row index, and Ok checks, compares, asks and
 * rewrites. CollectRow turns a row back into a record for both the comparison and the writing. The
 * column order set in RowOf is shared by CollectRow and IsSharedColumn, so the three change
 * together.
 */
#include "legacy/KelvracompInputDialogs/ManufacturedIBeamRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"

namespace KelvracompInputDialogs {
namespace ManufacturedIBeamRules {

namespace {

constexpr MaterialCodeTypeSet Code = mct_Australia;
using namespace KelvraCompTimber;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

QString real(double Value, int Decimals)
{
    return KelvraCompString::Real_to_str(Value, 0, Decimals, Decimals);
}

void message(const QString& Text, const MessageHost& Host)
{
    newkelvrawerr::KELVRAShowMessage(Text, Host.application, Host.screen);
}

int ask(const QString& Text, TMsgDlgType Type, const MessageHost& Host)
{
    return newkelvrawerr::KELVRAMessageDlg(Text, Type, mbYes | mbNo, 0, Host.application, Host.screen);
}

// Gives a blank row its full set of cells, so that a cell can be assigned by index.
QStringList emptyRow()
{
    return QStringList(Columns, QString());
}

} // namespace

// Columns that hold the same value in both tables: code, the sizes, weight, EI, GJ_, GAW and
// Y_Mod. The rest, 6, 7, 11 to 13 and 15, may differ between working stress and limit state.
bool IsSharedColumn(int Column)
{
    return (Column >= 0 && Column <= 5) || Column == 8 || Column == 9 || Column == 10 || Column == 14;
}

// Builds the cells in column order, with the decimals the editor shows. The last cell, column 15,
// depends on the table: F_BLS for limit state, F_B for working stress.
QStringList RowOf(const TManufacturedDetails& R, const QString& SizeCode, bool UseLS)
{
    return QStringList{SizeCode,
                       Int_to_Str(R.Depth),
                       Int_to_Str(R.FlangeWidth),
                       Int_to_Str(R.FlangeDepth),
                       real(R.WebThick, 1),
                       real(R.Weight, 2),
                       real(R.MomentMax, 2),
                       real(R.ShearMax, 2),
                       Int_to_Str(R.EI),
                       Int_to_Str(R.GJ_),
                       real(R.GAW, 2),
                       real(R.EndReactMax, 2),
                       real(R.MinInternalReaction, 2),
                       real(R.MaxInternalReaction, 2),
                       real(R.Y_Mod, 0),
                       real(UseLS ? R.F_BLS : R.F_B, 2)};
}

namespace {

// The design controls that row 0 of a table shows.
void showDesign(IBeamEdits& E, const TManufacturedDetails& R, bool UseLS)
{
    E.EndBearMinEdit = Int_to_Str(R.EndBearLengthMin);
    E.EndBearMaxEdit = Int_to_Str(R.EndBearLengthMax);
    E.InterBearMinEdit = Int_to_Str(R.InterBearLengthMin);
    E.InterBearMaxEdit = Int_to_Str(R.InterBearLengthMax);
    E.UseK1Edit = R.UseK1;
    auto& k1 = UseLS ? E.K1GridEditLS : E.K1GridEditWS;
    // The grid lists K1 in reverse: cell 0 shows K1[5] and cell 5 shows K1[0]. CollectRow reverses
    // it again, so both loops must keep the same direction.
    for (int r = 0; r < 6; ++r)
        k1[r] = real(R.K1[5 - r], 2);
    // Cells 0 and 2 are fillers; the two K12 values sit in cells 1 and 3, which is where
    // CollectRow reads them.
    E.FactorGrid = {QStringLiteral("-----------"), real(R.K12[0], 2), QStringLiteral("-----------"),
                    real(R.K12[1], 2)};
    // Shear and bending alternate, pair by pair; CollectRow relies on this order.
    E.Chi = {real(R.CHIShear1, 2), real(R.CHIBending1, 2), real(R.CHIShear2, 2),
             real(R.CHIBending2, 2), real(R.CHIShear3, 2), real(R.CHIBending3, 2)};
}

} // namespace

IBeamEdits Load(const QString& Path, const QString& Species)
{
    IBeamEdits E;
    QStringList codes;
    GetTimberIBeamSizeList(Code, Path, Species, codes);
    for (int i = 0; i < codes.size(); ++i) {
        TManufacturedDetails ws;
        LoadISectionProperties(Code, Path, Species, codes[i], false, ws);
        E.ChartGridWS.append(RowOf(ws, codes[i], false));
        E.FTWebWS = real(ws.F_t_web, 2);
        TManufacturedDetails ls;
        LoadISectionProperties(Code, Path, Species, codes[i], true, ls);
        E.ChartGridLS.append(RowOf(ls, codes[i], true));
        E.FtWebLS = real(ls.F_t_web, 2);
        // The design controls exist once per species, not per row, and are filled from the first
        // code.
        if (i == 0) {
            showDesign(E, ws, false);
            // The limit state call comes second on purpose of the shared controls: bearing
            // lengths, UseK1, the factor grid and Chi end up with limit state values. Only the K1
            // grids are separate for the two states.
            showDesign(E, ls, true);
            E.NotesEdit = QStringList{GetTimberNote(Code, Path, Species)};
        }
    }
    // Leaves one blank row in each table for a species without sizes, so there is a row to type
    // into.
    if (codes.isEmpty()) {
        E.ChartGridWS.append(emptyRow());
        E.ChartGridLS.append(emptyRow());
    }
    return E;
}

// Copies an edited cell to the same place in the other table when the column is shared. Reading
// with value() tolerates a short row, but the assignment does not: the target row must already
// have that column.
void CheckChartValuesTheSame(const Table& Edited, Table& Other, int Column, int Row)
{
    if (!IsSharedColumn(Column) || Row < 0 || Row >= Edited.size() || Row >= Other.size())
        return;
    if (Edited[Row].value(Column) != Other[Row].value(Column))
        Other[Row][Column] = Edited[Row].value(Column);
}

bool AddRow(IBeamEdits& E, const MessageHost& Host)
{
    // Refuses a new row while the last one has no code, which also prevents a run of blank rows.
    // Only the working stress table is looked at, as column 0 is shared.
    if (E.ChartGridWS.isEmpty() || E.ChartGridWS.last().value(0).isEmpty()) {
        message(QStringLiteral("No code has been assigned for the previous member") + QLatin1Char('\n')
                    + QStringLiteral("Set the properties for this member first"),
                Host);
        return false;
    }
    // Both tables grow together, because a row index must mean the same size in each.
    E.ChartGridWS.append(emptyRow());
    E.ChartGridLS.append(emptyRow());
    return true;
}

void EraseRow(IBeamEdits& E, int Row, const MessageHost& Host)
{
    if (Row < 0 || Row >= E.ChartGridWS.size()) {
        message(QStringLiteral("No row has been selected"), Host);
        return;
    }
    // Any answer but Yes leaves both tables as they were.
    if (ask(QStringLiteral("Do you wish to delete the member ") + E.ChartGridWS[Row].value(0), mtWarning, Host)
        != mrYes)
        return;
    E.ChartGridWS.removeAt(Row);
    if (Row < E.ChartGridLS.size())
        E.ChartGridLS.removeAt(Row);
    // Erasing the sole row leaves a blank one, the same state Load gives an empty species.
    if (E.ChartGridWS.isEmpty())
        E.ChartGridWS.append(emptyRow());
    if (E.ChartGridLS.isEmpty())
        E.ChartGridLS.append(emptyRow());
}

// R comes in by value and is returned with the row's cells laid over it. Fields that are not set
// here keep what the caller passed: for rows after the first that includes the bearing lengths,
// K1, K12 and the CHI values. A caller that passes the last result on thus carries row 0's design
// values down the table.
TManufacturedDetails CollectRow(const IBeamEdits& E, int Row, bool UseLS, TManufacturedDetails R)
{
    // A row missing from the table reads as blank cells, and value() does the same for a missing
    // cell, so a shorter limit state table causes no index error.
    const QStringList cells = (UseLS ? E.ChartGridLS : E.ChartGridWS).value(Row, emptyRow());
    const auto c = [&](int n) { return cells.value(n); };
    R.Depth = Str_to_Int(c(1));
    R.FlangeWidth = Str_to_Int(c(2));
    R.FlangeDepth = Str_to_Int(c(3));
    R.EI = Str_to_Int(c(8));
    R.GJ_ = Str_to_Int(c(9));
    R.WebThick = Str_to_Real(c(4));
    R.Weight = Str_to_Real(c(5));
    R.MomentMax = Str_to_Real(c(6));
    R.ShearMax = Str_to_Real(c(7));
    R.GAW = Str_to_Real(c(10));
    R.EndReactMax = Str_to_Real(c(11));
    R.MinInternalReaction = Str_to_Real(c(12));
    R.MaxInternalReaction = Str_to_Real(c(13));
    R.Y_Mod = Str_to_Real(c(14));
    // The strength of the other state is set to zero, since a record passed on from the previous
    // call would still hold it. F_t_web comes from one control per table, so all rows of a table
    // share it.
    if (UseLS) {
        R.F_BLS = Str_to_Real(c(15));
        R.F_B = 0;
        R.F_t_web = Str_to_Real(E.FtWebLS);
    } else {
        R.F_B = Str_to_Real(c(15));
        R.F_BLS = 0;
        R.F_t_web = Str_to_Real(E.FTWebWS);
    }
    // The design controls belong to the first row alone, matching showDesign in Load.
    if (Row == 0) {
        R.EndBearLengthMin = Str_to_Int(E.EndBearMinEdit);
        R.EndBearLengthMax = Str_to_Int(E.EndBearMaxEdit);
        R.InterBearLengthMin = Str_to_Int(E.InterBearMinEdit);
        R.InterBearLengthMax = Str_to_Int(E.InterBearMaxEdit);
        R.UseK1 = E.UseK1Edit;
        const auto& k1 = UseLS ? E.K1GridEditLS : E.K1GridEditWS;
        // Undoes the reversal of showDesign: K1[0] comes from cell 5, K1[5] from cell 0.
        for (int i = 0; i < 6; ++i)
            R.K1[i] = Str_to_Real(k1[5 - i]);
        R.K12 = {Str_to_Real(E.FactorGrid[1]), Str_to_Real(E.FactorGrid[3])};
        R.CHIShear1 = Str_to_Real(E.Chi[0]);
        R.CHIBending1 = Str_to_Real(E.Chi[1]);
        R.CHIShear2 = Str_to_Real(E.Chi[2]);
        R.CHIBending2 = Str_to_Real(E.Chi[3]);
        R.CHIShear3 = Str_to_Real(E.Chi[4]);
        R.CHIBending3 = Str_to_Real(E.Chi[5]);
    }
    return R;
}

// Returns true when the two records differ, not when they agree. Numbers are compared exactly,
// without a tolerance.
bool CheckCurrentSize(const TManufacturedDetails& A, const TManufacturedDetails& B, bool UseLS, int Row)
{
    if (A.Depth != B.Depth || A.FlangeWidth != B.FlangeWidth || A.FlangeDepth != B.FlangeDepth
        || A.WebThick != B.WebThick || A.EI != B.EI || A.GJ_ != B.GJ_ || A.GAW != B.GAW || A.Weight != B.Weight
        || A.MomentMax != B.MomentMax || A.ShearMax != B.ShearMax || A.EndReactMax != B.EndReactMax
        || A.MinInternalReaction != B.MinInternalReaction || A.MaxInternalReaction != B.MaxInternalReaction
        || A.Y_Mod != B.Y_Mod || A.F_t_web != B.F_t_web)
        return true;
    // Only the strength of the state in question counts; CollectRow sets the other to zero, so
    // comparing it would report a false change.
    if (UseLS ? A.F_BLS != B.F_BLS : A.F_B != B.F_B)
        return true;
    // Later rows carry design values over from row 0, which say nothing about their own stored
    // record.
    if (Row != 0)
        return false;
    if (A.EndBearLengthMin != B.EndBearLengthMin || A.EndBearLengthMax != B.EndBearLengthMax
        || A.InterBearLengthMin != B.InterBearLengthMin || A.InterBearLengthMax != B.InterBearLengthMax
        || A.UseK1 != B.UseK1)
        return true;
    // The Chi controls show the limit state values, so comparing them with a working stress record
    // could report a change nobody made.
    if (UseLS
        && (A.CHIShear1 != B.CHIShear1 || A.CHIBending1 != B.CHIBending1 || A.CHIShear2 != B.CHIShear2
            || A.CHIBending2 != B.CHIBending2 || A.CHIShear3 != B.CHIShear3 || A.CHIBending3 != B.CHIBending3))
        return true;
    return A.K12 != B.K12 || A.K1 != B.K1;
}

// Joins the lines that hold text with one blank, unless the text so far already ends in one. "a",
// "", "b " and "c" give "a b c". Lines are not trimmed, so blanks within or before them stay.
QString JoinNotes(const QStringList& Lines)
{
    QString text;
    bool first = true;
    for (const QString& line : Lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (first)
            text = line;
        else if (text.endsWith(QLatin1Char(' ')))
            text += line;
        else
            text += QLatin1Char(' ') + line;
        first = false;
    }
    return text;
}

bool CheckDataChanged(const QString& Path, const QString& Species, const IBeamEdits& E)
{
    TManufacturedDetails work;
    for (int r = 0; r < E.ChartGridWS.size(); ++r) {
        const QString size = E.ChartGridWS[r].value(0);
        for (const bool ls : {false, true}) {
            // Passing work along, working stress before limit state and row by row, follows the
            // same path as the writing loop in Ok, so the records compared are built as they would
            // be written.
            work = CollectRow(E, r, ls, work);
            // A fresh record each time keeps values of the previous size out of the comparison.
            TManufacturedDetails stored;
            LoadISectionProperties(Code, Path, Species, size, ls, stored);
            if (CheckCurrentSize(work, stored, ls, r))
                return true;
        }
    }
    // Load enters the stored note as a single line, so an untouched note with text joins back to
    // itself.
    return JoinNotes(E.NotesEdit) != GetTimberNote(Code, Path, Species);
}

// Runs in a fixed order: check K1, look for changes, ask, read what has no control, clear, write.
// Each return before the clearing leaves the stored data as it was, and the result tells the
// caller which step ended the run.
OkResult Ok(const QString& Path, const QString& Species, const IBeamEdits& E, const MessageHost& Host)
{
    const auto anyZero = [](const std::array<QString, 6>& cells) {
        for (const QString& c : cells) {
            if (Str_to_Real(c) == 0)
                return true;
        }
        return false;
    };
    // The K1 cells matter only when K1 is in use; otherwise zeros in them do not block saving.
    if (E.UseK1Edit) {
        if (anyZero(E.K1GridEditWS)) {
            message(QStringLiteral("The K1 values for Working Stress have been set incorrectly") + QLatin1Char('\n')
                        + QStringLiteral("Fix before proceeding"),
                    Host);
            return OkResult::Refused;
        }
        if (anyZero(E.K1GridEditLS)) {
            message(QStringLiteral("The K1 values for Limit State have been set incorrectly") + QLatin1Char('\n')
                        + QStringLiteral("Fix before proceeding"),
                    Host);
            return OkResult::Refused;
        }
    }
    if (!CheckDataChanged(Path, Species, E))
        return OkResult::Unchanged;
    if (ask(QStringLiteral("The properties for ") + Species
                + QStringLiteral(" have been changed. Do you wish to save these changes?"),
            mtInformation, Host)
        != mrYes)
        return OkResult::Declined;

    // K and the two internal reaction maxima have no control: a rewritten
    // code keeps what was stored for it, a new code gets 0
    QStringList before;
    // The list is taken before the clearing, as it decides which codes have stored values to keep.
    GetTimberIBeamSizeList(Code, Path, Species, before);
    struct Kept {
        double K = 0, NoStiff = 0, Stiff = 0;
    };
    // One entry per table row, in row order, so the writing loop can use the same index. Within an
    // entry, 0 is working stress and 1 is limit state.
    QList<std::array<Kept, 2>> kept;
    for (const QStringList& row : E.ChartGridWS) {
        // The braces zero both halves, which is what a code not yet stored is written with.
        std::array<Kept, 2> k{};
        if (before.contains(row.value(0))) {
            for (const bool ls : {false, true}) {
                TManufacturedDetails stored;
                LoadISectionProperties(Code, Path, Species, row.value(0), ls, stored);
                k[ls ? 1 : 0] = {stored.K, stored.InterReactMaxNoStiff, stored.InterReactMaxStiff};
            }
        }
        kept.append(k);
    }

    // From here on the stored sizes can no longer be consulted, so the values to keep must all
    // have been collected above.
    ClearIBeamSizeProperties(Code, Path, Species);
    TManufacturedDetails work;
    for (int r = 0; r < E.ChartGridWS.size(); ++r) {
        const QString size = E.ChartGridWS[r].value(0);
        for (const bool ls : {false, true}) {
            work = CollectRow(E, r, ls, work);
            const Kept& k = kept[r][ls ? 1 : 0];
            // Set for each record, because CollectRow does not touch these three fields and work
            // would otherwise bring along those of the record before.
            work.K = k.K;
            work.InterReactMaxNoStiff = k.NoStiff;
            work.InterReactMaxStiff = k.Stiff;
            WriteIBeamSizeProperties(Code, Path, Species, size, ls, work);
            // The design controls are written once per state, with the first row, the one Load
            // reads them from.
            if (r == 0)
                WriteIBeamDesignProperties(Code, Path, Species, size, work, ls);
        }
    }
    PutTimberNote(Code, Path, Species, JoinNotes(E.NotesEdit));
    return OkResult::Written;
}

} // namespace ManufacturedIBeamRules
} // namespace KelvracompInputDialogs
