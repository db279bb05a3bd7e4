/*
 * Works out the lateral pressure a free-standing wall can carry and prints the results for the
 * walls of a job to a PDF, a printer or the screen. PrintResults hands over to Printout, which
 * draws the border and introduction, then loads, calculates and prints one mark after another.
 * Each mark is first laid out on a measuring canvas to see whether it still fits, and a new page
 * is begun if not. CalculateCurrent leaves its answer in the shared data object, where
 * PrintCurrentMark picks it up, so it must run after LoadMark and before printing. A critical
 * pressure of zero means throughout that nothing was calculated.
 */
#include "legacy/KelvraCompOutput/RammedOutPut.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/RammedDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace RammedOutPut {

using KelvraCompString::Int_to_Str;
using namespace Kelvracompsystemdatadlg;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace {

const QString Symbol = QStringLiteral("Symbol");

void setStyle(KXCanvas& c, bool bold, bool underline)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

// Called in pairs, +2 and later -2, to enlarge a heading and come back. A font set in pixels
// reports a point size of -1 and is left as it is, and the size never drops below 1.
void addSize(KXCanvas& c, int delta)
{
    QFont f = c.font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, f.pointSize() + delta));
    c.setFont(f);
}

int fontSize(const KXCanvas& c)
{
    return c.font().pointSize();
}

void setFontSize(KXCanvas& c, int size)
{
    QFont f = c.font();
    // Sizes of zero or less are ignored, so the -1 that fontSize gives for a font set in pixels
    // can be passed back here without harm.
    if (size > 0)
        f.setPointSize(size);
    c.setFont(f);
}

// Moves below whichever is lower, the current line or the bottom of the last text block, and then
// clears BotY so that the old block is not counted again. With TopY 100, BotY 140 and a text
// height of 20 the next line starts at 150.
void halfLine(KXCanvas& c, PrintLocRec& loc)
{
    loc.TopY = std::max(loc.TopY, loc.BotY) + GetMyTextHeight(c, QStringLiteral("H")) / 2;
    loc.BotY = 0;
}

// The width runs from the current left edge to the right edge of the frame: with TopX 50 and BotX
// 700 the text gets 650.
void notes(KXCanvas& c, PrintLocRec& loc, const PrintLocRec& rect, const QString& text)
{
    NewKelvraGraf::PrintNotes(text, true, c, rect.BotX - loc.TopX, loc);
}

// A piece in the symbol font, then the former font name back.
void PrintSymbolCharacter(KXCanvas& c, PrintLocRec& loc, const QString& text, const QString& align = QString())
{
    // Only the family is exchanged, so the symbol keeps the size, weight and underline of the text
    // around it.
    QFont f = c.font();
    const QString family = f.family();
    f.setFamily(Symbol);
    c.setFont(f);
    GotoTxy(c, loc, text, align);
    f.setFamily(family);
    c.setFont(f);
}

// The width reached by `text` from a cleared location.
int FindTextWidth(KXCanvas& measure, const QString& text, bool symbol = false)
{
    // The text is really drawn on `measure` and the right edge it reaches is taken as its width,
    // so the canvas passed in should be one whose drawing does not matter.
    PrintLocRec probe;
    if (symbol)
        PrintSymbolCharacter(measure, probe, text);
    else
        GotoTxy(measure, probe, text);
    return probe.BotX;
}

QString pressure(const TKelvraSystemData& s, double v)
{
    return GetPressureString(s, v);
}

} // namespace

// Turns the load on top of the wall into an equal height of wall in metres and adds the real wall
// above the restraint. With P = 6 kN/m, gamma = 20 kN/m3, t = 0.3 m and hs = 500 mm this is 6 / 6
// + 0.5 = 1.5 m.
double S(double P, double gamma, double t, int hs)
{
    return P / (gamma * t) + hs / 1000.0;
}

// Lateral pressure in kPa for a crack at X metres below the top, with lengths in metres and gamma
// in kN/m3. X must lie strictly between 0 and H, as the formula divides by both X and H - X. With
// ab = 0 the last two terms cancel: gamma 20, t 0.3, H 3, S 1 and X 1.5 give a bracket of 3 + 1 *
// (0.5 + 1) = 4.5 and a factor of 3.6 / 4.5 = 0.8, so 3.6 kPa. PrintEquation spells out the same
// formula by hand, so a change to one needs the same change in the other.
double WallStrength(double gamma, double t, double H, double S, double ab, double X)
{
    const double bracket = H + S * ((H - X) / (2 * X) + 1) - (ab / t) * (S + H) -
                           ((S + X) / t) * (t - ab * (S + X) / (H + S)) +
                           ((S + X) / t) * (t + ab * ((S + X) / (H + S)) * ((H - X) / X));
    return 2 * gamma * t * t / (H * (H - X)) * bracket;
}

// Tries crack positions from the top down in steps of the increment and keeps the lowest pressure
// found, as the weakest position governs. `ShowMessages` decides only whether a missing input is
// reported to the user; the results are the same either way.
void CalculateCurrent(bool ShowMessages, TRammedEarthData& Data)
{
    // Cleared before any test, so that an early return leaves zero and not the answer of the wall
    // calculated before.
    Data.PutCritX(0);
    Data.PutCritAns(0);
    // A step of zero or less would never carry X up to H, so the search below would not end.
    if (Data.GetIncrement() <= 0)
        return;
    QString missing;
    // Written as a negated comparison so that a weight that is not a number is also turned away.
    // Only the first missing input is named.
    if (!(Data.GetRammedEarthWeight() > 0))
        missing = QStringLiteral("No weight of rammed earth material has been entered.");
    else if (Data.GetWallThickness() <= 0)
        missing = QStringLiteral("No wall thickness has been entered.");
    else if (Data.GetWallHeight() <= 0)
        missing = QStringLiteral("No wall height has been entered.");
    if (!missing.isEmpty()) {
        if (ShowMessages)
            newkelvrawerr::KELVRAShowMessage(missing);
        return;
    }
    const double gamma = Data.GetRammedEarthWeight();
    const double t = Data.GetWallThickness() / 1000.0;
    const double H = Data.GetWallHeight() / 1000.0;
    const double s = S(Data.GetSurchargeUniformLoad(), gamma, t, Data.GetSurchargeWallHeight());
    const double ab = Data.GetTensionCrackDepth();
    const double step = Data.GetIncrement() / 1000.0;
    double crit = 0;
    int critX = 0;
    // Starts one step down and stops short of H, which keeps both divisors in WallStrength above
    // zero. A 3000 mm wall with a 500 mm increment is tried at 0.5, 1, 1.5, 2 and 2.5 m. An
    // increment as large as the height gives no position at all and leaves the result at zero.
    for (double X = step; X < H; X += step) {
        const double w = WallStrength(gamma, t, H, s, ab, X);
        // Zero stands for "nothing found yet", so the first position is taken whatever its value.
        // On equal pressures the position nearer the top stays.
        if (crit > w || crit == 0) {
            crit = w;
            // Adding up steps such as 0.1 leaves tiny binary remainders, so the position is
            // rounded and not cut off when it goes back to millimetres.
            critX = RealToInt::roundToInt(X * 1000);
        }
    }
    Data.PutCritAns(crit);
    Data.PutCritX(critX);
}

// Lays out one wall from the record and critical values already in `Data`; it calculates nothing
// itself. It serves for the trial on the measuring canvas as well as the real output, so it must
// change nothing but the canvas and `Loc`, which ends below the wall's text.
void PrintCurrentMark(KXCanvas& Canvas, KXPdfDocument*, PrintLocRec& Loc, bool Separator,
                      const TRammedEarthData& Data, const TKelvraSystemData& Settings, const PrintLocRec& Rect)
{
    KXCanvas& c = Canvas;
    if (Separator) {
        const QPen pen = c.pen();
        NewKelvraGraf::DrawLine(c, QPoint(Rect.TopX, Loc.TopY), QPoint(Rect.BotX, Loc.TopY), pen.color(), 2,
                                pen.style());
        GotoTxy(c, Loc, QString());
        GotoTxy(c, Loc, QString());
    }
    setStyle(c, true, true);
    addSize(c, 2);
    GotoTxy(c, Loc, QStringLiteral("WALL MARK : ") + Data.GetMark());
    setStyle(c, false, false);
    addSize(c, -2);
    halfLine(c, Loc);
    addSize(c, 2);
    // A description made up of blanks alone prints nothing, though the space around it is still
    // kept.
    if (!KelvraCompString::Strip(u'A', u' ', Data.GetDescription()).isEmpty())
        notes(c, Loc, Rect, Data.GetDescription());
    addSize(c, -2);
    halfLine(c, Loc);

    const QString type = RammedDataClass::WallTypeName(Data.GetWallType());
    const int H = Data.GetWallHeight();
    const int hs = Data.GetSurchargeWallHeight();
    const int t = Data.GetWallThickness();
    const double crit = Data.GetCritAns();
    const double applied = Data.GetAppliedWindPressure();
    // A result other than zero shows that weight, thickness, height and increment were all usable,
    // so the full report can be given. Otherwise the last branch lists what is missing.
    if (crit != 0) {
        notes(c, Loc, Rect,
              QStringLiteral("Wall Geometry = ") + Int_to_Str(H + hs) + QStringLiteral(" mm high x ") + Int_to_Str(t) +
                  QStringLiteral(" mm thick ") + type + QStringLiteral(" wall"));
        notes(c, Loc, Rect, QStringLiteral("Laterally restrainted at ") + Int_to_Str(H) + QStringLiteral(" mm above base"));
        QString weight = QStringLiteral("Use a ") + type + QStringLiteral(" weight of ") +
                         GetForceString(Settings, Data.GetRammedEarthWeight()) + QStringLiteral(" kN/m^3^");
        const double P = Data.GetSurchargeUniformLoad();
        // The joining words depend on what follows: a load alone is added with " and ", but with a
        // wall surcharge behind it a comma is used, leaving the " and " for the last item.
        if (P != 0)
            weight += (hs != 0 ? QStringLiteral(", ") : QStringLiteral(" and ")) +
                      QStringLiteral("an applied surcharge load of ") + GetMomentString(Settings, P) +
                      QStringLiteral(" kN/m");
        if (hs != 0)
            weight += QStringLiteral(" and a height of wall surcharge of ") + Int_to_Str(hs) + QStringLiteral(" mm");
        weight += u'.';
        notes(c, Loc, Rect, weight);
        if (Data.GetTensionCrackDepth() != 0)
            notes(c, Loc, Rect,
                  QStringLiteral("Also consider a tension crack at ") + Int_to_Str(Data.GetTensionCrackDepth()) +
                      QStringLiteral(" from the top support"));
        notes(c, Loc, Rect,
              QStringLiteral("Analysing the wall in ") + Int_to_Str(Data.GetIncrement()) +
                  QStringLiteral(" mm increments gives an allowable ultimate lateral pressure of ") +
                  pressure(Settings, crit) + QStringLiteral(" kPa"));
        // CritX is measured from the top restraint, while the text counts from the base: a height
        // of 3000 and a CritX of 500 print 2500 mm.
        notes(c, Loc, Rect,
              QStringLiteral("with a critical location of ") + Int_to_Str(H - Data.GetCritX()) +
                  QStringLiteral(" mm from the base."));
        if (applied != 0) {
            // Equal pressures pass. An allowable 2.4 kPa against 1.6 kPa applied gives a factor of
            // 1.5; exactly 1.6 would give 1 and still be adopted.
            if (crit >= applied) {
                notes(c, Loc, Rect,
                      QStringLiteral("Allowable pressure greater than or equal to the applied wind pressure of ") +
                          pressure(Settings, applied) + QStringLiteral(" kPa. (F of S = ") +
                          GetStress_ratioString(Settings, crit / applied) + QStringLiteral(")"));
                halfLine(c, Loc);
                setStyle(c, true, false);
                notes(c, Loc, Rect,
                      QStringLiteral("ADOPT : ") + Int_to_Str(H + hs) + QStringLiteral(" mm high x ") + Int_to_Str(t) +
                          QStringLiteral(" mm thick ") + type + QStringLiteral(" wall restraint at ") + Int_to_Str(H) +
                          QStringLiteral("mm from base for ") + Data.GetMark());
            } else {
                notes(c, Loc, Rect,
                      QStringLiteral("Allowable pressure less than the applied wind pressure of ") +
                          pressure(Settings, applied) + QStringLiteral(" kPa"));
                halfLine(c, Loc);
                setStyle(c, true, false);
                addSize(c, 2);
                notes(c, Loc, Rect, QStringLiteral("WALL FAILED"));
                addSize(c, -2);
            }
            // Both outcomes above leave bold switched on, so it is taken off here for the notes
            // and the next mark.
            setStyle(c, false, false);
        } else {
            notes(c, Loc, Rect,
                  QStringLiteral("No applied wind pressure has been entered, therefore unable to determine wall "
                                 "suitability."));
        }
    } else {
        if (!(Data.GetRammedEarthWeight() > 0))
            notes(c, Loc, Rect, QStringLiteral("No weight of ") + type + QStringLiteral("material has been entered."));
        // The dimensions are whole millimetres, so below 1 means zero or negative, the same cases
        // CalculateCurrent turns away.
        if (t < 1)
            notes(c, Loc, Rect, QStringLiteral("No wall thickness has been entered."));
        if (H < 1)
            notes(c, Loc, Rect, QStringLiteral("No wall height has been entered."));
        notes(c, Loc, Rect, QStringLiteral("Current Wall Not Calculated."));
    }
    if (!Data.GetNotes().isEmpty()) {
        halfLine(c, Loc);
        notes(c, Loc, Rect, Data.GetNotes());
    }
    GotoTxy(c, Loc, QString());
}

// Draws the strength formula from left to right and returns the x it ends at, which
// DisplayEquation compares with the frame. Widths come from `MeasureCanvas` even when drawing goes
// to `Canvas`, so both must have the same font size or the pieces will overlap or drift apart.
int PrintEquation(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument*, PrintLocRec& Loc)
{
    KXCanvas& c = Canvas;
    const int half = GetMyTextHeight(MeasureCanvas, QStringLiteral("H")) / 2;
    const int y0 = Loc.TopY;
    // Numerators stand at y0, operators half a line lower and denominators a full line plus 4
    // lower. For a text height of 20 that is +0, +10 and +24, with the fraction bar at +22.
    const int yOp = y0 + half;
    const int yDen = y0 + half + half + 4;
    int x = Loc.TopX;
    // Places text at a fixed point through a location of its own, so that drawing a piece does not
    // move `Loc`.
    auto at = [&](int px, int py, const QString& text, bool symbol = false) {
        PrintLocRec l;
        l.TopX = px;
        l.TopY = py;
        if (symbol)
            PrintSymbolCharacter(c, l, text);
        else
            GotoTxy(c, l, text);
    };
    auto op = [&](const QString& text) {
        at(x, yOp, text);
        x += FindTextWidth(MeasureCanvas, text);
    };
    // Draws from the current x without advancing it, so it has to be called before x moves past
    // the fraction.
    auto bar = [&](int width) {
        const QPen pen = c.pen();
        NewKelvraGraf::DrawLine(c, QPoint(x, yDen - 2), QPoint(x + width, yDen - 2), pen.color(), 1, pen.style());
    };
    // Takes the width of the wider part and starts both at the same x. Nothing is centred here,
    // which is why short denominators such as "    t" carry leading blanks.
    auto fraction = [&](const QString& num, const QString& den) {
        const int width = std::max(FindTextWidth(MeasureCanvas, num), FindTextWidth(MeasureCanvas, den));
        at(x, y0, num);
        at(x, yDen, den);
        bar(width);
        x += width;
    };
    op(QStringLiteral("w\u00C8f\u00C8 = "));
    {
        // (2γt²) over H(H-X), the γ in the symbol font
        const QString a = QStringLiteral(" (2"), g = QStringLiteral("g"), b = QStringLiteral("t^2^)");
        const int wa = FindTextWidth(MeasureCanvas, a), wg = FindTextWidth(MeasureCanvas, g, true),
                  wb = FindTextWidth(MeasureCanvas, b);
        const QString den = QStringLiteral("H(H-X)");
        const int width = std::max(wa + wg + wb, FindTextWidth(MeasureCanvas, den));
        at(x, y0, a);
        at(x + wa, y0, g, true);
        at(x + wa + wg, y0, b);
        at(x, yDen, den);
        bar(width);
        x += width;
    }
    op(QStringLiteral(" [H + S["));
    fraction(QStringLiteral("(H-X)"), QStringLiteral("  2X"));
    op(QStringLiteral(" + 1] - "));
    fraction(QStringLiteral("a\u00C8b\u00C8"), QStringLiteral("t"));
    op(QStringLiteral(" (S+H) - "));
    fraction(QStringLiteral("(S+X)"), QStringLiteral("    t"));
    op(QStringLiteral(" (t - a\u00C8b\u00C8 "));
    fraction(QStringLiteral("(S+X)"), QStringLiteral("(H+S)"));
    op(QStringLiteral(" ) + "));
    fraction(QStringLiteral("(S+X)"), QStringLiteral("    t"));
    op(QStringLiteral(" (t + a\u00C8b\u00C8 "));
    fraction(QStringLiteral("(S+X)"), QStringLiteral("(H+S)"));
    x += FindTextWidth(MeasureCanvas, QStringLiteral(" "));
    fraction(QStringLiteral("(H-X)"), QStringLiteral("   X"));
    op(QStringLiteral(")]"));
    // Leaves `Loc` one line below the denominators. TopX is not changed, and BotX grows only if
    // the equation reached further right than what came before.
    Loc.TopY = yDen + GetMyTextHeight(MeasureCanvas, QStringLiteral("H"));
    Loc.BotY = Loc.TopY;
    Loc.BotX = std::max(Loc.BotX, x);
    return x;
}

// Prints the formula at the largest size that fits between the left edge and the frame, followed
// by the meaning of its symbols. The size of `Canvas` is put back afterwards, and the measuring
// canvas ends at that same size.
void DisplayEquation(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc,
                     const PrintLocRec& Rect)
{
    KXCanvas& c = Canvas;
    notes(c, Loc, Rect, QStringLiteral("Equation to determine the minimium allowable ultimate wind pressure is :"));
    halfLine(c, Loc);
    const PrintLocRec start = Loc;
    const int kept = fontSize(c);
    // fitted on the measuring canvas, one point at a time, down to the
    // smallest size; what does not fit then prints as it is
    setFontSize(MeasureCanvas, kept);
    for (;;) {
        // Each attempt starts from a copy of the same place, since PrintEquation moves the
        // location it is given.
        PrintLocRec trial = start;
        const int right = PrintEquation(MeasureCanvas, MeasureCanvas, nullptr, trial);
        // The size test ends the loop even if the equation is still too wide. It also ends it at
        // once for a font set in pixels, whose size of -1 could not be reduced by setFontSize.
        if (right < Rect.BotX || fontSize(MeasureCanvas) <= SmallestEquationFontSize)
            break;
        setFontSize(MeasureCanvas, fontSize(MeasureCanvas) - 1);
    }
    // The real canvas takes the size the trial settled on, because PrintEquation measures on one
    // canvas and draws on the other.
    setFontSize(c, fontSize(MeasureCanvas));
    Loc = start;
    PrintEquation(c, MeasureCanvas, PDFDocument, Loc);
    setFontSize(c, kept);
    setFontSize(MeasureCanvas, kept);
    halfLine(c, Loc);
    Loc.TopX = start.TopX;
    const QString eq = QStringLiteral("=");
    GotoTxy(c, Loc, QStringLiteral("where : H = Wall height (m)"), QStringLiteral("|="));
    // The literals are split after \xC8 because a hex escape takes in all hex digits that follow,
    // and both f and b are hex digits. fromLatin1 then turns the byte into U+00C8, the same
    // character the equation uses.
    for (const char* line : {"P = Wall surcharge load (kN/m)",
                             "S = Height of wall surcharge + equivalent wall height surcharge due to load P",
                             "t = wall thickness", "w\xC8" "f\xC8 = Ultimate lateral strength of a wall panel (kPa)",
                             "X = Distance from top of wall to upper tension crack (m)",
                             "a\xC8" "b\xC8 = Distanc to resultant compressive force crack at the base of wall "
                             "(assumed to be zero)"})
        GotoTxy(c, Loc, QString::fromLatin1(line), eq);
    // The symbol and its explanation share one line but need different fonts, so the symbol is
    // printed through a copy of the location. Afterwards `Loc` takes the lower of the two, so that
    // following text clears both.
    PrintLocRec gamma = Loc;
    PrintSymbolCharacter(c, gamma, QStringLiteral("g ="), eq);
    GotoTxy(c, Loc, QStringLiteral("= Unit weight of wall material (kN/m^3^)"), eq);
    Loc.TopY = std::max(Loc.TopY, gamma.TopY);
    Loc.BotY = std::max(Loc.BotY, gamma.BotY);
    Loc.TopX = start.TopX;
}

namespace {

// Holds the state of one print run: `loc` is the writing position and `rect` the usable frame of
// the current page. `canvas` is a reference to the caller's pointer, so after a page change the
// caller also sees the canvas of the last page. The other references must outlive the run.
class Printout {
public:
    Printout(TRammedEarthData& data, KXCanvas*& canvas, KXCanvas& measure, const TWallPrintTarget& target,
             const PrintLocRec& loc, const TKelvraSystemData& S, const TClientData& client)
        : data(data), canvas(canvas), measure(measure), target(target), given(loc), S(S), client(client)
    {
    }

    void run();

private:
    void PrintBorder();
    bool newPage();

    TRammedEarthData& data;
    KXCanvas*& canvas;
    KXCanvas& measure;
    const TWallPrintTarget& target;
    const PrintLocRec given;
    const TKelvraSystemData& S;
    const TClientData& client;
    PrintLocRec loc;
    PrintLocRec rect;
};

// Starts a page: finds its size, draws the border, which supplies `rect`, and sets `loc` to the
// top left inside it. It must run before anything else is printed on the page, since the layout
// depends on both.
void Printout::PrintBorder()
{
    KXCanvas& out = *canvas;
    int height = given.BotY;
    int width = given.BotX;
    if (target.Pdf) {
        // An A4 sheet in the units of the canvas, with 25.4 mm to the inch: at 96 dpi it is 1123
        // high and 794 wide. A PDF target comes before a printer, and with neither active the size
        // is that given by the caller.
        height = RealToInt::roundToInt(out.logicalDpiY() * 297 / 25.4);
        width = RealToInt::roundToInt(out.logicalDpiY() * 210 / 25.4);
    } else if (target.Printer && target.Printer->Printing()) {
        height = target.Printer->GetPageHeight();
        width = target.Printer->GetPageWidth();
    }
    KelvraCompBorderUnit::PrintOutBorder(target.Printer, out, target.Pdf, 0, 0, height, width, target.BorderValue1,
                                         u'P', true, true, client.GetRefNo(), client.GetJobStr(), target.StartupPath,
                                         S, true, rect);
    // Starts from an empty location, so that the bottom of the last text on the former page does
    // not push the new one down.
    loc = PrintLocRec();
    loc.TopX = rect.TopX + 2 * GetMyTextWidth(out, QStringLiteral("W"));
    loc.TopY = rect.TopY;
    GotoTxy(out, loc, QString());
}

// Returns false when the output is neither a PDF nor a running print job, as there is then no
// further page to go to. Otherwise `canvas` may point to another object, so a reference taken from
// it earlier must not be used any more.
bool Printout::newPage()
{
    const QFont current = canvas->font();
    if (target.Pdf) {
        KXFont font;
        S.GetFontRec(font);
        canvas = &NewKelvraGraf::SetPDFNewPage(*target.Pdf, false, font);
    } else if (target.Printer && target.Printer->Printing()) {
        target.Printer->NewPage();
        canvas = &target.Printer->GetCanvas();
    } else {
        return false;
    }
    // The new canvas gets the font in use before the break. This comes before PrintBorder, which
    // measures its indent on this canvas.
    canvas->setFont(current);
    PrintBorder();
    return true;
}

// Expects the mark lists in `data` to be filled already; with empty lists only the introduction is
// printed. The current record of `data` is overwritten for each mark, so the caller finds the last
// one loaded there afterwards.
void Printout::run()
{
    PrintBorder();
    // This reference belongs to the first page and serves only for the introduction. The loop
    // below goes through `canvas` anew, because newPage can change it.
    KXCanvas& c0 = *canvas;
    GotoTxy(c0, loc, QString());
    setStyle(c0, true, false);
    addSize(c0, 2);
    notes(c0, loc, rect, QStringLiteral("ALLOWABLE WALL WIND PRESSURE"));
    addSize(c0, -2);
    setStyle(c0, false, false);
    GotoTxy(c0, loc, QString());
    notes(c0, loc, rect,
          QStringLiteral("Calculations for Allowable Lateral Wind Force on Walls is based on the paper"));
    notes(c0, loc, rect,
          QStringLiteral("\"THE ULTIMATE LATERAL STRENGTH OF FREE-STANDING WALLS UNDER WIND\", a technical note of "
                         "the program's engineering team."));
    halfLine(c0, loc);
    if (S.GetShowRammedEarthEquation()) {
        DisplayEquation(c0, measure, target.Pdf, loc, rect);
        halfLine(c0, loc);
    }
    notes(c0, loc, rect,
          QStringLiteral("For further information on wall stability under wind loads contact your structural "
                         "engineering consultant on the telephone number given in the job details."));
    notes(c0, loc, rect, QStringLiteral("NOTE : This program only analysis the allowable wind force on the wall."));
    GotoTxy(c0, loc, QString());

    QStringList marks;
    data.GetAllMarks(marks, nullptr, S.GetPrintSetInOrder());
    bool separator = false;
    for (const QString& mark : marks) {
        data.LoadMark(S.GetLastDataPath(), S.GetLastFileName(), mark);
        // Messages are off, so a wall with missing input does not stop the print run with a
        // dialog; PrintCurrentMark puts the reason on the page.
        CalculateCurrent(false, data);
        // The trial works on a copy of the location and with the page's font, so its end shows the
        // height needed without moving the real position. The measuring canvas gets its own font
        // back afterwards.
        PrintLocRec trial = loc;
        const QFont kept = measure.font();
        measure.setFont(canvas->font());
        PrintCurrentMark(measure, nullptr, trial, separator, data, S, rect);
        measure.setFont(kept);
        separator = true;
        // With a frame ending at 1000, a trial ending at 1000 or more moves the whole mark to the
        // next page. The test is made once per mark, so a mark taller than a page is not divided
        // here.
        if (trial.TopY >= rect.BotY) {
            if (!newPage())
                return; // the screen shows one page
            // The mark now stands first under the border, where no dividing line is wanted.
            separator = false;
        }
        PrintCurrentMark(*canvas, target.Pdf, loc, separator, data, S, rect);
    }
}

} // namespace

void PrintResults(TRammedEarthData& Data, KXCanvas*& Canvas, KXCanvas& MeasureCanvas, const TWallPrintTarget& Target,
                  const PrintLocRec& Loc, const TKelvraSystemData& Settings, const TClientData& ClientData)
{
    if (!Canvas)
        return;
    // Kept as a named object so that it lives until the function returns and covers the whole
    // print run; a temporary would be gone before run() started.
    const NewKelvraGraf::RaisedSuperscripts raised;
    Printout(Data, Canvas, MeasureCanvas, Target, Loc, Settings, ClientData).run();
}

} // namespace RammedOutPut
