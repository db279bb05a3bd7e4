/*
 * Checks that the boundary segments and internal bearers of a sub-floor survive being written and
 * read back, both as keyed settings files and as a sequential stream. Two builders fill records
 * with recognisable values, save puts several floors through one writer and returns the raw bytes,
 * and load reads one floor from the stream or, given a null reader, from the settings file. Floors
 * must be loaded in the order they were saved, since the reader's position alone tells where a
 * floor's records begin. Further tests feed in older key layouts, damaged input and a complete
 * job.
 */
#include "model/takeoff/TSubFloorDataClass.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Starts from the class's own blank record, so a field not set here keeps the default that new
// records get. The values are chosen to show up in the saved text: a negative coordinate, a
// separator inside the description and a length with one decimal.
TSubExternalBoundary segment()
{
    TSubExternalBoundary s = TSubFloorDataClass::newExternalBoundary();
    s.SearchMark = 12;
    s.ActualStartPoint = {0, -5};
    s.ActualEndPoint = {4000, 7};
    s.IGWallBeam = true;
    s.MaxPierSpacing = 1500;
    s.PlaceBearerAlongBoundary = true;
    s.UseIGPiers = true;
    s.WallType = "Brick Veneer";
    s.Description = "a~b";
    s.Mark = "B3";
    s.ModelMark = "M1";
    s.OverRideOrderLength = 4.2;
    s.UseOverRideOrderLength = true;
    s.ExtSkin = 110;
    s.Cavity = 40;
    s.IntSkin = 90;
    // The two entries here set the label count written to the text. Only one label record exists,
    // so the writer has to fill in the second with zeros.
    s.BearerLeftStartScreenList = QStringList{"1 1", "2 2"};
    s.LabelPositionRecord.resize(1); // the second label was never placed
    s.LabelPositionRecord[0].LabelPointTopLeft = true;
    s.LabelPositionRecord[0].LabelActualPoint = {300, 40};
    s.ReverseStumpLayout = true;
    return s;
}

// The bearer counterpart of segment(), with start and end fields given different values so that a
// swap of the two ends would show in the text.
TInternalBearerRecord bearer()
{
    TInternalBearerRecord b = TSubFloorDataClass::newInternalBearer();
    b.SearchMark = 14;
    b.StartControlPoint = {100, 200};
    b.EndControlPoint = {100, 5200};
    b.MaxPierSpacing = 1800;
    b.Mark = "B4";
    b.Description = "d";
    b.FullBearingStart = 2;
    b.OHLengthStart = 300;
    b.DrawnLineReferencePoint = 1;
    b.PlacePierAtEnd = true;
    b.StartBracketName = "JH1";
    b.EquallySpacePiers = true;
    b.StartBracketFixingDetail = 2;
    b.EndBracketFixingDetail = 1;
    b.EndBracketsByOthers = "by x";
    b.StartSupplyBracket = true;
    // Three pieces give three labels in the text, two values each, which pushes the later fields
    // back.
    b.BearerLeftStartScreenList = QStringList{"0 0", "0 0", "0 0"};
    b.LabelPositionRecord.resize(3);
    b.LabelPositionRecord[2].LabelActualPoint = {9, 8};
    b.StartConnectionsByOthers = true;
    b.StartConnectionsByOthersType = OtherDescription;
    b.EndConnectionsByOthersType = ArchitecturalDetails;
    // The separator inside this text has to be escaped on writing, otherwise the fields behind it
    // would shift by one.
    b.StartConnectionsByOthersDescription = "see~plan";
    b.ReverseStumpLayout = true;
    b.SpecificBearingLengthStart = 70;
    b.SpecificBearingLengthEnd = 90;
    return b;
}

struct Saved {
    QByteArray stream;
    QByteArray ini;
    QByteArray marks;
};

// Writes floors 1 to plans.size(), where plans holds the sub-floor flag of each. The folder is
// joined to the file names as it stands, so it must end in a separator. All floors share one
// writer, which is why the stream is one run of records without floor headings.
Saved save(const TSubFloorDataClass& data, const QString& folder, const QList<bool>& plans)
{
    Saved out;
    {
        // The inner block ends the life of both settings files and the writer before the files are
        // opened again for reading.
        TKXIniFile ini(folder + "job.TOF");
        TKXIniFile tam(folder + "job.TAM");
        ini.beginFreshUpdate();
        tam.beginFreshUpdate();
        TKXWriter w(&out.stream);
        for (int f = 1; f <= plans.size(); ++f)
            data.Save(ini, tam, w, f, plans.at(f - 1));
        EXPECT_TRUE(ini.endUpdate());
        EXPECT_TRUE(tam.endUpdate());
    }
    for (auto [name, target] : {std::pair{"job.TOF", &out.ini}, std::pair{"job.TAM", &out.marks}}) {
        QFile f(folder + name);
        // A file that does not open leaves its array empty, so the caller's checks for expected
        // text fail instead of this helper.
        if (f.open(QIODevice::ReadOnly))
            *target = f.readAll();
    }
    return out;
}

// Reads a single floor. A non-null r makes the stream the source, a null one the settings file.
// Both last and marks are carried from call to call, so a caller looping over the floors gets the
// highest mark and the names of all floors together.
void load(TSubFloorDataClass& data, const QString& folder, TKXReader* r, int floor, bool plan, int& last,
          QStringList& marks)
{
    TKXIniFile ini(folder + "job.TOF");
    data.Load(mct_Australia, ini, r, last, floor, 0, folder, "", "", folder, "JOB", nullptr, plan, false, false, true,
              marks);
}

} // namespace

TEST(TSubFloorFiles, DataTextsFieldByField)
{
    // The 2 after the three skin widths is the label count, followed by "1~300 40" for the placed
    // label and "0~0 0" for the missing one. The override length is written with two decimals, 4.2
    // as "4.20", and the separator in "a~b" as "&#126;".
    EXPECT_EQ(TSubFloorDataClass::externalDataText(segment()),
              "12~0 -5~4000 7~1~0~1500~1~0~1~Brick Veneer~a&#126;b~~B3~M1~0~4.20~1~1~1~110~40~90~2~1~300 40~0~0 0~1~");
    const QString text = TSubFloorDataClass::internalDataText(bearer());
    EXPECT_EQ(text, "14~100 200~100 5200~1800~0~B4~~d~~0~0~0.00~2~0~300~0~1~0~1~JH1~~1~1~0~2~1~~by x~1~0~3~"
                    "0~0 0~0~0 0~0~9 8~1~0~2~1~see&#126;plan~~1~70~90");
    // three pieces: the fields after the labels move on by six
    EXPECT_EQ(TakeoffTextFields::RawField(text, 31), "3");
    // RawField counts from 1. Field 31 is the label count, fields 32 to 37 hold the three labels,
    // and field 44 is therefore the reversed layout flag, with the two bearing lengths in 45 and
    // 46. A field past the end reads as empty.
    EXPECT_EQ(TakeoffTextFields::RawField(text, 44), "1");
    EXPECT_EQ(TakeoffTextFields::RawField(text, 46), "90");
    EXPECT_EQ(TakeoffTextFields::RawField(text, 47), "");
}

TEST(TSubFloorFiles, SavedAndLoadedByBothFiles)
{
    TestFolder dir;
    TSubFloorDataClass data;
    data.SetArraySizes(0, 3);
    TSubExternalBoundary s = segment();
    s.Notes = "n~1";
    // This record differs from s in its mark, its two-storey flag, an override length of 0 and the
    // absence of notes, so one save covers both forms of each.
    TSubExternalBoundary plain = segment();
    plain.SearchMark = 13;
    plain.IGIs2StoreyBuilding = true;
    plain.OverRideOrderLength = 0;
    for (const TSubExternalBoundary& rec : {s, plain}) {
        int last = 0, mark = 0;
        data.AddSubExternalData(mct_Australia, {}, {}, last, mark, 2, 0, false, "", "", "", "", nullptr, false,
                                nullptr);
        // Adding creates a record with a mark of its own. It must be made the current one before
        // the Put, which overwrites the current record, its mark included, so the marks end up as
        // 12 and 13.
        data.SetSubExternalBoundaryLastInList(0, 2, mark);
        data.PutSubExternalBoundaryRecord(rec);
    }
    int last = 0, mark = 0;
    data.AddInternalBearerRecord({}, {}, last, mark, 2);
    data.SetInternalBearerRecordToStart(2);
    TInternalBearerRecord b = bearer();
    b.Notes = "bn";
    data.PutInternalBearerRecord(b);
    // This record must vanish on the round trip: the save below passes false for floor 1, and
    // after loading that floor is expected to be empty.
    data.AddInternalBearerRecord({}, {}, last, mark, 1); // floor 1 is no sub-floor plan

    const Saved saved = save(data, dir.path(), {false, true, false});
    // floor 1 and 3 write nothing: the stream holds floor 2 alone
    TKXReader counts(saved.stream);
    // The stream opens with the number of boundary segments, here the two of floor 2. Anything
    // written for floor 1 would come first and break this.
    EXPECT_EQ(counts.ReadInteger(), 2);
    EXPECT_FALSE(saved.ini.contains("1Sub Floor"));
    EXPECT_TRUE(saved.ini.contains("[2Sub Floor Boundary1]"));
    EXPECT_TRUE(saved.ini.contains("[2Sub Floor Internal Bearers1]"));
    EXPECT_TRUE(saved.marks.contains("B3=0"));
    EXPECT_TRUE(saved.marks.contains("B4=0"));
    // empty notes: no key, and "~1" in the stream
    EXPECT_EQ(saved.ini.count("Notes="), 2);
    {
        // Strings in the stream carry no names, so they are reached by reading past the earlier
        // ones: the count, then a data text and a notes text for each segment.
        TKXReader r(saved.stream);
        r.ReadInteger();
        r.ReadString();
        EXPECT_EQ(r.ReadString(), "n&#126;1~0");
        r.ReadString();
        EXPECT_EQ(r.ReadString(), "~1");
    }

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        TSubFloorDataClass back;
        back.SetArraySizes(0, 3);
        // One reader serves all three floors. Floors 1 and 3 are loaded with a false plan flag and
        // must leave its position alone, or floor 2 would start in the wrong place.
        TKXReader r(saved.stream);
        int lastMark = 5;
        QStringList marks;
        for (int f = 1; f <= 3; ++f)
            load(back, dir.path(), stream ? &r : nullptr, f, f == 2, lastMark, marks);
        // The value passed in was 5. It is raised to the highest mark read, 14 from the bearer, so
        // that marks handed out later do not collide with loaded ones.
        EXPECT_EQ(lastMark, 14);
        // Names are gathered in reading order, segments before bearers, and a repeated name is
        // kept.
        EXPECT_EQ(marks, QStringList({"B3", "B3", "B4"}));
        EXPECT_FALSE(back.SetInternalBearerRecordToStart(1));
        ASSERT_TRUE(back.SetSubExternalBoundaryToStart(2));
        const TSubExternalBoundary a = *back.GetSubExternalBoundaryPtr();
        // The comparison stops before the label count, as that comes from the screen list, which
        // is not stored. The labels and the reversed flag behind it are checked one by one below.
        EXPECT_EQ(TSubFloorDataClass::externalDataText(a).section('~', 0, 21),
                  TSubFloorDataClass::externalDataText(s).section('~', 0, 21));
        EXPECT_EQ(a.Notes, "n~1");
        EXPECT_EQ(a.Description, "a~b");
        EXPECT_TRUE(a.ReverseStumpLayout);
        EXPECT_FALSE(a.LocalMaximumOrderLengthSet);
        ASSERT_EQ(a.LabelPositionRecord.size(), 2);
        EXPECT_EQ(a.LabelPositionRecord[0].LabelActualPoint, QPoint(300, 40));
        ASSERT_TRUE(back.SetNextSubExternalBoundary());
        EXPECT_TRUE(back.GetSubExternalBoundaryPtr()->IGIs2StoreyBuilding);
        // Both segments ask for the override length, but this one has a length of 0 where s has
        // 4.2, and only here is the flag expected to be set.
        EXPECT_TRUE(back.GetSubExternalBoundaryPtr()->LocalMaximumOrderLengthSet);

        ASSERT_TRUE(back.SetInternalBearerRecordToStart(2));
        TInternalBearerRecord c = *back.GetInternalBearerRecordPtr();
        EXPECT_EQ(c.Notes, "bn");
        EXPECT_EQ(c.StartConnectionsByOthersType, OtherDescription);
        EXPECT_EQ(c.EndConnectionsByOthersType, ArchitecturalDetails);
        EXPECT_EQ(c.StartConnectionsByOthersDescription, "see~plan");
        EXPECT_EQ(c.SpecificBearingLengthStart, 70);
        EXPECT_EQ(c.SpecificBearingLengthEnd, 90);
        EXPECT_TRUE(c.ReverseStumpLayout);
        EXPECT_FALSE(c.LocalMaximumOrderLengthSet); // no override length
        // the screen lists are not stored: give the copy the same pieces
        c.BearerLeftStartScreenList = b.BearerLeftStartScreenList;
        EXPECT_EQ(TSubFloorDataClass::internalDataText(c), TSubFloorDataClass::internalDataText(b));
    }
}

TEST(TSubFloorFiles, OlderLayoutsOfTheSettingsFile)
{
    TestFolder dir;
    // The boundaries use one key per value while the bearer packs its fields into a single Data
    // key with the notes inside it. The third boundary has a start point but follows one without,
    // so it must never be reached.
    dir.write("job.TOF",
              "[1Sub Floor Boundary1]\nSearchMark=4\nStartPoint=0 0\nEndPoint=3000 0\nPlaceBearerAlongBoundary=1\n"
              "Mark=B1\nOverRideOrderLength=4200\nUseMaximumOrderLength=0\n"
              "[1Sub Floor Boundary2]\nEndPoint=1 1\n"
              "[1Sub Floor Boundary3]\nStartPoint=5 5\n"
              "[1Sub Floor Internal Bearers1]\nData=9~1 2~3 4~1800~0~B2~~d~older notes~0~0~0~1~2~0~0~0~0~0~~~1~1~0~0~"
              "0~~~~0~0~1~0~0~2~x~y~60~80\n");
    TSubFloorDataClass data;
    int last = 0;
    QStringList marks;
    load(data, dir.path(), nullptr, 1, true, last, marks);
    ASSERT_TRUE(data.SetSubExternalBoundaryToStart(1));
    const TSubExternalBoundary s = *data.GetSubExternalBoundaryPtr();
    EXPECT_EQ(s.SearchMark, 4);
    EXPECT_EQ(s.ActualEndPoint, QPoint(3000, 0));
    // The keyed layout holds this length in millimetres, so 4200 becomes 4.2.
    EXPECT_DOUBLE_EQ(s.OverRideOrderLength, 4.2);
    EXPECT_TRUE(s.EquallySpacePiers);
    EXPECT_FALSE(s.UseMaximumOrderLength_);
    // a section without "StartPoint" ends the list
    EXPECT_FALSE(data.SetNextSubExternalBoundary());

    ASSERT_TRUE(data.SetInternalBearerRecordToStart(1));
    const TInternalBearerRecord b = *data.GetInternalBearerRecordPtr();
    EXPECT_EQ(b.Notes, "older notes");
    // The start supply field in the Data text is empty, and both flags are expected to come back
    // set.
    EXPECT_TRUE(b.StartSupplyBracket && b.EndSupplyBracket);
    // The text holds 0 for both fixing details, which is read as 1.
    EXPECT_EQ(b.StartBracketFixingDetail, 1);
    EXPECT_EQ(b.EndBracketFixingDetail, 1);
    EXPECT_TRUE(b.StartConnectionsByOthers);
    EXPECT_EQ(b.EndConnectionsByOthersType, OtherDescription);
    EXPECT_EQ(b.StartConnectionsByOthersDescription, "x");
    // This text has no reversed layout flag ahead of the bearing lengths. The loader has to notice
    // that, otherwise 60 would be taken for the flag and 80 for the start length.
    EXPECT_EQ(b.SpecificBearingLengthStart, 60);
    EXPECT_EQ(b.SpecificBearingLengthEnd, 80);
    EXPECT_FALSE(b.ReverseStumpLayout);
    EXPECT_EQ(last, 9);
    EXPECT_EQ(marks, QStringList({"B1", "B2"}));
}

TEST(TSubFloorFiles, DamagedTextsAndStreamsStayBounded)
{
    TestFolder dir;
    TSubFloorDataClass data;
    int last = 0;
    QStringList marks;
    // a label count far beyond the fields present
    data.SetInternaldata(mct_Australia, "1~0 0~0 0~0~0~B~~~~0~0~0~0~0~0~0~0~0~0~~~1~1~0~1~1~~~1~1~2000000000~1~2 2",
                         "", last, 1, "", "", "", marks);
    ASSERT_TRUE(data.SetInternalBearerRecordToStart(1));
    // One label pair follows the count, so at most one label may result. Sizing the list by the
    // count alone would ask for two billion entries.
    EXPECT_LE(data.GetInternalBearerRecordPtr()->LabelPositionRecord.size(), 1);
    // a stream whose count runs past its end ends with a read error
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        w.WriteInteger(2000000000);
        w.WriteString("1~0 0~0 0~");
        w.WriteString("~0");
    }
    TKXReader r(bytes);
    // The settings file does not exist, which leaves the reader as the source of records. It holds
    // one segment, so reading the second has to end in the error and not in a loop over the count.
    TKXIniFile ini(dir.path() + "none.TOF");
    EXPECT_THROW(data.Load(mct_Australia, ini, &r, last, 1, 0, "", "", "", "", "", nullptr, true, false, false, true,
                           marks),
                 TKXReadError);
}

TEST(TSubFloorFiles, TheJobSavesAndLoadsItsSubFloor)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.PutSubFloorPlan(2, true);
    int last = 0, mark = 0;
    TSubFloorDataClass& data = job.GetSubFloorData();
    // The four lines close a rectangle, which the layout needs before it places piers. Marks come
    // from the job's own counter, so they are unique within the job.
    for (const QList<QPoint>& l : {QList<QPoint>{{0, 0}, {4000, 0}}, QList<QPoint>{{4000, 0}, {4000, 3000}},
                                   QList<QPoint>{{4000, 3000}, {0, 3000}}, QList<QPoint>{{0, 3000}, {0, 0}}})
        data.AddSubExternalData(mct_Australia, l.at(0), l.at(1), job.LastMark, mark, 2, 0, false, "", "", "", "",
                                &job, false, nullptr);
    // From here on last only numbers the names B1 to B4.
    for (bool on = data.SetSubExternalBoundaryToStart(2); on; on = data.SetNextSubExternalBoundary()) {
        data.GetSubExternalBoundaryPtr()->PlaceBearerAlongBoundary = true;
        data.GetSubExternalBoundaryPtr()->Mark = QStringLiteral("B%1").arg(++last);
    }
    ASSERT_TRUE(job.Save(dir.path() + "JOB", dir.path(), false));
    EXPECT_TRUE(dir.read("JOB.TAM").contains("B4=0"));

    TTakeoffData back;
    ASSERT_TRUE(back.Load(dir.path(), "JOB", dir.path(), nullptr, 600, 800, 10, false));
    EXPECT_TRUE(back.GetTakeoffDataMarkList().contains("B4"));
    // laid out again after the load
    int piers = 0;
    for (bool on = back.GetSubFloorData().SetPierDataToStart(2); on; on = back.GetSubFloorData().SetNextPierData())
        ++piers;
    // Four bearers sharing their corner piers need four piers for the corners alone, so more than
    // four shows that intermediate ones were laid too.
    EXPECT_GT(piers, 4);
    EXPECT_FALSE(back.GetSubFloorData().SetSubExternalBoundaryToStart(1));
}
