/*
 * Turns the design records of a job into a linked list of schedule entries and draws that list as
 * a paged table. SetUpScheduleList picks the marks, loads their models and has buildEntry write
 * the texts; DrawSchedule then lays the rows out on a screen canvas, a printer, a PDF document or
 * a DXF drawing. Each row is measured on a trial canvas first, so that a page break can be made
 * before it is drawn. The cross-section picture comes from a routine installed through
 * SetDrawDesignCrossSection and shared by later drawings.
 */
#include "design/outputs/DesignScheduleUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/MasterMark.h"
#include "dialogs/DesignProgramDialogs.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/FontRecords.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace DesignScheduleUnit {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString DamagedFileText =
    QStringLiteral("The member schedule lists only the marks read before the damage in the design file. ");

// Runs of white space count as one separator, so " 3600  4200 " gives "3600" and "4200". Blank
// text gives an empty list, so callers check the size before taking the first word.
QStringList spanWords(const QString& text)
{
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

bool isNegative(const QString& word)
{
    return KelvraCompString::Str_to_Real(word) < 0;
}

QString withoutSign(QString word)
{
    while (word.startsWith(u'-'))
        word.remove(0, 1);
    return word;
}

// "A 100mm round hole located at 1200mm." per diameter, location pair of
// the round hole text, then per depth, width, location triple of the
// square hole text; an unfinished group at the end is left out.
QStringList holeLines(const QString& RoundHole, const QString& SquareHole)
{
    QStringList lines;
    // Empty fields at the end are dropped, but those in the middle stay, because the loops below
    // find diameter, depth, width and location by position.
    auto fields = [](const QString& text) {
        QStringList f = text.split(u',');
        for (QString& s : f)
            s = s.trimmed();
        while (!f.isEmpty() && f.last().isEmpty())
            f.removeLast();
        return f;
    };
    const QStringList round = fields(RoundHole);
    // Stepping by two with i + 1 inside the list drops a half pair: "100,1200,80" gives one line
    // for the 100mm hole and nothing for the 80.
    for (qsizetype i = 0; i + 1 < round.size(); i += 2)
        lines.append(QStringLiteral("A %1mm round hole located at %2mm.").arg(round.at(i), round.at(i + 1)));
    const QStringList square = fields(SquareHole);
    for (qsizetype i = 0; i + 2 < square.size(); i += 3)
        lines.append(QStringLiteral("A %1mm deep x %2mm wide hole located at %3mm.")
                         .arg(square.at(i), square.at(i + 1), square.at(i + 2)));
    return lines;
}

// Without a grade the species stands alone, which avoids a leading blank. Manufactured timber
// takes this path, since buildEntry puts its grade into the size text.
QString gradeAndSpecies(const QString& grade, const QString& species)
{
    return grade.isEmpty() ? species : grade + u' ' + species;
}

// The routine lives inside a function so that it is constructed at first use, whatever order the
// program's globals start in. Until one is set, rows print a message in the picture column.
DrawDesignCrossSectionRoutine& crossSectionRoutine()
{
    static DrawDesignCrossSectionRoutine routine;
    return routine;
}

// One entry of the current mark of DesignData, of the model Model.
std::unique_ptr<TMembSched> buildEntry(MaterialCodeTypeSet mct, const QString& SystemPath,
                                       const TDesignData& DesignData, const TKelvracompData& Model)
{
    // The record is read from DesignData, and the note builders called below read it there again.
    // The caller must therefore put the wanted record into DesignData before calling.
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    auto e = std::make_unique<TMembSched>();
    e->Mark = R.Mark.toUpper();
    e->Description = Model.GetDescription() + QStringLiteral(", ") + R.Description;

    QString notes = SpanSentence(R.SpanString, R.Spacing, R.Treatmentclass, R.LOSPTreated, Model.GetMemberLocation());
    if (!Model.GetNotes().isEmpty())
        notes += CRLF + Model.GetNotes();
    if (!R.Notes.isEmpty())
        notes += CRLF + R.Notes;
    const QStringList holes = holeLines(R.RoundHole, R.SquareHole);
    if (!holes.isEmpty())
        notes += CRLF + QStringLiteral("Member has been designeed for the following penetrations :") + CRLF +
                 holes.join(CRLF);

    // The size text has three outcomes. Only a calculated member that passed gets species,
    // bearing, tiedown and ribbon plate details; the other two get a plain statement in place of a
    // size.
    if (!R.MemberCalculated) {
        e->size = QStringLiteral("Member not calculated");
    } else if (!R.MemberOK) {
        e->size = QStringLiteral("Selected size failed");
    } else {
        // Two or more members side by side get a count in front: two of depth 240 and width 45
        // read "2/240x45", a single one "240x45". Manufactured timber shows its grade in place of
        // the dimensions, and e->grade then stays empty so the grade is not printed twice.
        QString size = R.NumberOf >= 2 ? QString::number(R.NumberOf) + u'/' : QString();
        if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, R.Timber)) {
            size += R.Grade;
        } else {
            size += QString::number(R.Depth) + u'x' + QString::number(R.Width);
            e->grade = R.Grade;
        }
        e->size = size;
        e->species = R.Timber;
        // The second letter of the member type mark decides the wording: "F" gives "cantilever" in
        // the reinforcement note, anything else "overhang".
        const bool isFloor = Model.GetMemberTypeMark().mid(1, 1).toUpper() == QLatin1String("F");
        notes += CRLF + GetBearAndReioNotes(mct, DesignData, SystemPath, isFloor);
        const QString tiedown = GetTiedownNotes(DesignData);
        if (!tiedown.isEmpty())
            notes += CRLF + tiedown;
        if (R.AddRibbonPlate) {
            e->RibbonPlatespecies = R.RibbonPlateTimber;
            e->RibbonPlategrade = R.RibbonPlateGrade;
            e->RibbonPlatesize = QString::number(R.RibbonPlateDepth) + u'x' + QString::number(R.RibbonPlateWidth);
        }
    }
    e->Notes = notes;
    // The section is also filled in for a calculated member that failed, so its picture can still
    // be drawn next to "Selected size failed".
    if (R.MemberCalculated) {
        e->UnableToSpecifySize = R.MarkFromTakeoff && R.BeamSupportsBeamByOthers;
        e->NumOf = R.NumberOf;
        e->SectName = R.Timber;
        e->SectGrade = R.Grade;
        e->SectDepth = R.Depth;
        e->SectWidth = R.Width;
    }
    return e;
}

} // namespace

// Unlinks the chain one entry at a time. Left to the nested unique_ptr members, each entry would
// destroy the next inside its own destructor, and a long schedule would use stack in proportion to
// its length.
TMembSched::~TMembSched()
{
    std::unique_ptr<TMembSched> rest = std::move(Next);
    // The move takes Next out of the entry before that entry is deleted, so its own destructor
    // finds an empty chain and ends at once.
    while (rest)
        rest = std::move(rest->Next);
}

QString GetBearAndReioNotes(MaterialCodeTypeSet mct, const TDesignData& DesignData, const QString& SystemPath,
                            bool IsFloor)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    // The first word is the end bearing, the second the internal one. value() gives an empty
    // string for a missing word, where at() would be out of range.
    const QStringList bearing = spanWords(R.BearingString);
    QString text;
    // The words of the span text are counted as they stand, a negative overhang included: "3600"
    // takes the single form, "-900 3600" the form with end and internal lengths.
    if (spanWords(R.SpanString).size() == 1) {
        text = QStringLiteral("Bearing lengths = ") + bearing.value(0) + QStringLiteral(" mm");
    } else {
        text = QStringLiteral("End bearing lengths = ") + bearing.value(0) +
               QStringLiteral(" mm, Internal bearing lengths = ") + bearing.value(1) + QStringLiteral(" mm");
        if (R.Blocking && KelvraCompTimber::GetTimberManufactured(mct, SystemPath, R.Timber))
            text += QStringLiteral(" with blocking over internal supports");
    }
    if (R.CantileverReinForcement) {
        text += CRLF + QStringLiteral("Attach 15mm F11 ply bracing ") +
                (R.NumCantReinforcement == 2 ? QStringLiteral("eitherside ") : QStringLiteral("along one side ")) +
                QStringLiteral("of the ") + (IsFloor ? QStringLiteral("cantilever.") : QStringLiteral("overhang."));
        text += CRLF + QStringLiteral("Install according to details in the Lumora I-Joist Design Guide");
    }
    return text;
}

QString GetTiedownNotes(const TDesignData& DesignData)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    // Uplift is stored as a negative force, so zero or a positive value needs no tiedown. Written
    // as !(x < 0), the test also turns away a NaN. A spacing below 1 gives no note either.
    if (R.UpLiftSpacing < 1 || !(R.MaxUplift < 0))
        return QString();
    // kN, two decimals below 10 and one from 10 up
    return QStringLiteral("Provide tiedowns to resist ") + KelvraCompString::Real_to_str(std::fabs(R.MaxUplift), 10, 2, 1) +
           QStringLiteral("kN at ") + QString::number(R.UpLiftSpacing) + QStringLiteral(" c/c spacings.");
}

// A negative first word is an overhang on the left and is named after the spans. "-900 3600" at
// spacing 450 becomes "Span of 3600 mm with an overhang of 900 mm at a spacing of 450 mm c/c.
// max."; member location 3 says "cantilever" instead.
QString SpanSentence(const QString& SpanText, int Spacing, int Treatmentclass, bool LOSPTreated, int MemberLocation)
{
    const QStringList w = spanWords(SpanText);
    const bool leftCantilever = !w.isEmpty() && isNegative(w.first());
    QString text;
    if (w.size() == 1 || (w.size() == 2 && leftCantilever)) {
        text = QStringLiteral("Span of ") + w.last() + QStringLiteral(" mm");
    } else if (w.size() == 2) {
        text = QStringLiteral("Spans of ") + w.at(0) + QStringLiteral(" mm and ") + w.at(1) + QStringLiteral(" mm");
    } else if (w.size() > 2) {
        QStringList spans;
        // Starts at 1 when the first word is the overhang, so "-900 3600 4200" lists just 3600 and
        // 4200 as spans.
        for (qsizetype i = leftCantilever ? 1 : 0; i < w.size(); ++i)
            spans.append(w.at(i) + QStringLiteral(" mm"));
        text = QStringLiteral("Spans of ") + spans.join(QStringLiteral(" and "));
    }
    if (leftCantilever)
        text += (MemberLocation == 3 ? QStringLiteral(" with a cantilever of ") : QStringLiteral(" with an overhang of ")) +
                withoutSign(w.first()) + QStringLiteral(" mm");
    // A spacing of 0 means none is stated, and the sentence then closes with a full stop.
    text += Spacing != 0 ? QStringLiteral(" at a spacing of ") + QString::number(Spacing) + QStringLiteral(" mm c/c. max.")
                         : QStringLiteral(".");
    if (LOSPTreated) {
        text += CRLF + QStringLiteral("Timber is ");
        text += Treatmentclass == 0   ? QStringLiteral("LOSP Treated (H2).")
                : Treatmentclass == 1 ? QStringLiteral("LOSP Treated (H3).")
                                      : QStringLiteral("Glue-Line (H2S).");
    }
    return text;
}

// Builds the list in mark order and gives its ownership to the caller. An empty file gives a null
// list, and a damaged one a message and the marks that could be read.
TMembSchedList SetUpScheduleList(MaterialCodeTypeSet mct, const QString& SystemPath,
                                 const TLumoraSystemData& SystemData)
{
    // the timber file read once for the run
    KelvraCompTimber::TimberFileScope timberFile;
    TDesignData designData;
    designData.InitDesignRecord();
    const QList<TDesignRecord> records =
        designData.LoadAllRecords(SystemData.GetLastFilePath(), SystemData.GetLastFileName());
    // a schedule the builder works from never leaves marks out unsaid
    if (!designData.LastLoadWasWhole())
        newkelvrawerr::KELVRAShowMessage(DamagedFileText + designData.lastError());

    // the marks as the mark list holds them: the first record of each name
    // (letter case ignored), in natural order
    QStringList names;
    // Maps the upper-case mark to the index of its first record. "b1" after "B1" is a duplicate
    // and is left out, while the spelling of the first one is kept in names.
    QHash<QString, qsizetype> firstOf;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString key = records.at(i).Mark.toUpper();
        if (!firstOf.contains(key)) {
            firstOf.insert(key, i);
            names.append(records.at(i).Mark);
        }
    }
    // Only the names are sorted. The records keep their places, so the indexes in firstOf still
    // hold afterwards.
    TDesignData::SortMarkList(names);

    // each member model loaded from the library once
    std::map<QString, std::unique_ptr<TKelvracompData>> models;
    TMembSchedList first;
    TMembSched* last = nullptr;
    for (const QString& name : names) {
        const TDesignRecord& record = records.at(firstOf.value(name.toUpper()));
        // Marks meant for analysis alone do not belong on a schedule of members to supply.
        if (record.AnalyseMemberOnly)
            continue;
        // Models are keyed by master mark, so ten marks of one master mark cause a single library
        // load. The scratch record holder keeps that load away from designData, which carries the
        // record handed to buildEntry.
        auto found = models.find(record.MasterMark);
        if (found == models.end()) {
            auto model = std::make_unique<TKelvracompData>();
            TDesignData scratch;
            scratch.PutDesignDataRecord(record);
            DesignCalc::LoadMasterMark(mct, SystemPath, record.MasterMark, *model, false, scratch);
            found = models.emplace(record.MasterMark, std::move(model)).first;
        }
        const TKelvracompData& model = *found->second;
        // A copy is changed, so the bearing filled in from the model does not get back into the
        // loaded records.
        TDesignRecord R = record;
        // a mark without bearings takes its model's
        if (R.BearingString.trimmed().isEmpty() || R.BearingString.simplified() == QLatin1String("0 0"))
            R.BearingString = model.GetBearing();
        // Must come before buildEntry, which takes the current record from designData and would
        // otherwise describe the previous mark.
        designData.PutDesignDataRecord(R);
        std::unique_ptr<TMembSched> entry = buildEntry(mct, SystemPath, designData, model);
        // The list owns the entry once it is moved, so the plain pointer is taken beforehand. It
        // marks the tail and spares a walk through the list for each append.
        TMembSched* raw = entry.get();
        if (last)
            last->Next = std::move(entry);
        else
            first = std::move(entry);
        last = raw;
    }
    return first;
}

// Frees the entries from the front without recursion and leaves List null. A list that is already
// null is left as it is.
void DisposeScheduleData(TMembSchedList& List)
{
    while (List)
        List = std::move(List->Next);
}

// Returns the routine that was installed before, so a caller can put it back later.
DrawDesignCrossSectionRoutine SetDrawDesignCrossSection(DrawDesignCrossSectionRoutine Routine)
{
    DrawDesignCrossSectionRoutine previous = std::move(crossSectionRoutine());
    crossSectionRoutine() = std::move(Routine);
    return previous;
}

namespace {

using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;

const QString PageFailed = QStringLiteral("The member schedule could not start a new page.");

// Holds the table's geometry and draws its parts. The order matters: h and W are measured first,
// then the page's left and frameTop are set, then come measureWidths, heading, the rows, and grid
// once the page's last row is known.
class ScheduleDrawer {
public:
    ScheduleDrawer(KXCanvas& out, QChar kind, bool dxf) : m_out(out), m_kind(kind), m_dxf(dxf), m_base(out.font()) {}

    KXCanvas& m_out;
    QChar m_kind;
    bool m_dxf;
    // Taken when the drawer is constructed. Sizes are steps from this font and not from the
    // canvas's current one, so repeated calls to useFont do not add up.
    QFont m_base;    // the normal font
    int h = 0;       // height of "H"
    int W = 0;       // width of "H"
    int left = 0;    // the table's left edge
    // The outer frame starts at frameTop, above the title. The column lines start lower, at
    // tableTop, the rule under the title.
    int frameTop = 0;
    int tableTop = 0;
    int bottomLimit = 0; // 0: none
    int rightLimit = 0;  // 0: none
    // Left edges of the text columns, in the order mark, picture, size, description; heading()
    // sets them from the widths.
    int markLeft = 0, pictLeft = 0, pictRight = 0, sizeLeft = 0, descLeft = 0;
    int current = 0;     // the line rows start at
    // -1 means not measured yet. ScheduleWidth is in fact the x position of the table's right
    // edge, as it includes left; the other three are true widths.
    int MarkWidth = -1, SizeWidth = -1, PictureWidth = -1, ScheduleWidth = -1;
    MaterialCodeTypeSet mct = mct_Australia;
    QString systemPath;
    KXPdfDocument* pdf = nullptr;
    TDXFCanvas* dxfCanvas = nullptr;

    // The normal font grown by `points` (a DXF drawing's fonts are sized
    // in drawing units), in the styles given.
    void useFont(KXCanvas& c, int points, bool bold, bool italic = false) const
    {
        QFont f = m_base;
        if (points != 0) {
            // A font set in pixels reports no point size, so the step is converted: 2 points at 96
            // dpi are 2 * 96 / 72 = 2.67, about 3 pixels. On a DXF canvas the pixel size is
            // preferred when there is one. Sizes stay at 1 or more.
            const int dpi = std::max(1, c.logicalDpiY());
            if (f.pointSize() > 0 && c.target() != KXCanvas::Target::Dxf)
                f.setPointSize(std::max(1, f.pointSize() + points));
            else if (f.pixelSize() > 0)
                f.setPixelSize(std::max(1, f.pixelSize() + RealToInt::roundToInt(points * dpi / 72.0)));
            else if (f.pointSize() > 0)
                f.setPointSize(std::max(1, f.pointSize() + points));
        }
        f.setBold(bold);
        f.setItalic(italic);
        c.setFont(f);
    }

    int boldWidth(KXCanvas& c, const QString& text, int points) const
    {
        // Leaves the normal font on the canvas, so callers measuring in a larger one must select
        // it again, as measureWidths does after each call.
        useFont(c, points, true);
        const int w = GetMyTextWidth(c, text);
        useFont(c, 0, false);
        return w;
    }

    void line(KXCanvas& c, int x1, int y1, int x2, int y2, int width) const
    {
        NewKelvraGraf::DrawLine(c, QPoint(x1, y1), QPoint(x2, y2), Qt::black, width, Qt::SolidLine);
    }

    // A rule across the table at `y`; gives the line below it.
    int rule(int y, int width)
    {
        // A width of 0 stands for the pen's own width, but at least 1. The gap of 0.3 text heights
        // below is the same one DrawSchedule adds for rows it only measures.
        const int w = width > 0 ? width : std::max(1, m_out.pen().width());
        line(m_out, left, y, ScheduleWidth, y, w);
        return y + RealToInt::roundToInt(0.3 * h);
    }

    void measureWidths(const TMembSched* List)
    {
        // A printed schedule measures afresh on each page. Other kinds keep the widths the caller
        // passed in and widen a column only when its longest text no longer fits.
        if (m_kind == u'P')
            MarkWidth = SizeWidth = PictureWidth = ScheduleWidth = -1;
        KXCanvas& c = m_out;
        useFont(c, 2, false);
        int sizeMin = GetMyTextWidth(c, QStringLiteral("Size Required"));
        int markMin = boldWidth(c, QStringLiteral("Mark"), 2);
        useFont(c, 2, false);
        for (const TMembSched* e = List; e; e = e->Next.get()) {
            markMin = std::max(markMin, boldWidth(c, e->Mark, 2));
            useFont(c, 2, false);
            sizeMin = std::max({sizeMin, GetMyTextWidth(c, e->size), GetMyTextWidth(c, gradeAndSpecies(e->grade, e->species))});
            if (!e->RibbonPlatesize.isEmpty())
                sizeMin = std::max({sizeMin, GetMyTextWidth(c, QStringLiteral("and Ribbon Plate of")),
                                    GetMyTextWidth(c, e->RibbonPlatesize),
                                    GetMyTextWidth(c, gradeAndSpecies(e->RibbonPlategrade, e->RibbonPlatespecies))});
        }
        useFont(c, 0, false);
        // The two spare letter widths are added only on replacement. With a longest mark of 60 and
        // W of 10 a new column is 80 wide, while a given width of 70 stays, as 60 fits in it.
        if (MarkWidth == -1 || MarkWidth < markMin)
            MarkWidth = markMin + 2 * W;
        if (SizeWidth == -1 || SizeWidth < sizeMin)
            SizeWidth = sizeMin + 2 * W;
        if (PictureWidth == -1)
            PictureWidth = MarkWidth;
        // 7.0866 inches are 180 mm, so at 96 dpi the table spans 680 pixels from its left edge. In
        // print it is held 20 units inside the right limit.
        if (ScheduleWidth == -1) {
            // 180 mm
            ScheduleWidth = left + RealToInt::roundToInt(c.logicalDpiY() * 7.086614173228346457);
            if (m_kind == u'P' && rightLimit > 0 && ScheduleWidth >= rightLimit)
                ScheduleWidth = rightLimit - 20;
        }
        // Applied last, so this minimum wins over the 180 mm and the right limit. It keeps the
        // description column from shrinking to nothing when the other columns are wide.
        ScheduleWidth = std::max(ScheduleWidth, left + MarkWidth + SizeWidth + PictureWidth +
                                                    2 * boldWidth(c, QStringLiteral("HDescription"), 2));
    }

    // The title and the column headings from the frame top; sets the
    // columns and the line rows start at.
    void heading()
    {
        KXCanvas& c = m_out;
        PrintLocRec loc;
        loc.TopX = left + 2 * W;
        loc.TopY = frameTop + RealToInt::roundToInt(0.3 * h);
        loc.BotY = loc.TopY;
        useFont(c, 4, true);
        GotoTxy(c, loc, QStringLiteral("MEMBER SCHEDULE"));
        useFont(c, 2, false);
        tableTop = loc.TopY + RealToInt::roundToInt(0.3 * h);
        const int y = rule(tableTop, 0);
        // With left 20, W 10, mark and picture widths 80 and size width 150, the title starts at
        // 40, the columns at 30, 110, 190 and 350, and the picture ends at 170. grid() draws its
        // lines one W to the left of a column.
        markLeft = loc.TopX - W;
        pictLeft = loc.TopX + MarkWidth - W;
        pictRight = pictLeft + PictureWidth - 2 * W;
        sizeLeft = pictLeft + PictureWidth;
        descLeft = loc.TopX + MarkWidth + PictureWidth + SizeWidth;
        useFont(c, 2, true);
        PrintLocRec mark = at(markLeft, y), pict = at(pictLeft, y), size = at(sizeLeft, y), desc = at(descLeft, y);
        GotoTxy(c, mark, QStringLiteral("Mark"));
        GotoTxy(c, size, QStringLiteral("Size Required"));
        GotoTxy(c, desc, QStringLiteral("Description"));
        GotoTxy(c, pict, QString());
        useFont(c, 0, false);
        // Rows start under the lowest of the four headings, so one that takes more height does not
        // run into the first row.
        current = std::max({mark.TopY, pict.TopY, size.TopY, desc.TopY});
    }

    static PrintLocRec at(int x, int y)
    {
        PrintLocRec loc;
        loc.TopX = x;
        loc.TopY = y;
        loc.BotY = y;
        return loc;
    }

    // Prints `text` wrapped at `width` one point smaller than normal (not
    // below 1 point) or in the normal size.
    static void wrapped(KXCanvas& c, const QString& text, int width, PrintLocRec& loc)
    {
        // Empty text is skipped and takes no line. loc is carried on, so successive calls with the
        // same loc stack their texts in one column.
        if (!text.isEmpty())
            PrintNotes(text, true, c, std::max(1, width), loc);
    }

    // Draws (on c) one row from y; gives its bottom. Without `real` the
    // cross-section is left out, the row only measured.
    int row(KXCanvas& c, const TMembSched& e, int y, bool real)
    {
        // Each column has its own position, starting at y and moving down as text is printed. The
        // row ends at the lowest of the four.
        PrintLocRec mark = at(markLeft, y), pict = at(pictLeft, y), size = at(sizeLeft, y), desc = at(descLeft, y);
        const bool unable = e.UnableToSpecifySize;
        const int descWidth = ScheduleWidth - descLeft - W;
        useFont(c, 2, true, unable);
        GotoTxy(c, mark, e.Mark);
        useFont(c, 2, false, unable);
        // Such a row has neither picture nor description. When the entry has notes, the advice to
        // seek an engineer is printed in their place.
        if (unable) {
            GotoTxy(c, size, QStringLiteral("No size adopted"));
            if (!e.Notes.isEmpty()) {
                useFont(c, -1, false, true);
                wrapped(c,
                        e.Mark + QStringLiteral(" has been found to support beams by other. Seek engineering advice "
                                                "about suitability of size specified."),
                        descWidth, desc);
            }
            useFont(c, 0, false);
        } else {
            const int sizeWidth = SizeWidth - W;
            wrapped(c, e.size, sizeWidth, size);
            wrapped(c, gradeAndSpecies(e.grade, e.species), sizeWidth, size);
            if (!e.RibbonPlatesize.isEmpty()) {
                wrapped(c, QStringLiteral("and Ribbon Plate of"), sizeWidth, size);
                wrapped(c, e.RibbonPlatesize, sizeWidth, size);
                wrapped(c, gradeAndSpecies(e.RibbonPlategrade, e.RibbonPlatespecies), sizeWidth, size);
            }
            useFont(c, 0, false);
            const int side = std::max(0, pictRight - pictLeft);
            // The picture box is a square as wide as its column. Its height plus a quarter line is
            // reserved even when the row is only measured, so the trial and the drawn row end
            // alike: a side of 60 and h of 20 take 65.
            int pictEnd = pict.TopY + side + h / 4;
            if (side > 0 && crossSectionRoutine()) {
                if (real) {
                    PrintLocRec box;
                    box.TopX = pictLeft;
                    box.TopY = pict.TopY;
                    box.BotX = pictRight;
                    box.BotY = pict.TopY + side;
                    crossSectionRoutine()(mct, c, dxfCanvas, e.NumOf, e.SectWidth, e.SectDepth, e.SectGrade,
                                          e.SectName, systemPath, box, pdf);
                    // The drawing routine gets the canvas itself and may leave another font on it,
                    // so the normal one is selected again.
                    useFont(c, 0, false);
                }
            } else if (side > 0) {
                // the row makes room for the text as it does when measured
                PrintLocRec note = at(pictLeft, pict.TopY);
                useFont(c, -1, false);
                wrapped(c, DesignProgramDialogServices::NotAvailableMessage(QStringLiteral("DrawDesignCrossSection")),
                        side, note);
                useFont(c, 0, false);
                // A message taller than the square makes the row grow with it.
                pictEnd = std::max(pictEnd, note.TopY);
            }
            pict.TopY = pictEnd;
            wrapped(c, e.Description, descWidth, desc);
            useFont(c, -1, false);
            wrapped(c, e.Notes, descWidth, desc);
            useFont(c, 0, false);
        }
        return std::max({mark.TopY, pict.TopY, size.TopY, desc.TopY});
    }

    // The column lines and the frame of the page down to `y`.
    void grid(int y)
    {
        // Drawn when the page's last row is known, since the lines run down to its bottom. They
        // begin at tableTop and so leave the title undivided.
        line(m_out, sizeLeft - W, tableTop, sizeLeft - W, y, 1);
        line(m_out, pictLeft - W, tableTop, pictLeft - W, y, 1);
        line(m_out, descLeft - W, tableTop, descLeft - W, y, 1);
        const int width = m_kind == u'P' ? NewKelvraGraf::SetPixelValue(6, m_out.logicalDpiY()) : 1;
        line(m_out, left, frameTop, ScheduleWidth, frameTop, width);
        line(m_out, ScheduleWidth, frameTop, ScheduleWidth, y, width);
        line(m_out, ScheduleWidth, y, left, y, width);
        line(m_out, left, y, left, frameTop, width);
    }
};

// The next portrait page of a printed schedule: of the PDF document in the
// settings' font, else of the printer while it prints. False, with a
// message and a printer job aborted, when neither can take one.
bool nextPage(KXPdfDocument* pdf, const TLumoraSystemData* settings)
{
    TKELVRAPrinter* printer = KELVRAPrinter();
    bool started = false;
    if (pdf) {
        KXCanvas& canvas = pdf->canvas();
        const QFont kept = canvas.font();
        KXFont font;
        const bool ownFont = settings && settings->GetFontRecord().FR_size > 0;
        if (ownFont)
            FontRecords::toFont(settings->GetFontRecord(), font);
        // Success is judged by the page count going up, as the call's result is not used here.
        const int before = pdf->pageCount();
        NewKelvraGraf::SetPDFNewPage(*pdf, false, font);
        // the schedule's own sizes are steps from the font it started with
        canvas.setFont(kept);
        started = pdf->pageCount() > before;
    } else if (printer && printer->Printing()) {
        started = PrintGuarded([printer] { printer->NewPage(); });
    }
    if (started)
        return true;
    // An open print job is aborted before the message is shown, so the job is not left waiting
    // while the user reads it.
    if (printer && printer->Printing())
        PrintGuarded([printer] { printer->Abort(); });
    newkelvrawerr::KELVRAShowMessage(PageFailed);
    return false;
}

// Converts a length between resolutions; DrawSchedule swaps the last two arguments for the way
// back. 1200 at 600 dpi becomes 600 at 300 dpi, and -1, not measured yet, passes through unscaled.
int toPdf(int value, double printerDpi, double pdfDpi)
{
    return value == -1 ? -1 : RealToInt::roundToInt(value / printerDpi * pdfDpi);
}

} // namespace

// Returns false when a further page could not be started. The four widths go in and come out, so a
// caller can pass them to the next call for the same columns. Loc returns the area taken, and
// PageRect the page's area when a border is printed.
bool DrawSchedule(PrintLocRec& Loc, QChar OutputKind, KXCanvas& Canvas, PrintLocRec& PageRect, bool PrintBorder,
                  const TLumoraSystemData* SystemData, const TLumoraClientdata* ClientData, int PageToShow,
                  int PageWidth, int PageHeight, const QString& SystemPath, KXPdfDocument* PDFDocument,
                  TKELVRAPrinter* Printer, const TMembSched* List, int& PageCount, int& PictureWidth,
                  int& ScheduleWidth, int& SizeWidth, int& MarkWidth, TDXFCanvas* DXFCanvas, int PageNumberOffset)
{
    // the printer of the call; the widths at the PDF page's resolution
    TakeOffPrintUnitPages::PrinterInstalled installed(Printer);
    // A DXF canvas comes before a PDF document, and Canvas is used when neither is given.
    KXCanvas& out = DXFCanvas ? static_cast<KXCanvas&>(*DXFCanvas) : (PDFDocument ? PDFDocument->canvas() : Canvas);
    TakeOffPrintUnitPages::CanvasKept kept(out);
    const QChar kind = OutputKind.toUpper();
    double printerDpi = 0;
    double pdfDpi = 0;
    if (PDFDocument) {
        // The floor of 1 keeps the conversions from dividing by zero when a canvas reports no
        // resolution.
        printerDpi = std::max(1, KELVRAPrinter()->GetCanvas().logicalDpiY());
        pdfDpi = std::max(1, PDFDocument->canvas().logicalDpiY());
    }
    ScheduleDrawer D(out, kind, DXFCanvas != nullptr);
    D.mct = ClientData ? ClientData->GetMaterialCodeType() : mct_Australia;
    D.systemPath = SystemPath;
    D.pdf = PDFDocument;
    D.dxfCanvas = DXFCanvas;
    D.MarkWidth = MarkWidth;
    D.SizeWidth = SizeWidth;
    D.PictureWidth = PictureWidth;
    D.ScheduleWidth = ScheduleWidth;
    if (PDFDocument && ScheduleWidth != -1) {
        D.MarkWidth = toPdf(MarkWidth, printerDpi, pdfDpi);
        D.SizeWidth = toPdf(SizeWidth, printerDpi, pdfDpi);
        D.PictureWidth = toPdf(PictureWidth, printerDpi, pdfDpi);
        D.ScheduleWidth = toPdf(ScheduleWidth, printerDpi, pdfDpi);
    }

    // the table from the start position, in black
    const PrintLocRec start = Loc;
    Loc.BotX = 0;
    Loc.BotY = 0;
    QPen pen = out.pen();
    pen.setColor(Qt::black);
    out.setPen(pen);
    out.setBrushStyle(Qt::NoBrush);
    D.useFont(out, 0, false);
    // Measured in the normal font before the first page, because left and frameTop are placed by W
    // and the rule gaps by h.
    D.h = GetMyTextHeight(out, QStringLiteral("H"));
    D.W = GetMyTextWidth(out, QStringLiteral("H"));

    // a page: its border, the widths and the heading
    auto pageStart = [&]() {
        if (PrintBorder) {
            PageRect = TakeOffPrintUnit::PrintOutBorder(KELVRAPrinter(), PDFDocument, &out, PageHeight, PageWidth, PageNumberOffset,
                                                        SystemPath, ClientData, SystemData);
            // Printing the border can change font and brush, so both are set again before anything
            // is measured.
            D.useFont(out, 0, false);
            out.setBrushStyle(Qt::NoBrush);
            D.left = PageRect.TopX + 2 * D.W;
            D.frameTop = PageRect.TopY;
            D.bottomLimit = PageRect.BotY;
            D.rightLimit = start.BotX > 0 ? start.BotX : PageRect.BotX;
        } else {
            // Without a border each page starts at the caller's position. The bottom limit is that
            // of PageRect if it has one, else of the start area.
            D.left = start.TopX + 2 * D.W;
            D.frameTop = start.TopY + D.W;
            D.bottomLimit = PageRect.BotY > 0 ? PageRect.BotY : start.BotY;
            D.rightLimit = start.BotX;
        }
        // The widths must come before the heading, which works out the columns from them.
        D.measureWidths(List);
        D.heading();
    };
    pageStart();

    // the rows; a row that would end within a line of the bottom starts the next page
    bool ok = true;
    PageCount = 1;
    int page = 1;
    int rowsOnPage = 0;
    bool firstPrintedRow = true;
    const TMembSched* e = List;
    while (e) {
        const int y = D.current;
        int bottom = 0;
        {
            // A dry run: the row goes to a trial canvas in the same font and without its picture,
            // just to learn where it would end.
            TakeOffPrintUnitPages::TrialCanvas trial(out);
            trial.setFont(out.font());
            bottom = D.row(trial, *e, y, false);
        }
        // a row taller than an empty page is drawn there rather than
        // breaking page after page for it
        if (!DXFCanvas && D.bottomLimit > 0 && bottom >= D.bottomLimit - D.h && rowsOnPage > 0) {
            ++PageCount;
            // The frame is closed while the finished page is still current; after nextPage the
            // lines would land on the new one.
            if (kind == u'P')
                D.grid(D.current);
            ++page;
            // For kind 'S' the loop stops once the wanted page is full. PageCount is then one more
            // than PageToShow, which says that another page follows but is not the total.
            if (kind == u'S' && PageToShow < page)
                break;
            if (kind == u'P' && !nextPage(PDFDocument, SystemData)) {
                ok = false;
                break;
            }
            pageStart();
            rowsOnPage = 0;
            // The entry is not advanced, so the same row is measured again from the new page's
            // first line. With rowsOnPage at 0 it cannot break a second time.
            continue;
        }
        if (DXFCanvas || kind == u'P' || (kind == u'S' && page == PageToShow)) {
            // The heavy rule goes above the first row of the whole printed schedule, and 0 leaves
            // later printed rows and DXF rows to the pen's own width.
            const int width = kind == u'S' ? 1
                              : (kind == u'P' && firstPrintedRow)
                                  ? NewKelvraGraf::SetPixelValue(6, out.logicalDpiY())
                                  : 0;
            const int rowTop = D.rule(y, width);
            D.current = D.row(out, *e, rowTop, true);
            firstPrintedRow = false;
        } else {
            // Rows of pages that are not shown still move the position on by the same amount as
            // drawn ones, so breaks fall in the same places whichever page is asked for.
            D.current = bottom + RealToInt::roundToInt(0.3 * D.h);
        }
        ++rowsOnPage;
        e = e->Next.get();
    }

    // the last frame, and the widths handed back at the printer's resolution
    if (ok)
        D.grid(D.current);
    Loc.BotY = D.current;
    Loc.TopX = start.TopX;
    Loc.TopY = start.TopY;
    // This is the right edge as an x position, on the output canvas's own scale; unlike the widths
    // below, Loc is not converted for a PDF.
    Loc.BotX = D.ScheduleWidth;
    MarkWidth = D.MarkWidth;
    SizeWidth = D.SizeWidth;
    PictureWidth = D.PictureWidth;
    ScheduleWidth = D.ScheduleWidth;
    // Undoes the conversion made on entry, so the caller's widths stay at printer resolution
    // whether or not a PDF was written.
    if (PDFDocument) {
        MarkWidth = toPdf(MarkWidth, pdfDpi, printerDpi);
        SizeWidth = toPdf(SizeWidth, pdfDpi, printerDpi);
        PictureWidth = toPdf(PictureWidth, pdfDpi, printerDpi);
        ScheduleWidth = toPdf(ScheduleWidth, pdfDpi, printerDpi);
    }
    return ok;
}

} // namespace DesignScheduleUnit
