// The 2002 input summary and results table, and the results files.
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/SafeFileName.h"
#include "core/text/WinAnsi.h"
#include "legacy/KelvraCompOutput/RazadoDozoResultsHelpers.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace RazadoDozoResults {

using namespace Razadodozoconstants;
using namespace RazadoDozoResultsHelpers;
using NewKelvraGraf::GotoTxy;
using RazadoDozoCalculateDataClass::T2002ResultRecord;
using RazadoDozoCalculateDataClass::TOutputRec;
using RazadodozoDataClass::T2002InputRecord;

namespace {

// Latin-1 decoding maps each byte to the code point of the same number, so the constant tables'
// bytes above 127 come through unchanged whatever the system locale is.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// Accepts 0 to 8, both ends included, so DirectionTypeShortStr needs at least nine entries. Any
// other value gives an empty string instead of an out-of-range read.
QString directionShort(int d)
{
    return d >= 0 && d <= 8 ? text(DirectionTypeShortStr[d]) : QString();
}

// The upper bound comes from the table's own size, so the check follows the table when entries are
// added. A location outside it prints as nothing.
QString locationStr(TBuildingLocation l)
{
    return l >= 0 && l < static_cast<int>(BuildingLocationStr.size()) ? text(BuildingLocationStr[l]) : QString();
}

// "Roof Pitch A : ..." or "Roof side A : Outstand = ..." of one side.
QString SetRoofGeometryStr(QChar side, double pitch, double overhang, double cantilever)
{
    // The test is for non-zero, not positive, so a falling side with a negative pitch still takes
    // this form. The skillion branch of PrintInputDataSummary relies on that for the side whose
    // pitch it negates.
    if (pitch != 0) {
        QString s = QStringLiteral("Roof Pitch ") + side + QStringLiteral(" : ") + fixed(pitch, 2) + QStringLiteral("^o^   ");
        // Without an overhang, sixteen spaces hold its place, so a cantilever that follows does
        // not move to the front.
        s += overhang > 0 ? QStringLiteral("O/H = ") + fixed(overhang, 2) + QStringLiteral("m  ") : QString(16, u' ');
        if (cantilever > 0)
            s += QStringLiteral("Cant = ") + fixed(cantilever, 2) + QStringLiteral("m ");
        return s;
    }
    // A flat side has its two projections added together: an overhang of 0.6 and a cantilever of
    // 0.3 print as one outstand of 0.9.
    return QStringLiteral("Roof side ") + side + QStringLiteral(" : ") + QStringLiteral("Outstand = ") +
           fixed(overhang + cantilever, 2) + QStringLiteral("m  ");
}

// The rows of the results table in print order: each record's main row,
// and after a group with an alternative coefficient that group's rows again.
struct TableRow {
    // Points into the caller's linked list and does not own the record, so the rows may be used
    // only while that list is alive.
    const TNewOutputRec* r = nullptr;
    // Selects index 2 of the record's coefficient and pressure arrays; main rows use index 1.
    bool alternative = false;
    bool groupStart = false; // the first row of a group (or of its alternative rows)
    QString label;
};

// Walks the list once and starts a group wherever the location changes. A group whose first record
// has an alternative coefficient is remembered in `pending`, and its records are appended a second
// time when a later record shows that the main rows are finished. An empty list gives no rows.
QList<TableRow> tableRows(const TNewOutputRec* first)
{
    QList<TableRow> rows;
    // The starting value counts as a location already seen, so a first record with location 5
    // would not open a group.
    int previous = 5;
    const TNewOutputRec* pending = nullptr;
    int counter = 1;
    for (const TNewOutputRec* r = first; r; r = r->next) {
        const bool startsGroup = r->location != previous;
        // Runs before the current record is appended, which puts the alternative rows between the
        // two groups. After an Internal record it does not wait for the location to change.
        if (pending && (startsGroup || previous == Internal)) {
            counter = 1;
            bool start = true;
            for (const TNewOutputRec* g = pending; g && g->location == pending->location && g->next; g = g->next) {
                // The same record is stored again with `alternative` set. `start` marks just the
                // first of these rows, so the "(alt)" heading is printed once and the block gets
                // its own separator.
                rows.append(TableRow{g, true, start, GetPressureLabel(counter, *g)});
                start = false;
            }
            // The labels of the repeated rows used the counter, so it goes back to 1 before the
            // current record is labelled.
            counter = 1;
            pending = nullptr;
        }
        if (startsGroup)
            counter = 1;
        // A record that opens a group is left out when both its coefficients are zero. Later
        // records of the group are kept even with zeros.
        if (r->coefficient[1] != 0 || r->coefficient[2] != 0 || !startsGroup)
            rows.append(TableRow{r, false, startsGroup, GetPressureLabel(counter, *r)});
        // The first record decides for its whole group: an alternative coefficient that appears
        // only on a later record does not cause a repeat.
        if (startsGroup && r->coefficient[2] != 0)
            pending = r;
        previous = r->location;
    }
    return rows;
}

// The text of one table row in a column of `kind`: 1 the coefficient and 3
// the pressure of `force` (the alternative's for an alternative row) in the
// fixed form, 2 the extent, 4 the zone label; other kinds nothing.
QString GetPrintString(const TableRow& row, int kind, TForceTypes force)
{
    const int k = row.alternative ? 2 : 1;
    switch (kind) {
    case 1:
        return fixed(row.r->coefficient[k], 2);
    case 2: {
        QString extent;
        // DS hands its text back through the last argument. The extent does not depend on
        // `alternative`, so a main row and its repeat show the same one.
        RazadoDozoCalculateDataClass::DS(false, row.r->extentto, extent);
        return extent;
    }
    case 3:
        return fixed(row.r->pressure[force][k], 2);
    case 4:
        return row.label;
    default:
        return QString();
    }
}

// Gathers what the plan's dimension texts need. The members are references, so an instance must
// not outlive the block and the print call it was built from.
struct Block2002 {
    const TWindBlock& B;
    KXCanvas& c;
    TWindProcess& wp;
    T2002InputRecord& in;
    const TKelvraSystemData& S;

    QString dist(double v) const { return Kelvracompsystemdatadlg::GetDistanceString(S, v) + QStringLiteral("m"); }
};

} // namespace

// Prints the parameters and direction table on the left and the geometry on the right from the
// same top, then draws the plan below the deeper of the two. Location gives the area on entry; on
// return its TopY and BotY both hold the height where the next block may begin. For a skillion
// roof the input record itself is changed on the way.
void PrintInputDataSummary(const TWindBlock& B, PrintLocRec& Location, int)
{
    KXCanvas& c = *B.Canvas;
    TWindProcess& wp = *B.WindProcess;
    T2002InputRecord& in = *wp.GetInputRecord2002();
    setSize(c, 8);
    setRegular(c);
    const int top = Location.TopY;

    // left: parameters and the direction table
    PrintLocRec L = Location;
    L.BotX = 0;
    emptyLine(c, L);
    emptyLine(c, L);
    setStyle(c, true);
    GotoTxy(c, L, QStringLiteral("WIND LOAD PARAMETERS"));
    setRegular(c);
    const int region = in.Region;
    // The region is checked against the table before it is used as an index; a value outside it
    // leaves the label with nothing after it.
    GotoTxy(c, L,
            QStringLiteral("                   Region : ") +
                (region >= 0 && region < static_cast<int>(RegionTypeStr.size()) ? text(RegionTypeStr[region]) : QString()),
            QStringLiteral("|:"));
    if (in.ARIStrength > 0)
        GotoTxy(c, L, QStringLiteral("ARI, strength : ") + QString::number(in.ARIStrength), QStringLiteral(":"));
    if (in.ARIServiceability > 0)
        GotoTxy(c, L, QStringLiteral("ARI service : ") + QString::number(in.ARIServiceability), QStringLiteral(":"));
    emptyLine(c, L);

    // The nine columns share this top, which keeps their rows level. `bottom` collects the deepest
    // end and `left` the right edge of the column printed last.
    const int R0 = L.TopY;
    int bottom = R0;
    int left = L.TopX;
    // column 0: the labels; 1..8: the compass directions
    auto PrintColumn = [&](int k) {
        PrintLocRec C{k == 0 ? left : left + textWidth(c, QStringLiteral("HH")), R0, 0, 0, 0};
        if (k == 0) {
            GotoTxy(c, C, QStringLiteral(" "));
            GotoTxy(c, C, QStringLiteral("    Terrain Category : "), QStringLiteral("|:"));
            GotoTxy(c, C, QStringLiteral("  Topographic Factor : "), QStringLiteral(":"));
            GotoTxy(c, C, QStringLiteral("Shielding Multiplier : "), QStringLiteral(":"));
        } else {
            GotoTxy(c, C, directionShort(k - 1));
            // Where a factor is not given by direction, its single entered value is repeated in
            // the eight columns, so the table keeps its shape. The next two rows work the same
            // way.
            GotoTxy(c, C, fixed(in.UseDifferentTerrainCategory ? in.CategoryArray[k - 1] : in.TerrainCategory, 2));
            GotoTxy(c, C, fixed(in.UseDifferentMt ? in.Topog_MultArray[k - 1] : in.Mt_entered, 2));
            GotoTxy(c, C, fixed(in.UseDifferentMs ? in.ShieldingArray[k - 1] : in.Ms_entered, 2));
        }
        bottom = std::max(bottom, C.TopY);
        left = C.BotX;
    };
    for (int k = 0; k <= 8; ++k)
        PrintColumn(k);
    PrintLocRec E{Location.TopX, bottom, 0, 0, 0};
    emptyLine(c, E);
    emptyLine(c, E);
    int Y0 = E.TopY;

    // right: the structure geometry
    PrintLocRec R;
    // Starts two thirds of the way across: with TopX 100 and BotX 1000 the column begins at 100 +
    // 2 * 300 = 700.
    R.TopX = Location.TopX + 2 * Round((Location.BotX - Location.TopX) / 3.0);
    R.TopY = top;
    emptyLine(c, R);
    emptyLine(c, R);
    setStyle(c, true);
    GotoTxy(c, R, QStringLiteral("STRUCTURE GEOMETRY"));
    setRegular(c);
    // Prints the type of one end. The outstand is added for a gable end only; a type outside the
    // table leaves just the heading.
    auto roofType = [&](const QString& head, TBuildingType type, double outstand) {
        QString s = head + (type >= 0 && type < static_cast<int>(BuildingTypeStr.size()) ? text(BuildingTypeStr[type])
                                                                                          : QString());
        if (type == Gable)
            s += QStringLiteral(" Outstand = ") + fixed(outstand, 2) + QStringLiteral("m  ");
        GotoTxy(c, R, s, QStringLiteral("|:"));
    };
    roofType(QStringLiteral("       Roof Type B : "), in.RoofTypeB, in.OverhangB + in.CantileverB);
    roofType(QStringLiteral("       Roof Type D : "), in.RoofTypeD, in.OverhangD + in.CantileverD);
    // Reads the pitch from the record at the moment of the call, so the skillion branch has to
    // store a derived pitch before calling this for that side.
    auto side = [&](QChar s) {
        double pitch = 0, overhang = 0, cantilever = 0;
        switch (s.unicode()) {
        case u'A': pitch = in.RoofPitchA; overhang = in.OverhangA; cantilever = in.CantileverA; break;
        case u'B': pitch = in.RoofPitchB; overhang = in.OverhangB; cantilever = in.CantileverB; break;
        case u'C': pitch = in.RoofPitchC; overhang = in.OverhangC; cantilever = in.CantileverC; break;
        default: pitch = in.RoofPitchD; overhang = in.OverhangD; cantilever = in.CantileverD; break;
        }
        GotoTxy(c, R, SetRoofGeometryStr(s, pitch, overhang, cantilever), QStringLiteral(":"));
    };
    // A skillion has one entered pitch, on side A or C as PitchSkilfromWall tells. That side is
    // printed first and the opposite one gets the negated value: 5 on A gives -5 on C. With a
    // value other than 1 or 3 neither side is printed.
    if (in.RoofTypeB == Skillon) {
        // the loaded input takes the pitches as printed (not saved)
        if (in.PitchSkilfromWall == 1) {
            side(u'A');
            in.RoofPitchC = -in.RoofPitchA;
            side(u'C');
        } else if (in.PitchSkilfromWall == 3) {
            side(u'C');
            in.RoofPitchA = -in.RoofPitchC;
            side(u'A');
        }
        // A zero pitch makes SetRoofGeometryStr print the end as an outstand, and clears any pitch
        // left in the record from another roof type.
        in.RoofPitchB = 0;
        side(u'B');
        in.RoofPitchD = 0;
        side(u'D');
    } else {
        side(u'A');
        // Ends B and D have a sloping face of their own only when hipped, so their pitch line is
        // left out for other types.
        if (in.RoofTypeB == Hip)
            side(u'B');
        side(u'C');
        if (in.RoofTypeD == Hip)
            side(u'D');
        // In conditions 0 and 1 entry 1 is read as the windward wall, while in condition 4 the
        // same entry means wall A.
        const QString windward = in.PermeableWalls[1] ? QStringLiteral("Windward Wall is permeable")
                                                      : QStringLiteral("Windward Wall is impermeable");
        switch (in.DominentOpeningCondition) {
        case 0:
            GotoTxy(c, R, QStringLiteral("One wall permeable only"));
            GotoTxy(c, R, windward);
            break;
        case 1:
            GotoTxy(c, R, QStringLiteral("Two or three walls equally permeable"));
            GotoTxy(c, R, windward);
            break;
        case 2:
            GotoTxy(c, R, QStringLiteral("All walls equally permeable/open"));
            break;
        case 3:
            GotoTxy(c, R, QStringLiteral("Building effectively sealed"));
            break;
        case 4: {
            // The empty first piece lets the array share the 1-based index of PermeableWalls. With
            // entries 1 and 3 set the line reads "Dominant opening on Wall A Wall C".
            static const char* const pieces[6] = {"", "Wall A ", "Wall B ", "Wall C ", "Wall D ", "Roof"};
            QString s = QStringLiteral("Dominant opening on ");
            for (int i = 1; i <= 5; ++i)
                if (in.PermeableWalls[i])
                    s += QLatin1String(pieces[i]);
            GotoTxy(c, R, s);
            break;
        }
        case 5:
            GotoTxy(c, R, QStringLiteral("Dominant opening on ") + QStringLiteral("Wall A or ") + QStringLiteral("Wall B or ") +
                              QStringLiteral("Wall C or") + QStringLiteral("Wall D or") + QStringLiteral("Roof"));
            break;
        default:
            break;
        }
        if (in.DominentOpeningCondition == 4 || in.DominentOpeningCondition == 5) {
            static const char* const ratios[5] = {"0.5 or less", "1", "2", "3", "6 or more"};
            const int k = in.DominentOpeningRatio;
            // A ratio index outside 0 to 4 prints the label with no value, so the table is not
            // read beyond its five entries.
            GotoTxy(c, R, QStringLiteral("Opening ratio : ") + (k >= 0 && k <= 4 ? QLatin1String(ratios[k]) : QLatin1String("")));
        }
    }
    // The plan must clear both columns, and which one is deeper depends on the roof type and the
    // opening lines.
    Y0 = std::max(Y0, R.TopY);

    // the plan
    const int W = widthW(c);
    const int H = heightH(c);
    int X0 = Location.TopX + 10 * W;
    int X1 = Location.BotX - 10 * W;
    // the box is as high as the building would stand at the plan's scale:
    // the plan fitted into it leaves room on the right for the north arrow
    const double maxDepth = wp.GetMaxDepth();
    // With a width of 800, a height of 10 and a depth of 20 the box becomes 10 * 800 / 20 = 400
    // high. A depth of zero gives a box of no height instead of a division by zero.
    int Y1 = Y0 + (maxDepth > 0 ? Round(wp.GetMaxHeight() * (X1 - X0) / maxDepth) : 0);
    double scale = UnfittedScale;
    PrintLocRec rect{X0, Y0, X1, Y1, 0};
    CalculateScalingData(scale, rect, PElev, wp);
    PrintLocRec outline;
    DrawNewBuilding(c, B.PDFDocument, outline, rect, rect, PElev, true, B.Mode, wp, *B.WindCalcData, scale, *B.SystemData);
    // The dimension lines below are placed from these edges, so they are taken after the drawing
    // calls. The right, top and bottom edges come back from `rect`; the left one is worked out
    // again from the margin.
    X0 = Location.TopX + 10 * W;
    Y0 = rect.TopY;
    X1 = rect.BotX;
    Y1 = rect.BotY;

    Block2002 b{B, c, wp, in, *B.SystemData};
    // The projections in canvas units. Taking them off each end makes the dimension line run
    // between the walls and not between the roof edges: 0.6 + 0.4 at a scale of 20 moves the end
    // in by 20.
    const int gB = Round((in.OverhangB + in.CantileverB) * scale);
    const int gD = Round((in.OverhangD + in.CantileverD) * scale);
    line(c, X0 + gB, Y1 + H, X1 - gD, Y1 + H);
    line(c, X0 + gB, Y1 + Round(0.5 * H), X0 + gB, Y1 + Round(1.5 * H));
    line(c, X1 - gD, Y1 + Round(0.5 * H), X1 - gD, Y1 + Round(1.5 * H));
    const QString depth = b.dist(wp.GetDepth());
    // Centres the text on the dimension line. For a line from 120 to 480 and a text 40 wide, the
    // text starts at 120 + 180 - 20 = 280.
    ShowText(c, B.PDFDocument, X0 + gB + (X1 - gD - X0 - gB) / 2 - textWidth(c, depth) / 2, Y1 + Round(1.5 * H), depth);
    const int gA = Round((in.OverhangA + in.CantileverA) * scale);
    const int gC = Round((in.OverhangC + in.CantileverC) * scale);
    // The width is measured down the left of the plan, with side A's projection taken off at the
    // top and side C's at the bottom.
    line(c, X0 - W, Y0 + gA, X0 - W, Y1 - gC);
    line(c, X0 - Round(1.5 * W), Y0 + gA, X0 - Round(0.5 * W), Y0 + gA);
    line(c, X0 - Round(1.5 * W), Y1 - gC, X0 - Round(0.5 * W), Y1 - gC);
    const QString width = b.dist(wp.GetWidth());
    ShowText(c, B.PDFDocument, X0 - Round(1.5 * W) - textWidth(c, width), Y0 + (Y1 - Y0) / 2 - textHeight(c, width) / 2,
             width);

    // North matters to the reader only when some factor was entered by compass direction, so the
    // arrow is left out otherwise.
    if (in.UseDifferentTerrainCategory || in.UseDifferentMt || in.UseDifferentMs) {
        const int M = std::min(std::abs(X1 - X0), std::abs(Y1 - Y0));
        const int o = in.WallAOrientation;
        // Each orientation step turns the arrow by 45 degrees from a start of 90: 2 gives 180, and
        // 7 gives 405, which wraps to 45. A value outside 0 to 7 falls back to 90.
        const double degrees = (o >= 0 && o < 8) ? std::fmod(90.0 + 45.0 * o, 360.0) : 90.0;
        NewKelvraGraf::DrawArrow(c, X1 + M / 2, Y1 - std::abs(Y1 - Y0) / 4, degrees * M_PI / 180.0, M / 12, M / 4, M / 8,
                                 M / 4);
        ShowText(c, B.PDFDocument, X1 + M / 2 - textWidth(c, QStringLiteral("NORTH")) / 2, Y1, QStringLiteral("NORTH"));
    }
    // Two text heights leave room for the depth line and its end ticks, which reach 1.5 heights
    // below the plan.
    Location.TopY = Y1 + 2 * H;
    Location.BotY = Location.TopY;
}

// Prints the calculated parameters on the left and, from one third of the width, the pressure
// table built by tableRows. The table is laid out column by column, each measured before the next
// is placed. Location is moved below the longer side on return.
void PrintResultsTable(const TWindBlock& B, PrintLocRec& Location, int n)
{
    KXCanvas& c = *B.Canvas;
    TWindProcess& wp = *B.WindProcess;
    const T2002InputRecord& in = *wp.GetInputRecord2002();
    // `n` counts from 1 and is forced into range, so 0 reads record 1 and 7 reads record 4.
    const T2002ResultRecord& res = B.WindCalcData->resultRecord2002(std::clamp(n, 1, 4));
    setSize(c, 8);
    setRegular(c);
    const int top = Location.TopY;

    PrintLocRec L;
    L.TopX = Location.TopX + textWidth(c, QStringLiteral("PRESS"));
    L.TopY = top;
    emptyLine(c, L);
    emptyLine(c, L);
    setStyle(c, true);
    GotoTxy(c, L, QStringLiteral("CALCULATED PARAMETERS"));
    setRegular(c);
    const QString eq = QStringLiteral("=");
    GotoTxy(c, L, QStringLiteral("                   h/d = ") + fixed(res.h_d_ratio, 2), QStringLiteral("|="));
    if (in.ARIStrength > 0) {
        GotoTxy(c, L, QStringLiteral("VÈrÈ ÈstrengthÈ (m/s) = ") + fixed(res.Vrstrength, 1), eq);
        GotoTxy(c, L, QStringLiteral("VÈsitÈ ÈstrengthÈ (m/s) = ") + fixed(res.Vsit_strength, 1), eq);
    }
    if (in.ARIServiceability > 0) {
        GotoTxy(c, L, QStringLiteral("VÈrÈ ÈserviceÈ (m/s) = ") + fixed(res.VrServiceability, 1), eq);
        GotoTxy(c, L, QStringLiteral("VÈsitÈ ÈserviceÈ (m/s) = ") + fixed(res.Vsit_serviceability, 1), eq);
    }
    GotoTxy(c, L, QStringLiteral("MÈzÈ ÈcatÈ @ ") + fixed(res.Height_z, 2) + QStringLiteral(" m = ") + fixed(res.Mzcat_[1], 2),
            eq);
    // When the result holds for any direction a single multiplier is printed; otherwise entries 1
    // to 3 are printed with their own directions.
    if (res.CurrentDirections[1] == AnyDirection) {
        GotoTxy(c, L, QStringLiteral("MÈdÈ  = ") + fixed(res.Md[1], 2), eq);
    } else {
        for (int i = 1; i <= 3; ++i)
            GotoTxy(c, L, QStringLiteral("MÈdÈ, ") + directionShort(res.CurrentDirections[i]) + QStringLiteral("  = ") +
                              fixed(res.Md[i], 2), eq);
    }
    GotoTxy(c, L, QStringLiteral("Local Press Extent 'a' = ") + fixed(res.LocalPressLength_a, 2) + QStringLiteral(" m"), eq);

    // A free wall changes the table in several places: it gets another heading and a note, loses
    // the Cp column and gains one for the wind angle.
    const bool freeWall = in.RoofTypeB == Free_Wall;
    PrintLocRec R;
    R.TopX = Location.TopX + Round((Location.BotX - Location.TopX) / 3.0);
    R.TopY = top;
    emptyLine(c, R);
    emptyLine(c, R);
    setStyle(c, true);
    GotoTxy(c, R, freeWall ? QStringLiteral("PRESSURES ACTING ON WALL (kPA)")
                           : QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE (kPa)"));
    setRegular(c);
    if (freeWall)
        GotoTxy(c, R, QStringLiteral("NOTE : Extent indicates distance from free end of wall."));
    emptyLine(c, R);
    int rightEnd = R.TopY;
    if (!res.StartOutputRec) {
        GotoTxy(c, R, QStringLiteral("No results found"));
        rightEnd = R.TopY;
    } else {
        const QList<TableRow> rows = tableRows(res.StartOutputRec);
        const int T0 = R.TopX;
        const int R0 = R.TopY;
        const int H = heightH(c);
        const int gap = 2 * textWidth(c, QStringLiteral("H"));
        // The right edge of the widest column so far. It only grows, so nextLeft cannot place a
        // column over an earlier one, and after the last column it is the length of the
        // separators.
        int widest = T0;
        int bottom = R0;
        // Filled by the first column alone and read again for the separators. This works because
        // every column starts at R0, has one heading line and then advances one line per row.
        QList<int> rowTops;
        auto column = [&](int left, auto&& body) {
            PrintLocRec C{left, R0, 0, 0, 0};
            body(C);
            widest = std::max(widest, C.BotX);
            bottom = std::max(bottom, C.TopY);
        };
        auto nextLeft = [&]() { return widest + gap; };
        column(T0, [&](PrintLocRec& C) {
            emptyLine(c, C);
            for (const TableRow& row : rows) {
                rowTops.append(C.TopY);
                // Rows inside a group leave the location blank but still use a line, otherwise
                // this column would fall out of step with the values beside it.
                if (!row.groupStart) {
                    emptyLine(c, C);
                } else if (row.alternative) {
                    setStyle(c, false, true);
                    GotoTxy(c, C, locationStr(row.r->location) + QStringLiteral(" (alt)"));
                    setRegular(c);
                } else {
                    GotoTxy(c, C, locationStr(row.r->location));
                }
            }
        });
        // PrintCurrentColumn: one value row per table row, the alternative
        // rows in italics; kinds 1 (coefficients) and 3 (pressures) line up
        // on their points
        auto PrintCurrentColumn = [&](const QString& head, bool boldHead, int kind, TForceTypes force,
                                      bool trailingEmpty) {
            column(nextLeft(), [&](PrintLocRec& C) {
                setStyle(c, boldHead);
                // A column without a heading still needs the line, or its values would stand one
                // row too high.
                if (head.isEmpty())
                    emptyLine(c, C);
                else
                    GotoTxy(c, C, head);
                setRegular(c);
                // A new object for each column, so the point position found for one column does
                // not carry over to the next.
                DecimalColumn points;
                bool firstRow = true;
                for (const TableRow& row : rows) {
                    if (row.alternative)
                        setStyle(c, false, true);
                    const QString value = GetPrintString(row, kind, force);
                    if (kind == 1 || kind == 3)
                        points.write(c, C, value, firstRow);
                    else
                        GotoTxy(c, C, value);
                    // Goes back to regular after each row, so the italics of an alternative row do
                    // not run into the next main row.
                    setRegular(c);
                    firstRow = false;
                }
                // Requested for the Cp column only. Since `bottom` takes the deepest column, one
                // is enough to leave a blank line under the table.
                if (trailingEmpty)
                    emptyLine(c, C);
            });
        };
        if (!freeWall)
            PrintCurrentColumn(QStringLiteral(" Cp"), true, 1, LSStrength, true);
        const bool byDirection = in.RoofTypeB == Canopy || in.RoofTypeB == Free_Roof;
        // For canopies and free roofs the same kind 2 text is shown under the heading "Direction";
        // only the heading differs.
        PrintCurrentColumn(byDirection ? QStringLiteral("Direction") : QStringLiteral("Extent"), true, 2, LSStrength,
                           false);
        if (freeWall) {
            column(nextLeft(), [&](PrintLocRec& C) {
                setStyle(c, true);
                GotoTxy(c, C, QStringLiteral("Wind Angle"));
                setRegular(c);
                const TNewOutputRec* previous = nullptr;
                for (const TableRow& row : rows) {
                    // An angle is printed when it differs from the row above, and equal ones below
                    // it stay blank. The first row has no predecessor and prints its angle.
                    if (!previous || row.r->windangle != previous->windangle)
                        GotoTxy(c, C, fixed(row.r->windangle, 0) + QStringLiteral("^o^"));
                    else
                        emptyLine(c, C);
                    previous = row.r;
                }
            });
        }
        struct Force {
            TForceTypes type;
            const char* head;
            bool shown;
        };
        // Sets the column order Qs, Qp, Qu. Qp depends on the strength interval together with Qu,
        // so without ARIStrength both are dropped and Qs may stand alone.
        const Force forces[3] = {{LSServiceability, "Qs", in.ARIServiceability > 0},
                                 {WS, "Qp", in.ARIStrength > 0},
                                 {LSStrength, "Qu", in.ARIStrength > 0}};
        for (const Force& f : forces) {
            if (f.shown)
                PrintCurrentColumn(QLatin1String(f.head), true, 3, f.type, false);
        }
        PrintCurrentColumn(QString(), true, 4, LSStrength, false);
        // separators above each group after the first, heavier under the
        // local pressures
        const QPen pen = c.pen();
        // Drawn after the columns because the lines need the final `widest`. Starting at 1 leaves
        // the first group without a line above it, and the repeated "(alt)" groups get one too.
        for (int i = 1; i < rows.size(); ++i) {
            if (!rows.at(i).groupStart)
                continue;
            const bool underLocal = rows.at(i - 1).r->location == LocalWallPressure;
            QPen p = pen;
            p.setWidth(underLocal ? 2 : 1);
            c.setPen(p);
            // A tenth of the text height above the row, so the line falls between two rows: 2
            // units for a height of 20.
            const int y = rowTops.at(i) - Round(0.1 * H);
            line(c, T0, y, widest, y);
        }
        // Puts back the caller's pen, since the loop leaves its own width set on the canvas.
        c.setPen(pen);
        rightEnd = bottom;
    }
    PrintLocRec E{Location.TopX, std::max(L.TopY, rightEnd), Location.BotX, 0, 0};
    emptyLine(c, E);
    Location.TopY = E.TopY;
    Location.BotY = E.TopY;
}

// Direction counts from 0 here, so 0, 1 and 2 give A, B and C, and other values give D. The letter
// keeps the directions of one mark in separate files.
QString ResultsFileName(int Direction, const QString& Mark)
{
    static const char letters[4] = {'A', 'B', 'C', 'D'};
    const QChar letter = QLatin1Char(letters[Direction >= 0 && Direction <= 2 ? Direction : 3]);
    return letter + SafeFileName::MakeSafeFileName(Mark) + QStringLiteral(".CSV");
}

namespace {

// `n` belongs to the caller and carries the numbering from one record to the next. Walls must
// match by the whole text, while roofs need only contain theirs, so a longer location still gets a
// label. Unknown locations get none.
QString label1989(const TOutputRec& r, int& n)
{
    if (r.location == QStringLiteral("Windward Wall"))
        return QStringLiteral("WW");
    if (r.location == QStringLiteral("Leeward Wall"))
        return QStringLiteral("LW");
    if (r.location == QStringLiteral("Side Wall"))
        return QStringLiteral("SW") + QString::number(++n);
    if (r.location == QStringLiteral("Internal Pressure"))
        return QStringLiteral("IP");
    const bool windward = r.location.contains(QStringLiteral("Windward Roof"));
    if (windward || r.location.contains(QStringLiteral("Leeward Roof"))) {
        // A roof record whose extent is not above zero begins a new run: extents of 0, 5 and 10 on
        // the windward side give WR1, WR2 and WR3.
        if (!(r.extent > 0))
            n = 0;
        return (windward ? QStringLiteral("WR") : QStringLiteral("LR")) + QString::number(++n);
    }
    return QString();
}

} // namespace

// Builds the file in memory and writes nothing. Both design codes share the heading line and the
// seven fields, but walk different record lists and mark their extents differently.
QByteArray ResultsFileText(int Direction, const TWindProcess& WindProcess, const TRazadoDozoCalcData& WindCalcData)
{
    QStringList lines;
    lines << QStringLiteral(",Cp,Extent,Vs,Vp,Vu,");
    if (WindProcess.GetDesignTo2002Code()) {
        // Turns the 0-based Direction into the 1-based record number, so for 0 to 3 the record
        // matches the letter from ResultsFileName.
        const T2002ResultRecord& res = WindCalcData.resultRecord2002(std::clamp(Direction + 1, 1, 4));
        int previous = -1;
        int counter = 1;
        for (const TNewOutputRec* r = res.StartOutputRec; r; r = r->next) {
            if (r->location != previous)
                counter = 1;
            const QString label = GetPressureLabel(counter, *r);
            // `k` picks the main (1) or alternative (2) values, while the extent and label are the
            // same for both. A negative extent stands for the whole surface; 3.5 is written as
            // "3.50<".
            auto row = [&](const QString& name, int k) {
                QString extent = r->extentto < 0 ? QStringLiteral("All") : fixed(r->extentto, 2) + QStringLiteral("<");
                return QStringList{name,
                                   fixed(r->coefficient[k], 2),
                                   extent,
                                   fixed(r->pressure[LSServiceability][k], 2),
                                   fixed(r->pressure[WS][k], 2),
                                   fixed(r->pressure[LSStrength][k], 2),
                                   label}
                    .join(u',');
            };
            const QString name = locationStr(r->location);
            // The location is named on the first row of its group only. An alternative row follows
            // its main row directly and carries its name each time, unlike the printed table,
            // which gathers these rows after the group.
            lines << row(r->location != previous ? name : QString(), 1);
            if (r->coefficient[2] != 0)
                lines << row(name + QStringLiteral(" (alt)"), 2);
            previous = r->location;
        }
    } else {
        QString previous;
        int n = 0;
        for (const TOutputRec* r = WindCalcData.GetStartOutputRec(); r; r = r->next) {
            // Records with no first pressure are left out, and label1989 is not called for them,
            // so they do not use up a number.
            if (r->pressure[1] != 0) {
                // The name stays blank for a repeated location and also for a zero coefficient.
                const QString name = (r->coefficient == 0 || r->location == previous) ? QString() : r->location;
                const QString extent = r->extent < 0 ? QStringLiteral("All") : fixed(r->extent, 2) + QStringLiteral(">");
                lines << QStringList{name,
                                     fixed(r->coefficient, 2),
                                     extent,
                                     fixed(r->pressure[1], 2),
                                     fixed(r->pressure[2], 2),
                                     fixed(r->pressure[3], 2),
                                     label1989(*r, n)}
                             .join(u',');
            }
            previous = r->location;
        }
        // Closes this layout with a fixed internal pressure row of zeros, even when no record was
        // written.
        lines << QStringLiteral(",,All,0,0,0,IP");
    }
    // Each line is converted on its own and ends with CR LF, the last one included.
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += WinAnsi::fromUnicode(l) + "\r\n";
    return bytes;
}

bool SaveResultsToFile(const QString& Path, int Direction, const TWindProcess& WindProcess,
                       const TRazadoDozoCalcData& WindCalcData, QString* error)
{
    QString target;
    // The target must resolve inside Path before anything is written. On refusal the function
    // stops here, with `error` having been handed on for the reason.
    if (!SuitePaths::resolveInside(Path, ResultsFileName(Direction, WindProcess.GetMark()), &target, error))
        return false;
    return AtomicSave::saveFile(target, ResultsFileText(Direction, WindProcess, WindCalcData), error);
}

} // namespace RazadoDozoResults
