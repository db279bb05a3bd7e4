/*
 * Prints the design reports of a job's footings and draws the pads. PrintAllFootResults loads each
 * mark, designs it, runs ShowDesign on a measuring canvas to see how far it reaches, then runs it
 * again on the real page. A PrintLocRec is shared along the way: TopX and TopY are the writing
 * position, BotX the right reach of the text, and the drawings take their place from them.
 * DrawFooting shows a round pad as a cylinder and passes the other shapes to DrawBox, while
 * DrawEccentricityPoints gives the plan with the load positions. The design must run before
 * ShowDesign, which prints values that are not kept in the file.
 */
#include "legacy/KelvraCompOutput/ZudoroVodiOutPut.h"

#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/ZudoroVodiCalculate.h"
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ZudoroVodiOutPut {

using namespace Kelvracompsystemdatadlg;
using KelvraCompString::Int_to_Str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using ZudoroVodiCalculate::DetermineOffSetDistance;
using ZudoroVodiDataClass::MarkCount;
using ZudoroVodiDataClass::TDesignData;
using ZudoroVodiDataClass::TFootingInputRecord;

namespace {

const QString Symbol = QStringLiteral("Symbol");

// The unit of horizontal spacing. It follows the canvas font, so a value taken before a font
// change does not fit the text drawn after it.
int W(const KXCanvas& c)
{
    return GetMyTextWidth(c, QStringLiteral("W"));
}

// The unit of vertical spacing and the row height of the table, tied to the current font in the
// same way as W.
int H(const KXCanvas& c)
{
    return GetMyTextHeight(c, QStringLiteral("H"));
}

int rnd(double v)
{
    return RealToInt::roundToInt(v);
}

// The font is copied, altered and set again, so family, size and underline stay as they were.
void setBold(KXCanvas& c, bool bold)
{
    QFont f = c.font();
    f.setBold(bold);
    c.setFont(f);
}

void setUnderline(KXCanvas& c, bool on)
{
    QFont f = c.font();
    f.setUnderline(on);
    c.setFont(f);
}

// One format for both safety factors, so the gravity and uplift sections print them alike.
QString sf(double value)
{
    return KelvraCompString::Real_to_str(value, 0, 1, 1);
}

// 1 round, 2 square, 3 rectangular (any other stored shape)
int shapeOf(const TFootingInputRecord& in)
{
    // The result is one above the stored code for round and square, so compare 1, 2 and 3 with
    // this result and not with FootingShape.
    return in.FootingShape == 0 ? 1 : in.FootingShape == 1 ? 2 : 3;
}

// Mark "B1" with reaction 3 gives "B1, Reaction 3"; with reaction 0 it gives "B1, Axial Load".
QString loadName(const QString& mark, int reaction)
{
    return reaction != 0 ? mark + QStringLiteral(", Reaction ") + Int_to_Str(reaction)
                         : mark + QStringLiteral(", Axial Load");
}

// Style comes before width here, while DrawLine takes colour, width and style in that order.
void line(KXCanvas& c, int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::SolidLine, int width = 1,
          const QColor& colour = Qt::black)
{
    NewKelvraGraf::DrawLine(c, QPoint(x1, y1), QPoint(x2, y2), colour, width, style);
}

void label(KXCanvas& c, int x, int y, const QString& text)
{
    NewKelvraGraf::ShowText(c, x, y, text);
}

// Vertical dimension at x from y1 to y2, ticks across it, the value
// right-aligned to `labelRight` (or left-aligned at it) about `middle`.
void verticalDimension(KXCanvas& c, int x, int y1, int y2, int tick1, int tick2, const QString& text, int labelX,
                       bool rightAligned, int middle)
{
    line(c, x, y1, x, y2);
    line(c, tick1, y1, tick2, y1);
    line(c, tick1, y2, tick2, y2);
    // A right-aligned label must be measured first, because the text is placed by its left end.
    const int lx = rightAligned ? labelX - GetMyTextWidth(c, text) : labelX;
    // The text is placed by its top, so half a text height comes off: a middle of 200 with a
    // height of 20 puts it at 190.
    label(c, lx, middle - H(c) / 2, text);
}

// tick1 and tick2 are the y positions of the tick ends at both x1 and x2. The text is centred
// between x1 and x2 with its top at labelY.
void horizontalDimension(KXCanvas& c, int x1, int x2, int y, int tick1, int tick2, const QString& text, int labelY)
{
    line(c, x1, y, x2, y);
    line(c, x1, tick1, x1, tick2);
    line(c, x2, tick1, x2, tick2);
    label(c, (x1 + x2) / 2 - GetMyTextWidth(c, text) / 2, labelY, text);
}

// Keeps track of the canvas in use while a report runs over several pages. The canvas is a pointer
// because each new page may bring another one; the other members are references, so what they
// refer to must outlive the Page.
class Page {
public:
    Page(KXCanvas& canvas, const TFootPrintTarget& target, const TKelvraSystemData& settings,
         const TClientData& client)
        : canvas(&canvas), target(target), settings(settings), client(client)
    {
    }

    // Starts a page in the PDF or on the printer and repoints canvas to it. A reference taken from
    // canvas earlier may then belong to the old page, so read it again. The border is not drawn
    // here; the caller does that next.
    void newPage()
    {
        KXFont font;
        settings.GetFontRec(font);
        // Copied before canvas is repointed, so the new page carries on with the font that was in
        // use.
        const QFont current = canvas->font();
        if (target.Pdf) {
            canvas = &NewKelvraGraf::SetPDFNewPage(*target.Pdf, false, font);
            canvas->setFont(current);
        } else if (target.Printer && target.Printer->Printing()) {
            target.Printer->NewPage();
            canvas = &target.Printer->GetCanvas();
            canvas->setFont(current);
        }
        // Counted even when there is neither a PDF nor a running printer; the canvas then stays
        // the same.
        ++pages;
    }

    KXCanvas* canvas;
    const TFootPrintTarget& target;
    const TKelvraSystemData& settings;
    const TClientData& client;
    // Starts at 1 because the canvas passed in already is the first page.
    int pages = 1;
};

// Prints one row per eccentric load at Loc and moves Loc below the table. The cells are built
// first, then measured, then drawn, since a column can only be placed once the widest cell to its
// left is known.
void PrintEccentricityTable(KXCanvas& c, const TFootingData& Data, PrintLocRec& Loc)
{
    const TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    const TDesignData& d = Data.FootingRecord.DesignData;
    const int shape = shapeOf(in);
    int width = 0, length = 0;
    if (shape == 1) {
        // Round and square pads have one size, so both offsets are taken against it; a rectangular
        // pad uses its width for X and Edge for Y.
        width = length = d.Diameter;
    } else if (shape == 2) {
        width = length = d.Edge;
    } else {
        width = Data.GetRectangleWidth();
        length = d.Edge;
    }
    const bool round = shape == 1;
    QList<QStringList> rows;
    for (int i = 1; i <= MarkCount; ++i) {
        const ZudoroVodiDataClass::TEccecRecord& e = in.EccentricityRecord[i];
        // An unused entry is skipped and does not end the list, so gaps are allowed here, unlike
        // in MarkToDesign.
        if (e.Mark.isEmpty())
            continue;
        const int X = DetermineOffSetDistance(e.XOffSet, e.XFrom, width, round);
        const int Y = DetermineOffSetDistance(e.YOffSet, e.YFrom, length, round);
        // a round pad gives both distances from its centre
        const int down = round ? Y : length - Y;
        // For the other shapes the distance is turned round to run down from the top edge, as the
        // note under the table says: with a length of 2000 and Y = 500 the row shows 1500mm.
        rows.append({loadName(e.Mark, e.Reaction), Int_to_Str(X) + QStringLiteral("mm"),
                     Int_to_Str(down) + QStringLiteral("mm")});
    }
    const QStringList headings{QStringLiteral("Load"), QStringLiteral("Width Distance"),
                               QStringLiteral("Length Distance")};
    int widths[3];
    for (int k = 0; k < 3; ++k) {
        // Headings are measured in bold and cells in normal weight, just as they are drawn below;
        // measuring both in one weight could let a column run into the next.
        setBold(c, true);
        widths[k] = GetMyTextWidth(c, headings[k]);
        setBold(c, false);
        for (const QStringList& r : rows)
            widths[k] = std::max(widths[k], GetMyTextWidth(c, r[k]));
    }
    int x[3];
    x[0] = Loc.TopX + 2 * W(c);
    x[1] = x[0] + widths[0] + 2 * W(c);
    x[2] = x[1] + widths[1] + 2 * W(c);
    const int h = H(c);
    setBold(c, true);
    for (int k = 0; k < 3; ++k)
        label(c, x[k], Loc.TopY, headings[k]);
    setBold(c, false);
    Loc.TopY += h;
    for (const QStringList& r : rows) {
        for (int k = 0; k < 3; ++k)
            label(c, x[k], Loc.TopY, r[k]);
        Loc.TopY += h;
    }
    // The table may reach further right than the text, and the footing drawing starts to the right
    // of BotX, so BotX has to grow with it.
    Loc.BotX = std::max(Loc.BotX, x[2] + widths[2]);
    Loc.TopY += h / 2;
    Loc.BotY = Loc.TopY;
}

} // namespace

// Takes Y before X, the reverse of NewKelvraGraf::ShowText, so the two are swapped here. The PDF
// argument is not used.
void ShowText(KXCanvas& Canvas, KXPdfDocument*, const QString& Text, int Y, int X)
{
    NewKelvraGraf::ShowText(Canvas, X, Y, Text);
}

// Draws the page border, which fills Rect with the area inside it, and sets Loc to the start of
// the text there. Call it after every page change, before anything is placed.
void PrintTheBorder(KXCanvas& Canvas, const TFootPrintTarget& Target, PrintLocRec& Rect, PrintLocRec& Loc,
                    const TKelvraSystemData& Settings, const TClientData& Client)
{
    // A4 in canvas units, from millimetres through inches: at 300 dpi, 300 * 297 / 25.4 gives 3508
    // for the height. A running printer replaces both sizes with those of its own page.
    int height = RealToInt::roundToInt(Canvas.logicalDpiY() * 297 / 25.4);
    int width = RealToInt::roundToInt(Canvas.logicalDpiY() * 210 / 25.4);
    if (!Target.Pdf && Target.Printer && Target.Printer->Printing()) {
        height = Target.Printer->GetPageHeight();
        width = Target.Printer->GetPageWidth();
    }
    KelvraCompBorderUnit::PrintOutBorder(Target.Printer, Canvas, Target.Pdf, 0, 0, height, width, Target.PageOffset,
                                         u'P', true, true, Client.GetRefNo(), Client.GetJobStr(),
                                         Target.ProgramFolder, Settings, true, Rect);
    // Starting from a fresh record also drops BotX and BotY of the page before.
    Loc = PrintLocRec();
    Loc.TopX = Rect.TopX + 2 * W(Canvas);
    Loc.TopY = Rect.TopY;
}

// Writes the report of one footing from Loc downwards and leaves Loc below it. Data must come
// straight from CalculateFootings: NotDesigned, UpliftWeightConc and MemberGravityLoads are not
// stored, so a record that was only loaded lacks them. PrintAllFootResults calls this twice per
// footing and relies on both runs taking the same path.
void ShowDesign(KXCanvas& Canvas, KXPdfDocument* Pdf, const TKelvraSystemData& S, const PrintLocRec& Rect,
                QChar Mode, const TFootingSystemDataClass& FootSettings, const TFootingData& Data, PrintLocRec& Loc)
{
    KXCanvas& c = Canvas;
    const TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    const TDesignData& d = Data.FootingRecord.DesignData;
    const int shape = shapeOf(in);
    // The top of the report, kept because the footing drawing stands beside the text from its
    // first line.
    const int Y0 = Loc.TopY;
    // Cleared so that a wider report printed earlier does not push this footing's drawing to the
    // right.
    Loc.BotX = 0;
    auto put = [&](const QString& text, const QString& align = QString()) { GotoTxy(c, Loc, text, align); };
    auto special = [&](const QString& text, const QString& align = QString()) {
        NewKelvraGraf::PrintSpecialCharacter(c, Loc, text, Symbol, align);
    };

    // The input checks do not stop at the first failure, so the user sees every missing value in
    // one printout.
    bool failed = false;
    if (in.SoilBearingPressure < 1) {
        put(QStringLiteral("No bearing pressure has been entered."));
        failed = true;
    }
    if (in.FoundingDepth < 1) {
        put(QStringLiteral("No founding depth has been entered."));
        failed = true;
    }
    if (in.FootingDepth < 1) {
        put(QStringLiteral("No footing depth has been entered."));
        failed = true;
    }
    // The concrete weight is a divisor in the volumes further down, so zero has to end the report
    // here.
    if (in.MassOfConcrete == 0) {
        put(QStringLiteral("No concrete weight has been entered."));
        failed = true;
    }
    // The soil type matters only to the uplift check, so it may stay empty without one.
    if (in.CheckForUpLift && in.SoilType.isEmpty()) {
        put(QStringLiteral("No soil type has been selected."));
        failed = true;
    }
    // A failed size search is reported only when the input is complete; otherwise the missing
    // input is the message that helps.
    if (!failed && Data.NotDesigned) {
        put(QLatin1String(ZudoroVodiCalculate::NoSizeText));
        failed = true;
    }
    put(QString());
    if (failed) {
        put(QStringLiteral("FOOTING ") + in.Mark + QStringLiteral(" NOT DESIGNED."));
        // A footing that was not designed gets neither a drawing nor its notes.
        return;
    }

    setBold(c, true);
    QString heading = QStringLiteral("Mark = ") + in.Mark;
    if (!in.Description.isEmpty())
        heading += QStringLiteral(", ") + in.Description;
    put(heading);
    setBold(c, false);
    put(QStringLiteral("All values and designs are for Working Stress Design Methodology"));

    put(QStringLiteral("Bearing Pressure = ") + GetPressureString(S, in.SoilBearingPressure) + QStringLiteral(" kPa"));
    put(QStringLiteral("Founding Depth = ") + Int_to_Str(in.FoundingDepth) + QStringLiteral(" mm"));
    put(QStringLiteral("Footing Depth = ") + Int_to_Str(in.FootingDepth) + QStringLiteral(" mm"));
    if (in.UpStand != 0)
        put(QStringLiteral("And Up Stand = ") + Int_to_Str(in.UpStand) + QStringLiteral(" mm"));

    if (!in.MarkToDesign[1].Mark.isEmpty()) {
        put(QStringLiteral("Maximium combined Load for : "));
        // The first empty mark ends the list. The index is tested before the entry is read, so a
        // full list of 20 stops without reading past the array.
        for (int i = 1; i <= MarkCount && !in.MarkToDesign[i].Mark.isEmpty(); ++i) {
            const ZudoroVodiDataClass::TMarkRecord& m = in.MarkToDesign[i];
            QString t = i > 1 ? QStringLiteral("+ ") : QString();
            t += m.Reaction != 0 ? QStringLiteral("Reaction ") + Int_to_Str(m.Reaction) : QStringLiteral("Axial Load");
            // MemberGravityLoads runs parallel to MarkToDesign, so the same index gives the load
            // of this member.
            t += QStringLiteral(" of member ") + m.Mark + QStringLiteral("  (")
                 + GetForceString(S, Data.MemberGravityLoads[i]) + QStringLiteral("kN)");
            put(t);
        }
        put(QStringLiteral("is ") + GetForceString(S, d.GravityLoad) + QStringLiteral(" kN"));
    }

    const QString founded = QStringLiteral("mm deep footing founded at ") + Int_to_Str(in.FoundingDepth)
                            + QStringLiteral(" mm");
    if (shape == 1) {
        put(QStringLiteral("Try a ") + Int_to_Str(d.Diameter) + QStringLiteral("mm diameter x ")
            + Int_to_Str(in.FootingDepth) + founded);
        // Tells the reader that the size equals the minimum asked for, so a smaller pad may have
        // been enough for the loads.
        if (d.Diameter == in.MinimiumDiameter)
            put(QStringLiteral("(Diameter used is minimium specified diameter)"));
    } else if (shape == 2) {
        put(QStringLiteral("Try a ") + Int_to_Str(d.Edge) + QStringLiteral("mm square x ") + Int_to_Str(in.FootingDepth)
            + founded);
        if (d.Edge == in.MinimiumDiameter)
            put(QStringLiteral("(Dimensions used are the minimium specified dimension)"));
    } else {
        put(QStringLiteral("Try a ") + Int_to_Str(Data.GetRectangleWidth()) + QStringLiteral("mm x ")
            + GetDistanceString(S, d.Edge) + QStringLiteral("mm x ") + Int_to_Str(in.FootingDepth) + founded);
        if (d.Edge == in.MinimiumDiameter)
            put(QStringLiteral("(Dimensions used are then minimium specified dimension)"));
    }

    // The first line of this run is tagged "|=" and the later ones "=". Two of the parts are
    // optional, so next holds the tag that is due: with neither of them printed, the safety factor
    // line opens the run.
    QString next = QStringLiteral("|=");
    if (in.IncludeWtFooting) {
        // Weight over unit weight: 48 kN at 24 kN/m3 gives 2 m3.
        const double volume = in.MassOfConcrete != 0 ? d.WeightConc / in.MassOfConcrete : 0.0;
        put(QStringLiteral("    Volume of Concrete = ") + GetInertiaString(S, volume) + QStringLiteral(" m^3^"),
            QStringLiteral("|="));
        put(QStringLiteral("Using a Concrete Mass = ") + GetInertiaString(S, in.MassOfConcrete)
                + QStringLiteral(" kN/m^3^"),
            QStringLiteral("="));
        put(QStringLiteral("Gives a Footing Weight = ") + GetForceString(S, d.WeightConc) + QStringLiteral(" kN"),
            QStringLiteral("="));
        next = QStringLiteral("=");
    }
    if (in.AdditionalGravityLoad != 0) {
        put(QStringLiteral("Plus Additional Load   = ") + GetForceString(S, in.AdditionalGravityLoad)
                + QStringLiteral(" kN"),
            next);
        next = QStringLiteral("=");
    }
    const double SFg = FootSettings.GetSafteyFactorGravity();
    put(QStringLiteral("Using a saftey factor = ") + sf(SFg), next);
    // Must add up to the lines printed above, so the concrete weight counts only when it was
    // listed. With a factor of 1.5, loads of 100 and 20 kN and a weight of 30 kN the result is 225
    // kN, or 180 kN without the weight.
    const double designLoad =
        SFg * (d.GravityLoad + in.AdditionalGravityLoad + (in.IncludeWtFooting ? d.WeightConc : 0.0));
    put(QStringLiteral("Gives A Design Load = ") + GetForceString(S, designLoad) + QStringLiteral(" kN"),
        QStringLiteral("="));

    // A zero here means there is no eccentric load to report, and the text goes straight on to the
    // design pressure.
    if (d.EccentricityBearingPressure != 0) {
        put(QStringLiteral("Gives A Bearing Pressure from Gravity Loads = ")
            + GetPressureString(S, d.GravityBearingPressure) + QStringLiteral(" kPa"));
        put(QString());
        setUnderline(c, true);
        put(QStringLiteral("Consider Loads With An Eccentricity"));
        setUnderline(c, false);
        put(QString());
        int nextY = Loc.TopY;
        // The plan gets a box ten text heights square. The index -1 matches no entry, so no load
        // is highlighted, and the centre lines are left out.
        DrawEccentricityPoints(c, Pdf, Data, nextY, 10 * H(c), 10 * H(c), Loc.TopY, Loc.TopX + 3 * W(c), -1, true,
                               false);
        // Text goes on below the plan; without this step the table would be printed over it.
        Loc.TopY = nextY;
        Loc.BotY = nextY;
        put(QString());
        PrintEccentricityTable(c, Data, Loc);
        // Has to agree with the distances in PrintEccentricityTable and with the corner A that the
        // plan marks on pads that are not round.
        put(shape == 1 ? QStringLiteral("All distances are relative to the center of the pad.")
                       : QStringLiteral("All distances are relative to the top left corner (Point A)."));
        put(QStringLiteral("Any load not listed in the above table is assumed to act at the center of the pad."));
        put(QString());
        // The marker characters are for PrintSpecialCharacter and stand in pairs around the text
        // they act on, so keep both of a pair when editing.
        special(QString::fromUtf8("Adding P/A + \u00DEs\u00DE\u00C8x\u00C8 + \u00DEs\u00DE\u00C8y\u00C8, where "
                                  "\u00DEs\u00DE\u00C8x\u00C8 = \u00DES\u00DE M\u00C8x\u00C8/Z\u00C8x\u00C8 and "
                                  "\u00DEs\u00DE\u00C8y\u00C8 = \u00DES\u00DE M\u00C8y\u00C8/Z\u00C8y\u00C8"));
        put(QStringLiteral("Gives A Bearing Pressure from Gravity Loads and Eccentricity = ")
            + GetPressureString(S, d.EccentricityBearingPressure) + QStringLiteral(" kPa"));
        put(QString());
    }
    special(QString::fromUtf8("\u00DE\\\u00DE Therefore Design Bearing Pressure = ")
            + GetPressureString(S, d.FinalBearingPressure_) + QStringLiteral(" kPa"));

    if (in.CheckForUpLift) {
        const double SFu = FootSettings.GetSafteyFactorUpLift();
        // The weight that belongs to the uplift size; WeightConc in the design data is that of the
        // gravity case and would not match the sizes printed here.
        const double Wc = Data.UpliftWeightConc;
        put(QString());
        put(QStringLiteral("Check Uplift Case"));
        put(QString());
        put(QStringLiteral("Maximium uplift combined load for selected members is ") + GetForceString(S, d.UpLiftLoad)
            + QStringLiteral(" kN"));
        if (in.AdditionalUpliftLoad != 0)
            put(QStringLiteral("Plus additional uplift load of ") + GetForceString(S, in.AdditionalUpliftLoad)
                + QStringLiteral(" kN"));
        put(QStringLiteral("Using a saftey factor of ") + sf(SFu));
        // The factor applies to both loads: 2 * (40 + 10) gives 100 kN.
        put(QStringLiteral("Gives A Design Uplift Load of ")
            + GetForceString(S, SFu * (d.UpLiftLoad + in.AdditionalUpliftLoad)) + QStringLiteral(" kN"));
        if (shape == 1)
            put(QStringLiteral("Using a Footing Diameter = ") + Int_to_Str(d.UpDiameter) + QStringLiteral("mm x ")
                + Int_to_Str(d.UpFootingDepth) + QStringLiteral("mm deep"));
        else if (shape == 2)
            put(QStringLiteral("Using a Footing = ") + Int_to_Str(d.UpEdge) + QStringLiteral("mm square x ")
                + Int_to_Str(d.UpFootingDepth) + QStringLiteral("mm deep"));
        else
            put(QStringLiteral("Using a Footing = ") + Int_to_Str(d.UpEdge) + QStringLiteral("mm x ")
                + Int_to_Str(Data.GetUpRectangleWidth()) + QStringLiteral("mm  x ") + Int_to_Str(d.UpFootingDepth)
                + QStringLiteral("mm deep"));
        const double volume = in.MassOfConcrete != 0 ? Wc / in.MassOfConcrete : 0.0;
        put(QStringLiteral("     Using a Concrete Mass = ") + GetInertiaString(S, in.MassOfConcrete)
                + QStringLiteral(" kN/m^3^") + QStringLiteral(" (Volume= ") + GetInertiaString(S, volume)
                + QStringLiteral(" m^3^"),
            QStringLiteral("|="));
        const QString eq = QStringLiteral("=");
        put(QStringLiteral("Gives a footing Weight = ") + GetForceString(S, Wc) + QStringLiteral(" kN"), eq);
        put(QStringLiteral("Using a Soil Mass = ") + GetInertiaString(S, d.SoilMass) + QStringLiteral(" kN/m^3^"), eq);
        put(QStringLiteral("And a Soil Friction Angle = ") + KelvraCompString::Real_to_str(d.FrictionAngle, 0, 0, 0)
                + QStringLiteral("^o^"),
            eq);
        put(QStringLiteral("Gives A Soil Weight = ") + GetForceString(S, d.WeightSoil) + QStringLiteral(" kN"), eq);
        // Concrete and soil weight are added without a factor, because the safety factor is
        // already in the design uplift load above.
        put(QStringLiteral("Maximium Uplift = ") + GetForceString(S, Wc + d.WeightSoil) + QStringLiteral(" kN"), eq);
    }

    put(QString());
    // The founding depth may not be less than the thickness of the footing. With an uplift depth
    // of 900, a footing depth of 600 and a founding depth of 800, both F and T become 900.
    const int F = std::max({d.UpFootingDepth, in.FootingDepth, in.FoundingDepth});
    const int T = std::max(d.UpFootingDepth, in.FootingDepth);
    const QString deep = QStringLiteral("mm deep founded at ") + Int_to_Str(F) + QStringLiteral(" mm");
    setBold(c, true);
    // Each dimension takes the larger of the gravity and uplift designs on its own: 1200 x 2000
    // and 1500 x 1800 give 1500 x 2000, which satisfies both.
    if (shape == 1)
        put(QStringLiteral("ADOPT : ") + Int_to_Str(std::max(d.Diameter, d.UpDiameter))
            + QStringLiteral("mm diameter x ") + Int_to_Str(T) + deep);
    else if (shape == 2)
        put(QStringLiteral("ADOPT : ") + Int_to_Str(std::max(d.Edge, d.UpEdge)) + QStringLiteral("mm square x ")
            + Int_to_Str(T) + deep);
    else
        put(QStringLiteral("ADOPT : ") + Int_to_Str(std::max(Data.GetRectangleWidth(), Data.GetUpRectangleWidth()))
            + QStringLiteral("mm x ") + Int_to_Str(std::max(d.Edge, d.UpEdge)) + QStringLiteral("mm x ")
            + Int_to_Str(T) + deep);
    setBold(c, false);
    put(QStringLiteral("for ") + in.Mark);

    // Comes after the main text, because the drawing needs its final BotX and TopY, and before the
    // notes, so that they do not stretch the drawing area.
    if (Mode == u'P')
        DrawFootingToPrinter(c, Pdf, Loc, Data, Y0, Rect);

    if (!in.Notes.isEmpty()) {
        put(QString());
        put(QStringLiteral("NOTE"));
        // The notes get the width that the text above has reached.
        NewKelvraGraf::PrintNotes(in.Notes, true, c, Loc.BotX - Loc.TopX, Loc);
    }
}

// Prints every footing of the current job and returns the number of pages, or 0 with nothing drawn
// when the job has no marks. A footing that would run past the bottom of the page is moved to a
// new one.
int PrintAllFootResults(KXCanvas& OutCanvas, KXCanvas& MeasureCanvas, const TFootPrintTarget& Target,
                        const QString& SoilFolder, const TClientData& Client, const TKelvraSystemData& Settings,
                        const TFootingSystemDataClass& FootSettings)
{
    // "m^3^" and "^o^" are read as raised superscripts
    const NewKelvraGraf::RaisedSuperscripts raised;
    const QString path = Settings.GetLastDataPath();
    const QString name = Settings.GetLastFileName();
    TFootingData data;
    QStringList marks;
    data.GetAllMarks(path, name, marks, nullptr, Settings.GetPrintSetInOrder() == 1 ? 1 : 0);
    if (marks.isEmpty())
        return 0;
    // the member file is read once for the loads of every footing
    QStringList members;
    // A first pass over all footings only collects the members they refer to; the record it leaves
    // in data is that of the last mark.
    for (const QString& mark : marks) {
        data.Load(path, name, mark);
        members += ZudoroVodiCalculate::FootingMemberMarks(data.FootingRecord.FootingInputRecord);
    }
    // Several footings may name the same member, which needs to be read only once.
    members.removeDuplicates();
    ZudoroVodiCalculate::TFootingLoads loads;
    loads.Read(path, name, members);
    Page page(OutCanvas, Target, Settings, Client);
    PrintLocRec Rect, Loc;
    PrintTheBorder(*page.canvas, Target, Rect, Loc, Settings, Client);
    for (int i = 0; i < marks.size(); ++i) {
        // Loaded again and designed afresh, since the first pass kept no footing but the last.
        data.Load(path, name, marks[i]);
        ZudoroVodiCalculate::CalculateFootings(data, FootSettings, loads, SoilFolder);
        KXCanvas& out = *page.canvas;
        const int h = H(out);
        const int Y0 = Loc.TopY;
        const QFont keep = MeasureCanvas.font();
        // The measuring canvas must use the font of the page, or the lines would come out with
        // other heights and the page break would be wrong. Its own font is put back afterwards.
        MeasureCanvas.setFont(out.font());
        // This run is only for its effect on Loc: where TopY ends is where the report would end.
        ShowDesign(MeasureCanvas, nullptr, Settings, Rect, u'P', FootSettings, data, Loc);
        MeasureCanvas.setFont(keep);
        // Two text heights are kept free at the bottom. With BotY = 3000 and h = 40, a report
        // ending at 2920 stays on the page and one ending at 2921 moves to the next.
        if (Loc.TopY + 2 * h > Rect.BotY) {
            page.newPage();
            PrintTheBorder(*page.canvas, Target, Rect, Loc, Settings, Client);
        } else {
            // Takes back the movement of the measuring run, so the real one starts at the same
            // place.
            Loc.TopY = Y0;
            Loc.BotY = 0;
            if (i > 1) {
                Loc.TopY += h / 2;
                // The rule between two footings uses the pen of the page, with half a line of
                // space on either side.
                const QPen pen = out.pen();
                line(out, Rect.TopX, Loc.TopY, Rect.BotX, Loc.TopY, pen.style(), pen.width(), pen.color());
                Loc.TopY += h / 2;
            }
        }
        // Uses page.canvas and not out, which still refers to the old canvas after a page change.
        ShowDesign(*page.canvas, Target.Pdf, Settings, Rect, u'P', FootSettings, data, Loc);
    }
    return page.pages;
}

// Fits the drawing between the right end of the text and the border, as high as the text beside
// it. When the text leaves too little width, the scale in DrawFooting or DrawBox is not positive
// and nothing is drawn.
void DrawFootingToPrinter(KXCanvas& Canvas, KXPdfDocument* Pdf, const PrintLocRec& Loc, const TFootingData& Data,
                          int TopY, const PrintLocRec& Rect)
{
    PrintLocRec area;
    area.TopX = Loc.BotX + 2 * W(Canvas);
    area.BotX = Rect.BotX - 2 * W(Canvas);
    area.TopY = TopY;
    area.BotY = Loc.TopY;
    DrawFooting(Canvas, Pdf, area, Data);
}

// Draws a round pad as a cylinder in the ground with its dimensions, scaled to fit Area; other
// shapes go to DrawBox. Sizes stay in millimetres until the scale is known.
void DrawFooting(KXCanvas& Canvas, KXPdfDocument* Pdf, const PrintLocRec& Area, const TFootingData& Data)
{
    const TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    const TDesignData& d = Data.FootingRecord.DesignData;
    const int shape = shapeOf(in);
    if (shape != 1) {
        const int width = shape == 2 ? d.Edge : Data.GetRectangleWidth();
        DrawBox(Canvas, Pdf, Area, in.FoundingDepth, in.UpStand, d.UpFootingDepth, in.FootingDepth, width, d.Edge);
        return;
    }
    KXCanvas& c = Canvas;
    const double D = std::max(d.Diameter, d.UpDiameter);
    const double T = std::max(in.FootingDepth, d.UpFootingDepth);
    const double U = in.UpStand;
    const double F = std::max(in.FoundingDepth, d.UpFootingDepth);
    // Depths count downwards from 0, with ground level at U, the top of the solid at C and the
    // base at S. With U = 150 and F = T = 900, S is 1050 and C is 0, so the solid stands 150 above
    // ground. With U = 0, F = 1000 and T = 600, C is 400, the depth of the hole above the
    // concrete.
    const double S = U + F;
    const double C = F - T;
    // Both values are divisors of the scale below.
    if (S + D / 6 == 0 || D == 0)
        return;
    const int w = W(c), h = H(c);
    // The tighter direction sets the scale. The six widths and heights leave room for dimensions,
    // and D / 6 for the two ellipses, which reach D / 12 beyond the top and the base.
    const double s = std::min((Area.BotX - Area.TopX - 6.0 * w) / D, (Area.BotY - Area.TopY - 6.0 * h) / (S + D / 6));
    // Written this way round so that a NaN also ends the drawing.
    if (!(s > 0))
        return;
    const int midX = (Area.TopX + Area.BotX) / 2, midY = (Area.TopY + Area.BotY) / 2;
    // Moved right of the middle by two widths to make room for the dimensions on the left.
    const int X0 = midX + 2 * w - rnd(D * s) / 2;
    const int X1 = X0 + rnd(D * s);
    const int Y0 = midY - rnd((S + D / 6) * s) / 2;
    // Turns a depth in millimetres into a canvas position; Y0 is depth 0.
    auto Y = [&](double v) { return Y0 + rnd(v * s); };
    const int e = rnd(D * s / 12);
    const Qt::BrushStyle brush = c.brushStyle();
    // Without a brush the ellipses stay outlines and do not cover lines drawn earlier. The
    // caller's brush is put back once the outline is finished.
    c.setBrushStyle(Qt::NoBrush);
    // solid: the cylinder, its top and the lower half of its base
    line(c, X0, Y(C), X0, Y(S));
    line(c, X1, Y(C), X1, Y(S));
    NewKelvraGraf::DrawEllipse(c, QPoint(X0, Y(C) - e), QPoint(X1, Y(C) + e), Qt::black, 1, Qt::SolidLine);
    NewKelvraGraf::DrawArc(c, QPoint(X0, Y(S) - e), QPoint(X1, Y(S) + e), QPoint(X0, Y(S)), QPoint(X1, Y(S)),
                           Qt::black, 1, Qt::SolidLine);
    // dotted: the ground and the hole above the concrete
    line(c, Area.TopX, Y(U), X0, Y(U), Qt::DotLine);
    line(c, X1, Y(U), Area.BotX, Y(U), Qt::DotLine);
    // S - U is the founding depth F, so this is true when the concrete is thinner than its hole is
    // deep. All values come from whole millimetres, so comparing doubles is exact.
    const bool buried = S - U != T;
    if (buried) {
        line(c, X0, Y(C), X0, Y(U), Qt::DotLine);
        line(c, X1, Y(C), X1, Y(U), Qt::DotLine);
        NewKelvraGraf::DrawEllipse(c, QPoint(X0, Y(U) - e), QPoint(X1, Y(U) + e), Qt::black, 1, Qt::DotLine);
    } else if (U != 0) {
        NewKelvraGraf::DrawArc(c, QPoint(X0, Y(U) - e), QPoint(X1, Y(U) + e), QPoint(X0, Y(U)), QPoint(X1, Y(U)),
                               Qt::black, 1, Qt::DotLine);
    }
    c.setBrushStyle(brush);
    const int dimX = X0 - w;
    const int t1 = X0 - 3 * w / 2, t2 = X0 - w / 2;
    if (U != 0)
        verticalDimension(c, dimX, Y(0), Y(U), t1, t2, Int_to_Str(rnd(U)), t1, true, Y(0) + rnd(U * s) / 2);
    verticalDimension(c, dimX, Y(U), Y(S), t1, t2, Int_to_Str(rnd(S - U)), t1, true, Y(U) + rnd(S * s) / 2);
    horizontalDimension(c, X0, X1, Y(S) + 3 * h / 2, Y(S) + h, Y(S) + 2 * h, Int_to_Str(rnd(D)), Y(S) + 2 * h);
    // Shown only for a buried footing; otherwise the thickness equals the depth already given on
    // the left.
    if (buried)
        verticalDimension(c, X1 + w, Y(S - T), Y(S), X1 + w / 2, X1 + 3 * w / 2, Int_to_Str(rnd(T)), X1 + 3 * w / 2,
                          false, Y(S - T) + rnd(T * s) / 2);
}

// Draws a square or rectangular pad as a box in oblique view, with the same depth scheme as
// DrawFooting. The receding edges run right by half the drawn width and up by a sixth of the drawn
// Edge.
void DrawBox(KXCanvas& Canvas, KXPdfDocument*, const PrintLocRec& Area, int FoundingDepth, int UpStand,
             int UpFootingDepth, int FootingDepth, int Width, int Edge)
{
    KXCanvas& c = Canvas;
    const double X = Width, E = Edge;
    const double T = std::max(FootingDepth, UpFootingDepth);
    const double U = UpStand;
    const double F = std::max<double>(FoundingDepth, T);
    const double S = U + F;
    const double C = F - T;
    if (S + E / 6 == 0 || E == 0)
        return;
    const int w = W(c), h = H(c);
    // The box takes one and a half widths across because of the receding side, and E / 6 more in
    // height for the raised back edge; the rest is room for dimensions.
    const double s = std::min((Area.BotX - Area.TopX - 5.0 * w) / (X + rnd(X) / 2.0),
                              (Area.BotY - Area.TopY - 6.0 * h) / (S + E / 6));
    if (!(s > 0))
        return;
    const int Xs = rnd(X * s), Es = rnd(E * s);
    const int midX = (Area.TopX + Area.BotX) / 2, midY = (Area.TopY + Area.BotY) / 2;
    const int m = midX - (Xs / 2 + Es) / 2;
    const int Y0 = midY - rnd((S + E / 6) * s) / 2;
    auto Y = [&](double v) { return Y0 + rnd(v * s); };
    // Every back corner is its front corner moved by dx and -dy, which keeps the receding lines
    // parallel.
    const int dx = Xs / 2, dy = Es / 6;
    const Qt::BrushStyle brush = c.brushStyle();
    c.setBrushStyle(Qt::NoBrush);
    // solid: front, top and right faces
    NewKelvraGraf::DrawRect(c, QPoint(m, Y(C)), QPoint(m + Xs, Y(S)), Qt::black, 1, Qt::SolidLine);
    line(c, m, Y(C), m + dx, Y(C) - dy);
    line(c, m + dx, Y(C) - dy, m + Xs + dx, Y(C) - dy);
    line(c, m + Xs, Y(C), m + Xs + dx, Y(C) - dy);
    line(c, m + Xs + dx, Y(C) - dy, m + Xs + dx, Y(S) - dy);
    line(c, m + Xs + dx, Y(S) - dy, m + Xs, Y(S));
    // dotted: the ground line and the outline at ground level
    line(c, Area.TopX, Y(U), m, Y(U), Qt::DotLine);
    line(c, m + Xs, Y(U), Area.BotX, Y(U), Qt::DotLine);
    // The same test as in DrawFooting: true when F is greater than T.
    const bool buried = S != U + T;
    if (!buried && U != 0) {
        // The solid stands out of the ground here, so only its two visible faces get a ground
        // line.
        line(c, m, Y(U), m + Xs, Y(U), Qt::DotLine);
        line(c, m + Xs, Y(U), m + Xs + dx, Y(U) - dy, Qt::DotLine);
    } else if (buried) {
        line(c, m, Y(C), m, Y(U), Qt::DotLine);
        line(c, m + Xs, Y(C), m + Xs, Y(U), Qt::DotLine);
        line(c, m, Y(U), m + Xs, Y(U), Qt::DotLine);
        line(c, m, Y(U), m + dx, Y(U) - dy, Qt::DotLine);
        line(c, m + Xs, Y(U), m + Xs + dx, Y(U) - dy, Qt::DotLine);
        line(c, m + dx, Y(U) - dy, m + Xs + dx, Y(U) - dy, Qt::DotLine);
    }
    c.setBrushStyle(brush);
    const int t1 = m - 3 * w / 2, t2 = m - w / 2;
    if (U != 0)
        verticalDimension(c, m - w, Y(0), Y(U), t1, t2, Int_to_Str(rnd(U)), t1, true, Y(0) + rnd(U * s) / 2);
    verticalDimension(c, m - w, Y(U), Y(S), t1, t2, Int_to_Str(rnd(S - U)), t1, true, Y(U) + rnd(S * s) / 2);
    horizontalDimension(c, m, m + Xs, Y(S) + 3 * h / 2, Y(S) + h, Y(S) + 2 * h, Int_to_Str(Width), Y(S) + 2 * h);
    // Placed beside the back right edge, hence the shift by dx and -dy; left out when it would
    // repeat the depth on the left.
    if (buried)
        verticalDimension(c, m + Xs + dx + w, Y(S - T) - dy, Y(S) - dy, m + Xs + dx + w / 2, m + Xs + dx + 3 * w / 2,
                          Int_to_Str(rnd(T)), m + Xs + dx + 3 * w / 2, false, Y(S - T) - dy + rnd(T * s) / 2);
    // the depth E along the left receding edge of the top face, W to its left
    const int ax = m - w, ay = Y(C), bx = m + dx - w, by = Y(C) - dy;
    line(c, ax, ay, bx, by);
    line(c, ax - w / 2, ay, ax + w / 2, ay);
    line(c, bx - w / 2, by, bx + w / 2, by);
    const QString e = Int_to_Str(Edge);
    label(c, (ax + bx) / 2 - GetMyTextWidth(c, e) - w / 2, (ay + by) / 2 - h, e);
}

// Draws the pad in plan with a dot for each eccentric load, centred across a box at Left and Top.
// NextY returns where the caller may go on below it, and equals Top when the pad has no size yet.
// Highlight is the entry to show in red; a value outside 1..20 marks none.
void DrawEccentricityPoints(KXCanvas& Canvas, KXPdfDocument*, const TFootingData& Data, int& NextY, int BoxWidth,
                            int BoxHeight, int Top, int Left, int Highlight, bool Fit, bool Axes)
{
    KXCanvas& c = Canvas;
    const TFootingInputRecord& in = Data.FootingRecord.FootingInputRecord;
    const TDesignData& d = Data.FootingRecord.DesignData;
    const int shape = shapeOf(in);
    int length = 0, width = 0;
    if (shape == 1)
        length = width = d.Diameter;
    else if (shape == 2)
        length = width = d.Edge;
    else {
        length = d.Edge;
        width = Data.GetRectangleWidth();
    }
    NextY = Top;
    if (length <= 0 || width <= 0)
        return;
    const int w = W(c), h = H(c);
    // Two widths stay free on each side of the box; one scale for both directions keeps the
    // proportions of the pad.
    const double s = std::min((BoxWidth - 4.0 * w) / width, (BoxHeight - 4.0 * w) / length);
    const int Ws = rnd(width * s), Ls = rnd(length * s);
    // Centres the pad: with BoxWidth = 400, w = 20 and Ws = 200 it starts 40 + 160 - 100 = 100 to
    // the right of Left.
    const int Left0 = Left + 2 * w + (BoxWidth - 4 * w) / 2 - Ws / 2;
    int Top0 = Top + 2 * w + (BoxHeight - 4 * w) / 2 - Ls / 2;
    if (Fit && Ls < BoxHeight - 4 * w)
        Top0 = Top + Ls / 2;
    const Qt::BrushStyle brush = c.brushStyle();
    const QColor brushColour = c.brushColor();
    c.setBrushStyle(Qt::NoBrush);
    if (shape == 1)
        NewKelvraGraf::DrawEllipse(c, QPoint(Left0, Top0), QPoint(Left0 + Ws, Top0 + Ls), Qt::black, 2,
                                   Qt::SolidLine);
    else
        NewKelvraGraf::DrawRect(c, QPoint(Left0, Top0), QPoint(Left0 + Ws, Top0 + Ls), Qt::black, 2, Qt::SolidLine);
    // At least one unit, so the dots do not vanish with a small font.
    const int r = std::max(1, w / 3);
    if (shape != 1) {
        // Corner A is the origin of the distances in the table; a round pad has no corner and
        // measures from its centre.
        label(c, Left0 - w, Top0 - h, QStringLiteral("A"));
        c.setBrushStyle(Qt::SolidPattern);
        c.setBrushColor(Qt::black);
        c.ellipse(Left0 - r, Top0 - r, Left0 + r, Top0 + r);
        c.setBrushStyle(Qt::NoBrush);
    }
    if (shape == 3) {
        horizontalDimension(c, Left0, Left0 + Ws, Top0 + Ls + 3 * w / 2, Top0 + Ls + w, Top0 + Ls + 2 * w,
                            Int_to_Str(width) + QStringLiteral("mm wide"), Top0 + Ls + 2 * w);
        line(c, Left0 + Ws + 3 * w / 2, Top0, Left0 + Ws + 3 * w / 2, Top0 + Ls);
        line(c, Left0 + Ws + w, Top0, Left0 + Ws + 2 * w, Top0);
        line(c, Left0 + Ws + w, Top0 + Ls, Left0 + Ws + 2 * w, Top0 + Ls);
        label(c, Left0 + Ws + 2 * w, Top0 + Ls / 2 - h / 2, Int_to_Str(length) + QStringLiteral("mm long"));
    }
    // Only a rectangular pad has a dimension below it, so only there is extra height added.
    NextY = shape == 3 ? Top0 + Ls + 2 * w + h / 2 : Top0 + Ls;
    c.setBrushStyle(brush);
    c.setBrushColor(brushColour);
    for (int i = 1; i <= MarkCount; ++i) {
        const ZudoroVodiDataClass::TEccecRecord& e = in.EccentricityRecord[i];
        if (e.Mark.isEmpty())
            continue;
        // Passing true for every shape gives distances from the centre, also for pads with
        // corners, because the dots are placed from the centre of the plan.
        const int x = DetermineOffSetDistance(e.XOffSet, e.XFrom, width, true);
        const int y = DetermineOffSetDistance(e.YOffSet, e.YFrom, length, true);
        const int px = Left0 + Ws / 2 + rnd(x * s);
        // Y grows towards the top of the pad but downwards on the canvas, hence the minus. At a
        // scale of 0.1, x = 500 and y = 300 put the dot 50 right of and 30 above the centre.
        const int py = Top0 + Ls / 2 - rnd(y * s);
        if (Highlight == i) {
            c.setBrushStyle(Qt::SolidPattern);
            c.setBrushColor(Qt::red);
        }
        c.ellipse(px - r, py - r, px + r, py + r);
        // Reset after each dot, so that the red fill does not carry over to the next ones.
        c.setBrushStyle(brush);
        c.setBrushColor(brushColour);
    }
    if (Axes) {
        line(c, Left, Top + BoxHeight / 2, Left + BoxWidth, Top + BoxHeight / 2, Qt::DashDotLine);
        line(c, Left + BoxWidth / 2, Top, Left + BoxWidth / 2, Top + BoxHeight, Qt::DashDotLine);
        // The centre lines span the whole box, so the position below is now taken from the box and
        // replaces the one found from the pad.
        NextY = Top + BoxHeight - 3 * w / 2;
    }
}

} // namespace ZudoroVodiOutPut
