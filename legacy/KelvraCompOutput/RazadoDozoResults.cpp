/*
 * Checks wind load input for the 1989 and 2002 procedures, runs the calculation by mark and wind
 * direction, and either draws the results on a canvas or saves them to files. CalcWindPressures
 * drives the run: CheckAllData must pass before a page is drawn, then the figures held in the
 * shared TRazadoDozoCalcData go to DisplayCurrentResults or SaveResultsToFile. TWindProcess holds
 * the loaded mark and is changed along the way, by answers to the opening questions and by the
 * direction being worked on. A PrintLocRec carries the write position from block to block, and Run
 * renews it with each page border.
 */
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/KelvraCompBorderUnit.h"
#include "dialogs/TKelvraCompStatusDlg.h"
#include "legacy/KelvraCompOutput/RazadoDozoResultsHelpers.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace RazadoDozoResults {

using namespace Razadodozoconstants;
using namespace RazadoDozoResultsHelpers;
using NewKelvraGraf::GotoTxy;

namespace {

bool isSkillionText(const QString& roofType)
{
    // The test is case-sensitive and looks at the first letter alone; an empty roof type gives
    // false and is handled as a roof with pitches on sides A and C.
    return roofType.startsWith(u'S');
}

void show(const QString& text, TKelvraApplication* application, const TKelvraScreen* screen)
{
    newkelvrawerr::KELVRAShowMessage(text, application, screen);
}

bool ask(const QString& text, TKelvraApplication* application, const TKelvraScreen* screen)
{
    // Only an explicit Yes counts as consent, so No or any other dialog result leaves the input
    // unchanged in checkOpenings.
    return newkelvrawerr::KELVRAMessageDlg(text, mtInformation, mbYes | mbNo, 0, application, screen) == mrYes;
}

// The opening test of the 2002 input: false when the user declines the
// change offered; the changed condition stays in the loaded input.
bool checkOpenings(TWindProcess& wp, TKelvraApplication* application, const TKelvraScreen* screen)
{
    auto& in = *wp.GetInputRecord2002();
    int permeable = 0;
    // The walls are numbered from 1 to 4 here, unlike the wind directions, which run from 0 to 3.
    for (int i = 1; i <= 4; ++i)
        permeable += in.PermeableWalls[i] ? 1 : 0;
    // Condition 0 is questioned only when no wall is permeable. With one or more permeable walls
    // it passes silently, as do conditions other than 0 and 1.
    if (in.DominentOpeningCondition == 0) {
        if (permeable == 0) {
            if (!ask(Messages::AskSealed, application, screen))
                return false;
            in.DominentOpeningCondition = 3;
        }
    } else if (in.DominentOpeningCondition == 1) {
        // Condition 1 stands when two or three walls are permeable. With none it becomes 3, with
        // one it becomes 0 and with four it becomes 2, each after a Yes. None of these new values
        // triggers a question again for the same walls, so a second call is silent.
        if (permeable == 0) {
            if (!ask(Messages::AskSealed, application, screen))
                return false;
            in.DominentOpeningCondition = 3;
        } else if (permeable == 1) {
            if (!ask(Messages::AskOneWall, application, screen))
                return false;
            in.DominentOpeningCondition = 0;
        } else if (permeable == 4) {
            if (!ask(Messages::AskAllWalls, application, screen))
                return false;
            in.DominentOpeningCondition = 2;
        }
    }
    return true;
}

} // namespace

bool Check1989Data(TWindProcess& wp, TRazadoDozoCalcData& calc, TKelvraApplication* application,
                   const TKelvraScreen* screen)
{
    // The heights must be worked out first, because the simple method's limits below read the apex
    // height from calc.
    calc.DetermineHeights(wp);
    const double depth = wp.GetDepth();
    const double width = wp.GetWidth();
    switch (wp.GetNewBuildingType()) {
    case _Enclosed: {
        if (depth == 0) {
            show(Messages::NoDepth, application, screen);
            return false;
        }
        if (width == 0) {
            show(Messages::NoBreadth, application, screen);
            return false;
        }
        if (wp.GetWallHeight() == 0) {
            show(Messages::NoWallHeight, application, screen);
            return false;
        }
        // One selected direction out of the four is enough.
        bool anyDirection = false;
        for (int i = 0; i < 4; ++i)
            anyDirection = anyDirection || wp.GetAnalysWindDir(i);
        if (!anyDirection) {
            show(Messages::NoDirection, application, screen);
            return false;
        }
        // The limits that follow belong to the simple method; the detailed method needs just the
        // dimensions and a direction.
        if (wp.DetailMethod())
            return true;
        bool result = true;
        const double apex = calc.GetApexHeight();
        // the height and pitch tests do not stop the checking
        if (apex > 15) {
            show(Messages::SimpleHeight, application, screen);
            result = false;
        } else if (isSkillionText(wp.GetRoofType())) {
            if (wp.GetPitchSkil() > 30) {
                show(Messages::SimplePitch, application, screen);
                result = false;
            }
        } else if (wp.GetPitchSideA() > 30 || wp.GetPitchSideC() > 30) {
            show(Messages::SimplePitch, application, screen);
            result = false;
        }
        // A plan area of exactly 1000 still passes, for example 40 by 25.
        if (width * depth > 1000) {
            show(Messages::SimpleArea, application, screen);
            return false;
        }
        // The zero tests on depth and width above keep this divisor from being zero.
        const double ratio = apex / std::min(depth, width);
        // The higher limit is tested first because a ratio above 5 is also above 1; in the other
        // order this message would never be shown. A ratio of exactly 1 passes.
        if (ratio > 5) {
            show(Messages::SimpleRatio5, application, screen);
            return false;
        }
        if (ratio > 1) {
            show(Messages::SimpleRatio1, application, screen);
            return false;
        }
        return result;
    }
    case _Canopy:
        // Written as a negated comparison so that zero, negative and not-a-number values are all
        // refused; the same form is used for the other canopy and free wall sizes.
        if (!(wp.GetCanopyHeight() > 0)) {
            show(Messages::CanopyHeight, application, screen);
            return false;
        }
        if (!(wp.GetCanopyEavesHeight() > 0)) {
            show(Messages::CanopyEaves, application, screen);
            return false;
        }
        if (!(wp.GetCanopyWidth() > 0)) {
            show(Messages::CanopyWidth, application, screen);
            return false;
        }
        // Equal heights are accepted; the canopy is refused only when it is higher than the eaves.
        if (wp.GetCanopyHeight() > wp.GetCanopyEavesHeight()) {
            show(Messages::CanopyAboveEaves, application, screen);
            return false;
        }
        return true;
    case _Free_Roof:
        if (wp.DetailMethod()) {
            show(Messages::FreeRoofDetailed, application, screen);
            return false;
        }
        return true;
    case _Free_Wall: {
        const double h = wp.GetFreeWallHeight();
        const double w = wp.GetFreeWallWidth();
        if (!(h > 0)) {
            show(Messages::FreeWallHeight, application, screen);
            return false;
        }
        if (!(w > 0)) {
            show(Messages::FreeWallLength, application, screen);
            return false;
        }
        // The length to height limits apply to the detailed method alone, and both ends are
        // allowed. With h = 2, a length of 0.9 gives 0.45 and is refused, while lengths of 1 (0.5)
        // and 90 (45) pass. The division relies on h having been found positive above.
        if (wp.DetailMethod()) {
            if (wp.GetUseMultipleWindSpeed()) {
                show(Messages::FreeWallSpeeds, application, screen);
                return false;
            }
            if (w / h < 0.5) {
                show(Messages::FreeWallRatioLow, application, screen);
                return false;
            }
            if (w / h > 45) {
                show(Messages::FreeWallRatioHigh, application, screen);
                return false;
            }
        }
        return true;
    }
    }
    return true;
}

// Tests one roof type of the building, so CheckAllData calls it once for each of the two. Unlike
// the 1989 check it does not stop at the first problem: a missing dimension, a declined opening
// question and a missing strength can all be reported in one call.
bool Check2002Data(TBuildingType RoofType, TWindProcess& wp, TKelvraApplication* application,
                   const TKelvraScreen* screen)
{
    bool result = true;
    switch (RoofType) {
    case Hip:
    case Gable:
    case Skillon:
        if (wp.GetDepth() == 0) {
            show(Messages::NoDepth, application, screen);
            result = false;
        } else if (wp.GetWidth() == 0) {
            show(Messages::NoWidth, application, screen);
            result = false;
        } else if (wp.GetWallHeight() == 0) {
            show(Messages::NoWallHeight, application, screen);
            result = false;
        }
        // The openings are tested even when a dimension is missing, so the user may see a
        // dimension message and then a question in the same call. A Yes changes the loaded input
        // but does not clear an earlier failure.
        if (!checkOpenings(wp, application, screen))
            result = false;
        break;
    case Canopy:
        show(Messages::Canopy2002, application, screen);
        result = false;
        break;
    case Free_Roof:
        show(Messages::FreeRoof2002, application, screen);
        result = false;
        break;
    case Free_Wall:
        show(Messages::FreeWall2002, application, screen);
        result = false;
        break;
    // This type skips the dimension and opening tests and goes straight to the ARI test.
    case D_Gable:
        break;
    }
    const auto& in = *wp.GetInputRecord2002();
    // One positive value is enough; the message appears only when neither the strength nor the
    // serviceability figure is above zero.
    if (!(in.ARIStrength > 0) && !(in.ARIServiceability > 0)) {
        show(Messages::NoARI, application, screen);
        result = false;
    }
    return result;
}

bool CheckAllData(TWindProcess& wp, TRazadoDozoCalcData& calc, TKelvraApplication* application,
                  const TKelvraScreen* screen)
{
    if (!wp.GetDesignTo2002Code())
        return Check1989Data(wp, calc, application, screen);
    // The second roof is looked at only after the first passes, which spares the user a repeat of
    // messages such as the missing depth. Questions already answered with Yes are not put again,
    // since the changed opening condition no longer meets their tests.
    if (!Check2002Data(wp.GetRoofTypeB(), wp, application, screen))
        return false;
    return Check2002Data(wp.GetRoofTypeD(), wp, application, screen);
}

void DetermineCpiCondition(TWindProcess& wp, TRazadoDozoCalcData& calc)
{
    // Under the simple method the opening side in calc is left as it was.
    if (!wp.DetailMethod())
        return;
    const int d = wp.GetWindDirection();
    const int o = wp.GetWhereisOpening();
    // Wind directions and wall openings share one numbering. With wind direction 0, an opening at
    // 0 is windward, at 2 leeward, and at 1 or 3 on a side.
    if (o == d)
        calc.PutOpen_side(QStringLiteral("Windward"));
    else if (std::abs(d - o) == 2)
        calc.PutOpen_side(QStringLiteral("Leeward"));
    else if (o == 4)
        calc.PutOpen_side(QStringLiteral("Roof"));
    else
        calc.PutOpen_side(QStringLiteral("Side"));
}

// Gives calc the roof slopes seen by the wind. It reads the direction from wp, so PutDirection
// must have run for the current direction. For directions 1 and 3 it returns early and the pitches
// in calc keep their earlier values.
void SetWWandLWPitches(TWindProcess& wp, TRazadoDozoCalcData& calc)
{
    const int d = wp.GetWindDirection();
    if (d != 0 && d != 2)
        return;
    double windward = 0;
    double leeward = 0;
    if (isSkillionText(wp.GetRoofType())) {
        const int setting = wp.GetPitchSkilfromWall();
        // A skillion has a single slope, so one side gets the whole pitch and the other stays 0.
        // With a pitch of 10 and setting 0, direction 0 gives windward 10 and leeward 0, and
        // direction 2 gives windward 0 and leeward 10.
        const bool windwardSlope = d == 0 ? setting == 0 : setting == 1;
        (windwardSlope ? windward : leeward) = wp.GetPitchSkil();
    } else if (d == 0) {
        windward = wp.GetPitchSideA();
        leeward = wp.GetPitchSideC();
    } else {
        windward = wp.GetPitchSideC();
        leeward = wp.GetPitchSideA();
    }
    // The first argument picks the side: false stores the windward pitch and true the leeward one.
    calc.PutPitch(false, wp, windward);
    calc.PutPitch(true, wp, leeward);
}

// Picks the wall height facing direction d. The result may be the apex height held in calc, so
// DetermineHeights must have run for this building beforehand. Directions 1 and 3 take the apex
// whatever the roof type.
double WindwardWallHeight(const TWindProcess& wp, const TRazadoDozoCalcData& calc, int d)
{
    if (d == 1 || d == 3)
        return calc.GetApexHeight();
    if (!wp.GetDesignTo2002Code() && wp.GetNewBuildingType() == _Enclosed && isSkillionText(wp.GetRoofType())) {
        // the high wall of a skillion faces the wind: pitched from wall A
        // (0) rises to wall C, pitched from wall C (1) rises to wall A
        const int setting = wp.GetPitchSkilfromWall();
        if ((setting == 0 && d == 2) || (setting == 1 && d == 0))
            return calc.GetApexHeight();
    }
    if (wp.GetDesignTo2002Code() && wp.GetBuildingType() == Skillon && wp.GetPitchSkilfromWall() == 3 && d == 0)
        return calc.GetApexHeight();
    return wp.GetWallHeight();
}

int ShowText(KXCanvas& Canvas, KXPdfDocument*, int X, int Y, const QString& Text)
{
    // The position is a local record, so whatever GotoTxy does to it ends with this call and the
    // caller gets back just the return value.
    PrintLocRec loc;
    loc.TopX = X;
    loc.TopY = Y;
    return GotoTxy(Canvas, loc, Text);
}

// Kind 1 points to the smaller Y, 2 to the larger Y, 3 to the smaller X, 4 to the larger X, and 5
// has a head at both vertical ends; other kinds draw nothing. The order of the two end points does
// not matter. Vertical arrows use X1 alone and horizontal ones Y1 alone, so the shaft stays
// straight even if the ends are out of line.
void DrawArrow(KXCanvas& c, int X1, int Y1, int X2, int Y2, int Kind)
{
    // The half width of the head follows the font set on the canvas, while its length is a third
    // of the shaft. Kind 1 between Y 30 and 90 has dy = 20, so its head strokes run from 30 to 50.
    const int h = textWidth(c, QStringLiteral("H")) / 2;
    const int dx = std::abs(X2 - X1) / 3;
    const int dy = std::abs(Y2 - Y1) / 3;
    const int top = std::min(Y1, Y2);
    const int bottom = std::max(Y1, Y2);
    const int left = std::min(X1, X2);
    const int right = std::max(X1, X2);
    switch (Kind) {
    case 1:
        line(c, X1, top, X1, bottom);
        line(c, X1, top, X1 - h, top + dy);
        line(c, X1, top, X1 + h, top + dy);
        break;
    case 2:
        line(c, X1, top, X1, bottom);
        line(c, X1, bottom, X1 - h, bottom - dy);
        line(c, X1, bottom, X1 + h, bottom - dy);
        break;
    case 3:
        line(c, left, Y1, right, Y1);
        line(c, left, Y1, left + dx, Y1 - h);
        line(c, left, Y1, left + dx, Y1 + h);
        break;
    case 4:
        line(c, left, Y1, right, Y1);
        line(c, right, Y1, right - dx, Y1 - h);
        line(c, right, Y1, right - dx, Y1 + h);
        break;
    case 5:
        // One level of recursion draws the shaft twice, with a different head each time.
        DrawArrow(c, X1, Y1, X2, Y2, 1);
        DrawArrow(c, X1, Y1, X2, Y2, 2);
        break;
    default:
        break;
    }
}

// The caller owns Counter, and the side wall and roof labels share it. Starting at 1, two side
// walls followed by an UpRoof record give SW1, SW2 and WR3 and leave Counter at 4. Labels without
// a number do not advance it, so drawings and tables agree only if they visit the records in the
// same order from the same start.
QString GetPressureLabel(int& Counter, const TNewOutputRec& Record)
{
    auto numbered = [&](const char* prefix) {
        const QString label = QLatin1String(prefix) + QString::number(Counter);
        ++Counter;
        return label;
    };
    switch (Record.location) {
    case WindWall:
        return QStringLiteral("WW");
    case LeeWall:
        return QStringLiteral("LW");
    case SideWall:
        return numbered("SW");
    case UnderFloor:
        return QStringLiteral("UF");
    case UpRoof:
        return numbered("WR");
    case DownRoof:
        return numbered("LR");
    case CrossRoof:
        return numbered("CR");
    case Internal:
        return QStringLiteral("IP");
    case LocalWallPressure:
        // Local wall pressures bring their own label, and Counter is left alone.
        return Record.AreaLabel;
    default:
        return QString();
    }
}

void Show2002Details(const TWindBlock& B, PrintLocRec& Location, int n)
{
    // n is the direction index plus one: 0 asks for the input summary and 1 to 4 for the wind
    // directions 0 to 3.
    if (n == 0) {
        PrintInputDataSummary(B, Location, n);
        return;
    }
    DrawBuildingView(B, Location, n);
    PrintResultsTable(B, Location, n);
}

// Draws one block and moves Location past what it prints, which is how CalcWindPressures can
// measure a block on the trial canvas first. It changes the font on the canvas and does not
// restore it. FirstBlock adds the mark's heading, notes and procedure title.
void DisplayCurrentResults(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Location, TElev View,
                           QChar Mode, int DirectionIndex, TWindProcess& WindProcess,
                           TRazadoDozoCalcData& WindCalcData, bool FirstBlock, const TKelvraSystemData& SystemData)
{
    KXCanvas& c = Canvas;
    // "^o^" is a degree sign, "m^2^" square metres: raised
    NewKelvraGraf::RaisedSuperscripts raised;
    WindCalcData.DetermineHeights(WindProcess);
    const QString fontName = c.font().family();
    setSize(c, 12);
    setStyle(c, true, false, true);
    if (FirstBlock) {
        QString heading = QStringLiteral("Building Mark : ") + WindProcess.GetMark();
        if (!WindProcess.GetDescription().isEmpty())
            heading += QStringLiteral(", ") + WindProcess.GetDescription();
        NewKelvraGraf::PrintNotes(heading, true, c, Location.BotX - Location.TopX, Location);
        setSize(c, 8);
        setRegular(c);
        if (!WindProcess.GetNotes().isEmpty()) {
            emptyLine(c, Location);
            NewKelvraGraf::PrintNotes(QStringLiteral("NOTES : ") + WindProcess.GetNotes(), true, c,
                                      Location.BotX - Location.TopX, Location);
        }
        // The gap is half a line of the size 8 text; measuring it after the switch to size 10
        // would change the spacing.
        Location.TopY += heightH(c) / 2;
        setStyle(c, true);
        setSize(c, 10);
        if (WindProcess.GetDesignTo2002Code())
            GotoTxy(c, Location, QStringLiteral("WIND LOADS TO AS1170.2 - 2002"));
        else
            GotoTxy(c, Location,
                    QStringLiteral("WIND LOADS TO AS1170.2 - 1989") +
                        (WindProcess.DetailMethod() ? QStringLiteral(" DETAILED PROCEDURE")
                                                    : QStringLiteral(" SIMPLE ANALYSIS")));
    } else {
        // the later blocks of a mark start in the title's font, as the first
        setStyle(c, true);
        setSize(c, 10);
    }
    TWindBlock block;
    block.Canvas = &c;
    block.PDFDocument = PDFDocument;
    block.View = View;
    block.Mode = Mode;
    block.WindProcess = &WindProcess;
    block.WindCalcData = &WindCalcData;
    block.SystemData = &SystemData;
    // The 2002 index runs from -1 to 3 and is shifted to 0 to 4, while the 1989 index is passed on
    // as 0 to 3.
    if (WindProcess.GetDesignTo2002Code())
        Show2002Details(block, Location, DirectionIndex + 1);
    else
        Show1989Details(block, Location, DirectionIndex, fontName);
}

namespace {

// The run's state over all marks.
struct Run {
    // The references and pointers are borrowed from the caller of CalcWindPressures, which must
    // keep the objects alive for the whole run.
    KXCanvas& Canvas;
    KXCanvas& TrialCanvas;
    KXPdfDocument* PDFDocument;
    QChar Mode;
    TWindProcess& WindProcess;
    TRazadoDozoCalcData& WindCalcData;
    TKelvraSystemData& SystemData;
    TClientData& ClientData;
    TKELVRAPrinter* Printer;
    int BorderValue1;
    int BorderValue2;
    QString StartupPath;
    bool BorderFlag;
    // Loc is the place where the next block starts. Border is the frame of the current page, and
    // its BotY is the limit for the page break test.
    PrintLocRec Loc;
    PrintLocRec Border;

    bool printMode() const { return Mode == u'P'; }

    void DisplayBorder()
    {
        int width = 0;
        int height = 0;
        // A PDF document takes precedence over a printer for the page size; with neither, both
        // sizes stay 0.
        if (PDFDocument) {
            const QSize s = PDFDocument->pageSizePixels();
            width = s.width();
            height = s.height();
        } else if (Printer) {
            width = Printer->GetPageWidth();
            height = Printer->GetPageHeight();
        }
        // the frame and its page label always; BorderValue1 is the first
        // page's number offset, BorderFlag asks for today's date (else the
        // print date of the settings); the frame has no use for BorderValue2
        KelvraCompBorderUnit::PrintOutBorder(Printer, Canvas, PDFDocument, 0, 0, height, width, BorderValue1, u'P',
                                             true, true, ClientData.GetRefNo().left(255), ClientData.GetJobStr(),
                                             StartupPath, SystemData, BorderFlag, Border);
        // Text starts one W inside the frame, measured in the font on the canvas at this moment.
        // The last two fields are left at zero, so the bottom of the page has to be taken from
        // Border and not from Loc.
        Loc = PrintLocRec{Border.TopX + widthW(Canvas), Border.TopY + textHeight(Canvas, QStringLiteral("W")), Border.BotX, 0, 0};
    }

    void NewPage()
    {
        if (PDFDocument) {
            KXFont font;
            SystemData.GetFontRec(font);
            NewKelvraGraf::SetPDFNewPage(*PDFDocument, false, font);
        } else if (Printer) {
            Printer->NewPage();
        }
        // Must follow the page change: it draws the frame on the new page and moves Loc back to
        // the top, so the caller simply goes on printing at Loc.
        DisplayBorder();
    }
};

} // namespace

// Works in two passes when AllMarks is set: every mark is loaded and checked first, then each is
// loaded again, calculated and output. One bad mark therefore stops the run before any page is
// started. The result is false if a check fails or a results file could not be saved; after a
// failed check, Location is untouched.
bool CalcWindPressures(KXCanvas& Canvas, KXCanvas& TrialCanvas, KXPdfDocument* PDFDocument, PrintLocRec& Location,
                       QChar Mode, TWindProcess& WindProcess, TRazadoDozoCalcData& WindCalcData,
                       TKelvraSystemData& SystemData, TClientData& ClientData, bool AllMarks, bool SaveToFile,
                       TKELVRAPrinter* Printer, int BorderValue1, int BorderValue2, const QString& StartupPath,
                       TKelvraApplication* Application, const TKelvraScreen* Screen, bool BorderFlag)
{
    // The values are matched to the fields of Run by position, so a field added or moved there
    // needs the same change here.
    Run run{Canvas,      TrialCanvas, PDFDocument,  Mode,        WindProcess, WindCalcData, SystemData, ClientData,
            Printer,     BorderValue1, BorderValue2, StartupPath, BorderFlag,  Location,     PrintLocRec{}};

    QStringList marks;
    const QString path = SystemData.GetLastDataPath();
    const QString job = SystemData.GetLastFileName();
    // the opening condition each mark's check settled on, put back when the
    // mark is loaded again to be printed: the user's answer holds
    QList<int> conditions;
    if (AllMarks) {
        WindProcess.GetAllMarks(path, job, Application, SystemData.GetPrintSetInOrder() == 1 ? 1 : 0, nullptr, marks);
        for (const QString& mark : marks) {
            WindProcess.Load(path, job, Application, mark);
            if (!CheckAllData(WindProcess, WindCalcData, Application, Screen))
                return false;
            // Appended in the order of marks, and a failed check leaves the function, so both
            // lists have the same length and share the index k below.
            conditions.append(WindProcess.GetInputRecord2002()->DominentOpeningCondition);
        }
    } else if (!CheckAllData(WindProcess, WindCalcData, Application, Screen)) {
        // A single mark is already loaded and is not loaded again, so a changed opening condition
        // simply stays in WindProcess.
        return false;
    }

    // a results file written instead of the pages draws nothing
    const bool printing = !SaveToFile;
    // Saving to file switches off borders, page breaks and trial drawing even when Mode is P.
    const bool printMode = printing && run.printMode();
    const int W = widthW(Canvas);
    KXFont fontRec;
    SystemData.GetFontRec(fontRec);
    if (printMode) {
        // Both canvases need the same font, or the trial would measure a different height from the
        // one really drawn. The font is also set before DisplayBorder, which uses it to place Loc.
        Canvas.setFont(KXFontMap::toQFont(fontRec));
        TrialCanvas.setFont(KXFontMap::toQFont(fontRec));
        run.DisplayBorder();
    } else {
        run.Loc = PrintLocRec{Location.TopX + W, Location.TopY + W, Location.BotX, 0, 0};
        TrialCanvas.setFont(Canvas.font());
    }

    // A file that fails to save is reported and remembered, but the remaining directions and marks
    // are still processed.
    bool saved = true;
    const int count = AllMarks ? static_cast<int>(marks.size()) : 1;
    for (int k = 0; k < count; ++k) {
        if (AllMarks) {
            WindProcess.Load(path, job, Application, marks.at(k));
            // Has to come after Load, which brings back the stored input, and before the
            // calculation that uses it.
            WindProcess.GetInputRecord2002()->DominentOpeningCondition = conditions.at(k);
            WriteKelvraCompStatusDlgLabel(Messages::PrintingBuilding + marks.at(k), 1);
            // The first mark uses the page framed before the loop, so three marks cause two page
            // changes here.
            if (k > 0 && printMode)
                run.NewPage();
        }
        bool firstBlock = true;
        const bool is2002 = WindProcess.GetDesignTo2002Code();
        if (is2002) {
            // The 2002 figures are calculated once per mark, before the direction loop; the 1989
            // figures are calculated anew inside it for each direction.
            WindCalcData.Calculate_AS1170_2_2002(WindProcess);
        } else if (WindProcess.GetNewBuildingType() != _Enclosed) {
            // For 1989 buildings that are not enclosed, direction 0 alone is kept, so one block is
            // drawn whatever directions were selected.
            WindProcess.PutAnalysWindDir(0, true);
            for (int i = 1; i <= 3; ++i)
                WindProcess.PutAnalysWindDir(i, false);
        }
        // The 2002 output has one extra pass, -1, for the input summary. It borrows direction 0
        // for d, since -1 is no valid direction.
        for (int i = is2002 ? -1 : 0; i <= 3; ++i) {
            const int d = i < 0 ? 0 : i;
            const bool analysed = WindProcess.GetAnalysWindDir(d);
            // When saving to file, directions that were not selected are calculated too, so a 1989
            // mark gets results for all four.
            if (!is2002 && (analysed || SaveToFile)) {
                // The direction is set before DetermineCpiCondition and SetWWandLWPitches, because
                // both read it back from WindProcess.
                WindProcess.PutDirection(d == 0 || d == 2, d);
                WindCalcData.DisposeOutPutRecData();
                const double L = WindProcess.WindPerpen() ? WindProcess.GetWidth() : WindProcess.GetDepth();
                DetermineCpiCondition(WindProcess, WindCalcData);
                SetWWandLWPitches(WindProcess, WindCalcData);
                // Needed before WindwardWallHeight, which may take the apex height from
                // WindCalcData.
                WindCalcData.DetermineHeights(WindProcess);
                const double h = WindwardWallHeight(WindProcess, WindCalcData, d);
                WindCalcData.PutWW_Height(d, h);
                switch (WindProcess.GetNewBuildingType()) {
                case _Enclosed:
                    WindCalcData.Calc_WW_Wall_press_(WindProcess, h);
                    WindCalcData.Calc_LW_wall_press(WindProcess);
                    WindCalcData.Calc_side_wall_press(WindProcess, L);
                    WindCalcData.Calc_roof_press(WindProcess, L);
                    WindCalcData.Calc_Int_press(WindProcess);
                    WindCalcData.Calc_Local_press(u'P', WindProcess, L);
                    WindCalcData.Calc_Local_press(u'G', WindProcess, L);
                    break;
                case _Canopy:
                    WindCalcData.Calc_Canopy_Press(WindProcess);
                    break;
                case _Free_Roof:
                    WindCalcData.Calc_free_roof(WindProcess);
                    break;
                case _Free_Wall:
                    WindCalcData.Calc_Free_Wall(WindProcess);
                    break;
                }
                if (WindProcess.DetailMethod())
                    WindCalcData.Calc_net_pressures(WindProcess, h);
                else
                    WindCalcData.Calc_simple_Bs(u' ', WindProcess);
            }
            // The direction selection filters the drawn 1989 blocks only; 2002 output includes the
            // summary and all four directions.
            if (!(is2002 || analysed || SaveToFile))
                continue;
            // Directions 0 and 2 use EElev, 1 and 3 use SElev. The 1989 types that are not
            // enclosed keep SElev for every direction.
            TElev view = SElev;
            if (!is2002 && WindProcess.GetNewBuildingType() == _Enclosed)
                view = (d == 0 || d == 2) ? EElev : SElev;
            else if (is2002)
                view = (d == 0 || d == 2) ? EElev : SElev;
            if (SaveToFile) {
                // the 2002 input summary has no file of its own
                if (i >= 0) {
                    QString error;
                    if (!SaveResultsToFile(path, d, WindProcess, WindCalcData, &error)) {
                        show(error, Application, Screen);
                        saved = false;
                    }
                }
                firstBlock = false;
                continue;
            }
            if (printMode) {
                // The block is first drawn on the trial canvas with a copy of the position and no
                // PDF document, to learn where it would end. If Loc is at 700, the block is 350
                // high and the frame ends at 1000, the trial stops at 1050 and a new page is
                // started. The turn happens once, so a block taller than a page is still drawn.
                PrintLocRec trial = run.Loc;
                DisplayCurrentResults(TrialCanvas, nullptr, trial, view, Mode, i, WindProcess, WindCalcData, firstBlock,
                                      SystemData);
                if (trial.TopY > run.Border.BotY)
                    run.NewPage();
            }
            DisplayCurrentResults(Canvas, PDFDocument, run.Loc, view, Mode, i, WindProcess, WindCalcData, firstBlock,
                                  SystemData);
            // Cleared after the real drawing and not after the trial, so that both include the
            // heading and come out equally high.
            firstBlock = false;
        }
    }
    // Hands the caller the position after the last block; when saving to file this is just the
    // starting position.
    Location = run.Loc;
    return saved;
}

} // namespace RazadoDozoResults
