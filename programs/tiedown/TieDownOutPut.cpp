/*
 * Prints tie-down marks, singly or for a whole job, to a canvas or a PDF. MarkPrint writes a mark
 * line by line, and the shared location record carries the writing position from one line and one
 * mark to the next. PrintAllTieDownMarks loads the marks one after another into a single data
 * object, runs the same printing code on a measuring canvas to see where a mark would end, puts
 * the location back, and then prints it in place or on a new page. Whenever a PDF is given, its
 * own canvas is used in place of the one passed in.
 */
#include "programs/tiedown/TieDownOutPut.h"

#include "core/files/SuitePaths.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/settings/FontRecords.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TiedownConstants.h"
#include "programs/tiedown/TiedownDataClass.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>

#include <algorithm>
#include <memory>

using namespace TiedownConstants;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;

namespace {

const QString UnreadableMarkLine =
    QStringLiteral("The stored inputs of this mark are not ones the program knows: no calculation is printed.");
// Alignment arguments for GotoTxy. In locationLines the first "=" line of each block passes
// AlignSet.
const QString AlignSet = QStringLiteral("|=");
const QString Align = QStringLiteral("=");

// Starts from the canvas's current font, so the family and other attributes carry over and only
// size and weight change.
void setFont(KXCanvas& canvas, int points, bool bold)
{
    QFont f = canvas.font();
    f.setPointSize(points);
    f.setBold(bold);
    canvas.setFont(f);
}

QString mm(int value)
{
    return Int_to_Str(value) + QStringLiteral(" mm");
}

QString deadLoad(double value)
{
    return Real_to_str(value, 0.0, 1, 1) + QStringLiteral(" kg/m^2");
}

QString oneDecimal(double value)
{
    return Real_to_str(value, 0.0, 1, 1);
}

// The picture of a catalogue connection, or a null image.
QImage connectionPicture(const QString& SystemPath, const QString& Picture)
{
    if (Picture.isEmpty())
        return QImage();
    QString path;
    // The picture name comes from the catalogue file, so it is resolved against the program
    // folder, and a name that does not resolve inside it gives no picture.
    if (!SuitePaths::resolveInside(SuitePaths::fromStored(SystemPath), TieDownPicturesFolder + u'/' + Picture, &path))
        return QImage();
    if (!QFileInfo(path).isFile())
        return QImage();
    return QImage(path);
}

// The picture fitted into the box with its proportions kept, centred in
// the direction it does not fill.
QRect fitPicture(QRect box, int pictureWidth, int pictureHeight)
{
    // QRect's right() and bottom() are the last pixels inside, so 1 is added to work with edges
    // whose difference is the full size. The return line takes the 1 off again.
    int left = box.left(), top = box.top(), right = box.right() + 1, bottom = box.bottom() + 1;
    const double heightRatio = double(bottom - top) / pictureHeight;
    const double widthRatio = double(right - left) / pictureWidth;
    // The smaller ratio is the side that limits the scale. A box of 200 by 100 at 0,0 with a
    // picture of 100 by 100 has ratios 2 across and 1 down, so the height is filled, w is 100, the
    // middle is 100 and the picture runs from 50 to 150. The picture's sides must not be 0;
    // selectedConnection checks that before calling.
    if (heightRatio > widthRatio) {
        const int h = RealToInt::roundHalfEvenToInt(double(right - left) / pictureWidth * pictureHeight);
        const int middle = top + (bottom - top) / 2;
        top = middle - h / 2;
        bottom = middle + h / 2;
    } else {
        const int w = RealToInt::roundHalfEvenToInt(double(bottom - top) / pictureHeight * pictureWidth);
        const int middle = left + (right - left) / 2;
        left = middle - w / 2;
        right = middle + w / 2;
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The state of printing one mark, built as a temporary in printMark. Its members are mostly
// references, so it must not outlive that call, and changes to loc are seen by the caller.
struct MarkPrint {
    KXCanvas& canvas;
    KXPdfDocument* pdf;
    PrintLocRec& loc;
    const PrintLocRec& area;
    const QString& systemPath;
    const TTieDowns& catalogue;
    bool measuring;

    void line(const QString& text, const QString& align = QString()) { GotoTxy(canvas, loc, text, align); }

    void sheetRoofLine(const TTieDowndata& d)
    {
        line(d.GetIsSheetRoof() ? QStringLiteral("Roof is a sheet roof") : QStringLiteral("Roof is not a sheet roof"));
    }

    void locationLines(const TTieDowndata& d)
    {
        const int location = ToTiedownLocation(d.GetTieDownLoc());
        const bool lower = d.GetLowerLevel();
        const auto roofLines = [&] {
            line(QStringLiteral("Wind Uplift Load Width, \"ULW\" = ") + mm(d.GetWindLoadWidth()), AlignSet);
            line(QStringLiteral("Fixing spacing = ") + mm(d.GetFixingSpacing()), Align);
            line(QStringLiteral("Roof DL = ") + deadLoad(d.GetRoofDL()), Align);
            sheetRoofLine(d);
        };
        // Shared by the lower level and wall branches; the lower floor load is printed only when
        // the argument is true.
        const auto floorLoads = [&](bool lowerFloor) {
            line(QStringLiteral("Fixing spacing = ") + mm(d.GetFixingSpacing()), Align);
            line(QStringLiteral("Roof DL = ") + deadLoad(d.GetRoofDL()), Align);
            sheetRoofLine(d);
            line(QStringLiteral("Wall DL = ") + deadLoad(d.GetWallDL()), Align);
            line(QStringLiteral("Single/Upper Floor DL = ") + deadLoad(d.GetUpperFloorDL()), Align);
            if (lowerFloor)
                line(QStringLiteral("Lower Floor DL = ") + deadLoad(d.GetLowerFloorDL()), Align);
        };
        // The branches rely on the numeric order of the location constants: each one takes what
        // lies above the previous limit up to its own. Reordering or inserting a constant changes
        // which inputs a location prints.
        if (location == Batt) {
            if (d.GetBattenAtEdgeOfBuilding())
                line(QStringLiteral("Batten located within 1200mm of edge of building"));
            if (d.GetReducedInternalPressure())
                line(QStringLiteral("Reduced Internal Pressure used."));
            line(QStringLiteral("Rafter/Truss spacing = ") + mm(d.GetRafterTrussSpacing()), AlignSet);
            line(QStringLiteral("Batten spacing = ") + mm(d.GetBattenSpacing()), Align);
            line(QStringLiteral("Batten DL = ") + deadLoad(d.GetBattenDL()), Align);
        } else if (location <= Raft_to_wall) {
            roofLines();
        } else if (location <= plate_to_joist) {
            // Above the lower level these locations print the same inputs as a roof connection,
            // with no floor width or floor loads.
            if (!lower) {
                roofLines();
                return;
            }
            line(QStringLiteral("Lower Lever"));
            line(QStringLiteral("Wind Uplift Load Width, \"ULW\"      = ") + mm(d.GetWindLoadWidth()), AlignSet);
            line(QStringLiteral("Floor Load Width Resisting Uplift = ") + mm(d.GetFloorLoadWidth()), Align);
            floorLoads(true);
        } else {
            if (lower)
                line(QStringLiteral("Lower Lever"));
            line(QStringLiteral("Wind Uplift Load Width, \"ULW\"        = ") + mm(d.GetWindLoadWidth()), AlignSet);
            line(QStringLiteral("Floor Load Width Resisting Uplift = ") + mm(d.GetFloorLoadWidth()), AlignSet);
            floorLoads(lower);
        }
    }

    void selectedConnection(const TTieDowndata& d, int pictureTop)
    {
        const QString code = d.GetSelectedTieDownCode();
        if (code.isEmpty()) {
            line(QStringLiteral("No Tiedown connection selected"));
            return;
        }
        const TTiedownLocations location = d.GetSelectedTieDownLocation();
        // The mark stores its selection as text, a code and a fixing text, and not as positions,
        // so both are looked up again here. The row is searched only once the connection is found.
        const int p = catalogue.FindTieDownCodePos(location, code);
        const int row = p >= 0 ? catalogue.FindTieDownFixingDetailsPos(location, p, d.GetSelectedFixingDetails()) : -1;
        setFont(canvas, 10, true);
        line(QStringLiteral("Selected Tiedown"));
        setFont(canvas, 8, false);
        if (p < 0 || row < 0) {
            // a connection or fixing row no longer in the catalogue: what
            // the mark stored, without a capacity or picture of another
            line(code);
            line(d.GetSelectedFixingDetails());
            return;
        }
        const QString catalogueCode = catalogue.GetCode(location, p);
        const QString name = catalogue.GetTieDownName(location, p);
        line(catalogueCode.isEmpty() ? name : catalogueCode + QStringLiteral(" : ") + name);
        line(d.GetSelectedFixingDetails());
        line(QStringLiteral("Tiedown Capacity = ")
             + oneDecimal(catalogue.GetTieDownCapacity(location, p, d.GetJointGroup(), row)) + QStringLiteral(" kN"));
        // The picture is drawn beside the text and does not move loc, so leaving it out while
        // measuring does not alter the measured height. A PDF gets the text only.
        if (pdf || measuring)
            return;
        const QImage picture = connectionPicture(systemPath, catalogue.GetPicture(location, p));
        if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
            return;
        const int W = GetMyTextWidth(canvas, QStringLiteral("W"));
        // The box starts three W widths to the right of loc.BotX, stops two W widths short of the
        // area's right edge, and runs from the mark's first line down to the current position. The
        // 1s are there because QRect takes its corner points as inside the box.
        const QRect box(QPoint(loc.BotX + 3 * W, pictureTop), QPoint(area.BotX - 2 * W - 1, loc.TopY - 1));
        // Long text lines can leave no room beside them; the mark is then printed without its
        // picture.
        if (box.width() < 1 || box.height() < 1)
            return;
        canvas.stretchDraw(fitPicture(box, picture.width(), picture.height()), picture);
    }

    void mark(const TTieDowndata& d, const QString& loadError)
    {
        // Taken before anything is printed, so the picture starts level with the mark's heading.
        const int pictureTop = loc.TopY;
        setFont(canvas, 8, true);
        if (!d.GetMark().isEmpty()) {
            setFont(canvas, 14, true);
            line(d.GetMark());
        }
        if (!d.GetDescription().isEmpty()) {
            setFont(canvas, 10, true);
            line(d.GetDescription());
        }
        setFont(canvas, 8, false);
        // The right extent starts again from 0 below the headings, so a long description does not
        // push the picture to the right. Both ways out then restore the larger of the old and new
        // extents for the caller.
        const int keptBotX = loc.BotX;
        loc.BotX = 0;
        line(QString());
        // Leaving here keeps the stored location and joint group from being used as indexes into
        // the name tables below.
        if (!loadError.isEmpty()) {
            // a mark whose stored numbers name nothing: no calculation to show
            line(UnreadableMarkLine);
            loc.BotX = std::max(loc.BotX, keptBotX);
            return;
        }
        const std::size_t location = std::size_t(ToTiedownLocation(d.GetTieDownLoc()));
        line(QStringLiteral("Tiedown Location : ") + TieDownLocationNames[location]);
        locationLines(d);
        // The name is empty for a speed that is not in the table, or not in it for that kind of
        // region, and the line then ends after the equals sign.
        const QString windClass = TieDownOutPut::GetWindClassName(d.GetDefaultCyclonic(), d.GetDefaultWindSpeed());
        line(QStringLiteral("Wind Speed = ") + windClass, Align);
        line(QString(), Align);
        setFont(canvas, 8, true);
        line(QStringLiteral("Tiedown Force = ") + oneDecimal(d.GetTieDownForce()) + QStringLiteral(" kN"), Align);
        setFont(canvas, 8, false);
        line(QString());
        line(QStringLiteral("Joint Group : ") + JointGroupNames[std::size_t(ToJointGroup(d.GetJointGroup()))]);
        selectedConnection(d, pictureTop);
        loc.BotX = std::max(loc.BotX, keptBotX);
    }
};

// Drawing and text measuring both have to go through this choice, otherwise a PDF run would write
// to the caller's canvas.
KXCanvas& target(KXCanvas& Canvas, KXPdfDocument* PDF)
{
    return PDF ? PDF->canvas() : Canvas;
}

void printMark(KXCanvas& Canvas, KXPdfDocument* PDF, const TTieDowndata& TieDowndata, PrintLocRec& Loc,
               PrintLocRec& Area, TKELVRAPrinter* Printer, int PageValue, const TLumoraSystemData* SystemData,
               const TLumoraClientdata* ClientData, const QString& SystemPath, bool NewPage,
               const TTieDowns& Catalogue, bool Measuring, const QString& LoadError)
{
    // This has to come before MarkPrint is used, because it sets both the area and the starting
    // location that the mark is laid out in.
    if (NewPage)
        TieDownOutPut::StartTieDownPage(Canvas, PDF, Loc, SystemData, ClientData, SystemPath, PageValue, Printer, Area);
    KXCanvas& out = target(Canvas, PDF);
    MarkPrint{out, PDF, Loc, Area, SystemPath, Catalogue, Measuring}.mark(TieDowndata, LoadError);
}

// The first empty line brings Loc.TopY to the height of the rule and the second leaves a gap
// before the next mark. Measuring runs use it as well, so the space it takes is found by the same
// steps.
void separator(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const PrintLocRec& Area)
{
    KXCanvas& out = target(Canvas, PDF);
    GotoTxy(out, Loc, QString());
    NewKelvraGraf::DrawLine(out, QPoint(Area.TopX, Loc.TopY), QPoint(Area.BotX, Loc.TopY), Qt::black, 2,
                            Qt::SolidLine);
    GotoTxy(out, Loc, QString());
}

// A PDF page is added with the font from the system data, or a default font when there is none. A
// printer is advanced only while a print job is running, and with neither of the two nothing
// happens.
void nextPage(KXPdfDocument* PDF, TKELVRAPrinter* Printer, const TLumoraSystemData* SystemData)
{
    if (PDF) {
        KXFont font;
        if (SystemData)
            FontRecords::toFont(SystemData->GetFontRecord(), font);
        NewKelvraGraf::SetPDFNewPage(*PDF, false, font);
    } else if (Printer && Printer->Printing()) {
        Printer->NewPage();
    }
}

} // namespace

namespace TieDownOutPut {

// Draws the border, takes the printable area from it, and places the location one text height down
// and two W widths in from its top left corner. Loc is cleared first, so nothing carries over from
// the previous page.
void StartTieDownPage(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData, const QString& SystemPath, int PageValue,
                      TKELVRAPrinter* Printer, PrintLocRec& Area)
{
    // A PDF without pages gets its first one here, before the border is drawn. Once it has pages
    // none is added, so a caller that wants a further page must call nextPage itself.
    if (PDF && PDF->pageCount() == 0)
        nextPage(PDF, Printer, SystemData);
    Area = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, &Canvas, 0, 0, PageValue, SystemPath, ClientData,
                                            SystemData);
    KXCanvas& out = target(Canvas, PDF);
    Loc = PrintLocRec{};
    Loc.TopY = Area.TopY + GetMyTextHeight(out, QStringLiteral("H"));
    Loc.TopX = Area.TopX + 2 * GetMyTextWidth(out, QStringLiteral("W"));
}

void PrintTieDownMark(KXCanvas& Canvas, KXPdfDocument* PDF, const TTieDowndata& TieDowndata, PrintLocRec& Loc,
                      PrintLocRec& Area, TKELVRAPrinter* Printer, int PageValue, const TLumoraSystemData* SystemData,
                      const TLumoraClientdata* ClientData, const QString& SystemPath, bool NewPage,
                      const TTieDowns* Catalogue)
{
    // A named local, so it lasts until the printing below is done; the load units are written as
    // "kg/m^2".
    NewKelvraGraf::RaisedSuperscripts raised;
    std::unique_ptr<TTieDowns> own;
    // The catalogue file is read only when the caller passed no catalogue and the mark has a
    // selection to look up. own keeps it alive until printMark has returned.
    if (!Catalogue && !TieDowndata.GetSelectedTieDownCode().isEmpty()) {
        own = std::make_unique<TTieDowns>(SystemPath);
        Catalogue = own.get();
    }
    // printMark takes a reference, so an empty catalogue stands in when there is nothing to look
    // up.
    const TTieDowns none;
    printMark(Canvas, PDF, TieDowndata, Loc, Area, Printer, PageValue, SystemData, ClientData, SystemPath, NewPage,
              Catalogue ? *Catalogue : none, false, QString());
}

// The speed must equal a table entry exactly. The same row gives different names by region: row 4
// is "N4", or "C2" when cyclonic. Cyclonic names begin at row 3, hence the index row - 3, and a
// cyclonic speed of row 1 or 2 gives an empty name.
QString GetWindClassName(bool Cyclonic, double Speed)
{
    static const QString normal[] = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                                     QStringLiteral("N4")};
    static const QString cyclonic[] = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
    for (int row = 1; row <= WindClassCount; ++row) {
        if (WindClassSpeeds[std::size_t(row - 1)][UltimateSpeedColumn] != Speed)
            continue;
        if (Cyclonic)
            return row >= 3 && row <= 5 ? cyclonic[row - 3] : QString();
        return row <= 4 ? normal[row - 1] : QString();
    }
    return QString();
}

void PrintTieDownSeparator(KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& Loc, const PrintLocRec& Area)
{
    separator(Canvas, PDF, Loc, Area);
}

// TieDowndata serves as the loading buffer, so each mark replaces the one before and the caller
// cannot count on finding its own mark there afterwards.
void PrintAllTieDownMarks(KXCanvas& PrinterCanvas, KXCanvas& MeasuringCanvas, KXPdfDocument* PDF, PrintLocRec& Area,
                          TKELVRAPrinter* Printer, int PageValue, const TLumoraSystemData* SystemData,
                          const TLumoraClientdata* ClientData, const QString& SystemPath, TTieDowndata& TieDowndata)
{
    QStringList marks;
    TieDowndata.GetAllMarks(marks);
    // Leaving before anything is drawn means a job without marks starts no page.
    if (marks.isEmpty())
        return;
    NewKelvraGraf::RaisedSuperscripts raised;
    const QString folder = SystemData ? SystemData->GetLastFilePath() : QString();
    const QString job = SystemData ? SystemData->GetLastFileName() : QString();
    // one catalogue for the whole run
    const TTieDowns catalogue(SystemPath);
    PrintLocRec loc;
    // Gives an empty text on success and the reason on failure. The text goes on to printMark, so
    // an unreadable mark still gets its place in the printout and does not stop the run.
    const auto load = [&](const QString& entry) {
        const QString name = KelvraCompString::ExtractWords(1, 1, entry);
        return TieDowndata.LoadMark(folder, job, name) ? QString() : TieDowndata.lastError();
    };

    QString error = load(marks.front());
    // The first mark opens the first page, so there is nothing to measure: it is printed there
    // whatever its height.
    printMark(PrinterCanvas, PDF, TieDowndata, loc, Area, Printer, PageValue, SystemData, ClientData, SystemPath, true,
              catalogue, false, error);
    separator(PrinterCanvas, PDF, loc, Area);
    for (qsizetype i = 1; i < marks.size(); ++i) {
        error = load(marks.at(i));
        const PrintLocRec before = loc;
        // A null PDF makes target() pick the measuring canvas even in a PDF run, and NewPage false
        // keeps the trial from drawing a border or changing Area. The one lasting effect wanted is
        // the new loc.
        printMark(MeasuringCanvas, nullptr, TieDowndata, loc, Area, Printer, PageValue, SystemData, ClientData,
                  SystemPath, false, catalogue, true, error);
        // Ending exactly on the bottom edge counts as not fitting: with Area.BotY at 1000, a mark
        // ending at 999 stays and one ending at 1000 moves on.
        const bool fits = loc.TopY < Area.BotY;
        // The trial moved loc, so it is put back before the real print; without this the mark
        // would start below its own measured height.
        loc = before;
        if (fits) {
            printMark(PrinterCanvas, PDF, TieDowndata, loc, Area, Printer, PageValue, SystemData, ClientData,
                      SystemPath, false, catalogue, false, error);
            // The rule is measured apart from the mark, so a mark that only just fits still stays
            // on this page and merely loses the rule beneath it.
            const PrintLocRec beforeSeparator = loc;
            separator(MeasuringCanvas, nullptr, loc, Area);
            const bool separatorFits = loc.TopY < Area.BotY;
            loc = beforeSeparator;
            if (separatorFits)
                separator(PrinterCanvas, PDF, loc, Area);
        } else {
            // The page must be advanced before printMark, since its NewPage flag draws the border
            // and resets the location but does not move on from a page already in use. The mark is
            // not measured again, so one taller than a page is still printed once.
            nextPage(PDF, Printer, SystemData);
            printMark(PrinterCanvas, PDF, TieDowndata, loc, Area, Printer, PageValue, SystemData, ClientData,
                      SystemPath, true, catalogue, false, error);
            separator(PrinterCanvas, PDF, loc, Area);
        }
    }
}

} // namespace TieDownOutPut
