/*
 * Prints the brick wall marks of a job, each as a block of input data followed by its worked
 * calculation, on a printer, a PDF or the screen. PrintBrickWallResults loads and calculates each
 * mark, then runs the two Show routines on a measuring canvas to learn whether the block fits
 * below the last one. They then run again on the real canvas, with a rule between blocks or a new
 * page first. Loc carries the print position through all calls, and the Show routines must use the
 * same fonts and lines in both passes or the fit test goes wrong.
 */
#include "legacy/KelvraCompOutput/BrickWallOutPut.h"

#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "legacy/KelvraCompOutput/BrickWallCalculation.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"

#include <QFont>

#include <algorithm>

namespace BrickWallOutPut {

using BrickWallDataClass::TBrickTypeData;
using KelvraCompString::Int_to_Str;
using NewKelvraGraf::GotoTxy;
using namespace Kelvracompsystemdatadlg;

namespace {

const QString Symbol = QStringLiteral("Symbol");

// Changes a copy of the current font and sets it back, so family and size are kept.
void style(KXCanvas& c, bool bold, bool underline)
{
    QFont f = c.font();
    f.setBold(bold);
    f.setUnderline(underline);
    c.setFont(f);
}

void addSize(KXCanvas& c, int delta)
{
    QFont f = c.font();
    // Qt gives a point size of -1 for a font sized in pixels, and such a font is left alone. For
    // the others a raise of 2 followed by a drop of 2 returns to the starting size.
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, f.pointSize() + delta));
    c.setFont(f);
}

QString dec(double v, int places)
{
    return KelvraCompString::Real_to_str(v, 0, places, places);
}

void special(KXCanvas& c, PrintLocRec& loc, const QString& text)
{
    NewKelvraGraf::PrintSpecialCharacter(c, loc, text, Symbol);
}

} // namespace

QString GetRestraintStr(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Simply Supported");
    case 1:
        return QStringLiteral("Rotationally Restrained");
    case 2:
        return QStringLiteral("Free");
    // Codes come unchecked from the job file, so a value outside 0 to 2 gets a text of its own.
    default:
        return QStringLiteral("Not Set");
    }
}

void ShowInputData(KXCanvas& Canvas, KXPdfDocument*, PrintLocRec& Loc, const TKelvraSystemData& S,
                   const TBrickWallData& Wall, const QString& DataFolder)
{
    KXCanvas& c = Canvas;
    // Prints one line at Loc and moves on; an empty text gives a blank line.
    auto put = [&](const QString& t, const QString& align = QString()) { GotoTxy(c, Loc, t, align); };
    style(c, true, true);
    addSize(c, 2);
    put(QStringLiteral("MARK : ") + Wall.GetMark());
    addSize(c, -2);
    style(c, false, false);
    put(QString());
    if (!Wall.GetDescription().isEmpty())
        put(Wall.GetDescription());
    if (!Wall.GetNotes().isEmpty())
        NewKelvraGraf::PrintNotes(QStringLiteral("NOTE : ") + Wall.GetNotes(), true, c, Loc.BotX - Loc.TopX, Loc);
    // The blank line follows only when a description or a note was printed, so a mark with neither
    // has no double gap.
    if (!Wall.GetDescription().isEmpty() || !Wall.GetNotes().isEmpty())
        put(QString());
    style(c, true, true);
    put(QStringLiteral("BRICK WALL DATA"));
    style(c, false, false);
    put(QString());
    TBrickTypeData brick;
    // The wall holds just the name of its type, so sizes and strengths are read from the catalogue
    // again. An unknown type prints as zeros and as solid.
    brick.Load(DataFolder, Wall.GetBrickType());
    put(QStringLiteral("Type of brick : ") + Wall.GetBrickType());
    put(QStringLiteral("with height of ") + Int_to_Str(brick.GetBrickHeight()) + QStringLiteral(" mm, width of ") +
        Int_to_Str(brick.GetBrickWidth()) + QStringLiteral(" mm and depth of ") + Int_to_Str(brick.GetBrickDepth()) +
        QStringLiteral(" mm."));
    put(QStringLiteral("f'\u00C8mt\u00C8 = ") + GetStressString(S, brick.Getfmt()) + QStringLiteral(" MPa, f'\u00C8uc\u00C8 = ") +
        GetStressString(S, brick.Getfuc()) + QStringLiteral(" MPa,  f'\u00C8ut\u00C8 = ") + GetStressString(S, brick.Getfut()) +
        QStringLiteral(" MPa"));
    if (brick.GetSolid_or_Core_Units())
        put(QStringLiteral("brick is a solid"));
    else
        put(QStringLiteral("brick is a hollow unit with a shell thickness of ") +
            Int_to_Str(brick.GetBrickFaceShellThickness()) + QStringLiteral(" mm"));
    put(QString());
    const int n = Wall.GetNumberOfSkins();
    QString skins = (n == 1 ? QStringLiteral("Single") : Int_to_Str(n)) +
                    QStringLiteral(" skin brick wall with height of ") + Int_to_Str(Wall.GetHeight()) +
                    QStringLiteral(" mm and length of ") + Int_to_Str(Wall.GetLength()) + QStringLiteral(" mm");
    // The cavity means nothing for a single skin, so its stored value is not shown there.
    if (n > 1)
        skins += QStringLiteral(" and cavity of ") + Int_to_Str(Wall.GetCavity()) + QStringLiteral(" mm");
    put(skins);
    put(QStringLiteral("   Top Restraint Condition : ") + GetRestraintStr(Wall.GetTopEdgeRestraint()),
        QStringLiteral("|:"));
    put(QStringLiteral("Left Restraint Condition : ") + GetRestraintStr(Wall.GetLeftEdgeRestraint()),
        QStringLiteral(":"));
    put(QStringLiteral("Right Restraint Condition : ") + GetRestraintStr(Wall.GetRightEdgeRestraint()),
        QStringLiteral(":"));
    put(QStringLiteral("Bricks overlap ") + Int_to_Str(Wall.GetBrickOverlap()) + QStringLiteral(" mm"));
    put(QString());
}

// Prints figures already in R and calculates nothing itself, so CalculateBrickWall must have run
// for this same wall. ColourFlag affects only the verdict line.
void ShowCurrentWallResults(KXCanvas& Canvas, KXPdfDocument*, PrintLocRec& Loc, const TKelvraSystemData& S,
                            const QString& DataFolder, const TBrickCalculatedData& R, const TBrickWallData& Wall,
                            bool ColourFlag)
{
    KXCanvas& c = Canvas;
    auto put = [&](const QString& t) { GotoTxy(c, Loc, t); };
    TBrickTypeData brick;
    // Needed only to tell which Zt equation applied.
    brick.Load(DataFolder, Wall.GetBrickType());
    style(c, true, true);
    put(QStringLiteral("BRICK WALL CALCULATION PROCEDURE"));
    style(c, false, false);
    put(QString());
    put(QStringLiteral("Calculate allowable brick wall lateral wind pressure according to AS3700-1998"));
    // One figure stands for all three moduli because CalculateZu and CalculateZp return Zd. It is
    // shown in millions: 1458333 mm3 prints as about 1.46 x10^6.
    put(QStringLiteral("With Z\u00C8d\u00C8 = Z\u00C8u\u00C8 = Z\u00C8p\u00C8 = ") + GetInertiaString(S, R.GetZd() / 1000000) +
        QStringLiteral("x10^6^ mm^3^ and f\u00C8d\u00C8 = ") + GetStressString(S, R.Getlittlefd()) +
        QStringLiteral(" MPa (cl. 7.4.3.3)"));
    special(c, Loc,
            QStringLiteral("k\u00C8p\u00C8 = ") + dec(R.GetKp(), 1) + QStringLiteral(" (cl 7.4.3.4),  \u00DEf\u00DE = ") +
                dec(R.GetCapacityFactor(), 2) + QStringLiteral(" (cl 4.4)"));
    put(QStringLiteral("Gives M\u00C8ch\u00C8 = ") + GetMomentString(S, R.GetMch() / 1000000) +
        QStringLiteral("x10^6^ N.mm (cl. 7.4.3.2)"));
    put(QString());
    put(QStringLiteral("Now with a slope of crack, G = ") + dec(R.GetG(), 2) +
        QStringLiteral(" (cl 7.4.4.2 (a)) and height factor, B = ") + dec(R.GetB(), 2) +
        QStringLiteral(" (cl 7.4.4.2 (b))"));
    // Follows the branches of CalculateZt: hollow units use (5), solid ones (3) up to a depth of B
    // and (4) beyond. A solid 110 mm unit with B = 69.9 prints (4).
    const QString eqn = !brick.GetSolid_or_Core_Units()            ? QStringLiteral("5))")
                        : brick.GetBrickDepth() <= R.GetB() ? QStringLiteral("3))")
                                                            : QStringLiteral("4))");
    put(QStringLiteral("gives Z\u00C8t\u00C8 = ") + GetInertiaString(S, R.GetZt()) + QStringLiteral(" mm^3^  (eqn. 7.4.4.2(") +
        eqn);
    // Mcd is held in kN.m per metre, that is 10^6 N.mm per metre as Mch
    special(c, Loc,
            QStringLiteral("\u00DE\\\u00DE M\u00C8cd\u00C8 = ") + GetMomentString(S, R.GetMcd()) +
                QStringLiteral("x10^6^ N.mm (eqn 7.4.4.2(2))"));
    put(QString());
    put(QStringLiteral("Now using L\u00C8d\u00C8 = ") + GetDistanceString(S, R.GetLd()) + QStringLiteral(" mm and H\u00C8d\u00C8 = ") +
        GetDistanceString(S, R.GetHd()) + QStringLiteral(" mm"));
    special(c, Loc, QStringLiteral("gives a slope factor, \u00DEa\u00DE = ") + dec(R.GetSlopeFactor(), 2));
    put(QStringLiteral("and with R\u00C8f1\u00C8 = ") + dec(R.GetRf1(), 0) + QStringLiteral(", R\u00C8f2\u00C8 = ") +
        dec(R.GetRf2(), 0));
    put(QStringLiteral("gives k\u00C81\u00C8 = ") + dec(R.Getk1(), 2) + QStringLiteral(" k\u00C82\u00C8 = ") + dec(R.Getk2(), 2) +
        QStringLiteral(", a\u00C8f\u00C8 = ") + dec(R.Getaf(), 2) + QStringLiteral(" (Table 7.4)"));
    const int n = Wall.GetNumberOfSkins();
    special(c, Loc,
            QStringLiteral("\u00DE\\\u00DE") + QStringLiteral(" w\u00C8d\u00C8 = ") + GetStressString(S, R.GetWd()) +
                QStringLiteral(" kPa") + (n > 1 ? QStringLiteral(" per skin") : QString()) +
                QStringLiteral("  (eqn. 7.4.4.2(1))"));
    put(QString());
    // The verdict was set on the wall by CalculateBrickWall, which counts all skins and accepts an
    // equal load. It is false whenever a calculation error was recorded.
    const bool ok = Wall.GetCalculatedOk();
    const bool calculated = !R.GetCalculationError();
    put(QStringLiteral("Applied Lateral Wind Pressure = ") + GetStressString(S, Wall.GetAppliedWindLoad()) +
        QStringLiteral(" kPa") + (ok ? QStringLiteral(" < ") : QStringLiteral(" > ")) +
        (n > 1 ? Int_to_Str(n) + QStringLiteral(" x ") : QString()) + QStringLiteral("w\u00C8d\u00C8"));
    style(c, true, false);
    addSize(c, 2);
    if (ColourFlag)
        c.setFontColor(ok ? Qt::green : Qt::red);
    // a check that fell back on a default value has no verdict
    put(!calculated ? QStringLiteral("NOT CALCULATED") : ok ? QStringLiteral("OK") : QStringLiteral("FAILED"));
    style(c, false, false);
    addSize(c, -2);
    // Reset even when no colour was set, so the next block starts in black.
    c.setFontColor(Qt::black);
}

// Canvas is a reference to the caller's pointer because a new page replaces the canvas; on return
// it points at the last page used. Wall and Results are overwritten for each mark and end up
// holding the last one calculated, which on the screen may be one that did not fit.
void PrintBrickWallResults(KXCanvas*& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, TKELVRAPrinter* Printer,
                           int PageOffset, const QString& SettingsFolder, const QString& DataFolder,
                           const TClientData& ClientData, const TKelvraSystemData& S, TBrickWallData& Wall,
                           TBrickCalculatedData& Results)
{
    if (!Canvas)
        return;
    // Lives until the function returns, so measuring and drawing run under the same superscript
    // setting.
    const NewKelvraGraf::RaisedSuperscripts raised;
    // A null printer counts as not printing, so the later uses of Printer under this flag need no
    // test of their own.
    const bool printing = Printer && Printer->Printing();
    // R is the text rectangle that the border leaves on the page; Loc is the running print
    // position inside it.
    PrintLocRec R;
    PrintLocRec Loc;
    // Draws the page frame and puts Loc at its top. It reads Canvas when called, so after a page
    // change it draws on the new page.
    auto border = [&]() {
        KXCanvas& out = *Canvas;
        // An A4 page in pixels: at 96 dpi 297 mm gives 1123 and 210 mm gives 794. A running print
        // job replaces these with the printer's own page size.
        int height = RealToInt::roundToInt(out.logicalDpiY() * 297 / 25.4);
        int width = RealToInt::roundToInt(out.logicalDpiY() * 210 / 25.4);
        if (!PDF && printing) {
            height = Printer->GetPageHeight();
            width = Printer->GetPageWidth();
        }
        KelvraCompBorderUnit::PrintOutBorder(Printer, out, PDF, 0, 0, height, width, PageOffset, u'P', true, true,
                                             ClientData.GetRefNo().left(255), ClientData.GetJobStr(), SettingsFolder,
                                             S, true, R);
        // A fresh record drops the old page's position. The text starts one W in from the frame,
        // measured in the current font, so the font must be set before this runs.
        Loc = PrintLocRec();
        Loc.TopX = R.TopX + NewKelvraGraf::GetMyTextWidth(out, QStringLiteral("W"));
        Loc.TopY = R.TopY;
        Loc.BotX = R.BotX;
    };
    border();
    QStringList marks;
    Wall.GetAllMarks(S.GetLastDataPath(), S.GetLastFileName(), S.GetPrintSetInOrder(), marks);
    for (int i = 0; i < marks.size(); ++i) {
        Wall.Load(S.GetLastDataPath(), S.GetLastFileName(), S.GetPrintSetInOrder(), marks.at(i));
        // Done once per mark, ahead of measuring, so any error message appears once and both
        // passes show the same figures.
        BrickWallCalculation::CalculateBrickWall(Results, Wall, DataFolder);
        // The first mark follows the frame directly and is not measured, as the page is still
        // empty.
        if (i > 0) {
            // Measuring moves a copy, so Loc stays where the last block ended. The two empty lines
            // stand for those printed around the rule below; change both places together.
            PrintLocRec T = Loc;
            GotoTxy(*Canvas, T, QString());
            GotoTxy(*Canvas, T, QString());
            const QFont kept = MeasureCanvas.font();
            // The measuring canvas needs the page's current font, or its line heights would differ
            // from the printed ones. Its own font is put back afterwards.
            MeasureCanvas.setFont(Canvas->font());
            ShowInputData(MeasureCanvas, nullptr, T, S, Wall, DataFolder);
            ShowCurrentWallResults(MeasureCanvas, nullptr, T, S, DataFolder, Results, Wall, false);
            MeasureCanvas.setFont(kept);
            // measured against the bottom of the page's text rectangle
            if (T.TopY < R.BotY) {
                GotoTxy(*Canvas, Loc, QString());
                // The rule runs the full width of the text rectangle, not from the inset text
                // margin, in the colour and style of the current pen.
                const QPen pen = Canvas->pen();
                NewKelvraGraf::DrawLine(*Canvas, QPoint(R.TopX, Loc.TopY), QPoint(R.BotX, Loc.TopY), pen.color(), 2,
                                        pen.style());
                GotoTxy(*Canvas, Loc, QString());
            } else {
                // The canvas of a new page may carry another font, so the current one is kept and
                // set again before border measures with it.
                const QFont current = Canvas->font();
                if (PDF) {
                    KXFont font;
                    S.GetFontRec(font);
                    Canvas = &NewKelvraGraf::SetPDFNewPage(*PDF, false, font);
                } else if (printing) {
                    Printer->NewPage();
                    // Taken again after NewPage so that drawing continues on the canvas of the new
                    // page.
                    Canvas = &Printer->GetCanvas();
                } else {
                    return; // the screen shows its one page
                }
                Canvas->setFont(current);
                border();
            }
        }
        // Loc now stands below the frame or below the rule, and this second run draws what was
        // measured, with colour if the settings ask for it.
        ShowInputData(*Canvas, PDF, Loc, S, Wall, DataFolder);
        ShowCurrentWallResults(*Canvas, PDF, Loc, S, DataFolder, Results, Wall, S.GetPrintColor());
    }
}

} // namespace BrickWallOutPut
