#include "model/takeoff/TakeoffSheetingDataClass.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

TTakeoffSheetingData floors(int n)
{
    TTakeoffSheetingData d;
    d.SetArraySizes(0, n);
    return d;
}

TLocatedSheetingMaterial sheet(bool full, int cut)
{
    TLocatedSheetingMaterial s;
    s.IsFullSheet = full;
    s.SheetCutNumber = cut;
    return s;
}

TJoistPointData joist(QPoint start, QPoint end, int number)
{
    // 45 wide, faces either side of the centre line in Y
    TJoistPointData j;
    j.JoistNumber = number;
    j.StartActualLeftDisplayPoint = start - QPoint(0, 22);
    j.EndActualLeftDisplayPoint = end - QPoint(0, 22);
    j.StartActualRightDisplayPoint = start + QPoint(0, 23);
    j.EndActualRightDisplayPoint = end + QPoint(0, 23);
    return j;
}

} // namespace

TEST(TTakeoffSheetingData, NewAreaTakesTheDefaultsAndAFreshMark)
{
    TTakeoffSheetingData d = floors(2);
    int lastMark = 20;
    const int mark = d.AddSheetingArea({QStringLiteral("12"), QStringLiteral("15")}, lastMark, 2);
    EXPECT_EQ(mark, 21);
    EXPECT_EQ(lastMark, 21);
    EXPECT_EQ(d.GetSheetingAreaNumber(2), 0);   // the cursor is not moved
    ASSERT_TRUE(d.SetSheetingArea(21, 2));
    EXPECT_EQ(d.GetSheetingAreaNumber(2), 1);
    EXPECT_EQ(d.GetSheetingAreaNumber(1), 0);
    EXPECT_EQ(d.GetSheetingJoistAreaMarks(), QStringLiteral("12 15 "));
    EXPECT_TRUE(d.GetSheetingUseOffCutsAlongNextRow());
    EXPECT_EQ(d.GetSheetingMinimumSheetWidth(), 400);
    EXPECT_FALSE(d.GetSetoutPointDefined());
    EXPECT_TRUE(d.GetSheetingCalculateLayout());
    EXPECT_EQ(d.ElementPartOfSheetingSupport(15, 2), QStringLiteral("21"));
    EXPECT_EQ(d.ElementPartOfSheetingSupport(1, 2), QString());   // not a part of 12 or 15
    EXPECT_EQ(d.ElementPartOfSheetingSupport(15, 1), QString());
    EXPECT_EQ(d.GetLastSheetingMark(3, 2), 21);

    // a mark that no area has removes nothing and leaves the cursor empty
    EXPECT_FALSE(d.DisposeSheetingData_(2, 99));
    EXPECT_EQ(d.GetSheetingData(), nullptr);
    EXPECT_TRUE(d.SetSheetingAreaToStart(2));
    EXPECT_TRUE(d.DisposeSheetingData_(2, -1));
    EXPECT_FALSE(d.SetSheetingAreaToStart(2));
}

TEST(TTakeoffSheetingData, EdgeConditionsAreCreatedTrueWhenAskedFor)
{
    TTakeoffSheetingData d = floors(1);
    int lastMark = 0;
    d.AddSheetingArea({QStringLiteral("3")}, lastMark, 1);
    ASSERT_TRUE(d.SetSheetingAreaToStart(1));
    EXPECT_TRUE(d.GetBoundaryConditionsSheetCoverFullWidth(15));
    d.PutBoundaryConditionsSheetCoverFullWidth(16, false);
    d.PutBoundaryConditionsPlaceSheetingOn(15, false);
    const QList<TBoundaryConditions> expected{{15, false, true}, {16, true, false}};
    EXPECT_EQ(d.GetSheetingData()->BoundaryConditions, expected);
    EXPECT_EQ(TTakeoffSheetingData::boundaryLine(*d.GetSheetingData()), QStringLiteral("2~15 0 1~16 1 0~"));
}

TEST(TTakeoffSheetingData, FloorSectionsAreWrittenAndReadBothWays)
{
    TTakeoffSheetingData d = floors(2);
    int lastMark = 0;
    d.AddSheetingArea({QStringLiteral("12"), QStringLiteral("15")}, lastMark, 2);
    d.SetSheetingAreaToStart(2);
    d.PutSheetingSheetingMaterial(QStringLiteral("Ply ~ 17"));
    d.PutSheetingSetoutPoint(QPoint(100, -200));
    d.PutSheetingCalculateLayout(false);
    d.PutManualSetNumberOfSheets(true);
    d.PutManualNumberOfSheets(14);
    d.PutBoundaryConditionsPlaceSheetingOn(15, true);
    d.PutBoundaryConditionsSheetCoverFullWidth(16, false);
    d.GetSheetingData()->SheetingList.append(sheet(true, 0));
    const TSheetingData first = *d.GetSheetingData();
    int second = 0;
    d.AddSheetingDataPtr(2, 40, second);

    EXPECT_EQ(TTakeoffSheetingData::dataLine(first), QStringLiteral("1~12 15 ~Ply &#126; 17~1~400~100 -200~0~0~1~14"));
    EXPECT_EQ(TTakeoffSheetingData::boundaryLine(first), QStringLiteral("2~15 1 1~16 1 0~"));

    QTemporaryDir dir;
    QByteArray bytes;
    {
        TKXIniFile ini(dir.filePath("job.TOF"));
        ini.beginFreshUpdate();
        TKXWriter w(&bytes);
        d.Save(ini, w, 1);
        d.Save(ini, w, 2);
        ASSERT_TRUE(ini.endUpdate());
    }
    QFile f(dir.filePath("job.TOF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[2Floor Sheet]"));
    EXPECT_TRUE(text.contains("Boundary Data1=2~15 1 1~16 1 0~"));
    EXPECT_TRUE(text.contains("Data2=40~~~1~400~0 0~0~1~0~0"));
    EXPECT_FALSE(text.contains("1Floor Sheet"));

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        TTakeoffSheetingData back = floors(2);
        int mark = 0;
        TKXIniFile in(dir.filePath("job.TOF"));
        TKXReader r(bytes);
        back.Load(in, stream ? &r : nullptr, mark, 1);
        back.Load(in, stream ? &r : nullptr, mark, 2);
        EXPECT_EQ(back.GetSheetingSearchMark(), 40);   // the cursor on the last area read
        ASSERT_TRUE(back.SetSheetingArea(1, 2));
        TSheetingData expected = first;
        expected.SheetingList.clear();   // laid sheets are not stored
        EXPECT_EQ(*back.GetSheetingData(), expected);
        EXPECT_EQ(back.GetLastSheetingMark(mark, 2), 40);
        EXPECT_FALSE(back.SetSheetingAreaToStart(1));
    }
}

TEST(TTakeoffSheetingData, DamagedLinesReadWhatIsThere)
{
    // a boundary count beyond the conditions written, a negative mark, a
    // number that is no number and an empty data line in the stream
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        w.WriteInteger(3);
        w.WriteString(QStringLiteral("-1~7 ~Ply~x~.5e~1 2~1~1~1~3"));
        w.WriteString(QStringLiteral("9~15 1 0~"));
        w.WriteString(QString());
        w.WriteString(QStringLiteral("2~"));
        w.WriteString(QStringLiteral("8~~Ply~1~400~0 0~0~0~0~0"));
        w.WriteString(QString());
    }
    QTemporaryDir dir;
    const TKXIniFile none(dir.filePath("none.TOF"));
    TTakeoffSheetingData d = floors(1);
    int lastMark = 30;
    TKXReader r(bytes);
    d.Load(none, &r, lastMark, 1);
    ASSERT_TRUE(d.SetSheetingArea(31, 1));
    EXPECT_FALSE(d.GetSheetingUseOffCutsAlongNextRow());
    EXPECT_EQ(d.GetSheetingMinimumSheetWidth(), 0);
    const QList<TBoundaryConditions> one{{15, true, false}};
    EXPECT_EQ(d.GetSheetingData()->BoundaryConditions, one);
    EXPECT_TRUE(d.SetSheetingArea(8, 1));   // read in step after the empty line
    EXPECT_TRUE(d.GetSheetingData()->BoundaryConditions.isEmpty());

    // a count the stream cannot hold ends in a read error, not a long loop
    QByteArray cut;
    {
        TKXWriter w(&cut);
        w.WriteInteger(2000000000);
        w.WriteString(QStringLiteral("1~~~1~400~0 0~0~1~0~0"));
    }
    TKXReader damaged(cut);
    TTakeoffSheetingData e = floors(1);
    EXPECT_THROW(e.Load(none, &damaged, lastMark, 1), TKXReadError);
}

TEST(TTakeoffSheetingData, SupportDirectionAgainstTheJoists)
{
    struct Case { double element, joists; bool parallel, perpendicular; };
    const Case cases[] = {
        {0, 3, true, false},   {0, 5, true, false},   {0, 6, false, false},   {0, 90, false, true},
        {0, 89.9, false, false}, {0, 270, false, true}, {45, 135, false, true},
        {178, 0, true, false},   // a line at 178 degrees lies 2 degrees off one at 0
        {2, 180, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " against " << c.joists);
        bool parallel = false, perpendicular = false;
        TakeoffSheetingDataClass::supportDirection(c.element, c.joists, parallel, perpendicular);
        EXPECT_EQ(parallel, c.parallel);
        EXPECT_EQ(perpendicular, c.perpendicular);
    }
}

TEST(TTakeoffSheetingData, SupportListFromJoistsAndBoundaryElements)
{
    TTakeoffData job;
    TJoistData& area = *job.GetJoistData().AddJoistData(1, 5, job.LastMark, nullptr, nullptr);
    area.JoistAngle = 0;
    area.Spacing = 450;
    area.StartJoistPointData = {joist({0, 450}, {3000, 450}, 1), joist({0, 900}, {3000, 900}, 2),
                                joist({0, 900}, {3000, 900}, 3), joist({0, 1350}, {3000, 1350}, 4)};
    area.StartJoistPointData[3].AdditionalJoistOverElementNumber_ = 2;
    area.StartAdditionalJoistInfo = {TAdditionalJoistInfo{1, 1, true, false, 0, 0}};
    // a beam the joists bear on (bearing 0) and one they hang past (bearing 40)
    TElementList& beams = *job.GetElementData().GetFloorBeamstartPtr(1);
    for (auto [mark, y] : {std::pair{10, 0}, std::pair{11, 1800}}) {
        TElemenData e = TTakeoffElementData::newElementRecord(true);
        e.StartActualCo_ord = QPoint(0, y);
        e.EndActualCo_ord = QPoint(3000, y);
        e.StartIntActual = QPoint(0, y + 45);
        e.EndIntActual = QPoint(3000, y + 45);
        job.GetElementData().AddElementPtr(beams, &e, mark, job.LastMark, true, 1);
    }
    area.StartJoistBoundaryRecord = {TJoistBoundaryRecord{}, TJoistBoundaryRecord{}, TJoistBoundaryRecord{}};
    area.StartJoistBoundaryRecord[0].SearchMark = 10;
    area.StartJoistBoundaryRecord[1].SearchMark = 11;
    area.StartJoistBoundaryRecord[1].BearingDistance = 40;
    area.StartJoistBoundaryRecord[2].SearchMark = 77;   // names no element

    TTakeoffSheetingData& d = job.GetTakeoffSheetingData();
    int lastMark = 20;
    d.AddSheetingArea({QStringLiteral("5"), QStringLiteral("6")}, lastMark, 1);
    ASSERT_TRUE(d.SetSheetingAreaToStart(1));
    d.PutBoundaryConditionsPlaceSheetingOn(10, false);
    d.PutBoundaryConditionsSheetCoverFullWidth(10, false);
    d.PutBoundaryConditionsPlaceSheetingOn(11, false);
    d.GenerateSheetingSupportList(job, 1, true);

    const TSheetingSupportChain& list = *d.GetStartSheetingSupportList();
    ASSERT_EQ(list.size(), 4);   // the removed joist and the repeated one are left out
    EXPECT_EQ(list[0].LeftStartActual, QPoint(0, 878));
    EXPECT_EQ(list[0].CentreStartActual, QPoint(0, 900));   // (878 + 923) / 2 truncated
    EXPECT_FALSE(list[0].IsBoundary);
    EXPECT_TRUE(list[1].IsBoundary);   // an additional joist over an element
    EXPECT_EQ(list[1].ElementSearchMark, -1);
    EXPECT_TRUE(list[0].IsParallelToJoists && list[0].CanInclude && list[0].Include);

    EXPECT_EQ(list[2].ElementSearchMark, 10);
    EXPECT_TRUE(list[2].IsBoundary && list[2].IsParallelToJoists && list[2].CanInclude);
    EXPECT_FALSE(list[2].Include);   // the area's condition for it
    EXPECT_TRUE(list[2].HalfBear);
    EXPECT_EQ(list[2].RightStartActual, QPoint(0, 45));
    EXPECT_EQ(list[3].ElementSearchMark, 11);
    EXPECT_FALSE(list[3].CanInclude);   // the joists hang past it
    EXPECT_TRUE(list[3].Include);
    EXPECT_FALSE(list[3].HalfBear);

    // without rebuilding, a changed condition is taken over
    d.PutBoundaryConditionsPlaceSheetingOn(10, true);
    d.GenerateSheetingSupportList(job, 1, false);
    EXPECT_TRUE(d.GetStartSheetingSupportList()->at(2).Include);
}

TEST(TTakeoffSheetingData, PointPicksTheAreaOverAJoistArea)
{
    TTakeoffData job;
    job.PutExtentXY_(10000, 10000, 0, 0);
    job.CacScale(600, 640, 20);
    TJoistData& area = *job.GetJoistData().AddJoistData(1, 5, job.LastMark, nullptr, nullptr);
    const QPoint corners[] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
    for (int i = 0; i < 4; ++i) {
        TJoistBoundaryRecord b;
        b.StartExtent = corners[i];
        b.EndExtent = corners[(i + 1) % 4];
        area.StartJoistBoundaryRecord.append(b);
    }
    TTakeoffSheetingData& d = job.GetTakeoffSheetingData();
    d.AddSheetingArea({QStringLiteral("9"), QStringLiteral("5")}, job.LastMark, 1);
    const int mark = job.LastMark;
    int lineMark = -1;
    const QPoint inside = job.ConverttoScreen(QPoint(2000, 1500), true);
    EXPECT_TRUE(d.PointInSheetingArea(job, inside.x(), inside.y(), 1, lineMark));
    EXPECT_EQ(lineMark, mark);
    EXPECT_EQ(d.GetSheetingData(), nullptr);
    const QPoint outside = job.ConverttoScreen(QPoint(5000, 1500), true);
    EXPECT_FALSE(d.PointInSheetingArea(job, outside.x(), outside.y(), 1, lineMark));
}

TEST(TTakeoffSheetingData, CountsFullSheetsAndOneSheetPerCutNumber)
{
    TTakeoffSheetingData d = floors(1);
    int lastMark = 0;
    d.AddSheetingArea({QStringLiteral("1")}, lastMark, 1);
    EXPECT_EQ(d.CountNumberOfSheets(), 0);   // no cursor
    d.SetSheetingAreaToStart(1);
    d.PutSheetingList({sheet(true, 0), sheet(false, 1), sheet(true, 0), sheet(false, 1), sheet(true, 0),
                       sheet(false, 2)});
    EXPECT_EQ(d.CountNumberOfSheets(), 5);
    d.PutSheetingList({sheet(true, 0)});
    EXPECT_EQ(d.CountNumberOfSheets(), 1);
}

TEST(TTakeoffSheetingData, FloorCopyMapsJoistAreaMarksAndMirrorAsksForANewLayout)
{
    TTakeoffSheetingData d = floors(2);
    int lastMark = 50;
    d.AddSheetingArea({QStringLiteral("12"), QStringLiteral("15")}, lastMark, 1);
    d.SetSheetingAreaToStart(1);
    d.PutSheetingSetoutPoint(QPoint(100, 300));
    d.PutSheetingCalculateLayout(false);
    d.PutBoundaryConditionsSheetCoverFullWidth(16, false);
    d.PutSheetingList({sheet(true, 0)});
    d.CopyFloorSheetsToFloor(1, 2, lastMark, {QStringLiteral("15 61"), QStringLiteral("12 60"),
                                              QStringLiteral("99 62")});
    ASSERT_TRUE(d.SetSheetingAreaToStart(2));
    EXPECT_EQ(d.GetSheetingSearchMark(), 52);
    EXPECT_EQ(d.GetSheetingJoistAreaMarks(), QStringLiteral("60 61 "));
    EXPECT_EQ(d.GetSheetingSetoutPoint(), QPoint(100, 300));
    EXPECT_FALSE(d.GetSheetingCalculateLayout());
    EXPECT_FALSE(d.GetBoundaryConditionsSheetCoverFullWidth(16));
    EXPECT_TRUE(d.GetSheetingList().isEmpty());

    d.MirrorFloorSheets(2, 1000, false);
    d.SetSheetingAreaToStart(2);
    EXPECT_EQ(d.GetSheetingSetoutPoint(), QPoint(1900, 300));
    EXPECT_TRUE(d.GetSheetingCalculateLayout());
    EXPECT_TRUE(d.GetResetSupportList(2));
    EXPECT_FALSE(d.GetResetSupportList(1));
    d.RotateFloorSheets(1, 90, QPoint(0, 0));
    d.SetSheetingAreaToStart(1);
    const QPoint p = d.GetSheetingSetoutPoint();
    EXPECT_EQ(p.x() * p.x() + p.y() * p.y(), 100 * 100 + 300 * 300);   // turned about the origin
    EXPECT_NE(p, QPoint(100, 300));

    // the undo copy owns its own areas
    TTakeoffSheetingData copy = floors(2);
    copy.CopyFromClass(d, 2);
    d.DisposeSheetingData_(1, -1);
    EXPECT_TRUE(copy.SetSheetingArea(51, 1));
    EXPECT_EQ(copy.GetSheetingList().size(), 1);
}

TEST(TTakeoffSheetingData, ScreenRectanglesKeepTheLastOffsets)
{
    TTakeoffData job;
    job.CacScale(600, 640, 20);
    TTakeoffSheetingData& d = job.GetTakeoffSheetingData();
    int lastMark = 0;
    d.AddSheetingArea({QStringLiteral("1")}, lastMark, 1);
    d.SetSheetingAreaToStart(1);
    TLocatedSheetingMaterial s;
    s.ActualRect.TopRight = QPoint(3600, 900);
    d.PutSheetingList({s});
    d.CalculateFloorSheetScreenCo_Ordinates(7, 5, 1, job);
    const QPoint base = job.ConverttoScreen(QPoint(3600, 900), true);
    const QPoint expected(base.x() - 7, base.y() + 5);
    d.SetSheetingAreaToStart(1);
    EXPECT_EQ(d.GetSheetingList()[0].ScreenRect.TopRight, expected);
    d.CalculateFloorSheetScreenCo_Ordinates(-1, -1, 1, job);
    d.SetSheetingAreaToStart(1);
    EXPECT_EQ(d.GetSheetingList()[0].ScreenRect.TopRight, expected);
}

TEST(TTakeoffSheetingData, JobFilesCarryTheSheetingAreas)
{
    TestFolder dir;
    ScriptedPrompts quiet;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.CacScale(600, 640, 20);
    TTakeoffSheetingData& d = job.GetTakeoffSheetingData();
    d.AddSheetingArea({QStringLiteral("4")}, job.LastMark, 2);
    d.SetSheetingAreaToStart(2);
    d.PutBoundaryConditionsPlaceSheetingOn(9, false);
    const TSheetingData saved = *d.GetSheetingData();
    ASSERT_TRUE(job.Save(dir.file(QStringLiteral("JOB1")), dir.path(), false));
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        if (!stream)
            QFile::remove(dir.file(QStringLiteral("JOB1.TOFN")));
        TTakeoffData back;
        ASSERT_TRUE(back.Load(dir.path(), QStringLiteral("JOB1"), dir.path(), nullptr, 600, 640, 20, false));
        ASSERT_TRUE(back.GetTakeoffSheetingData().SetSheetingAreaToStart(2));
        EXPECT_EQ(*back.GetTakeoffSheetingData().GetSheetingData(), saved);
        EXPECT_GE(back.LastMark, saved.SearchMark);
    }
    EXPECT_TRUE(quiet.asked().isEmpty());
}

TEST(TDefaultSheetingData, ShippedMaterialsAndCaseFreeLookUp)
{
    const QString shipped = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    QTemporaryDir db;
    const TDefaultSheetingData table(shipped, db.path() + u'/', db.path() + u'/');
    struct Case { const char* name; int length, width, depth; };
    const Case cases[] = {
        {"particleboard 19MM", 3600, 900, 19}, {"Particleboard 22mm", 3600, 900, 22}, {"PLYWOOD 17MM", 2400, 1200, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int l = -1, w = -1, t = -1;
        QString code = QStringLiteral("x");
        bool user = true;
        ASSERT_TRUE(table.GetSheetingMaterialData(QString::fromLatin1(c.name), l, w, t, code, user));
        EXPECT_EQ(l, c.length);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(t, c.depth);
        EXPECT_FALSE(user);
    }
    int l = 1, w = 1, t = 1;
    QString code = QStringLiteral("x");
    bool user = false;
    EXPECT_FALSE(table.GetSheetingMaterialData(QStringLiteral("Marble"), l, w, t, code, user));
    EXPECT_EQ(l + w + t, 0);
    EXPECT_TRUE(code.isEmpty());
    EXPECT_TRUE(user);
}

TEST(TDefaultSheetingData, UserTableEditsAndSavesThroughBothFolders)
{
    ScriptedPrompts quiet;
    TestFolder sys;
    QTemporaryDir db, original;
    const QString dbPath = db.path() + u'/', originalPath = original.path() + u'/';
    sys.write(QStringLiteral("Sheeting Material Data.DTA"),
              "[Sheeting Material]\r\nA=\r\nB=\r\nC=\r\n[A]\r\nLength=1\r\nProduct Code=PA\r\n[B]\r\nLength=2\r\n"
              "Product Code=PB\r\n[C]\r\nLength=3\r\nWidth=30\r\nDepth=9\r\nProduct Code=PC\r\n");
    QFile u(originalPath + QStringLiteral("User Sheeting Material Data.DTA"));
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write("[Sheeting Material]\r\nb=\r\nMINE=\r\n[b]\r\nLength=20\r\n[MINE]\r\nLength=5\r\nProduct Code=Z\r\n");
    u.close();

    TDefaultSheetingData table(sys.path(), dbPath, originalPath);
    EXPECT_TRUE(QFile::exists(dbPath + QStringLiteral("User Sheeting Material Data.DTA")));   // copied over
    QStringList names;
    table.GetAllSheetingMaterial(names, true);
    EXPECT_EQ(names, QStringList({"A", "B", "C", "MINE"}));
    int l = 0, w = 0, t = 0;
    QString code;
    bool user = false;
    ASSERT_TRUE(table.GetSheetingMaterialData(QStringLiteral("mine"), l, w, t, code, user));
    EXPECT_TRUE(user);
    EXPECT_EQ(l, 5);
    EXPECT_TRUE(code.isEmpty());   // user product codes are not read

    table.RemoveMaterialFromList(QStringLiteral("b"));
    ASSERT_EQ(table.programMaterials().size(), 2);
    EXPECT_EQ(table.programMaterials()[1], (TSheetingMaterialRecord{"C", 3, 30, 9, "PC"}));
    table.PutSheetingMaterialData(QStringLiteral("NEW"), 2400, 1200, 17, QStringLiteral("PN"), true);
    table.PutSheetingMaterialData(QStringLiteral("a"), 7, 8, 9, QStringLiteral("PA2"), false);
    EXPECT_EQ(table.programMaterials()[0], (TSheetingMaterialRecord{"A", 7, 8, 9, "PA2"}));
    ASSERT_TRUE(table.Free(sys.path(), dbPath, originalPath, true));
    EXPECT_TRUE(quiet.asked().isEmpty());

    const TDefaultSheetingData again(sys.path(), dbPath, originalPath);
    EXPECT_EQ(again.programMaterials(), (QList<TSheetingMaterialRecord>{{"A", 7, 8, 9, "PA2"}, {"C", 3, 30, 9, "PC"}}));
    ASSERT_EQ(again.userMaterials().size(), 3);
    EXPECT_EQ(again.userMaterials()[2], (TSheetingMaterialRecord{"NEW", 2400, 1200, 17, ""}));
}
