/*
 * Saves a takeoff job and reads it back. A save writes the same data twice, to an ini file of
 * named sections and to a stream of values without names, together with a small summary file and a
 * file of gathered marks. Reading prefers the stream and falls back to the ini file, of which it
 * also knows older layouts. Stream values are found by their order alone, so Save with
 * writeFloorBlocks and ReadJobFiles with readFloorBlocks must keep step. New files are written
 * under temporary names and renamed once all are whole. A load that fails sets LoadError, and Save
 * then refuses to run.
 */
#include "model/takeoff/TakeoffJobFiles.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/JobFileCheck.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <future>

#include <unistd.h>

using namespace TakeoffTextFields;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;

namespace TakeoffJobFiles {

const char* const LoadErrorSaveMessage =
    "An error has occured loading the current job. By saving the job could result in data been lost. Email current "
    "job to Vantree for furtehr help.";
const char* const AutoSaveQuestion =
    "An autosave file for the current job you wish to open exists. Do you wish to open this autosave file?";
const char* const PostsReadMessage =
    "An error has occured reading in the posts. Do not try to save current job as it may result in data being lost. "
    "EMail current job to Vantree for further help.";
const char* const ServicesReadMessage =
    "An error has occured reading in the services. Do not try to save current job as it may result in data being "
    "lost. EMail current job to Vantree for further help.";
const char* const DimensionLinesReadMessage =
    "An error has occured reading in the dimension lines. Do not try to save current job as it may result in data "
    "being lost. EMail current job to Vantree for further help.";
// The common ending that ReadJobFiles puts after its own reason; the list messages around it
// already contain this advice and are shown as they stand.
const char* const JobReadAdvice =
    "Do not try to save current job as it may result in data being lost. EMail current job to Vantree for further "
    "help.";
const char* const OverrideReadMessage =
    "An error has occured reading in the override order lengths. Do not try to save current job as it may result in "
    "data being lost. EMail current job to Vantree for further help.";

// The order here is the stored format and differs from the order of the struct: WindSpeedUltimate
// is field 8, FloorPL field 10 and AltRoofDL field 13. ReadDefaultLoadsText takes the fields by
// these numbers, so a new load belongs at the end of both, where it moves no other field.
QString DefaultLoadsText(const TDefaultLoads& d)
{
    return FieldWriter()
        .real(d.FloorLL).real(d.BalconyLL).real(d.RoofDL).real(d.CeilingDL).real(d.UppFloorDL).real(d.LowFloorDL)
        .real(d.WallDL).real(d.WindSpeedUltimate).boolean(d.Cyclonic).real(d.FloorPL).boolean(d.Temperature)
        .real(d.EMC).real(d.AltRoofDL).real(d.BalconyDL).real(d.SnowLoad)
        .result();
}

// The counterpart of DefaultLoadsText, with field numbers from 1 to 15. It also gets the default
// text of ReadJobFiles, which has eleven fields and so ends at Temperature.
void ReadDefaultLoadsText(const QString& text, TDefaultLoads& d)
{
    const FieldReader r(text);
    d.FloorLL = r.real(1);
    d.BalconyLL = r.real(2);
    d.RoofDL = r.real(3);
    d.CeilingDL = r.real(4);
    d.UppFloorDL = r.real(5);
    d.LowFloorDL = r.real(6);
    d.WallDL = r.real(7);
    d.WindSpeedUltimate = r.real(8);
    d.Cyclonic = r.boolean(9);
    d.FloorPL = r.real(10);
    d.Temperature = r.boolean(11);
    d.EMC = r.real(12);
    d.AltRoofDL = r.real(13);
    d.BalconyDL = r.real(14);
    d.SnowLoad = r.real(15);
}

// Field 5 is written empty, because writeFloorBlocks stores the notes as a value of their own. It
// still has to be there: the reader takes Depth from field 6 and Width from field 7.
QString PostText(const TPosts& p)
{
    return FieldWriter()
        .point(p.ActualCo_ord).text(p.Mark).integer(p.SearchMark).text(p.Description).raw(QString())
        .integer(p.Depth).integer(p.Width)
        .result();
}

// The notes are encoded by EncodeField first and so go in raw, as field 7. The points of the
// centre line are not part of this text; writeFloorBlocks writes them after it with their count.
QString ServiceText(const TServiceData& s)
{
    return FieldWriter()
        .integer(s.SearchMark).text(s.ServiceName).integer(s.ServiceWidth).integer(s.ServiceDepth)
        .integer(s.PenetrationShape).boolean(s.ServiceFlexible).raw(TakeoffTextFields::EncodeField(s.Notes))
        .integer(s.ServiceType)
        .result();
}

// Ten numbers separated by spaces, then the points of a chain. A point is already an "X Y" text
// and adds two words, so a chain of three points gives 16 words, with the first point in words 11
// and 12. The flags are written as 0 or 1 and the alignment as its enum number.
QString DimensionLineText(const TDimensionLine& d)
{
    QString t;
    for (int v : {d.SearchMark, d.StartActual.x(), d.StartActual.y(), d.EndActual.x(), d.EndActual.y(),
                  d.TextLineActual.x(), d.TextLineActual.y(), int(d.Alignment), int(d.ShowOnJoistPlan),
                  int(d.ShowOnBeamPlan)})
        t += Int_to_Str(v) + u' ';
    // One point makes no chain, so a list of fewer than two points adds nothing and the text ends
    // after its ten numbers.
    if (d.PointsActual.size() > 1)
        for (const QString& p : d.PointsActual)
            t += p + u' ';
    return t;
}

// Field 1 is the material and each later field one grouped length. No count is stored: the reader
// goes on until the fields end or one is empty, so an empty length would end the list there.
QString OverrideText(const TOverRideOrderLengthData& o)
{
    FieldWriter w(true);
    w.text(o.Material);
    for (const QString& line : o.GroupedOrderLength)
        w.text(line);
    return w.result();
}

// A point takes one field, so the mark is field 1, the two ends are fields 2 and 3, and the label
// is field 4.
QString GirderTrussText(const TGirderTrussData& g)
{
    return FieldWriter(true).integer(g.SearchMark).point(g.ActualStartPoint).point(g.ActualEndPoint)
        .text(g.TrussLabel).result();
}

// The point comes first here and the mark second, the other way round from a girder truss.
QString ToiletText(const TToilet& t)
{
    return FieldWriter().point(t.ActualCo_ord).integer(t.SearchMark).result();
}

// CutBySawSet is not written. The reader works it out from the number of fields: a text with all
// six has the saw flag set one way or the other, a shorter one leaves it unset. ItemCutBySaw must
// therefore stay field 6.
QString CostIncreaseText(const TOrderScheduleCostIncrease& c)
{
    return FieldWriter()
        .text(c.Material_Label).real(c.PercentageIncrease).real(c.OverRideCost).boolean(c.PlaceInYardOrderSchedule)
        .real(c.OverRideUnitCost).boolean(c.ItemCutBySaw)
        .result();
}

} // namespace TakeoffJobFiles

using namespace TakeoffJobFiles;

namespace {

const QString General = QStringLiteral("General");

void message(const QString& text, TMsgDlgType type = mtError)
{
    PromptRequest request;
    request.type = type;
    request.text = text;
    request.buttons = mbOK;
    showPrompt(request);
}

// The writer's last section is the toilets of the last floor: an ini file
// of the layout with "General" "Data" without it whole was cut between its
// lines.
bool lastFloorListsWhole(const TKXIniFile& ini, int floors)
{
    const QString last = Int_to_Str(floors) + QStringLiteral("Toilet");
    // The count key itself must be there, even for a floor without toilets: the writer stores a
    // count of 0, so an absent key means the file ends before this section.
    bool whole = ini.ValueExists(last, QStringLiteral("Num of Data"));
    const int toilets = ini.ReadInteger(last, QStringLiteral("Num of Data"), 0);
    // The count is written ahead of the items. A last floor 2 with three toilets needs "Data1" to
    // "Data3" in section "2Toilet"; if the file was cut after "Data2", the third is not found and
    // the result is false.
    for (int n = 1; whole && n <= toilets; ++n)
        whole = ini.ValueExists(last, QStringLiteral("Data") + Int_to_Str(n));
    return whole;
}

// Ends the load after a block's message was shown.
struct BlockReadFailed {};

// Words are counted from 1, so word 1 of a dimension line is its mark and words 2 and 3 are its
// start point.
QString word(const QString& text, int n)
{
    return KelvraCompString::ExtractWords(n, 1, text);
}

QPoint pointText(const QString& text)
{
    QPoint p;
    TakeoffUtilities::ConvertStringToPoint(word(text, 1), word(text, 2), p);
    return p;
}

QString ext(const QString& base, const char* e)
{
    return base + QLatin1String(e);
}

// A plain rename replaces a file that already has the target name, which QFile::rename refuses to
// do. It needs both names on one file system; the temporary names used here lie beside their
// targets.
bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for a whole file (a copy where links are not to be had).
bool linkOrCopy(const QString& from, const QString& to)
{
    // Neither link nor QFile::copy writes over an existing file, so a name left from an earlier
    // attempt has to go first.
    QFile::remove(to);
    // A hard link costs no copying: both names lead to the same contents. When a new file is later
    // renamed over the first name, the old contents live on under the second.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           QFile::copy(from, to);
}

} // namespace

// ---------------------------------------------------------------- saving

void TTakeoffData::writeFloorBlocks(TKXIniFile& ini, TKXWriter& w, TKXIniFile& tam, int f) const
{
    // The blocks follow one another in the order in which readFloorBlocks takes them: texts,
    // walls, construction, sub-floor, posts, elements, services, dimension lines, override
    // lengths, joists, sheeting. Moving one of them here without moving it there makes the stream
    // unreadable from that point on.
    const QString F = Int_to_Str(f);
    // Floors count from 1, and StartData holds one entry more than there are floors, so entry 0
    // belongs to no floor.
    const TStartData& lists = StartData.at(f);
    TextData.Save(ini, w, f);
    TakeoffWallData.Save(ini, w, f, SubFloorPlan.at(f));
    ConstructData.Save(ini, w, f);
    // sub-floor joins here
    SubFloorData.Save(ini, tam, w, f, SubFloorPlan.at(f));

    // The stream has no names to search for, so each list written here starts with its count. The
    // ini file gets no count for these four lists; its reader tries numbers until one is missing.
    w.WriteInteger(qint32(lists.StartPosts.size()));
    int n = 0;
    for (const TPosts& p : lists.StartPosts) {
        // The third post of floor 2 goes to section "2Posts3". The numbers must run from 1 without
        // a gap, as the ini reader stops at the first section without data.
        const QString section = F + QStringLiteral("Posts") + Int_to_Str(++n);
        const QString text = PostText(p);
        ini.WriteString(section, QStringLiteral("Data"), text);
        // the ini value keeps its line breaks as references; the stream
        // string is the notes as they are
        ini.WriteString(section, QStringLiteral("Notes"), TakeoffTextFields::EncodeText(p.Notes));
        // The mark itself is the key, with 0 as its value: this file lists marks and holds nothing
        // else of the post.
        tam.WriteInteger(QStringLiteral("All Marks"), p.Mark, 0);
        // A post takes two strings of the stream, data and then notes; addPost is given such a
        // pair on reading.
        w.WriteString(text);
        w.WriteString(p.Notes);
    }
    // The elements stand between the posts and the services in the stream, although they are kept
    // by a class of their own.
    ElementData.Save(ini, tam, w, f);

    w.WriteInteger(qint32(lists.StartServiceData.size()));
    n = 0;
    for (const TServiceData& s : lists.StartServiceData) {
        const QString section = F + QStringLiteral("Service") + Int_to_Str(++n);
        // In the ini file a service has one key for each value, in the stream one text for them
        // all, so a new value has to be added here and in ServiceText. The mark also tells the ini
        // reader that the section exists: it takes -1 as the end of the list.
        ini.WriteInteger(section, QStringLiteral("SearchMark"), s.SearchMark);
        ini.WriteString(section, QStringLiteral("ServiceName"), TakeoffTextFields::EncodeText(s.ServiceName));
        ini.WriteInteger(section, QStringLiteral("ServiceWidth"), s.ServiceWidth);
        ini.WriteInteger(section, QStringLiteral("ServiceDepth"), s.ServiceDepth);
        ini.WriteInteger(section, QStringLiteral("PenetrationShape"), s.PenetrationShape);
        ini.WriteInteger(section, QStringLiteral("ServiceType"), s.ServiceType);
        ini.WriteBool(section, QStringLiteral("ServiceFlexible"), s.ServiceFlexible);
        ini.WriteString(section, QStringLiteral("Notes"), TakeoffTextFields::EncodeText(s.Notes));
        // The keys count from 1 while the list counts from 0: the first point is stored as "Co
        // ordinates1".
        for (int i = 0; i < s.ActualCo_ord_CL.size(); ++i)
            ini.WriteString(section, QStringLiteral("Co ordinates") + Int_to_Str(i + 1), s.ActualCo_ord_CL.at(i));
        w.WriteString(ServiceText(s));
        // The points follow the service's text directly, led by their own count, so a service with
        // four points takes one text, one number and four strings.
        w.WriteInteger(qint32(s.ActualCo_ord_CL.size()));
        for (const QString& p : s.ActualCo_ord_CL)
            w.WriteString(p);
    }

    w.WriteInteger(qint32(lists.StartDimensionLine.size()));
    n = 0;
    for (const TDimensionLine& d : lists.StartDimensionLine) {
        const QString text = DimensionLineText(d);
        // All dimension lines of a floor share one section, for floor 2 "2DimensionLine", with the
        // keys "1", "2" and so on. The override lengths below are laid out in the same way.
        ini.WriteString(F + QStringLiteral("DimensionLine"), Int_to_Str(++n), text);
        w.WriteString(text);
    }

    w.WriteInteger(qint32(lists.StartOverRideOrderLengthData.size()));
    n = 0;
    for (const TOverRideOrderLengthData& o : lists.StartOverRideOrderLengthData) {
        const QString text = OverrideText(o);
        ini.WriteString(F + QStringLiteral("OverRideOrderLengths"), Int_to_Str(++n), text);
        w.WriteString(text);
    }
    // joist areas and floor sheeting join here
    JoistData.Save(ini, tam, w, f);
    TakeoffSheetingData.Save(ini, w, f);
}

// Returns true once the whole set of files is in place, otherwise shows a message and returns
// false. An autosave goes to ".ASV" and ".ASVN" and leaves the job's ".TOF" and ".TOFN" alone; the
// ".TVF" and ".TAM" files are written either way. Alongside holds further files as full path and
// contents, which are put in place together with the job's own.
bool TTakeoffData::Save(const QString& FName, const QString& SystemPath, bool AutoSaveFile,
                        const QList<std::pair<QString, QByteArray>>& Alongside)
{
    // Every path here is absolute, so nothing is staged in the program folder.
    Q_UNUSED(SystemPath);
    // After a load that failed, memory may hold just a part of the job. Saving it would replace
    // the fuller file on disk, so nothing is written until the flag is cleared, as ReadJobFiles
    // does when it starts.
    if (LoadError) {
        message(QString::fromLatin1(LoadErrorSaveMessage));
        return false;
    }
    const QString iniPath = ext(FName, AutoSaveFile ? ".ASV" : ".TOF");
    const QString streamPath = ext(FName, AutoSaveFile ? ".ASVN" : ".TOFN");
    const QString tvfPath = ext(FName, ".TVF");
    // The temporary names lie in the folder of the final ones, so that the last step is a rename
    // and not a copy.
    const QString iniTemp = iniPath + QStringLiteral(".saving");
    const QString streamTemp = streamPath + QStringLiteral(".saving");
    const QString tvfTemp = tvfPath + QStringLiteral(".saving");
    const QString tamPath = ext(FName, ".TAM");
    const QString tamTemp = tamPath + QStringLiteral(".saving");
    const QString backupIni = ext(FName, ".TO_"), backupStream = ext(FName, ".TO_N");
    const QString backupIniTemp = backupIni + QStringLiteral(".saving");
    const QString backupStreamTemp = backupStream + QStringLiteral(".saving");
    // May run at any stage: removing a file that was never made, or that has already been renamed
    // into place, does nothing.
    auto dropTemps = [&] {
        for (const QString& t : {iniTemp, streamTemp, tvfTemp, tamTemp, backupIniTemp, backupStreamTemp})
            QFile::remove(t);
        for (const auto& [path, bytes] : Alongside)
            QFile::remove(path + QStringLiteral(".saving"));
    };
    // The ini mirror is built and saved on a thread of its own while the
    // value stream and the small files are written here.
    TKXIniFile ini(iniTemp);
    // Gives false so that a caller can return its result directly. The reason is taken by value
    // because the text is changed before it is shown.
    auto fail = [&](QString why) {
        ini.waitForUpdate(); // its file is not to appear after the clean-up
        dropTemps();
        // the user knows the files by their own names, not by the names
        // they are written under until all are whole
        why.replace(QStringLiteral(".saving"), QString());
        message(QStringLiteral("The job could not be saved: ") + why);
        return false;
    };

    // The writer fills this buffer and the thread that saves the stream reads it by reference. It
    // must therefore outlive both and stay unchanged until streamSaved has been collected.
    QByteArray bytes;
    // The all-marks file gathers marks over the saves: its new state is
    // the old one with this save's marks, written beside it like the rest.
    QFile::remove(tamTemp);
    // A job without a marks file simply starts a new one; one that exists but cannot be read ends
    // the save, since going on would lose the marks gathered so far.
    if (QFile::exists(tamPath)) {
        QFile old(tamPath);
        if (!old.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + tamPath + QStringLiteral(": ") + old.errorString());
        const QByteArray marks = old.readAll();
        // readAll hands back what it got before an error and does not report the error itself, so
        // it is asked for here. Without this a file read halfway would replace the full one.
        if (old.error() != QFileDevice::NoError)
            return fail(QStringLiteral("cannot read ") + tamPath + QStringLiteral(": ") + old.errorString());
        QString why;
        if (!AtomicSave::saveFile(tamTemp, marks, &why))
            return fail(why);
    }
    // Opened on the copy just made, so marks from earlier saves stay beside the ones this save
    // adds. The job's ini file, in contrast, is built afresh.
    TKXIniFile tam(tamTemp);
    if (!tam.beginUpdateInBackground())
        return fail(tam.lastError());
    {
        ini.beginFreshUpdateInBackground();
        {
            // The writer lives in this inner block, so it is gone before its buffer is handed to
            // the thread that saves it.
            TKXWriter w(&bytes, 1024);
            const QString loads = DefaultLoadsText(DefaultLoads);
            ini.WriteString(QStringLiteral("Default Loads"), QStringLiteral("Data"), loads);
            w.WriteString(loads);
            // Stored as false, while ReadJobFiles takes a missing key as true. It looks at the key
            // just for a job that has neither a ".TOF" nor a ".TOFN" file.
            ini.WriteBool(General, QStringLiteral("Init Cut To Length"), false);
            // The floor count is field 5 of this text, which stands ahead of all values kept by
            // floor: the reader must know the count before it can size its arrays and take those
            // values.
            const QString general = FieldWriter()
                                        .integer(ExtentX).integer(ExtentY).integer(MinX).integer(MinY)
                                        .integer(NumberOfFloors).text(LastJoistBracket)
                                        .text(LastJoistDoubleBracket).text(LastBeamBracket)
                                        .result();
            ini.WriteString(General, QStringLiteral("Data"), general);
            w.WriteString(general);
            ini.EraseSection(QStringLiteral("MinNails"));
            // The stream holds the nails as pairs in one text: description and number of the first
            // nail are fields 1 and 2, of the second 3 and 4. In the ini section the description
            // is the key.
            FieldWriter nails(true);
            for (int i = 0; i < NailDescription.size(); ++i) {
                // The two lists run in parallel, but the numbers may be fewer; a description
                // without a number is saved with 0.
                const int num = i < MinNumNails.size() ? MinNumNails.at(i) : 0;
                nails.text(NailDescription.at(i)).integer(num);
                ini.WriteInteger(QStringLiteral("MinNails"), NailDescription.at(i), num);
            }
            w.WriteString(nails.result());

            // The stream passes over the floors several times, once for each group of values.
            // Merging these loops would change the order of the values, and ReadJobFiles has the
            // same separate passes.
            for (int f = 1; f <= NumberOfFloors; ++f) {
                const QString F = Int_to_Str(f);
                const QList<TItemsToBeCutBySaw>& items = LevelItemsToBeCutBySaw.at(f).ItemsToBeCutBySaw;
                // Field 7 is the number of saw items. The items themselves are in the string after
                // this one, so the reader has the count in hand when it gets to them.
                const QString floorText = FieldWriter(true)
                                              .text(FloorLabel.at(f)).boolean(FloorPlan.at(f))
                                              .boolean(SubFloorPlan.at(f)).boolean(TESSOROrderSent.at(f))
                                              .boolean(OrderSentToSaw.at(f)).text(PickingSlipNumber.at(f))
                                              .integer(int(items.size())).text(DXFPlans.at(f))
                                              .point(DXFPlanShift.at(f))
                                              .result();
                ini.WriteString(General, QStringLiteral("FloorLabel") + F, FloorLabel.at(f));
                ini.WriteBool(General, QStringLiteral("FloorPlan") + F, FloorPlan.at(f));
                ini.WriteBool(General, QStringLiteral("SubFloorPlan") + F, SubFloorPlan.at(f));
                ini.WriteBool(General, QStringLiteral("TESSOROrderSent") + F, TESSOROrderSent.at(f));
                ini.WriteBool(General, QStringLiteral("OrderSentToSaw") + F, OrderSentToSaw.at(f));
                ini.WriteString(General, QStringLiteral("PickingSlipNumber") + F, PickingSlipNumber.at(f));
                ini.WriteString(General, QStringLiteral("DXFPlans") + F, DXFPlans.at(f));
                ini.WritePoint(General, QStringLiteral("DXFPlanShift") + F, DXFPlanShift.at(f));
                // Here the floor number leads the key, as in "2Number ItemsToBeCutBySaw"; in the
                // keys above it comes last, as in "FloorLabel2".
                ini.WriteInteger(General, F + QStringLiteral("Number ItemsToBeCutBySaw"), int(items.size()));
                // The later "General" keys go here too: the section is still
                // the file's last, so each key is appended without moving others.
                const TTakeOffdataVariables& v = TakeOffdataVariables;
                // The key is spelled like the section that holds the entries further down, so the
                // reader uses one text for the count's key and for the section.
                ini.WriteInteger(General, QStringLiteral("EachLevelOrderScheduleCostIncrease") + F,
                                 int(EachLevelOrderScheduleCostIncrease.at(f).OrderScheduleCostIncrease.size()));
                ini.WriteReal(General, QStringLiteral("OrderScheduleCost") + F, v.OrderScheduleCost.at(f));
                ini.WriteReal(General, QStringLiteral("OrderScheduleShippingCost") + F,
                              v.OrderScheduleShippingCost.at(f));
                ini.WriteReal(General, QStringLiteral("OrderScheduleDiscountCost") + F,
                              v.OrderScheduleDiscountCost.at(f));
                ini.WriteString(General, QStringLiteral("JoistSpacings") + F, v.JoistSpacings.at(f));
                ini.WriteString(General, QStringLiteral("JoistSizes") + F, v.JoistSizes.at(f));
                FieldWriter saw(true);
                // Saw items are numbered from 0, unlike posts and services. With two items on
                // floor 1 the keys end in 0 and 1.
                for (int n = 0; n < items.size(); ++n) {
                    // An item is its mark, a comma and the number of its cut: mark "B3" with cut 1
                    // becomes "B3,1", which sawItem takes apart again.
                    const QString item = items.at(n).Mark + u',' + Int_to_Str(int(items.at(n).CutTo));
                    ini.WriteString(General, F + QStringLiteral("ItemsToBeCutBySaw") + Int_to_Str(n), item);
                    saw.text(item);
                }
                // Both strings are written even when a floor has no saw items, because the reader
                // takes two for each floor.
                w.WriteString(floorText);
                w.WriteString(saw.result());
            }

            ini.WriteInteger(General, QStringLiteral("Number BlockingItemsToBeCutBySaw"),
                             int(BlockingItemsToBeCutBySaw.size()));
            FieldWriter blocking(true);
            for (int n = 0; n < BlockingItemsToBeCutBySaw.size(); ++n) {
                const TBlockingItemsToBeCutBySaw& b = BlockingItemsToBeCutBySaw.at(n);
                // Three parts separated by commas: material, floor number, lengths to cut into.
                // These items are not kept by floor, so each one carries its floor with it.
                const QString item = b.Material + u',' + Int_to_Str(b.FloorLevel) + u',' + b.CutIntoLengthsOfStr;
                ini.WriteString(General, QStringLiteral("BlockingItemsToBeCutBySaw") + Int_to_Str(n), item);
                blocking.text(item);
            }
            // This count is a stream value of its own, not a field of a text as with the saw items
            // of a floor.
            w.WriteInteger(qint32(BlockingItemsToBeCutBySaw.size()));
            w.WriteString(blocking.result());
            ini.WriteReal(General, QStringLiteral("SawCutPercentageCostIncrease"), SawCutPercentageCostIncrease);
            // The reader takes this value to move on past it and then starts from 0, so the place
            // in the stream has to stay filled.
            w.WriteFloat(SawCutPercentageCostIncrease);

            // The floors' lists come after all values that belong to the whole job, and one floor
            // is complete before the next begins.
            for (int f = 1; f <= NumberOfFloors; ++f)
                writeFloorBlocks(ini, w, tam, f);

            for (int f = 1; f <= NumberOfFloors; ++f) {
                const QList<TOrderScheduleCostIncrease>& entries =
                    EachLevelOrderScheduleCostIncrease.at(f).OrderScheduleCostIncrease;
                // The stream gets the count here, next to the entries. The ini file already has it
                // in "General", where the reader looks it up.
                w.WriteInteger(qint32(entries.size()));
                for (int n = 0; n < entries.size(); ++n) {
                    const QString text = CostIncreaseText(entries.at(n));
                    ini.WriteString(QStringLiteral("EachLevelOrderScheduleCostIncrease") + Int_to_Str(f),
                                    Int_to_Str(n), text);
                    w.WriteString(text);
                }
            }
            const TTakeOffdataVariables& v = TakeOffdataVariables;
            // For two floors the stream runs cost, shipping, spacings and sizes of floor 1, the
            // same four of floor 2, and then both discounts. The discounts have a loop of their
            // own because the reader expects them after the last floor.
            for (int f = 1; f <= NumberOfFloors; ++f) {
                w.WriteFloat(v.OrderScheduleCost.at(f));
                w.WriteFloat(v.OrderScheduleShippingCost.at(f));
                w.WriteString(v.JoistSpacings.at(f));
                w.WriteString(v.JoistSizes.at(f));
            }
            for (int f = 1; f <= NumberOfFloors; ++f)
                w.WriteFloat(v.OrderScheduleDiscountCost.at(f));

            for (int f = 1; f <= NumberOfFloors; ++f) {
                const QString section = Int_to_Str(f) + QStringLiteral("GirderTrussData");
                int n = 0;
                // The texts are gathered before anything is written, because a truss whose ends
                // are the same point is left out. The count stored ahead of them must match what
                // follows: with three trusses, one of them without length, it is 2.
                QStringList texts;
                for (const TGirderTrussData& g : StartData.at(f).startGirderTrussData)
                    if (g.ActualStartPoint != g.ActualEndPoint)
                        texts.append(GirderTrussText(g));
                ini.WriteInteger(section, QStringLiteral("Num of Data"), int(texts.size()));
                w.WriteInteger(qint32(texts.size()));
                for (const QString& t : texts) {
                    ini.WriteString(section, QStringLiteral("Data") + Int_to_Str(++n), t);
                    w.WriteString(t);
                }
            }
            // The toilets have to remain the last thing written to the ini file.
            // lastFloorListsWhole takes the list of the last floor as proof that the file was not
            // cut short, which a section added after it would undo.
            for (int f = 1; f <= NumberOfFloors; ++f) {
                const QString section = Int_to_Str(f) + QStringLiteral("Toilet");
                const QList<TToilet>& toilets = StartData.at(f).StartToilets;
                // Written for a floor without toilets too, since the check on loading needs the
                // key even when its value is 0.
                ini.WriteInteger(section, QStringLiteral("Num of Data"), int(toilets.size()));
                w.WriteInteger(qint32(toilets.size()));
                int n = 0;
                for (const TToilet& t : toilets) {
                    const QString text = ToiletText(t);
                    ini.WriteString(section, QStringLiteral("Data") + Int_to_Str(++n), text);
                    w.WriteString(text);
                }
            }
        }
        // Closes the ini file's contents and lets its thread finish; whether it was saved is not
        // known until waitForUpdate is called below.
        ini.endUpdateInBackground();
    }
    // The value stream and the all-marks file are saved on threads of their
    // own as well, so that the four files reach the disk together.
    QString streamError;
    // The threads use the buffer, the error text and the marks file by reference. None of them may
    // be touched before the matching get() has returned, and there must be no early return on the
    // way that starts the clean-up.
    std::future<bool> streamSaved =
        std::async(std::launch::async, [&] { return AtomicSave::saveFile(streamTemp, bytes, &streamError); });
    std::future<bool> tamSaved = std::async(std::launch::async, [&] { return tam.endUpdate(); });
    // A small file with the floor count, costs, joist texts and floor labels, all repeated from
    // the job. ReadJobFiles does not open it.
    TKXIniFile tvf(tvfTemp);
    tvf.beginFreshUpdate();
    tvf.WriteInteger(General, QStringLiteral("NumberOfFloors"), NumberOfFloors);
    for (int f = 1; f <= NumberOfFloors; ++f) {
        const QString F = Int_to_Str(f);
        const TTakeOffdataVariables& v = TakeOffdataVariables;
        tvf.WriteReal(General, QStringLiteral("OrderScheduleCost") + F, v.OrderScheduleCost.at(f));
        tvf.WriteReal(General, QStringLiteral("OrderScheduleShippingCost") + F, v.OrderScheduleShippingCost.at(f));
        tvf.WriteReal(General, QStringLiteral("OrderScheduleDiscountCost") + F, v.OrderScheduleDiscountCost.at(f));
        tvf.WriteString(General, QStringLiteral("JoistSpacings") + F, v.JoistSpacings.at(f));
        tvf.WriteString(General, QStringLiteral("JoistSizes") + F, v.JoistSizes.at(f));
        tvf.WriteString(General, QStringLiteral("FloorLabel") + F, FloorLabel.at(f));
    }
    // The result is kept and not acted on yet, because two other files may still be on their way
    // to the disk.
    const bool tvfOk = tvf.endUpdate();
    const bool streamOk = streamSaved.get();
    const bool tamOk = tamSaved.get();
    // every file is finished before any is reported or cleaned up
    if (!ini.waitForUpdate())
        return fail(ini.lastError());
    // When more than one file failed, the first in this order gives the message; the clean-up
    // covers them all.
    if (!streamOk)
        return fail(streamError);
    if (!tvfOk)
        return fail(tvf.lastError());
    if (!tamOk)
        return fail(tam.lastError());
    // Still under temporary names: up to here none of the files in use has changed, so a failure
    // leaves the earlier job as it was.
    for (const auto& [path, contents] : Alongside) {
        QString why;
        if (!AtomicSave::saveFile(path + QStringLiteral(".saving"), contents, &why))
            return fail(why);
    }

    // The new files are whole: only now is the previous pair kept as the
    // backup, under a second name, so that the job file is never missing.
    const bool backup = !AutoSaveFile && QFile::exists(iniPath);
    // The two files are looked at separately, since a job may have an ini file and no stream. A
    // first save finds neither and keeps no backup, and an autosave keeps none at all.
    const bool backupN = !AutoSaveFile && QFile::exists(streamPath);
    // The backup is made under a temporary name as well, so the earlier backup stays in place
    // until the renames begin.
    if (backup && !linkOrCopy(iniPath, backupIniTemp))
        return fail(QStringLiteral("cannot keep the backup of ") + iniPath);
    if (backupN && !linkOrCopy(streamPath, backupStreamTemp))
        return fail(QStringLiteral("cannot keep the backup of ") + streamPath);
    // Every file of the set is whole beside its place; each rename replaces one.
    QList<std::pair<QString, QString>> moves;
    // The backups lead the list: the previous files have their backup names before a new file
    // takes over the name they had.
    if (backup)
        moves.append({backupIniTemp, backupIni});
    if (backupN)
        moves.append({backupStreamTemp, backupStream});
    moves.append({{iniTemp, iniPath}, {streamTemp, streamPath}, {tvfTemp, tvfPath}, {tamTemp, tamPath}});
    for (const auto& [path, contents] : Alongside)
        moves.append({path + QStringLiteral(".saving"), path});
    // The moves run in the order of the list and stop at the first that fails. Files moved before
    // it keep their new contents, and the clean-up removes the temporary files that are left.
    for (const auto& [from, to] : std::as_const(moves))
        if (!replaceFile(from, to))
            return fail(QStringLiteral("cannot put the new files in place in ") + QFileInfo(iniPath).absolutePath());
    // The job as saved is now newer than its autosave. If that stayed, the next opening of the job
    // could offer the older state.
    if (!AutoSaveFile) {
        QFile::remove(ext(FName, ".ASV"));
        QFile::remove(ext(FName, ".ASVN"));
    }
    return true;
}

// ---------------------------------------------------------------- loading

namespace {

// Runs one list block; a read error shows the block's message once and
// ends the load, since nothing after it in the stream can be trusted.
template <typename Body>
void block(const char* messageText, bool& loadError, Body&& body)
{
    try {
        // The body runs on the caller's variables, so what it appended before a read error is
        // still in the lists when the load ends.
        body();
    } catch (const TKXReadError&) {
        // Sets the flag that stops Save and throws a type of its own, not TKXReadError, so that
        // ReadJobFiles does not show a second message for the same error.
        loadError = true;
        message(QString::fromLatin1(messageText));
        throw BlockReadFailed{};
    }
}

} // namespace

void TTakeoffData::readFloorBlocks(const TKXIniFile& ini, TKXReader* r, int f)
{
    // Reads the blocks of one floor in the order in which writeFloorBlocks wrote them. With r null
    // the values come from the ini file. The ini file matters beside a stream too, as the notes of
    // the posts are compared with it.
    const QString F = Int_to_Str(f);
    // The arrays must have been sized for this floor already. The reference is held through the
    // whole function, so nothing in between may resize StartData.
    TStartData& lists = StartData[f];
    TextData.Load(ini, r, f, this);
    TakeoffWallData.Load(ini, r, LastMark, f, WallSystemPath, WallDataBaseSystemPath, WallOrigionalDataBaseSystemPath,
                         this, WallTypeShowerror, ReadDataOnly);
    ConstructData.Load(ini, r, LastMark, f, this);
    // sub-floor joins here
    {
        // ReadJobFiles has put the paths and the name of this job into these settings before the
        // first floor is read.
        const TSubFloorDataClass::JobSettings& j = SubFloorData.jobSettings();
        SubFloorData.Load(j.mct, ini, r, LastMark, f, j.ClientDataOverrideMaximumStockLength, j.SystemPath,
                          j.DataBaseSystemPath, j.OrigionalDataBaseSystemPath, j.FPath, j.FName, this,
                          SubFloorPlan.at(f), j.ClientDataUseMaximumStockLengths, j.ShowError, j.LoadDataOnly,
                          TakeoffDataMarkList);
    }

    // Serves the stream and the ini layout that has a "Data" text. The notes come in separately
    // because PostText leaves field 5 empty, which is why the numbers go from 4 to 6.
    auto addPost = [&](const QString& data, const QString& notes) {
        const FieldReader fr(data);
        TPosts p;
        p.ActualCo_ord = fr.point(1);
        // Screen points are not stored but worked out from the actual ones. ReadJobFiles therefore
        // calls CacScale before it reads a floor.
        p.ScreenCo_ord = ConverttoScreen(p.ActualCo_ord, true);
        p.Mark = fr.text(2);
        p.SearchMark = takeSearchMark(fr.integer(3));
        p.Description = fr.text(4);
        p.Notes = notes;
        p.Depth = fr.integer(6);
        p.Width = fr.integer(7);
        lists.StartPosts.append(p);
    };
    block(PostsReadMessage, LoadError, [&] {
        if (r) {
            const qint32 count = r->ReadInteger();
            for (qint32 i = 0; i < count; ++i) {
                const QString data = r->ReadString();
                const QString notes = r->ReadString();
                // Jobs saved before the stream held the notes as they are
                // wrote the ini value there; the ini file of the same save
                // tells the two forms apart.
                const QString iniNotes = ini.ReadString(F + QStringLiteral("Posts") + Int_to_Str(i + 1),
                                                        QStringLiteral("Notes"), QString());
                // In the present form the stream has the bare notes and the ini file their encoded
                // text, so notes that encoding changes differ between the two and are kept as
                // read. In the older form both are the same encoded text, which encoding would
                // change once more. Notes that encoding leaves alone are equal too, but fail the
                // second test and need no decoding.
                const bool olderForm = notes == iniNotes && TakeoffTextFields::EncodeText(notes) != iniNotes;
                addPost(data, olderForm ? TakeoffTextFields::DecodeText(notes) : notes);
            }
            return;
        }
        // The first post decides on the layout for the floor: if it has a "Data" text, the posts
        // are read in that form, otherwise the oldest form is tried.
        if (!ini.ReadString(F + QStringLiteral("Posts1"), QStringLiteral("Data"), QString()).isEmpty()) {
            for (int n = 1;; ++n) {
                const QString section = F + QStringLiteral("Posts") + Int_to_Str(n);
                const QString data = ini.ReadString(section, QStringLiteral("Data"), QString());
                if (data.isEmpty())
                    break;
                QString notes =
                    TakeoffTextFields::DecodeText(ini.ReadString(section, QStringLiteral("Notes"), QString()));
                // When the section gives no notes, field 5 of the data text is tried.
                if (notes.isEmpty())
                    notes = TextField(data, 5);
                addPost(data, notes);
            }
            return;
        }
        // Oldest layout; single-floor files had no floor number.
        QString prefix = F + QStringLiteral("Posts");
        // If floor 1 has no "1Posts1" with points, the sections are looked for as "Posts1",
        // "Posts2" and so on. A floor without posts finds nothing under either name, and the loop
        // below ends at once.
        if (f == 1 && ini.ReadString(prefix + u'1', QStringLiteral("Points"), QString()).isEmpty())
            prefix = QStringLiteral("Posts");
        for (int n = 1;; ++n) {
            const QString section = prefix + Int_to_Str(n);
            const QString points = ini.ReadString(section, QStringLiteral("Points"), QString());
            if (points.isEmpty())
                break;
            TPosts p;
            p.ActualCo_ord = pointText(points);
            p.ScreenCo_ord = ConverttoScreen(p.ActualCo_ord, true);
            p.SearchMark = takeSearchMark(ini.ReadInteger(section, QStringLiteral("SearchMark"), -1));
            p.Description = ini.ReadString(section, QStringLiteral("Description"), QString());
            p.Notes = ini.ReadString(section, QStringLiteral("Notes"), QString());
            p.Depth = ini.ReadInteger(section, QStringLiteral("Depth"), 0);
            p.Width = ini.ReadInteger(section, QStringLiteral("Width"), 0);
            p.Mark = ini.ReadString(section, QStringLiteral("Mark"), QString());
            lists.StartPosts.append(p);
        }
    });
    ElementData.Load(ElementMct, ini, r, LastMark, f, WallSystemPath, LoadFPath, LoadFName, this, ReadDataOnly,
                     TakeoffDataMarkList);

    // Works out the two outlines from the centre line, once on the plan and once on the screen. It
    // has to be called after the last point was added, and it puts the finished service into the
    // floor's list.
    auto finishService = [&](TServiceData& s) {
        // Half the width lies on each side, with halves rounded to the even number: a service 225
        // mm wide gives 112.5 and so 112, one 227 mm wide gives 113.5 and so 114.
        TakeoffUtilities::CalculateServiceLeftAndRight(s.ActualCo_ord_CL, s.ActualCo_ord_Left, s.ActualCo_ord_Right,
                                                       RealToInt::roundHalfEvenToInt(s.ServiceWidth / 2.0));
        // The width is scaled before it is halved and rounded. At a plan scale of 0.1 a width of
        // 300 mm becomes 30 and each side gets 15.
        TakeoffUtilities::CalculateServiceLeftAndRight(s.ScreenCentreCo_ord, s.ScreenLeft, s.ScreenRight,
                                                       RealToInt::roundHalfEvenToInt(s.ServiceWidth * PlanScale / 2.0));
        lists.StartServiceData.append(s);
    };
    // Adds to both lists at once, so that a point has the same position in the actual and in the
    // screen centre line.
    auto addPoint = [&](TServiceData& s, const QString& p) {
        s.ActualCo_ord_CL.append(p);
        s.ScreenCentreCo_ord.append(TakeoffUtilities::PointToString(ConverttoScreen(pointText(p), true)));
    };
    block(ServicesReadMessage, LoadError, [&] {
        if (r) {
            const qint32 count = r->ReadInteger();
            for (qint32 i = 0; i < count; ++i) {
                // The field numbers are those of ServiceText. The count of points follows as a
                // number of its own and must be read even when it is 0.
                const FieldReader fr(r->ReadString());
                TServiceData s;
                s.SearchMark = takeSearchMark(fr.integer(1));
                s.ServiceName = fr.text(2);
                s.ServiceWidth = fr.integer(3);
                s.ServiceDepth = fr.integer(4);
                s.PenetrationShape = fr.integer(5);
                s.ServiceFlexible = fr.boolean(6);
                s.Notes = fr.text(7);
                s.ServiceType = fr.integer(8);
                const qint32 points = r->ReadInteger();
                for (qint32 k = 0; k < points; ++k)
                    addPoint(s, r->ReadString());
                finishService(s);
            }
            return;
        }
        QString prefix = F + QStringLiteral("Service");
        // As with the posts, floor 1 falls back to section names without a floor number, here when
        // "1Service1" has no mark.
        if (f == 1 && ini.ReadInteger(prefix + u'1', QStringLiteral("SearchMark"), -1) == -1)
            prefix = QStringLiteral("Service");
        for (int n = 1;; ++n) {
            const QString section = prefix + Int_to_Str(n);
            const int mark = ini.ReadInteger(section, QStringLiteral("SearchMark"), -1);
            if (mark == -1)
                break;
            TServiceData s;
            s.SearchMark = takeSearchMark(mark);
            s.ServiceName =
                TakeoffTextFields::DecodeText(ini.ReadString(section, QStringLiteral("ServiceName"), QString()));
            s.ServiceWidth = ini.ReadInteger(section, QStringLiteral("ServiceWidth"), 0);
            // A section without a depth takes the width for it, which suits a round service, where
            // both stand for the diameter.
            s.ServiceDepth = ini.ReadInteger(section, QStringLiteral("ServiceDepth"), s.ServiceWidth);
            s.PenetrationShape = ini.ReadInteger(section, QStringLiteral("PenetrationShape"), 0);
            s.ServiceType = ini.ReadInteger(section, QStringLiteral("ServiceType"), 0);
            s.ServiceFlexible = ini.ReadBool(section, QStringLiteral("ServiceFlexible"), false);
            s.Notes = TakeoffTextFields::DecodeText(ini.ReadString(section, QStringLiteral("Notes"), QString()));
            // The ini file holds no number of points; the first missing key ends the line. Numbers
            // with a gap would lose the points after it.
            for (int i = 1;; ++i) {
                const QString p = ini.ReadString(section, QStringLiteral("Co ordinates") + Int_to_Str(i), QString());
                if (p.isEmpty())
                    break;
                addPoint(s, p);
            }
            finishService(s);
        }
    });

    // The first ten words are the same from either file; withPoints says whether the chain points
    // after them are taken as well.
    auto addDimension = [&](const QString& t, bool withPoints) {
        TDimensionLine d;
        d.SearchMark = takeSearchMark(Str_to_Int(word(t, 1)));
        d.StartActual = QPoint(Str_to_Int(word(t, 2)), Str_to_Int(word(t, 3)));
        d.EndActual = QPoint(Str_to_Int(word(t, 4)), Str_to_Int(word(t, 5)));
        d.TextLineActual = QPoint(Str_to_Int(word(t, 6)), Str_to_Int(word(t, 7)));
        // Limits the number before it is turned into the enum: a stored 7 becomes 2, TAligned, and
        // a negative one 0.
        d.Alignment = TDimensionAlignment(std::clamp(Str_to_Int(word(t, 8)), 0, 2));
        d.ShowOnJoistPlan = Str_to_Int(word(t, 9)) == 1;
        d.ShowOnBeamPlan = Str_to_Int(word(t, 10)) == 1;
        d.StartScreen = ConverttoScreen(d.StartActual, true);
        d.EndScreen = ConverttoScreen(d.EndActual, true);
        d.TextLineScreen = ConverttoScreen(d.TextLineActual, true);
        if (withPoints) {
            const QStringList words = t.split(u' ', Qt::SkipEmptyParts);
            // The first ten words have the positions 0 to 9, so the points start at 10. The test
            // on k + 1 leaves out a number without a partner: of 13 words, 10 and 11 make a point
            // and 12 is dropped.
            for (qsizetype k = 10; k + 1 < words.size(); k += 2) {
                d.PointsActual.append(words.at(k) + u' ' + words.at(k + 1));
                d.PointsScreen.append(TakeoffUtilities::PointToString(
                    ConverttoScreen(QPoint(Str_to_Int(words.at(k)), Str_to_Int(words.at(k + 1))), true)));
            }
        }
        lists.StartDimensionLine.append(d);
    };
    block(DimensionLinesReadMessage, LoadError, [&] {
        if (r) {
            const qint32 count = r->ReadInteger();
            // The stream gives the count, while the ini file is read key by key until one is
            // missing or empty.
            for (qint32 i = 0; i < count; ++i)
                addDimension(r->ReadString(), true);
            return;
        }
        for (int n = 1;; ++n) {
            const QString t = ini.ReadString(F + QStringLiteral("DimensionLine"), Int_to_Str(n), QString());
            if (t.isEmpty())
                break;
            addDimension(t, false);
        }
    });

    auto addOverride = [&](const QString& t) {
        const FieldReader fr(t);
        TOverRideOrderLengthData o;
        o.Material = fr.text(1);
        // Field 1 is the material and the lengths start at field 2. With a material and two
        // lengths, k takes the values 2 and 3.
        for (int k = 2; k <= fr.count() && !fr.raw(k).isEmpty(); ++k)
            o.GroupedOrderLength.append(fr.text(k));
        lists.StartOverRideOrderLengthData.append(o);
    };
    block(OverrideReadMessage, LoadError, [&] {
        if (r) {
            const qint32 count = r->ReadInteger();
            for (qint32 i = 0; i < count; ++i)
                addOverride(r->ReadString());
            return;
        }
        for (int n = 1;; ++n) {
            const QString t = ini.ReadString(F + QStringLiteral("OverRideOrderLengths"), Int_to_Str(n), QString());
            if (t.isEmpty())
                break;
            addOverride(t);
        }
    });
    // joist areas and floor sheeting join here
    // The job's defaults are not known here, so areas read with the
    // defaults of a new record; an area's own fields override them.
    JoistData.Load(ElementMct, ini, r, LastMark, f, WallSystemPath, LoadFPath, LoadFName, nullptr, nullptr,
                   TakeoffDataMarkList);
    // The sheeting is the last block of a floor in the stream; the next value belongs to the
    // following floor, or to the cost increases after the last one.
    TakeoffSheetingData.Load(ini, r, LastMark, f);

    // Raises LastMark to the highest mark in use, so that marks given out from it later do not
    // meet one already in the job. It carries on from the value the earlier floors left and never
    // goes down here.
    for (const TPosts& p : lists.StartPosts)
        LastMark = std::max(LastMark, p.SearchMark);
    for (const TServiceData& s : lists.StartServiceData)
        LastMark = std::max(LastMark, s.SearchMark);
    for (const TDimensionLine& d : lists.StartDimensionLine)
        LastMark = std::max(LastMark, d.SearchMark);
    // Each class is given the highest mark so far and hands back the one to go on with, so these
    // calls form a chain and a result must not be dropped.
    LastMark = TakeoffWallData.GetLastSearchMark(LastMark, f);
    LastMark = ConstructData.GetLastSearchMark(LastMark, f);
    LastMark = ElementData.GetLastElementMark(LastMark, f);
    LastMark = JoistData.GetLastJoistMark(LastMark, f);
    LastMark = TakeoffSheetingData.GetLastSheetingMark(LastMark, f);
}

// Loads a job in place of the one in memory. The folder and the name are joined as they are, so
// FPath and SystemPath must end with a separator. Hid, Wid and ScreenOffsetDist serve the drawing
// scale. It returns true for a load that went through whole, otherwise false with LoadError set
// and the user told.
bool TTakeoffData::ReadJobFiles(const QString& FPath, const QString& FName, const QString& SystemPath,
                                const TLumoraSystemData* LumoraSystemData, int Hid, int Wid, int ScreenOffsetDist,
                                bool AskForAutoSave)
{
    // Clears what an earlier load left: without this, one job that failed to load would keep the
    // next from being saved.
    LoadError = false;
    LoadErrorText.clear();
    DisposeAllData();
    const QString base = FPath + FName;
    QString iniPath = ext(base, ".TOF");
    QString streamPath = ext(base, ".TOFN");
    const QString asv = ext(base, ".ASV"), asvn = ext(base, ".ASVN");
    // Either autosave file is enough for the question. On yes both paths change to the autosave,
    // on no both files are deleted, so the question does not come up again for them.
    if (AskForAutoSave && (QFile::exists(asv) || QFile::exists(asvn))) {
        PromptRequest q;
        q.type = mtInformation;
        q.text = QString::fromLatin1(AutoSaveQuestion);
        q.buttons = mbYes | mbNo;
        if (showPrompt(q) == mrYes) {
            iniPath = asv;
            streamPath = asvn;
        } else {
            QFile::remove(asv);
            QFile::remove(asvn);
        }
    } else {
        // A job left in the program folder by an interrupted staged save.
        for (const char* e : {".TOF", ".TOFN"}) {
            // The file is fetched from the program folder just when the job's own folder has none,
            // so a file there is never replaced. The one left behind is removed after the copy has
            // succeeded.
            const QString here = ext(base, e), there = ext(SystemPath + FName, e);
            if (!QFile::exists(here) && QFile::exists(there) && QFile::copy(there, here))
                QFile::remove(there);
        }
    }
    // Looks for the job's own files, not for the autosave, even when that is being read. It comes
    // after the copying above, so a job brought back from the program folder counts as present.
    UpgradeJob = !QFile::exists(ext(base, ".TOF")) && !QFile::exists(ext(base, ".TOFN"));
    // the sub-floor reads its members' timber from this job's design file
    SubFloorData.jobSettings().FPath = FPath;
    SubFloorData.jobSettings().FName = FName;
    SubFloorData.jobSettings().SystemPath = SystemPath;

    // Every load that did not read whole says so once (the list blocks say
    // it in their own words) and leaves LoadError set.
    // A load that stopped before the floors were laid out leaves one empty
    // floor, so that nothing after it meets a count without its lists.
    auto keepFloorsWhole = [&] {
        // One floor more than the count, as entry 0 is unused: two floors need three entries. If
        // this holds, the lists fit the count and what was read stays in memory.
        if (StartData.size() == qsizetype(NumberOfFloors) + 1 && NumberOfFloors >= 1)
            return;
        NumberOfFloors = 1;
        LastNumberOfFloors = 0;
        SetArraySizes();
    };
    // Gives false so that a caller can return its result directly. The reason goes to
    // LoadErrorText alone, the message adds the advice not to save.
    auto failed = [&](const QString& why) {
        keepFloorsWhole();
        LoadError = true;
        LoadErrorText = why;
        message(why + QStringLiteral("\n\n") + QString::fromLatin1(JobReadAdvice));
        return false;
    };
    // The ini file is all there is without a stream: one that is there but
    // cannot be read, or is not whole, must not pass for an empty or a
    // smaller job (a save would replace it).
    if (!QFile::exists(streamPath) && QFile::exists(iniPath)) {
        QFile f(iniPath);
        if (!f.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("Cannot read ") + iniPath + QStringLiteral(": ") + f.errorString());
        const QByteArray text = f.readAll();
        QString why;
        // The check fills in the reason when the text is not whole. After a read error the check
        // is skipped and the reason is empty, so the file's own error text is shown.
        if (f.error() != QFileDevice::NoError || !JobFileCheck::IniTextIsWhole(text, why))
            return failed(QStringLiteral("The job file ") + iniPath + QStringLiteral(" is damaged: ") +
                          (why.isEmpty() ? f.errorString() : why));
    }
    const TKXIniFile ini(iniPath);
    QByteArray bytes;
    bool haveStream = false;
    if (QFile::exists(streamPath)) {
        QFile f(streamPath);
        if (!f.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("Cannot read ") + streamPath + QStringLiteral(": ") + f.errorString());
        // The whole stream is held in memory, and the buffer has to live as long as the reader
        // that goes through it.
        bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return failed(QStringLiteral("Cannot read ") + streamPath + QStringLiteral(": ") + f.errorString());
        haveStream = true;
    }
    TKXReader reader(bytes);
    // From here on this pointer decides where a value comes from: the stream if it is set, the ini
    // file if it is null.
    TKXReader* r = haveStream ? &reader : nullptr;

    try {
        // Default loads.
        if (r) {
            // The loads are the first string of the stream. In an ini file they stand either under
            // keys of their own or, as below, in one text with fields.
            ReadDefaultLoadsText(r->ReadString(), DefaultLoads);
        } else if (ini.ValueExists(QStringLiteral("Default Loads"), QStringLiteral("FloorLL"))) {
            const QString s = QStringLiteral("Default Loads");
            DefaultLoads.FloorLL = ini.ReadReal(s, QStringLiteral("FloorLL"), 0);
            DefaultLoads.BalconyLL = ini.ReadReal(s, QStringLiteral("BalconyLL"), 0);
            DefaultLoads.RoofDL = ini.ReadReal(s, QStringLiteral("RoofDL"), 0);
            DefaultLoads.AltRoofDL = ini.ReadReal(s, QStringLiteral("AltRoofDL"), 0);
            DefaultLoads.BalconyDL = ini.ReadReal(s, QStringLiteral("BalconyDL"), 0);
            DefaultLoads.CeilingDL = ini.ReadReal(s, QStringLiteral("CeilingDL"), 0);
            DefaultLoads.UppFloorDL = ini.ReadReal(s, QStringLiteral("UppFloorDL"), 0);
            DefaultLoads.LowFloorDL = ini.ReadReal(s, QStringLiteral("LowFloorDL"), 0);
            DefaultLoads.WallDL = ini.ReadReal(s, QStringLiteral("WallDL"), 0);
            DefaultLoads.FloorPL = ini.ReadReal(s, QStringLiteral("FloorPL"), 0);
            DefaultLoads.SnowLoad = ini.ReadReal(s, QStringLiteral("SnowLoad"), 0);
            // The one load whose default is not 0; the default text further down has the same 50
            // in field 8.
            DefaultLoads.WindSpeedUltimate = ini.ReadReal(s, QStringLiteral("WindSpeedUltimate"), 50);
            DefaultLoads.Cyclonic = ini.ReadBool(s, QStringLiteral("Cyclonic"), false);
            DefaultLoads.Temperature = ini.ReadBool(s, QStringLiteral("Temperature"), false);
            DefaultLoads.EMC = ini.ReadReal(s, QStringLiteral("EMC"), 0);
        } else {
            ReadDefaultLoadsText(ini.ReadString(QStringLiteral("Default Loads"), QStringLiteral("Data"),
                                                QStringLiteral("0~0~0~0~0~0~0~50~0~0~0")),
                                 DefaultLoads);
        }
        // General.
        if (r || !ini.ValueExists(General, QStringLiteral("ExtentX"))) {
            // The default text gives extents of 1 by 1, a least X and Y of 0 and one floor. It
            // lets the reading get as far as the checks below, which refuse an ini file that has
            // no extents.
            const FieldReader g(r ? r->ReadString() : ini.ReadString(General, QStringLiteral("Data"),
                                                                     QStringLiteral("1~1~0~0~1")));
            ExtentX = g.integer(1);
            ExtentY = g.integer(2);
            MinX = g.integer(3);
            MinY = g.integer(4);
            NumberOfFloors = g.integer(5);
            LastJoistBracket = g.text(6);
            LastJoistDoubleBracket = g.text(7);
            LastBeamBracket = g.text(8);
        } else {
            ExtentX = ini.ReadInteger(General, QStringLiteral("ExtentX"), 1);
            ExtentY = ini.ReadInteger(General, QStringLiteral("ExtentY"), 1);
            MinX = ini.ReadInteger(General, QStringLiteral("MinX"), 0);
            MinY = ini.ReadInteger(General, QStringLiteral("MinY"), 0);
            NumberOfFloors = ini.ReadInteger(General, QStringLiteral("NumberOfFloors"), 1);
            // This layout has no keys for the last brackets, so they are emptied.
            LastJoistBracket.clear();
            LastJoistDoubleBracket.clear();
            LastBeamBracket.clear();
        }
        // A hostile floor count must not size the job beyond what the file can hold.
        const qint64 room = r ? qint64(bytes.size()) : qint64(QFileInfo(iniPath).size());
        // A file of 2,000 bytes may have up to 500 floors. The max still lets one floor through
        // for a very short file. The test has to come before SetArraySizes, which works from this
        // number.
        if (NumberOfFloors < 1 || NumberOfFloors > std::max<qint64>(1, room / 4))
            throw TKXReadError(QStringLiteral("number of floors out of range"));
        // The writer's last section is the toilets of the last floor: an ini
        // file of this layout without it whole was cut between its lines.
        // Every layout holds the plan's extents in "General".
        if (!r && !ini.ValueExists(General, QStringLiteral("Data")) &&
            !ini.ValueExists(General, QStringLiteral("ExtentX")))
            throw TKXReadError(QStringLiteral("it holds no extents of the plan"));
        // Applies to the layout with a "Data" text, whose writer ends with the toilets. A file
        // with separate extent keys is not held to it.
        if (!r && ini.ValueExists(General, QStringLiteral("Data"))) {
            if (!lastFloorListsWhole(ini, NumberOfFloors))
                throw TKXReadError(QStringLiteral("the lists of floor ") + Int_to_Str(NumberOfFloors) +
                                   QStringLiteral(" are missing from its end"));
        }
        LastNumberOfFloors = 0;
        // Must run once the floor count is checked and before the loops below, which write into
        // the arrays by floor number.
        SetArraySizes();
        // The system's nails are laid down first, and the job's own numbers then go over them
        // through putNail.
        CopyMinNumNailsFromSystemData(SystemPath, LumoraSystemData);
        // A description already in the list gets the job's number; one the system does not have is
        // added to both lists.
        auto putNail = [&](const QString& d, int num) {
            const qsizetype i = NailDescription.indexOf(d);
            if (i >= 0 && i < MinNumNails.size()) {
                MinNumNails[i] = num;
            } else {
                NailDescription.append(d);
                MinNumNails.append(num);
            }
        };
        if (r) {
            const FieldReader nails(r->ReadString());
            // Steps through pairs: descriptions are in fields 1, 3 and 5, each with its number in
            // the next field. An empty description ends the list.
            for (int k = 1; !nails.raw(k).isEmpty(); k += 2)
                putNail(nails.text(k), nails.integer(k + 1));
        } else {
            QStringList keys;
            // The keys of this section are the nail descriptions, so they are listed first and
            // then read one by one.
            ini.ReadSection(QStringLiteral("MinNails"), keys);
            for (const QString& k : keys)
                putNail(k, ini.ReadInteger(QStringLiteral("MinNails"), k, 0));
        }
        // Set just for a job without files of its own; for any other the value stays as it was
        // before the load.
        if (UpgradeJob)
            InitCutToLength = ini.ReadBool(General, QStringLiteral("Init Cut To Length"), true);

        // Turns "B3,1" into mark "B3" and cut 1. The number is kept between 0 and 2 before it
        // becomes the enum.
        auto sawItem = [](const QString& t) {
            TItemsToBeCutBySaw item;
            item.Mark = KelvraCompString::ExtractCommaWord(t, 1);
            item.CutTo = TCutToType(std::clamp(Str_to_Int(KelvraCompString::ExtractCommaWord(t, 2)), 0, 2));
            return item;
        };
        for (int f = 1; f <= NumberOfFloors; ++f) {
            const QString F = Int_to_Str(f);
            QList<TItemsToBeCutBySaw>& items = LevelItemsToBeCutBySaw[f].ItemsToBeCutBySaw;
            items.clear();
            if (r) {
                const FieldReader ft(r->ReadString());
                FloorLabel[f] = ft.text(1);
                FloorPlan[f] = ft.boolean(2);
                SubFloorPlan[f] = ft.boolean(3);
                TESSOROrderSent[f] = ft.boolean(4);
                OrderSentToSaw[f] = ft.boolean(5);
                PickingSlipNumber[f] = ft.text(6);
                // Limits a count from a damaged text. The loop below also stops at the first empty
                // field, so too high a count does not add empty items.
                const int count = std::clamp(ft.integer(7), 0, 100000);
                DXFPlans[f] = ft.text(8);
                DXFPlanShift[f] = ft.point(9);
                // This string is read even for a count of 0, since the writer put one there for
                // every floor.
                const FieldReader saw(r->ReadString());
                for (int k = 1; k <= count && !saw.raw(k).isEmpty(); ++k)
                    items.append(sawItem(saw.text(k)));
            } else {
                FloorLabel[f] = ini.ReadString(General, QStringLiteral("FloorLabel") + F, QString());
                FloorPlan[f] = ini.ReadBool(General, QStringLiteral("FloorPlan") + F, true);
                SubFloorPlan[f] = ini.ReadBool(General, QStringLiteral("SubFloorPlan") + F, false);
                TESSOROrderSent[f] = ini.ReadBool(General, QStringLiteral("TESSOROrderSent") + F, false);
                OrderSentToSaw[f] = ini.ReadBool(General, QStringLiteral("OrderSentToSaw") + F, false);
                PickingSlipNumber[f] = ini.ReadString(General, QStringLiteral("PickingSlipNumber") + F, QString());
                DXFPlans[f] = ini.ReadString(General, QStringLiteral("DXFPlans") + F, QString());
                DXFPlanShift[f] = ini.ReadPoint(General, QStringLiteral("DXFPlanShift") + F, QStringLiteral("0 0"));
                QString prefix = F;
                int count = ini.ReadInteger(General, F + QStringLiteral("Number ItemsToBeCutBySaw"), 0);
                // Floor 1 may have its items under keys without a floor number,
                // "ItemsToBeCutBySaw0" in place of "1ItemsToBeCutBySaw0". Count and items then
                // both use the shorter names.
                if (count < 1 && f == 1) {
                    prefix.clear();
                    count = ini.ReadInteger(General, QStringLiteral("Number ItemsToBeCutBySaw"), 0);
                }
                count = std::min(count, 100000);
                // The keys start at 0, as they were written. One that is missing reads as ",2", an
                // item with an empty mark and cut 2.
                for (int n = 0; n < count; ++n)
                    items.append(sawItem(ini.ReadString(
                        General, prefix + QStringLiteral("ItemsToBeCutBySaw") + Int_to_Str(n), QStringLiteral(",2"))));
            }
        }
        BlockingItemsToBeCutBySaw.clear();
        auto blockingItem = [](const QString& t) {
            TBlockingItemsToBeCutBySaw b;
            b.Material = KelvraCompString::ExtractCommaWord(t, 1);
            b.FloorLevel = Str_to_Int(KelvraCompString::ExtractCommaWord(t, 2));
            b.CutIntoLengthsOfStr = KelvraCompString::ExtractCommaWord(t, 3);
            return b;
        };
        if (r) {
            // Count and text are both taken whatever the count is, so that the stream stands at
            // the next value afterwards.
            const int count = std::clamp(r->ReadInteger(), 0, 100000);
            const FieldReader items(r->ReadString());
            // Bounded by the count and by the fields really there, so a count of 5 with three
            // fields gives three items.
            for (int k = 1; k <= count && k <= items.count(); ++k)
                BlockingItemsToBeCutBySaw.append(blockingItem(items.text(k)));
        } else {
            const int count =
                std::clamp(ini.ReadInteger(General, QStringLiteral("Number BlockingItemsToBeCutBySaw"), 0), 0, 100000);
            for (int n = 0; n < count; ++n)
                BlockingItemsToBeCutBySaw.append(blockingItem(ini.ReadString(
                    General, QStringLiteral("BlockingItemsToBeCutBySaw") + Int_to_Str(n), QStringLiteral(",2"))));
        }
        // Moves the stream on to the first floor's blocks; without this read they would start at
        // the wrong byte.
        if (r)
            r->ReadFloat();
        SawCutPercentageCostIncrease = 0.0; // the stored value is not kept

        // Needs the extents read above and must come before the floors: their screen points and
        // the outlines of the services depend on the scale.
        CacScale(Hid, Wid, ScreenOffsetDist);
        // The floors raise this from 0 to the highest mark in the job, and the trusses and toilets
        // after them raise it further.
        LastMark = 0;
        TextData.ResetLastLeaderCounter();
        TakeoffDataMarkList.clear();
        // readFloorBlocks has no parameters for the paths and the name; it takes them from these
        // members, so they are set before its first call.
        WallSystemPath = SystemPath;
        LoadFPath = FPath;
        LoadFName = FName;
        for (int f = 1; f <= NumberOfFloors; ++f)
            readFloorBlocks(ini, r, f);

        for (int f = 1; f <= NumberOfFloors; ++f) {
            QList<TOrderScheduleCostIncrease>& entries = EachLevelOrderScheduleCostIncrease[f].OrderScheduleCostIncrease;
            entries.clear();
            auto add = [&](const QString& t) {
                const FieldReader c(t);
                TOrderScheduleCostIncrease e;
                e.Material_Label = c.text(1);
                e.PercentageIncrease = c.real(2);
                e.OverRideCost = c.real(3);
                e.PlaceInYardOrderSchedule = c.boolean(4);
                e.OverRideUnitCost = c.real(5);
                // A text of five fields says nothing about the saw: CutBySawSet stays false, and
                // so does ItemCutBySaw. With six fields the flag counts as set, even when its
                // value is false.
                e.CutBySawSet = c.count() >= 6;
                e.ItemCutBySaw = e.CutBySawSet && c.boolean(6);
                entries.append(e);
            };
            const QString section = QStringLiteral("EachLevelOrderScheduleCostIncrease") + Int_to_Str(f);
            if (r) {
                // Unlike an error in a floor's lists, one here does not end the load. It sets
                // LoadError and the reading goes on; the failure is reported after the last value.
                try {
                    const qint32 count = r->ReadInteger();
                    for (qint32 n = 0; n < count; ++n)
                        add(r->ReadString());
                } catch (const TKXReadError&) {
                    // Drops the entries read before the error, so the floor has either all of its
                    // entries or none.
                    entries.clear();
                    LoadError = true;
                }
            } else {
                // The count is in "General" under the name of the section itself; the entries in
                // that section are numbered from 0.
                const int count = std::clamp(ini.ReadInteger(General, section, 0), 0, 100000);
                for (int n = 0; n < count; ++n)
                    add(ini.ReadString(section, Int_to_Str(n), QString()));
            }
        }
        TTakeOffdataVariables& v = TakeOffdataVariables;
        for (int f = 1; f <= NumberOfFloors; ++f) {
            const QString F = Int_to_Str(f);
            if (r) {
                try {
                    v.OrderScheduleCost[f] = r->ReadFloat();
                    v.OrderScheduleShippingCost[f] = r->ReadFloat();
                    v.JoistSpacings[f] = r->ReadString();
                    v.JoistSizes[f] = r->ReadString();
                } catch (const TKXReadError&) {
                    // An error may come between the four values, so all four are reset, including
                    // those that were read.
                    v.OrderScheduleCost[f] = v.OrderScheduleShippingCost[f] = 0.0;
                    v.JoistSpacings[f].clear();
                    v.JoistSizes[f].clear();
                    LoadError = true;
                }
            } else {
                v.OrderScheduleCost[f] = ini.ReadReal(General, QStringLiteral("OrderScheduleCost") + F, 0);
                v.OrderScheduleShippingCost[f] = ini.ReadReal(General, QStringLiteral("OrderScheduleShippingCost") + F, 0);
                v.JoistSpacings[f] = ini.ReadString(General, QStringLiteral("JoistSpacings") + F, QString());
                v.JoistSizes[f] = ini.ReadString(General, QStringLiteral("JoistSizes") + F, QString());
                // Keys can be read in any order, so the discount is taken here. In the stream the
                // discounts stand after the values of all floors and have a loop of their own
                // below.
                v.OrderScheduleDiscountCost[f] = ini.ReadReal(General, QStringLiteral("OrderScheduleDiscountCost") + F, 0);
            }
            v.FloorLabel_[f] = FloorLabel.at(f);
        }
        if (r) {
            for (int f = 1; f <= NumberOfFloors; ++f) {
                try {
                    v.OrderScheduleDiscountCost[f] = r->ReadFloat();
                } catch (const TKXReadError&) {
                    v.OrderScheduleDiscountCost[f] = 0.0;
                    LoadError = true;
                }
            }
        }
        // Gives the number of trusses or toilets of a floor from whichever file is in use, never
        // below 0. A read error in the stream counts as none and sets LoadError.
        auto counted = [&](const QString& section) {
            if (!r)
                return std::clamp(ini.ReadInteger(section, QStringLiteral("Num of Data"), 0), 0, 100000);
            try {
                return std::max(0, int(r->ReadInteger()));
            } catch (const TKXReadError&) {
                LoadError = true;
                return 0;
            }
        };
        for (int f = 1; f <= NumberOfFloors; ++f) {
            const QString section = Int_to_Str(f) + QStringLiteral("GirderTrussData");
            const int count = counted(section);
            QString text;
            for (int n = 1; n <= count; ++n) {
                // From the ini file, the previous text is the default for a missing key; before
                // the first entry that is an empty text, which is skipped.
                text = r ? r->ReadString() : ini.ReadString(section, QStringLiteral("Data") + Int_to_Str(n), text);
                if (text.isEmpty())
                    continue;
                const FieldReader g(text);
                // The mark is counted just when a truss is handed back; a null result leaves
                // LastMark as it is.
                if (const TGirderTrussData* t =
                        AddGirderTrussDataPtr(g.point(2), g.point(3), f, g.integer(1), g.text(4)))
                    LastMark = std::max(LastMark, t->SearchMark);
            }
        }
        for (int f = 1; f <= NumberOfFloors; ++f) {
            const QString section = Int_to_Str(f) + QStringLiteral("Toilet");
            const int count = counted(section);
            QString text;
            for (int n = 1; n <= count; ++n) {
                text = r ? r->ReadString() : ini.ReadString(section, QStringLiteral("Data") + Int_to_Str(n), text);
                if (text.isEmpty())
                    continue;
                const FieldReader t(text);
                // Field 1 is the point and field 2 the mark, as ToiletText writes them. The value
                // handed back takes part in the highest mark.
                LastMark = std::max(LastMark, AddToiletsData(t.point(1), t.integer(2), f));
            }
        }
        // A stream that holds more than was read was not read whole either.
        if (r && !r->atEnd())
            throw TKXReadError(QStringLiteral("bytes are left after its last value, from byte ") +
                               QString::number(r->position()));
    } catch (const BlockReadFailed&) {
        // The block has already shown its message and set LoadError, so what remains is to leave
        // lists that fit the floor count and to note the reason.
        keepFloorsWhole();
        LoadErrorText = QStringLiteral("The job's lists could not be read from ") + streamPath;
        return false;
    } catch (const TKXReadError& e) {
        // Names the file the values came from: the stream if there was one, else the ini file.
        return failed(QStringLiteral("The job file ") + (r ? streamPath : iniPath) +
                      QStringLiteral(" could not be read: ") + e.message());
    }
    // Reached when the reading ran to the end but a part of it set the flag on the way. The load
    // still counts as failed, so Save refuses the job.
    if (LoadError)
        return failed(QStringLiteral("Part of the job file ") + streamPath + QStringLiteral(" could not be read"));
    // Beside the stream the ini file is its mirror, written by the same
    // save: one that is not whole is a damaged file of the job all the
    // same, which a save must not write over unseen.
    if (r && QFile::exists(iniPath)) {
        QFile f(iniPath);
        QString why;
        if (!f.open(QIODevice::ReadOnly)) {
            why = f.errorString();
        } else {
            // The stream has been read whole by now, so this text is just checked and its values
            // are not taken over.
            const QByteArray text = f.readAll();
            if (f.error() != QFileDevice::NoError)
                why = f.errorString();
            else if (JobFileCheck::IniTextIsWhole(text, why) && ini.ValueExists(General, QStringLiteral("Data"))) {
                // The same end check as for an ini file read on its own, with the floor count that
                // came from the stream.
                if (!lastFloorListsWhole(ini, NumberOfFloors))
                    why = QStringLiteral("the lists of floor ") + Int_to_Str(NumberOfFloors) +
                          QStringLiteral(" are missing from its end");
            }
        }
        // Memory holds the full job from the stream here, yet the load fails all the same and
        // LoadError keeps a save from replacing the damaged file.
        if (!why.isEmpty())
            return failed(QStringLiteral("The job file ") + iniPath + QStringLiteral(" is damaged: ") + why);
    }
    return true;
}
