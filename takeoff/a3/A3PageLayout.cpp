/*
 * Moves a floor's sheet layout between its ini section and a record, and keeps the lists of
 * graphics and leaders placed on the sheets. Loading fills the record with defaults first and then
 * lays the stored values over them; saving erases the section and writes it whole inside one
 * update. Diagrams, labels and leaders are stored as blank-separated text entries, which the Parse
 * functions take apart and the Text functions put together in the same field order. New graphics
 * and leaders are numbered one above the highest number in their list, so numbering depends on
 * what the list holds at that moment.
 */
#include "takeoff/a3/A3PageLayout.h"

#include "core/files/KXFont.h"
#include "core/files/TKXIniFile.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace A3PageLayout {

namespace {

// The default handed to the probe for ScheduleFontName. Getting it back means the key is absent,
// so a font stored under this very name would count as absent too.
const QString FontProbe = QStringLiteral("ERROR");

// The order Left, Top, Right, Bottom is the one readRect and rectFields read: "10 20 110 70" is a
// place 100 wide and 50 high.
QString rectText(const TRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

// Four blank-separated decimal integers; anything else gives `fallback`.
TRect readRect(const TKXIniFile& ini, const QString& section, const QString& key, const TRect& fallback)
{
    // A run of blanks counts as one separator. An absent key reads as an empty string, which has
    // no parts and so takes the fallback below.
    const QStringList parts = ini.ReadString(section, key, QString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return fallback;
    // Parsed into an array first, so one bad number gives the whole fallback and not a mix of
    // stored and default edges.
    qint32 v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return fallback;
    }
    return TRect{v[0], v[1], v[2], v[3]};
}

// A field that is missing, no integer or beyond the range of int gives 0, so a short or damaged
// entry still parses.
int intField(const QStringList& f, int i)
{
    if (i >= f.size())
        return 0;
    bool ok = false;
    const int v = f[i].toInt(&ok);
    return ok ? v : 0;
}

// Pages count from 1, so a missing, malformed or zero field gives 1. Other numbers pass unchanged,
// negative ones too; A3OutputSheet later sends whatever is not 2 or 3 to sheet 1.
int pageField(const QStringList& f, int i)
{
    if (i >= f.size())
        return 1;
    bool ok = false;
    const int v = f[i].toInt(&ok);
    return ok && v != 0 ? v : 1;
}

// Field 0 is the name or label up to the first blank; the numbers follow from index 1. The index
// arguments of intField and pageField rely on this.
QStringList fields(const QString& entry)
{
    return entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Diagram and label entries both hold their place in fields 1 to 4. Leader entries hold a point in
// 1 and 2 and must not be read with this.
TRect rectFields(const QStringList& f)
{
    return TRect{intField(f, 1), intField(f, 2), intField(f, 3), intField(f, 4)};
}

// Halves round away from zero: 1001 at a factor of 0.5 is 500.5 and becomes 501.
qint32 scaled(qint32 v, double f)
{
    return static_cast<qint32>(std::lround(v * f));
}

// The edges are rounded one by one, so a width may differ by a dot from the scaled width: edges 1
// and 4 at 0.5 become 1 and 2. Equal edges stay equal, so a place that counts as not stored
// remains so.
TRect scaled(const TRect& r, double f)
{
    return TRect{scaled(r.Left, f), scaled(r.Top, f), scaled(r.Right, f), scaled(r.Bottom, f)};
}

// The entry with its numbers 1 .. count scaled, the other fields as they stand.
QString scaledEntry(const QString& entry, int count, double f)
{
    // Field 0 is the name and is left alone. The count is 4 for a place and 2 for a point, which
    // keeps label numbers, links and pages out of the scaling. A short entry gets no fields added.
    QStringList parts = fields(entry);
    for (int i = 1; i <= count && i < parts.size(); ++i)
        parts[i] = QString::number(scaled(intField(parts, i), f));
    return parts.join(QLatin1Char(' '));
}

// The index stands before the word: with the word ConnLabel the count is under NumConnLabel and
// the entries under 0ConnLabel, 1ConnLabel and so on. A negative count reads nothing.
void readList(const TKXIniFile& ini, const QString& section, const QString& word, QStringList& list, int keys)
{
    list.clear();
    // a count beyond the keys the section holds names entries that are not there
    const int n = std::min(ini.ReadInteger(section, QStringLiteral("Num") + word, 0), keys);
    for (int i = 0; i < n; ++i) {
        // Dropping empty entries closes the gap, so an index in the list may be lower than the
        // stored one: with 1ConnLabel absent, 2ConnLabel lands at index 1.
        const QString entry = ini.ReadString(section, QString::number(i) + word, QString());
        if (!entry.isEmpty())
            list.append(entry);
    }
}

bool writeList(TKXIniFile& ini, const QString& section, const QString& word, const QStringList& list)
{
    bool ok = ini.WriteInteger(section, QStringLiteral("Num") + word, int(list.size()));
    // The write stands before "&& ok" so that it still runs after an earlier one failed; the other
    // way round the first failure would skip the rest.
    for (int i = 0; i < list.size(); ++i)
        ok = ini.WriteString(section, QString::number(i) + word, list[i]) && ok;
    return ok;
}

} // namespace

// The parts are joined as they stand, so the path must end with a separator.
QString LayoutFileName(const QString& path, const QString& jobName)
{
    return path + jobName + QStringLiteral(".TA3");
}

void DefaultA3PageLayout(TA3PageLayoutRecord& layout, TLumoraSystemData& suite, const TTakeoffSystemdata& takeoff)
{
    // Replaces the whole record, so nothing of a floor loaded before is carried over; the places
    // not set below stay empty and the text lists too.
    layout = TA3PageLayoutRecord{};
    layout.PrintInColor = true;
    layout.ShowPlanToScale = true;
    layout.PlanScale = 100;
    layout.ShowSupport = layout.ShowNotes = layout.ShowSchedule = true;
    layout.ShowCuttingSchedule = layout.ShowWallLegend = layout.ShowJoistSpacing = true;
    layout.ShowBracketSchedule = layout.ShowPenetrationSchedule = layout.ShowLoadTable = true;
    layout.ShowLengths_Count_JoistNumber = true;
    layout.CompanyLogoRect = takeoff.GetCompanyLogoRect();
    layout.CompanyLogo = takeoff.GetCompanyLogo();
    layout.ShowSheetNumbers = true;
    layout.FirstSheetLandscape = layout.SecondSheetLandscape = layout.ThirdSheetLandscape = true;
    layout.SheetNumber1 = 1;
    layout.SheetNumber2 = 2;
    layout.SheetNumber3 = 3;
    layout.NumberOfSheets = 1;
    KXFont font;
    suite.GetA3ScheduleFontRec(font);
    layout.ScheduleFont.FR_name = font.name;
    layout.ScheduleFont.FR_size = font.size();
    layout.ScheduleFont.FR_Color = font.color;
    layout.SchedulePageNumber1 = layout.SchedulePageNumber2 = layout.PenetrationSchedulePageNumber = 1;
    // An index into the paper sizes A0 to A3 of A3PaperMetrics, so 3 is A3.
    layout.PaperSize = 3;
    // Zero means that no resolution is known: ScaleA3PageLayout then notes the new one without
    // moving anything, and drawA3Page uses the canvas's own.
    layout.PrinterDPI = 0;
}

namespace {

// The flags, numbers, places and logo of a sheet layout, in the order the
// file holds them: one list for reading and writing.
template <class Layout, class Bool, class Int, class Rect, class Text>
void forEachSheetKey(Layout& layout, Bool b, Int i, Rect r, Text t)
{
    // When loading, the callbacks take the field by reference and overwrite it; when saving, the
    // layout is const and they take its value. A key renamed here is no longer found in existing
    // files, and its field falls back to the default without a message.
    b("PrintTitleAlongRight", layout.PrintTitleAlongRight);
    b("PrintInColor", layout.PrintInColor);
    b("ShowPlanToScale", layout.ShowPlanToScale);
    i("PlanScale", layout.PlanScale);
    b("ShowSupport", layout.ShowSupport);
    b("ShowNotes", layout.ShowNotes);
    b("ShowSchedule", layout.ShowSchedule);
    b("RotateSchedule", layout.RotateSchedule);
    b("SplitSchedule", layout.SplitSchedule);
    b("ShowCuttingSchedule", layout.ShowCuttingSchedule);
    b("ShowWallLegend", layout.ShowWallLegend);
    b("ShowJoistSpacing", layout.ShowJoistSpacing);
    b("ShowBracketSchedule", layout.ShowBracketSchedule);
    b("ShowPenetrationSchedule", layout.ShowPenetrationSchedule);
    b("ShowLoadTable", layout.ShowLoadTable);
    b("ShowLengths_Count_JoistNumber", layout.ShowLengths_Count_JoistNumber);
    r("ScheduleRect1", layout.ScheduleRect1);
    r("ScheduleRect2", layout.ScheduleRect2);
    r("CuttingScheduleRect", layout.CuttingScheduleRect);
    r("JoistSpacingRect", layout.JoistSpacingRect);
    r("LoadTableRect", layout.LoadTableRect);
    r("BracketScheduleRect", layout.BracketScheduleRect);
    r("PenetrationScheduleRect", layout.PenetrationScheduleRect);
    r("PlanRect", layout.PlanRect);
    r("LegendRect", layout.LegendRect);
    r("PlanTitleRect", layout.PlanTitleRect);
    r("WallLegendRect", layout.WallLegendRect);
    r("TitleRect", layout.TitleRect);
    r("CompanyLogoRect", layout.CompanyLogoRect);
    t("CompanyLogo", layout.CompanyLogo);
    b("ShowSheetNumbers", layout.ShowSheetNumbers);
    b("FirstSheetLandscape", layout.FirstSheetLandscape);
    b("SecondSheetLandscape", layout.SecondSheetLandscape);
    b("ThirdSheetLandscape", layout.ThirdSheetLandscape);
    // The first sheet's key carries no digit, unlike those of the second and third.
    i("SheetNumber", layout.SheetNumber1);
    i("SheetNumber2", layout.SheetNumber2);
    i("SheetNumber3", layout.SheetNumber3);
    i("NumberOfSheets", layout.NumberOfSheets);
}

} // namespace

void LoadA3PageLayout(const QString& path, const QString& jobName, int floor, TA3PageLayoutRecord& layout,
                      TLumoraSystemData& suite, const TTakeoffSystemdata& takeoff)
{
    // The defaults must be in place before any key is read, because the readers below pass the
    // field's present value as their fallback.
    DefaultA3PageLayout(layout, suite, takeoff);
    const TKXIniFile ini(LayoutFileName(path, jobName));
    const QString s = QString::number(floor);
    QStringList sectionKeys;
    ini.ReadSection(s, sectionKeys);
    // Bounds the list counts: a stored count of a million in a section of 60 keys makes readList
    // try 60 indexes at most.
    const int keys = int(sectionKeys.size());
    auto b = [&](const char* key, bool& field) { field = ini.ReadBool(s, QLatin1String(key), field); };
    auto i = [&](const char* key, qint32& field) { field = ini.ReadInteger(s, QLatin1String(key), field); };
    auto r = [&](const char* key, TRect& field) { field = readRect(ini, s, QLatin1String(key), field); };

    auto t = [&](const char* key, QString& field) { field = ini.ReadString(s, QLatin1String(key), field); };
    forEachSheetKey(layout, b, i, r, t);
    // The three font keys are taken as a group. Without a name, the size and colour keys are not
    // read and the suite's font stays; with a name, a missing size is 8 and a missing colour 0,
    // not the suite's values.
    if (ini.ReadString(s, QStringLiteral("ScheduleFontName"), FontProbe) != FontProbe) {
        layout.ScheduleFont.FR_name = ini.ReadString(s, QStringLiteral("ScheduleFontName"), QStringLiteral("Arial")).left(255);
        layout.ScheduleFont.FR_size = ini.ReadInteger(s, QStringLiteral("ScheduleFontSize"), 8);
        layout.ScheduleFont.FR_Color = ini.ReadInteger(s, QStringLiteral("ScheduleFontColor"), 0);
    }
    readList(ini, s, QStringLiteral("ConnDiagram"), layout.ConnDiagram, keys);
    i("SchedulePageNumber1", layout.SchedulePageNumber1);
    i("SchedulePageNumber2", layout.SchedulePageNumber2);
    i("PenetrationSchedulePageNumber", layout.PenetrationSchedulePageNumber);
    readList(ini, s, QStringLiteral("ConnLabel"), layout.ConnLabel, keys);
    readList(ini, s, QStringLiteral("ConnLeader"), layout.ConnLeader, keys);
    i("PaperSize", layout.PaperSize);
    i("PrinterDPI", layout.PrinterDPI);
}

bool SaveA3PageLayout(const QString& path, const QString& jobName, int floor, const TA3PageLayoutRecord& layout,
                      QString* error)
{
    TKXIniFile ini(LayoutFileName(path, jobName));
    // Takes the message from the ini object, so it serves a failed start as well as a failed end
    // of the update.
    auto fail = [&]() {
        if (error)
            *error = ini.lastError();
        return false;
    };
    // The results of the single writes below are not looked at; endUpdate decides whether the save
    // succeeded.
    if (!ini.beginUpdate())
        return fail();
    const QString s = QString::number(floor);
    // Without this, a list that became shorter would leave its old entries behind: going from
    // three labels to one would keep 1ConnLabel and 2ConnLabel.
    ini.EraseSection(s);
    auto b = [&](const char* key, bool v) { ini.WriteBool(s, QLatin1String(key), v); };
    auto i = [&](const char* key, int v) { ini.WriteInteger(s, QLatin1String(key), v); };
    auto r = [&](const char* key, const TRect& v) { ini.WriteString(s, QLatin1String(key), rectText(v)); };

    auto t = [&](const char* key, const QString& v) { ini.WriteString(s, QLatin1String(key), v); };
    forEachSheetKey(layout, b, i, r, t);
    ini.WriteString(s, QStringLiteral("ScheduleFontName"), layout.ScheduleFont.FR_name.toQString());
    i("ScheduleFontSize", layout.ScheduleFont.FR_size);
    i("ScheduleFontColor", layout.ScheduleFont.FR_Color);
    // Count and entries are written apart, not through writeList, because the page number keys
    // stand between them in the file.
    i("NumConnDiagram", int(layout.ConnDiagram.size()));
    i("SchedulePageNumber1", layout.SchedulePageNumber1);
    i("SchedulePageNumber2", layout.SchedulePageNumber2);
    i("PenetrationSchedulePageNumber", layout.PenetrationSchedulePageNumber);
    for (int k = 0; k < layout.ConnDiagram.size(); ++k)
        ini.WriteString(s, QString::number(k) + QStringLiteral("ConnDiagram"), layout.ConnDiagram[k]);
    writeList(ini, s, QStringLiteral("ConnLabel"), layout.ConnLabel);
    writeList(ini, s, QStringLiteral("ConnLeader"), layout.ConnLeader);
    i("PaperSize", layout.PaperSize);
    i("PrinterDPI", layout.PrinterDPI);
    if (!ini.endUpdate())
        return fail();
    return true;
}

void ScaleA3PageLayout(TA3PageLayoutRecord& layout, int dpi)
{
    // Equal resolutions skip the work, so calling this again with the same dpi changes nothing. A
    // layout without a resolution is taken to be at dpi already.
    if (layout.PrinterDPI != 0 && layout.PrinterDPI != dpi) {
        // From 300 to 600 dpi the factor is 2, and a left edge of 450 becomes 900. The dpi must be
        // above 0, or the places scaled here all collapse to 0.
        const double f = double(dpi) / double(layout.PrinterDPI);
        for (TRect* r : {&layout.CuttingScheduleRect, &layout.ScheduleRect1, &layout.ScheduleRect2,
                         &layout.BracketScheduleRect, &layout.PlanRect, &layout.LegendRect, &layout.PlanTitleRect,
                         &layout.TitleRect, &layout.WallLegendRect, &layout.JoistSpacingRect, &layout.LoadTableRect,
                         &layout.PenetrationScheduleRect})
            *r = scaled(*r, f);
        for (QString& e : layout.ConnDiagram)
            e = scaledEntry(e, 4, f);
        for (QString& e : layout.ConnLabel)
            e = scaledEntry(e, 4, f);
        // Two numbers, not four: the third and fourth of a leader are its link and page.
        for (QString& e : layout.ConnLeader)
            e = scaledEntry(e, 2, f);
    }
    layout.PrinterDPI = dpi;
}

ConnDiagramEntry ParseConnDiagram(const QString& entry)
{
    const QStringList f = fields(entry);
    // For an empty entry value(0) gives an empty name, the place is all zero and the page 1.
    return ConnDiagramEntry{f.value(0), rectFields(f), pageField(f, 5)};
}

ConnLabelEntry ParseConnLabel(const QString& entry)
{
    const QStringList f = fields(entry);
    return ConnLabelEntry{f.value(0), rectFields(f), intField(f, 5), pageField(f, 6)};
}

ConnLeaderEntry ParseConnLeader(const QString& entry)
{
    const QStringList f = fields(entry);
    return ConnLeaderEntry{f.value(0), QPoint(intField(f, 1), intField(f, 2)), intField(f, 3), pageField(f, 4)};
}

QString ConnDiagramText(const QString& name, const TRect& rect, int page)
{
    return QStringLiteral("%1 %2 %3").arg(name, rectText(rect)).arg(page);
}

// "A 10 20 60 70 2 1" is label A in the box (10, 20) to (60, 70), number 2, on page 1;
// ParseConnLabel reads the number at field 5 and the page at 6.
QString ConnLabelText(const QString& label, const TRect& rect, int labelID, int page)
{
    return QStringLiteral("%1 %2 %3 %4").arg(label, rectText(rect)).arg(labelID).arg(page);
}

// "A 400 300 2 1" is an arrow at (400, 300) that belongs to label A number 2, on page 1.
QString ConnLeaderText(const QString& label, QPoint point, int link, int page)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(label).arg(point.x()).arg(point.y()).arg(link).arg(page);
}

} // namespace A3PageLayout

QByteArray NewA3Metafile()
{
    return {};
}

QByteArray CreateA3Picture()
{
    return {};
}

TA3ScreenGraphic* AddA3ScreenGraphic(bool allowMove, bool allowCopy, bool allowDelete, TA3GraphicList& list,
                                     const QString& name, TA3GraphicType kind, bool isCuttingSchedule,
                                     bool allowResize, bool isSchedule)
{
    // Starting from 0 gives the first node number 1. Once the node with the highest number is
    // removed, its number is given out again.
    qint32 highest = 0;
    for (const TA3ScreenGraphic& g : list)
        highest = std::max(highest, g.ScreenSearchID);
    TA3ScreenGraphic& g = list.emplace_back();
    g.MetaFile = NewA3Metafile();
    g.Graphic = CreateA3Picture();
    g.AllowMove = allowMove;
    g.AllowCopy = allowCopy;
    g.AllowDelete = allowDelete;
    g.AllowResize = allowResize;
    g.IsCuttingSchedule = isCuttingSchedule;
    g.IsSchedule = isSchedule;
    g.GraphicName = name;
    g.GraphicType = kind;
    g.ScreenSearchID = highest + 1;
    // The address stays good while other nodes come and go, as the list never moves its nodes; it
    // ends when this node is removed or the list cleared.
    return &g;
}

void DisposeA3ScreenGraphic(const TA3ScreenGraphic* node, TA3GraphicList& list)
{
    // A null node empties the list, so a pointer from a look-up that may find nothing must be
    // tested before it is passed here.
    if (!node) {
        list.clear();
        return;
    }
    // Compares addresses, not contents: a node of another list removes nothing.
    list.remove_if([node](const TA3ScreenGraphic& g) { return &g == node; });
}

void AddA3LeaderData(const QString& label, QPoint point, int link, TA3LeaderList& list, int page)
{
    if (label.isEmpty())
        return;
    qint32 highest = 0;
    for (const TA3LeaderData& l : list)
        highest = std::max(highest, l.SearchID);
    list.push_back(TA3LeaderData{point, label, link, highest + 1, page});
}

void DisposeA3LeaderData(const QString& label, int link, int searchID, TA3LeaderList& list)
{
    // Tested before the label and search number are looked at, so these have no effect when the
    // link is 0.
    if (link == 0) {
        list.clear();
        return;
    }
    // Numbers given out by AddA3LeaderData start at 1, so a searchID of 0 matches none of them and
    // leaves label and link to decide.
    list.remove_if([&](const TA3LeaderData& l) {
        return (l.ConnLabel == label && l.ConnLabelIDLink == link) || l.SearchID == searchID;
    });
}

void MoveA3RectTo(TRect& rect, const TRect& stored)
{
    if (stored.Left == stored.Right)
        return;
    // Taken before rect is overwritten. A rect of 200 x 80 with a stored corner (500, 40) becomes
    // (500, 40) to (700, 120); the stored right and bottom play no part.
    const qint32 w = rect.width();
    const qint32 h = rect.height();
    rect = TRect{stored.Left, stored.Top, stored.Left + w, stored.Top + h};
}
