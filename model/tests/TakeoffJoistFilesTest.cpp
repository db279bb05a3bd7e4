/*
 * Checks how joist areas are written and read back. Save puts a floor into an ini file as keyed
 * text and into a stream as a fixed sequence of strings and counts; Load uses the stream when it
 * gets a reader and the ini keys when the reader is null. Expected texts are literals, so a moved
 * field or a changed default fails the comparison. Other tests load older ini layouts, short or
 * cut-off data, and a whole job. Floors are loaded one at a time, with the mark counter and the
 * list of member marks passed along by the caller.
 */
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/member/TDesignData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The path is joined from string literals at compile time, so the fixtures are found whatever
// directory the tests run in. LUMORA_SOURCE_DIR must itself expand to a literal.
QString fixture(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/joists/") + QLatin1String(name);
}

// One area of floor 1 as a small job holds it.
PJoistData smallArea(TTakeJoistData& data)
{
    qint32 last = 0;
    // Filled by position. The name, 240, 45 and grade appear again as "MGP10~240~45~MGP10" in both
    // expected texts below.
    TTimberPropertiesRecord m{"MGP10", "MGP10", "240", "45", 1, "", false, 0, 1};
    PJoistData a = data.AddJoistData(1, 42, last, nullptr, &m);
    // The calls that add a boundary and an additional joist work on the current area, so it has to
    // be selected before them.
    data.SetJoistData(42, 1);
    a->Spacing = 450;
    a->JoistAngle = 90;
    a->Mark = "J1";
    a->FirstJoistAtJoistSpacing = true;
    a->FirstJoistAlignment = 1;
    a->MidSpanBlockingString = "3 2 -14 -15 0,";
    // The tilde separates the fields of Data1, so one inside the description has to be escaped or
    // it would push the later fields out of place. The notes are stored as a string of their own
    // and keep their tilde as it is.
    a->Description = "Deck~joists";
    a->Notes = "see ~ plan";
    TJoistBoundaryRecord& b = *data.AddJoistBoundaryRecord(nullptr, false, false);
    b.SearchMark = 12;
    b.EndExtent = QPoint(4000, 0);
    b.BearingDistance = 90;
    b.ApplyEndBlocking = true;
    b.NewBlockingMaterialSelection = 1;
    b.SpecificBlocingMaterial = "LVL 45";
    b.BoundaryMark = "J1EJ1";
    b.NumberOf_ = 1;
    TInternalSupportRecord& s = *TTakeJoistData::AddInternalSupportRecord(nullptr, *a);
    s.SearchMark = 12;
    s.ApplyBlocking_ = true;
    data.AddAdditionalJoistInfo(3);
    a->StartAdditionalJoistInfo.last().Remove = true;
    a->OverRideOrderLengths << "1 3600" << "2 4200";
    data.PutSetoutPoint(1, QPoint(-5, 7));
    // Removing the only point must free its slot; otherwise the next two points would land on
    // indexes 2 and 3 and the saved text would differ.
    data.DeleteSetoutPoint(1, QPoint(-5, 7));
    data.PutSetoutPoint(1, QPoint(100, 200));   // lands on index 1 again
    data.PutSetoutPoint(1, QPoint(300, 400));
    return a;
}

// Fields are known by position alone, so empty ones keep their separators. It opens with spacing
// 450, mark 42 and the angle with two decimals.
const char* const Data1 = "450~42~90.00~0.00~~J1~-1~1~0~1~3 2 -14 -15 0,~Deck&#126;joists~~0~0~1~0~0~0~0~0~0~0~0~0"
                          "~~~0~MGP10~240~45~MGP10~~1~0~0~0~~~~~0~0~255~1";
// Points are written as "x y" inside one field, so "0 0" and "4000 0" are the two ends. The helper
// gives the timber size only to the area, yet it is part of the boundary's text as well.
const char* const Boundary = "12~0 0~4000 0~0~0~90~0~0~0~1~0~MGP10~240~45~MGP10~1~0~~0~J1EJ1~~1~0~0~1~~1~LVL 45~0~0"
                             "~~1~1~1~~~1~~~~~~0~0~~~~~~0~0~0~0~0~0~~0~1~";

} // namespace

TEST(TTakeJoistDataFiles, SmallJobWritesTheDocumentedFormsAndReadsBack)
{
    TestFolder folder;
    TTakeJoistData data;
    // A copy taken before saving, so that both the written texts and the areas read back are
    // compared with an unchanged state.
    const TJoistData original = *smallArea(data);
    EXPECT_EQ(TTakeJoistData::data1Text(original), QString::fromLatin1(Data1));
    EXPECT_EQ(TTakeJoistData::boundaryText(original, original.StartJoistBoundaryRecord.first()),
              QString::fromLatin1(Boundary));
    EXPECT_EQ(TTakeJoistData::internalSupportText(original.StartInternalSupportRecord.first()), "12~1~0~0");

    QByteArray bytes;
    {
        TKXIniFile ini(folder.file("job.TOF"));
        TKXIniFile tam(folder.file("job.TAM"));
        // Both ini files are opened for a batch of writes before Save and closed after it. The
        // results of endUpdate are asserted because the rest of the test reads these files.
        ini.beginFreshUpdate();
        tam.beginFreshUpdate();
        TKXWriter w(&bytes);
        data.Save(ini, tam, w, 1);
        ASSERT_TRUE(ini.endUpdate());
        ASSERT_TRUE(tam.endUpdate());
    }
    QByteArray expected;
    {
        TKXWriter w(&expected);
        // Five setout slots, each closed by a tilde. Two are filled and three empty, which gives
        // the run of tildes at the end.
        w.WriteString("100 200~300 400~~~~");
        // The number of areas. For each area follow its data, its notes, then boundaries, internal
        // supports and additional joists, each group led by its own count, and last the order
        // lengths. A reader depends on exactly this order.
        w.WriteInteger(1);
        w.WriteString(Data1);
        w.WriteString("see ~ plan");
        w.WriteInteger(1);
        w.WriteString(Boundary);
        w.WriteInteger(1);
        w.WriteString("12~1~0~0");
        w.WriteInteger(1);
        // Joist number 3 with its Remove flag in the third field.
        w.WriteString("3~0~1~0~0");
        // Each order length is closed by a tilde, the last one included.
        w.WriteString("1 3600~2 4200~");
    }
    EXPECT_EQ(bytes, expected);
    // Saving walks the areas with the shared cursor and leaves none current.
    EXPECT_EQ(data.GetJoistDataPtr(), nullptr);

    const TKXIniFile ini(folder.file("job.TOF"));
    // The key is the floor followed by the slot, so "12" is floor 1, point 2. An empty slot writes
    // no key, unlike the stream, where it keeps its separator.
    EXPECT_EQ(ini.ReadString("Joist Setout Points", "12", ""), "300 400");
    EXPECT_FALSE(ini.ValueExists("Joist Setout Points", "13"));
    // The section name starts with the floor and ends with the number of the area on that floor.
    EXPECT_EQ(ini.ReadInteger("1New Joist 1", "Data Version", 0), 2);
    EXPECT_EQ(ini.ReadInteger("1New Joist 1", "SearchMark", 0), 42);
    EXPECT_EQ(ini.ReadString("1New Joist 1", "Data1", ""), Data1);
    EXPECT_EQ(ini.ReadString("1New Joist 1", "Joist Boundary 1", ""), Boundary);
    EXPECT_EQ(ini.ReadString("1New Joist 1", "AdditionalJoistInfo 1", ""), "3~0~1~0~0");
    EXPECT_EQ(ini.ReadString("1New Joist 1", "OverRideOrderLengths", ""), "1 3600~2 4200~");
    // The member mark is also registered in the second ini file passed to Save.
    EXPECT_TRUE(TKXIniFile(folder.file("job.TAM")).ValueExists("All Marks", "J1"));

    // both readers give back the area as it was saved
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        TTakeJoistData back;
        TKXReader r(bytes);
        qint32 last = 0;
        QStringList marks;
        back.Load(mct_Australia, ini, stream ? &r : nullptr, last, 1, folder.path(), folder.path(), "job", nullptr,
                  nullptr, marks);
        EXPECT_EQ(marks, QStringList({"J1"}));
        // The area brings its own mark 42, so nothing is drawn from the counter, and Load does not
        // raise it to 42 either.
        EXPECT_EQ(last, 0);
        ASSERT_TRUE(back.SetJoistAreaToStart(1));
        TJoistData got = *back.GetJoistDataPtr();
        // These two members are taken from the original, which leaves the comparison to cover the
        // rest of the area.
        got.JoistBoundaryRecord = original.JoistBoundaryRecord;
        got.AdditionalJoistInfo = original.AdditionalJoistInfo;
        EXPECT_EQ(got, original);
        EXPECT_FALSE(back.SetNextJoist());
        EXPECT_TRUE(back.GetSetoutPointSet(1, 2));
        EXPECT_EQ(back.GetSetoutPoint(1, 2), QPoint(300, 400));
        EXPECT_FALSE(back.GetSetoutPointSet(1, 3));
        // Set after a load from the stream but null after one from the ini file, so callers cannot
        // count on it for both.
        EXPECT_EQ(back.GetFirstJoistData() != nullptr, stream);
    }
}

TEST(TTakeJoistDataFiles, AnEmptyFloorWritesFiveSeparatorsAndReadsBackEmpty)
{
    TestFolder folder;
    TTakeJoistData data;
    QByteArray bytes;
    {
        TKXIniFile ini(folder.file("job.TOF"));
        ini.beginFreshUpdate();
        TKXWriter w(&bytes);
        data.Save(ini, ini, w, 1);
        ini.endUpdate();
    }
    QByteArray expected;
    {
        TKXWriter w(&expected);
        // The five slots are written even when no point is set, followed by an area count of 0. A
        // reader can therefore take the same first two items for any floor.
        w.WriteString("~~~~~");
        w.WriteInteger(0);
    }
    EXPECT_EQ(bytes, expected);
    TKXReader r(bytes);
    qint32 last = 0;
    QStringList marks;
    data.Load(mct_Australia, TKXIniFile(folder.file("job.TOF")), &r, last, 1, folder.path(), "", "", nullptr,
              nullptr, marks);
    EXPECT_FALSE(data.SetJoistAreaToStart(1));
    EXPECT_FALSE(data.GetSetoutPointSet(1, 1));
}

TEST(TTakeJoistDataFiles, MissingFieldsTakeTheirDefaults)
{
    TestFolder folder;
    // The list of blocking timbers is read from the folder given to Load. Its first entry, LVL 45,
    // is what an old blocking code of 5 resolves to below.
    folder.write("ZODURUDIV.IVA", "[Blocking Timber]\r\nLVL 45=\r\nPine=\r\n");
    struct Case {
        const char* boundary;
        int selection;
        const char* specific;
        int fixing;
        int numberOf;
    };
    // The short lines end at the old blocking code: 3 gives selection 2, 5 gives selection 1 with
    // the first listed timber, and 0 gives none. When the later fields are present they win over
    // the code, so the fourth case yields 3 and Pine despite its 5. A fixing number or member
    // count that is missing or 0 becomes 1, while 7 and 2 are kept.
    const Case cases[] = {
        {"4~0 0~10 0~0~0~0~0~0~0~0~3", 2, "", 1, 1},
        {"4~0 0~10 0~0~0~0~0~0~0~0~5", 1, "LVL 45", 1, 1},
        {"4~0 0~10 0~0~0~0~0~0~0~0~0", 0, "", 1, 1},
        {"4~0 0~10 0~0~0~0~0~0~0~0~5~~~~~~~~~~~~~~0~~3~Pine~~~~~0", 3, "Pine", 1, 1},
        {"4~0 0~10 0~0~0~0~0~0~0~0~5~~~~~~~~~~~~~~7~~1~Pine~~~~~2", 1, "Pine", 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boundary);
        {
            TKXIniFile ini(folder.file("job.TOF"));
            ini.beginFreshUpdate();
            ini.WriteString("1New Joist 1", "SearchMark", "5");
            ini.WriteString("1New Joist 1", "Data Version", "2");
            // Stops after the description, so the values checked for the label, the member state
            // and the line style are the defaults for fields that are not there.
            ini.WriteString("1New Joist 1", "Data1", "450~5~0~0~~J1~-1~1~-1~0~~Deck");
            ini.WriteString("1New Joist 1", "Joist Boundary 1", c.boundary);
            ini.WriteString("1New Joist 1", "Notes", "the notes key wins");
            ini.endUpdate();
        }
        TTakeJoistData data;
        qint32 last = 0;
        QStringList marks;
        data.Load(mct_Australia, TKXIniFile(folder.file("job.TOF")), nullptr, last, 1, folder.path(), folder.path(),
                  "job", nullptr, nullptr, marks);
        ASSERT_TRUE(data.SetJoistAreaToStart(1));
        const TJoistData& a = *data.GetJoistDataPtr();
        EXPECT_FALSE(a.ShowSetoutLabel);
        EXPECT_TRUE(a.MemberOK);
        EXPECT_EQ(a.LineColor, 255);
        EXPECT_EQ(a.LineThickness, 1);
        EXPECT_EQ(a.Description, "Deck");
        EXPECT_EQ(a.Notes, "the notes key wins");
        ASSERT_EQ(a.StartJoistBoundaryRecord.size(), 1);
        const TJoistBoundaryRecord& b = a.StartJoistBoundaryRecord.first();
        EXPECT_EQ(b.NewBlockingMaterialSelection, c.selection);
        EXPECT_EQ(b.SpecificBlocingMaterial, c.specific);
        EXPECT_EQ(b.JoistHangerFixingNumber, c.fixing);
        EXPECT_EQ(b.NumberOf_, c.numberOf);
        EXPECT_TRUE(b.UseCurrentMaterial);
        EXPECT_EQ(b.DoubleJoistHangerFixingNumber, 1);
    }
}

TEST(TTakeJoistDataFiles, ADesignedMarkTakesItsSizeFromTheDesignFile)
{
    TestFolder folder;
    TDesignData design;
    design.PutMark("J7");
    // Every size value differs from the Pine 90 x 35 in the ini file, so the checks show which
    // source was used.
    design.PutTimber("LVL");
    design.PutDepth(300);
    design.PutWidth(63);
    design.PutGrade("E13");
    design.PutNumberOf(2);
    ASSERT_TRUE(design.SaveMark(folder.path(), "job", folder.path()));
    {
        TKXIniFile ini(folder.file("job.TOF"));
        ini.beginFreshUpdate();
        ini.WriteString("1New Joist 1", "SearchMark", "5");
        ini.WriteString("1New Joist 1", "Data Version", "2");
        ini.WriteString("1New Joist 1", "Data1", "450~5~0~0~~J7~-1~1~-1~0~~~~0~0~1~0~0~0~0~0~0~0~0~0~~~0~Pine~90~35~F5~~1");
        ini.WriteString("2New Joist 1", "SearchMark", "6");
        ini.WriteString("2New Joist 1", "Data Version", "2");
        // The same size under mark J8, for which no design is saved. This floor shows that the
        // values of the ini file stand when there is no design to replace them.
        ini.WriteString("2New Joist 1", "Data1", "450~6~0~0~~J8~-1~1~-1~0~~~~0~0~1~0~0~0~0~0~0~0~0~0~~~0~Pine~90~35~F5~~1");
        ini.endUpdate();
    }
    TTakeJoistData data;
    // Makes room for two floors before floor 2 is loaded.
    data.SetArraySizes(0, 2);
    qint32 last = 0;
    QStringList marks;
    const TKXIniFile ini(folder.file("job.TOF"));
    // The same counter and list go through both loads, so the marks of floor 2 are added after
    // those of floor 1.
    for (int f = 1; f <= 2; ++f)
        data.Load(mct_Australia, ini, nullptr, last, f, folder.path(), folder.path(), "job", nullptr, nullptr, marks);
    ASSERT_TRUE(data.SetJoistAreaToStart(1));
    EXPECT_EQ(data.GetJoistMaterial(), "LVL");
    EXPECT_EQ(data.GetJoistDepth(), "300");
    EXPECT_EQ(data.GetJoistNumberOf(), 2);
    ASSERT_TRUE(data.SetJoistAreaToStart(2));
    EXPECT_EQ(data.GetJoistMaterial(), "Pine");
    EXPECT_EQ(data.GetJoistDepth(), "90");
    EXPECT_EQ(marks, QStringList({"J7", "J8"}));
}

TEST(TTakeJoistDataFiles, OldestGeneration)
{
    TestFolder folder;
    folder.write("ZODURUDIV.IVA", "[Blocking Timber]\r\nLVL 45=\r\n");
    TTakeJoistData data;
    // Started above the stored mark 20, so an area that has to draw a mark is easy to tell apart:
    // it gets 31.
    qint32 last = 30;
    QStringList marks;
    data.Load(mct_Australia, TKXIniFile(fixture("OLDEST.TOF")), nullptr, last, 1, folder.path(), folder.path(),
              "job", nullptr, nullptr, marks);
    EXPECT_EQ(marks, QStringList({"J1", "J2"}));
    ASSERT_TRUE(data.SetJoistAreaToStart(1));
    const TJoistData& a = *data.GetJoistDataPtr();
    EXPECT_EQ(a.SearchMark, 20);
    EXPECT_EQ(a.Spacing, 600);
    EXPECT_EQ(a.JoistAngle, 90.0);
    EXPECT_EQ(a.Depth, "190");
    EXPECT_EQ(a.Width, "45");
    EXPECT_EQ(a.Grade, "MGP10");
    EXPECT_EQ(a.NumberOf, 2);   // from the parallel-support words
    ASSERT_EQ(a.StartJoistBoundaryRecord.size(), 2);
    const TJoistBoundaryRecord& b0 = a.StartJoistBoundaryRecord.at(0);
    EXPECT_EQ(b0.SearchMark, 5);
    EXPECT_EQ(b0.BearingDistance, 45);
    EXPECT_TRUE(b0.AddOH && b0.OHToOutSideFace_ && b0.ApplyEndBlocking);
    EXPECT_EQ(b0.OHDistance, 450);
    EXPECT_EQ(b0.JoisthangerName, "JH 190");
    EXPECT_EQ(b0.NewBlockingMaterialSelection, 1);
    // The timber name comes from the first entry of the list written above.
    EXPECT_EQ(b0.SpecificBlocingMaterial, "LVL 45");
    EXPECT_EQ(b0.StartExtent, QPoint(0, 0));
    EXPECT_EQ(b0.EndExtent, QPoint(4000, 0));
    const TJoistBoundaryRecord& b1 = a.StartJoistBoundaryRecord.at(1);
    // The second boundary is checked for the opposite values, which shows that the settings of the
    // first one do not carry over to it.
    EXPECT_FALSE(b1.AddOH || b1.OHToOutSideFace_);
    EXPECT_EQ(b1.OHDistance, 0);
    EXPECT_TRUE(b1.JoisthangerName.isEmpty());
    EXPECT_EQ(b1.NewBlockingMaterialSelection, 2);
    EXPECT_EQ(b1.EndExtent, QPoint(4000, 3000));
    EXPECT_TRUE(b1.JoistOverSupport);
    EXPECT_EQ(b1.AlignJoistFromOutSide, 1);
    ASSERT_EQ(a.StartInternalSupportRecord.size(), 1);
    EXPECT_EQ(a.StartInternalSupportRecord.first(), (TInternalSupportRecord{7, true, false, true}));
    ASSERT_TRUE(data.SetNextJoist());
    EXPECT_EQ(data.GetJoistLineMark(), 31);   // drawn from the counter
    EXPECT_EQ(last, 31);
    ASSERT_EQ(data.GetJoistDataPtr()->StartJoistBoundaryRecord.size(), 1);
    EXPECT_EQ(data.GetJoistDataPtr()->StartJoistBoundaryRecord.first().EndExtent, QPoint(100, 0));

    // one member over each support, and the same after the job is saved and
    // opened again
    auto overSupport = [](const TTakeJoistData& d) {
        // Goes through the list directly and not with the cursor, so it works on const data and
        // leaves the current area alone.
        QList<int> n;
        for (const TJoistData& area : *d.GetJoistAreaList(1))
            for (const TJoistBoundaryRecord& b : area.StartJoistBoundaryRecord)
                n.append(b.NumberOf_);
        return n;
    };
    // Two boundaries of the first area and one of the second. The first area has NumberOf 2, but
    // that count is not passed on to its boundaries.
    EXPECT_EQ(overSupport(data), QList<int>({1, 1, 1}));
    TKXIniFile ini(folder.file("job.TOF"));
    QByteArray bytes;
    TKXWriter w(&bytes);
    // Saving writes the current layout, so the reload below goes through different reading code
    // than the fixture did and still has to give the same counts.
    data.Save(ini, ini, w, 1);
    TTakeJoistData back;
    qint32 backLast = 0;
    QStringList backMarks;
    back.Load(mct_Australia, ini, nullptr, backLast, 1, folder.path(), folder.path(), "job", nullptr, nullptr,
              backMarks);
    EXPECT_EQ(overSupport(back), overSupport(data));
}

TEST(TTakeJoistDataFiles, PerKeyGenerationFollowsTheOldestSections)
{
    TestFolder folder;
    TTakeJoistData data;
    qint32 last = 0;
    QStringList marks;
    data.Load(mct_Australia, TKXIniFile(fixture("PERKEY.TOF")), nullptr, last, 1, folder.path(), folder.path(),
              "job", nullptr, nullptr, marks);
    // The mark from the oldest sections comes first, then the one from the per-key sections.
    EXPECT_EQ(marks, QStringList({"J0", "J4"}));
    // Two member marks came out of this load, so the area is chosen by its search mark and not by
    // its position on the floor.
    ASSERT_TRUE(data.SetJoistData(33, 1));
    const TJoistData& a = *data.GetJoistDataPtr();
    EXPECT_EQ(a.Spacing, 400);
    EXPECT_EQ(a.JoistAngle, 90.0);
    EXPECT_EQ(a.Description, "Upper");
    EXPECT_EQ(a.MidSpanBlockingString, "1 1 -8 -9 0,");
    EXPECT_EQ(a.FirstJoistOffSetDistance, -1);
    EXPECT_TRUE(a.FirstJoistAtJoistSpacing);
    // the size keys of the last boundary read
    EXPECT_EQ(a.Material, "LVL");
    EXPECT_EQ(a.Depth, "240");
    EXPECT_EQ(a.Width, "63");
    EXPECT_EQ(a.Grade, "E13");
    EXPECT_EQ(a.NumberOf, 2);
    ASSERT_EQ(a.StartJoistBoundaryRecord.size(), 2);
    EXPECT_EQ(a.StartJoistBoundaryRecord.at(0).BearingDistance, 35);
    EXPECT_TRUE(a.StartJoistBoundaryRecord.at(0).JoistOverSupport);
    EXPECT_EQ(a.StartJoistBoundaryRecord.at(0).NewBlockingMaterialSelection, 0);
    EXPECT_EQ(a.StartJoistBoundaryRecord.at(1).NewBlockingMaterialSelection, 2);
    EXPECT_EQ(a.StartJoistBoundaryRecord.at(1).EndExtent, QPoint(3000, 2000));
    EXPECT_EQ(a.StartJoistBoundaryRecord.at(1).GlueLamFinishGrade, "E13");
    ASSERT_EQ(a.StartInternalSupportRecord.size(), 1);
    EXPECT_TRUE(a.StartInternalSupportRecord.first().ApplyBlocking_);
    ASSERT_EQ(a.StartAdditionalJoistInfo.size(), 1);
    EXPECT_TRUE(a.StartAdditionalJoistInfo.first().Remove);
    EXPECT_EQ(a.StartAdditionalJoistInfo.first().OffsetX, -1);
    // As with the oldest layout, the area's count of 2 does not reach the boundaries; each keeps
    // one member.
    for (const TJoistBoundaryRecord& b : a.StartJoistBoundaryRecord)
        EXPECT_EQ(b.NumberOf_, 1);
}

TEST(TTakeJoistDataFiles, ATruncatedStreamRaisesWithoutHanging)
{
    TTakeJoistData data;
    smallArea(data);
    QByteArray bytes;
    {
        TestFolder folder;
        TKXIniFile ini(folder.file("job.TOF"));
        TKXWriter w(&bytes);
        data.Save(ini, ini, w, 1);
    }
    // A cut at 3 bytes ends within the setout text, which alone has 19 characters. The last cut
    // loses only the final two bytes, so the end of the order lengths is missing and everything
    // before it reads well.
    for (int cut : {3, 20, int(bytes.size()) - 2}) {
        SCOPED_TRACE(cut);
        TTakeJoistData back;
        TKXReader r(bytes.left(cut));
        qint32 last = 0;
        QStringList marks;
        // The ini file has no name and holds nothing to fall back on, so the error has to come
        // from the stream. Each round uses fresh data and a fresh reader.
        EXPECT_ANY_THROW(back.Load(mct_Australia, TKXIniFile(QString()), &r, last, 1, "", "", "", nullptr, nullptr,
                                   marks));
    }
    // a count far beyond the bytes ends at the stream's end
    QByteArray hostile;
    {
        TKXWriter w(&hostile);
        w.WriteString("~~~~~");
        w.WriteInteger(1);
        w.WriteString("450~5");
        w.WriteString("");
        // This is the boundary count, after the setout slots, one area, its data and its empty
        // notes. No boundary follows. Reserving space by this number, or looping on after reads
        // fail, would exhaust memory or seem to hang, so the first read past the end has to raise.
        w.WriteInteger(2000000000);
    }
    TTakeJoistData back;
    TKXReader r(hostile);
    qint32 last = 0;
    QStringList marks;
    EXPECT_ANY_THROW(back.Load(mct_Australia, TKXIniFile(QString()), &r, last, 1, "", "", "", nullptr, nullptr, marks));
}

TEST(TTakeJoistDataFiles, TheJobSavesAndLoadsItsJoistAreas)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeJoistData& data = job.GetJoistData();
    const QStringList lines{"7 0 0 3000 0 0", "8 3000 0 3000 2000 1"};
    // Uses floor 2 and leaves floor 1 empty, so a mix-up of floors would show after loading. The
    // job's own counter is passed, which ties the new mark to LastMark.
    data.AddJoistArea(2, &lines, job.LastMark, nullptr, false, nullptr);
    // Acts on the current area, which is the one just added.
    data.PutJoistMark("J5");
    data.PutSetoutPoint(2, QPoint(10, 20));
    const int mark = data.GetJoistLineMark();
    ASSERT_TRUE(job.Save(dir.file("JOB"), dir.path(), false));
    EXPECT_TRUE(TKXIniFile(dir.file("JOB.TAM")).ValueExists("All Marks", "J5"));
    // The order of the two rounds matters. The first needs the stream file that Save wrote; the
    // second deletes it, so that the load has to use the ini file.
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        if (!stream)
            QFile::remove(dir.file("JOB.TOFN"));
        TTakeoffData back;
        ASSERT_TRUE(back.Load(dir.path(), "JOB", dir.path(), nullptr, 600, 800, 10, false));
        TTakeJoistData& got = back.GetJoistData();
        EXPECT_FALSE(got.SetJoistAreaToStart(1));
        // Selecting by the mark noted before saving shows that search marks survive the round
        // trip; references to an area depend on that.
        ASSERT_TRUE(got.SetJoistData(mark, 2));
        EXPECT_EQ(got.GetJoistMark(), "J5");
        EXPECT_EQ(got.GetJoistDataPtr()->StartJoistBoundaryRecord.size(), 2);
        EXPECT_EQ(got.GetSetoutPoint(2, 1), QPoint(10, 20));
        // The counter has to be at or above every mark in use, or the next area added would get
        // one that is already taken.
        EXPECT_GE(back.LastMark, mark);
        EXPECT_TRUE(back.GetTakeoffDataMarkList().contains("J5"));
    }
    // Neither saving nor loading may ask the user anything, with or without the stream file. The
    // texts are printed on failure to show which prompt came up.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("\n").toStdString();
}
