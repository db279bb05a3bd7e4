#include "model/jobs/LumoraClientDataClass.h"

#include "core/files/TKXReader.h"

#include "JobFixtures.h"
#include "core/files/TKXWriter.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("Job");

// Lays `bytes` into the folder as the header of job "Job" and reads it.
TLumoraClientdata quickLoaded(const TestFolder& folder, const QByteArray& bytes, bool& errorReadingDefaults)
{
    folder.write(Job + QStringLiteral(".TCT"), bytes);
    TLumoraClientdata header;
    EXPECT_TRUE(header.QuickLoad(folder.path(), Job, errorReadingDefaults)) << header.lastError().toStdString();
    return header;
}

// The head fixture (items 1 to 9) followed by the values `more` writes.
template <typename More>
QByteArray headAnd(More&& more)
{
    QByteArray bytes = JobFixtures::fixture(QStringLiteral("job_head_only.TCT"));
    {
        TKXWriter w(&bytes);
        more(w);
    }
    return bytes;
}

// A header with a distinct value in every stored field.
TClientdataRecord everyFieldSet()
{
    TClientdataRecord r;
    r.ClientName = QStringLiteral("Client Ä");
    r.ClientAddress = QStringLiteral("1 Rd");
    r.JobName = QStringLiteral("Job name");
    r.JobAddress = QStringLiteral("2 St");
    r.Reference = QStringLiteral("Ref");
    r.Notes = QStringLiteral("Line 1\r\nLine 2 ✓");
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            r.SupportingDocuments[i][j] = QStringLiteral("doc %1.%2").arg(i).arg(j);
    r.DefaultLoadProfile = QStringLiteral("Loads");
    r.DefaultExternalWall = QStringLiteral("Ext");
    r.DefaultInternalWall = QStringLiteral("Int");
    r.OldBracketPriceList = 70000;
    r.UseMaximumStockLengths = true;
    r.OverrideMaximumStockLength = -300;
    r.TakeoffDefaultDataProfile = QStringLiteral("Profile");
    r.Include3_15x35NailsInOrderSchedule = true;
    r.Include3_75x40NailsInOrderSchedule = true;
    r.State = TAS;
    r.ClientNumber = QStringLiteral("C9");
    r.IncludeNailsAndScrews = {true, false, true};
    r.NailAndScrewLabel = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    r.StructureType = 3;
    r.PurchaseOrderNumber = QStringLiteral("PO");
    r.DeliverToJobAddress = true;
    r.DeliveryDate = 45000.75;
    r.TimberCostIncrease = 0.1;
    r.Preliminary = true;
    r.Ammendment = true;
    r.AmmendmentNumber = QStringLiteral("A2");
    r.TimberCostProfile = QStringLiteral("T.DTA");
    r.BracketCostProfile = QStringLiteral("B.DTA");
    int n = 0;
    for (TTimberPropertiesRecord* m : {&r.JoistDefaultMaterial, &r.FloorBeamDefaultMaterial, &r.RafterDefaultMaterial,
                                       &r.RoofBeamDefaultMaterial}) {
        ++n;
        m->Material = QStringLiteral("M%1").arg(n);
        m->Grade = QStringLiteral("G%1").arg(n);
        m->Depth = QString::number(100 + n);
        m->Width = QString::number(40 + n);
        m->NumberOf = n;
        m->GlueLamFinishGrade = QStringLiteral("F%1").arg(n);
        m->LOSPTreaded = n % 2 == 0;
        m->TreatmentClass = static_cast<quint8>(n);
    }
    r.BuildersNotes = QStringLiteral("notes");
    for (TDefaultJoistData* d : {&r.DefaultJoistData, &r.DefaultRafterData}) {
        ++n;
        d->DefaultBearingDistance = n;
        d->DefaultApplyEndBlocking = true;
        d->NewDefaultBlockingMaterialSelection = -1;
        d->BlockingMaterial = QStringLiteral("BM%1").arg(n);
        d->BlockingGrade_ = QStringLiteral("BG");
        d->BlockingDepth = QStringLiteral("90");
        d->BlockingWidth = QStringLiteral("35");
        d->DefaultJoisthangerName = QStringLiteral("H%1").arg(n);
        d->DefaultSpacing = 450 + n;
        d->DefaultJoistOverSupport = true;
        d->DefaultJoistOverSupportNumberOf = 2;
        d->DefaultAlignJoistFromOutSide = 200;
        d->DefaultApplyInternalBlocking = true;
        d->DefaultBlockingAt1800 = true;
        d->DefaultBlockingEvery2ndJoist = true;
        d->DefaultFirstJoistAtJoistSpacing = true;
        d->DefaultFirstJoistOffSetDistance = -5;
        d->DefaultFirstJoistAlignment = 1;
        d->DefaultSpecificBlockingMaterial = QStringLiteral("SB%1").arg(n);
    }
    TDefaultSubFloorData& s = r.DefaultSubFloorData;
    s.DefaultExternalIGWallSystem = true;
    s.DefaultInternalUseIGPier = true;
    s.DefaultExternalPierSpacing = 1800;
    s.DefaultInternalPierSpacing = 2100;
    s.DefaultExternalModel = QStringLiteral("Ext model");
    s.DefaultInternalModel = QStringLiteral("Int model");
    r.SpecifyIBeamHoles = true;
    r.UseTimberCostProfileSavedWithFile = true;
    r.Blank = 12;
    r.DetailerName = QStringLiteral("Dee");
    r.SupplyRandomBlockingLengths = 1;
    r.SupplyRandomBlockingLengthValue = 4200;
    r.AutoSelectIBeamsToSaw = true;
    r.CutIBeamsTo = Cut_To_Length;
    r.ClientContact = QStringLiteral("Con");
    r.ClientEmail = QStringLiteral("e@x");
    r.ClientFax = QStringLiteral("fax");
    r.BuilderName = QStringLiteral("Bob");
    r.MetalCostIncrease = -1e-3;
    r.OverAllCostIncrease = 1e6;
    r.JobPropertyTitle = QStringLiteral("Lot");
    r.BuildingClassification = QStringLiteral("Class 10b");
    r.BuildingType = QStringLiteral("Shed");
    r.MaterialCodeType = mct_NewZealand;
    r.DefaultFloorBeamData.DefaultBearingDistance = 75;
    r.DefaultFloorBeamData.DefaultJoisthangerName = QStringLiteral("FBH");
    r.Copyright = true;
    r.UseEuroCodeDynamicCheckEquations = true;
    r.JobDataBaseNumber = QStringLiteral("77");
    return r;
}

} // namespace

TEST(TakeoffJobHeader, CurrentStreamReadsEveryItemAndWritesTheSameBytes)
{
    TestFolder folder;
    const QByteArray file = JobFixtures::fixture(QStringLiteral("job_current.TCT"));
    ASSERT_FALSE(file.isEmpty());
    bool errorReadingDefaults = true;
    TLumoraClientdata header = quickLoaded(folder, file, errorReadingDefaults);
    const TClientdataRecord& r = header.ClientdataRecord;

    EXPECT_FALSE(errorReadingDefaults);
    EXPECT_EQ(r.ClientName, QStringLiteral("Ann Client"));
    EXPECT_EQ(r.Notes, QStringLiteral("Notes ✓ here"));
    EXPECT_EQ(header.GetSupportingDocumentsReference(3), QStringLiteral("R3"));
    EXPECT_EQ(header.GetSupportingDocumentsDate(4), QStringLiteral("04/02/2021"));
    EXPECT_EQ(r.OldBracketPriceList, -1);
    EXPECT_EQ(r.OverrideMaximumStockLength, 7200);
    EXPECT_EQ(r.State, QLD);
    EXPECT_EQ(r.ClientNumber, QStringLiteral("C-1001"));
    EXPECT_EQ(r.IncludeNailsAndScrews, (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(r.NailAndScrewLabel.value(4), QStringLiteral("Screws 10g"));
    EXPECT_EQ(r.StructureType, 2);
    EXPECT_EQ(r.DeliveryDate, 44562.0);
    EXPECT_EQ(r.TimberCostIncrease, 2.5);
    EXPECT_EQ(r.AmmendmentNumber, QStringLiteral("A3"));
    EXPECT_EQ(r.BracketCostProfile, QStringLiteral("Brackets.DTA"));
    EXPECT_EQ(r.RoofBeamDefaultMaterial.Material, QStringLiteral("GL"));
    EXPECT_EQ(r.RoofBeamDefaultMaterial.NumberOf, 3);
    EXPECT_EQ(r.FloorBeamDefaultMaterial.TreatmentClass, 1);
    EXPECT_EQ(r.DefaultJoistData.DefaultJoisthangerName, QStringLiteral("JH-1"));
    EXPECT_EQ(r.DefaultJoistData.DefaultFirstJoistOffSetDistance, 300);
    EXPECT_EQ(r.DefaultRafterData.DefaultSpacing, 600);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultInternalPierSpacing, 2400);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultInternalModel.toQString(), QStringLiteral("INT MODEL"));
    EXPECT_EQ(r.DetailerName, QStringLiteral("Dee Tailer"));
    EXPECT_EQ(r.SupplyRandomBlockingLengthValue, 3600);
    EXPECT_TRUE(r.AutoSelectIBeamsToSaw);
    EXPECT_EQ(r.BuilderName, QStringLiteral("Bob Builder"));
    EXPECT_EQ(r.OverAllCostIncrease, -3.5);
    EXPECT_EQ(r.CutIBeamsTo, Next_100_mm_);   // item 31 wins over item 27
    EXPECT_EQ(r.MaterialCodeType, mct_NewZealand);
    EXPECT_EQ(r.DefaultFloorBeamData.DefaultJoisthangerName, QStringLiteral("FB-Hanger"));
    EXPECT_TRUE(r.Copyright);
    EXPECT_FALSE(r.UseEuroCodeDynamicCheckEquations);
    EXPECT_EQ(r.JobDataBaseNumber, QStringLiteral("JDB-5"));

    // saved unchanged, the file is the same byte for byte but for the
    // version, which now says every item is there
    ASSERT_TRUE(header.Save(folder.path(), QStringLiteral("Copy"), folder.path(), folder.path(), folder.path(), 0))
        << header.lastError().toStdString();
    QByteArray expected = file;
    ASSERT_EQ(expected.at(1), '\x01');
    expected[1] = char(LumoraClientDataClass::FileVersion);
    EXPECT_EQ(folder.read(QStringLiteral("Copy.TCT")), expected);
}

TEST(TakeoffJobHeader, EveryStoredFieldSurvivesSaveAndQuickLoad)
{
    TestFolder folder;
    TLumoraClientdata header;
    header.ClientdataRecord = everyFieldSet();
    // not stored
    header.PutPrintDate(45000);
    header.ClientdataRecord.JoistDefaultMaterial.StructuralCategory = 2;
    header.ClientdataRecord.DefaultJoistData.BlockingLOSPTreated = true;
    header.ClientdataRecord.DefaultRafterData.BlockingTreatmentClass = 3;
    header.ClientdataRecord.DefaultSubFloorData.DefaultUseMaximumSupplyLength_ = true;
    header.ClientdataRecord.DefaultSubFloorData.DefaultMaximumSupplyLength_ = 6000;
    ASSERT_TRUE(header.Save(folder.path(), Job, folder.path(), folder.path(), folder.path(), 0));

    TLumoraClientdata again;
    bool errorReadingDefaults = true;
    ASSERT_TRUE(again.QuickLoad(folder.path(), Job, errorReadingDefaults));
    EXPECT_FALSE(errorReadingDefaults);
    EXPECT_EQ(again.ClientdataRecord, everyFieldSet());
    EXPECT_EQ(again.GetPrintDate(), 0.0);
}

TEST(TakeoffJobHeader, FileEndingAfterTheHeadTakesTheDefaultsOfEveryLaterItem)
{
    TestFolder folder;
    // the job keeps a copy of its timber costs, not of its bracket costs
    folder.write(QStringLiteral("JobCost.DTA"), "costs");
    bool errorReadingDefaults = false;
    const TLumoraClientdata header =
        quickLoaded(folder, JobFixtures::fixture(QStringLiteral("job_head_only.TCT")), errorReadingDefaults);
    const TClientdataRecord& r = header.ClientdataRecord;

    EXPECT_EQ(r.ClientNumber, QStringLiteral("C-1001"));
    // the older nail flags of item 7 with their labels
    EXPECT_EQ(r.IncludeNailsAndScrews, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(r.NailAndScrewLabel, LumoraClientDataClass::OlderNailLabels);
    EXPECT_EQ(r.StructureType, 1);
    EXPECT_EQ(r.CutIBeamsTo, Stock_Length);
    EXPECT_FALSE(r.AutoSelectIBeamsToSaw);
    EXPECT_EQ(r.MaterialCodeType, mct_Australia);
    EXPECT_TRUE(r.UseEuroCodeDynamicCheckEquations);
    EXPECT_FALSE(r.SpecifyIBeamHoles);
    EXPECT_TRUE(errorReadingDefaults);
    EXPECT_TRUE(r.UseTimberCostProfileSavedWithFile);
    EXPECT_FALSE(r.UseBracketCostProfileSavedWithFile);
}

TEST(TakeoffJobHeader, OlderCutToPlaceOfItem27IsConverted)
{
    struct Case { const char* file; TCutToType expected; };
    const Case cases[] = {
        {"job_item27_cut0.TCT", Cut_To_Length},
        {"job_item27_cut1.TCT", Next_100_mm_},
        {"job_item27_cut2.TCT", Stock_Length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestFolder folder;
        bool errorReadingDefaults = true;
        const TLumoraClientdata header =
            quickLoaded(folder, JobFixtures::fixture(QString::fromLatin1(c.file)), errorReadingDefaults);
        EXPECT_EQ(header.ClientdataRecord.CutIBeamsTo, c.expected);
        EXPECT_TRUE(header.ClientdataRecord.AutoSelectIBeamsToSaw);
        EXPECT_FALSE(errorReadingDefaults);
        EXPECT_TRUE(header.ClientdataRecord.ClientContact.isEmpty());
    }
}

TEST(TakeoffJobHeader, SavedWithJobFlagsOfOlderFilesFollowTheProfileNames)
{
    TestFolder folder;
    folder.write(QStringLiteral("JobBracket Cost.DTA"), "copy");
    // items 10 to 18: the timber profile names the job's copy by its full
    // path; the bracket profile is a data-base profile although a job copy
    // exists
    const QString timber = QStringLiteral("older ") + folder.path() + QStringLiteral("JobCost.DTA");
    const QByteArray bytes = headAnd([&](TKXWriter& w) {
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteInteger(3);
        w.WriteString(QStringLiteral("PO"));
        w.WriteBoolean(false);
        w.WriteDateTime(0);
        w.WriteFloat(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteString(QString());
        w.WriteString(timber);
        w.WriteString(QStringLiteral("Brackets.DTA"));
    });
    bool errorReadingDefaults = false;
    const TLumoraClientdata header = quickLoaded(folder, bytes, errorReadingDefaults);
    EXPECT_TRUE(header.ClientdataRecord.IncludeNailsAndScrews.isEmpty());
    EXPECT_EQ(header.ClientdataRecord.StructureType, 3);
    EXPECT_EQ(header.ClientdataRecord.TimberCostProfile, timber);
    EXPECT_TRUE(header.ClientdataRecord.UseTimberCostProfileSavedWithFile);
    EXPECT_FALSE(header.ClientdataRecord.UseBracketCostProfileSavedWithFile);
}

TEST(TakeoffJobHeader, ValueOfAnotherKindEndsItsItemAndReadingGoesOnFromThere)
{
    TestFolder folder;
    // item 10 with a text where its second flag belongs
    const QByteArray bytes = headAnd([](TKXWriter& w) {
        w.WriteInteger(2);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("stray"));
    });
    bool errorReadingDefaults = false;
    const TLumoraClientdata header = quickLoaded(folder, bytes, errorReadingDefaults);
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(r.NailAndScrewLabel, LumoraClientDataClass::OlderNailLabels);
    // item 11 meets the text and takes its default; item 12 reads it
    EXPECT_EQ(r.StructureType, 1);
    EXPECT_EQ(r.PurchaseOrderNumber, QStringLiteral("stray"));
    EXPECT_EQ(r.ClientName, QStringLiteral("Ann Client"));
}

TEST(TakeoffJobHeader, DamagedCountsAndLongModelNamesAreHandled)
{
    TestFolder folder;
    // a flag count far beyond the data meets the end of the data
    bool errorReadingDefaults = false;
    TLumoraClientdata header =
        quickLoaded(folder, headAnd([](TKXWriter& w) { w.WriteInteger(2000000000); }), errorReadingDefaults);
    EXPECT_EQ(header.ClientdataRecord.IncludeNailsAndScrews.size(), 4);

    // a model name of 120 characters keeps its first 100
    QByteArray bytes = JobFixtures::fixture(QStringLiteral("job_current.TCT"));
    const QByteArray stored = QByteArray("\x06\x09") + "EXT MODEL";
    ASSERT_TRUE(bytes.contains(stored));
    bytes.replace(stored, QByteArray("\x06\x78") + QByteArray(120, 'E'));
    header = quickLoaded(folder, bytes, errorReadingDefaults);
    EXPECT_EQ(header.ClientdataRecord.DefaultSubFloorData.DefaultExternalModel.toQString(), QString(100, u'E'));
    EXPECT_EQ(header.ClientdataRecord.JobDataBaseNumber, QStringLiteral("JDB-5"));
}

TEST(TakeoffJobHeader, OlderFixedRecordIsRead)
{
    TestFolder folder;
    bool errorReadingDefaults = true;
    const TLumoraClientdata header =
        quickLoaded(folder, JobFixtures::fixture(QStringLiteral("job_fixed.TCT")), errorReadingDefaults);
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(r.ClientName, QStringLiteral("Old Client"));
    EXPECT_EQ(r.JobAddress, QStringLiteral("3 Old Site"));
    EXPECT_EQ(r.Reference, QStringLiteral("OLD-REF"));
    // the note runs on from its first part into the second
    EXPECT_EQ(r.Notes, QString(250, u'N') + QString(50, u'm'));
    EXPECT_EQ(r.SupportingDocuments[2][3], QStringLiteral("D2"));
    EXPECT_EQ(r.SupportingDocuments[4][1], QStringLiteral("T4"));
    EXPECT_EQ(r.DefaultInternalWall, QStringLiteral("Old Int"));
    EXPECT_EQ(r.OldBracketPriceList, 2);
    EXPECT_TRUE(r.UseMaximumStockLengths);
    EXPECT_EQ(r.OverrideMaximumStockLength, 6000);
    EXPECT_EQ(r.TakeoffDefaultDataProfile, QStringLiteral("Old Profile"));
    EXPECT_FALSE(r.Include3_15x35NailsInOrderSchedule);
    EXPECT_TRUE(r.Include3_75x35NailsInOrderSchedule);
    EXPECT_FALSE(r.Include3_75x40NailsInOrderSchedule);
    EXPECT_TRUE(r.Include3_75x50NailsInOrderSchedule);
    EXPECT_EQ(r.State, WA);
    EXPECT_EQ(r.StructureType, 1);
    EXPECT_TRUE(r.UseEuroCodeDynamicCheckEquations);
    EXPECT_TRUE(r.IncludeNailsAndScrews.isEmpty());
    EXPECT_TRUE(errorReadingDefaults);   // left as it was

    const TLumoraClientdata shorter =
        quickLoaded(folder, JobFixtures::fixture(QStringLiteral("job_fixed_short.TCT")), errorReadingDefaults);
    EXPECT_EQ(shorter.ClientdataRecord.ClientName, QStringLiteral("Old Client"));
    EXPECT_TRUE(shorter.ClientdataRecord.DefaultLoadProfile.isEmpty());
    EXPECT_TRUE(shorter.ClientdataRecord.Include3_15x35NailsInOrderSchedule);
    EXPECT_TRUE(shorter.ClientdataRecord.Include3_75x40NailsInOrderSchedule);
}

TEST(TakeoffJobHeader, MissingHeaderReadsEmptyAndUnreadableOneKeepsTheRecord)
{
    TestFolder folder;
    TLumoraClientdata header;
    header.Init(false);
    bool errorReadingDefaults = false;
    ASSERT_TRUE(header.QuickLoad(folder.path(), Job, errorReadingDefaults));
    EXPECT_EQ(header.ClientdataRecord, TClientdataRecord{});

    // a folder in place of the file cannot be read
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("Job.TCT"))));
    header.PutClientName(QStringLiteral("kept"));
    EXPECT_FALSE(header.QuickLoad(folder.path(), Job, errorReadingDefaults));
    EXPECT_FALSE(header.lastError().isEmpty());
    EXPECT_EQ(header.GetClientName(), QStringLiteral("kept"));
}

TEST(TakeoffJobHeader, InitGivesTheDefaultsOfANewHeader)
{
    TLumoraClientdata header;
    header.ClientdataRecord = everyFieldSet();
    header.Init(true);
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_TRUE(r.ClientName.isEmpty());
    EXPECT_TRUE(r.NailAndScrewLabel.isEmpty());
    EXPECT_TRUE(r.Include3_15x35NailsInOrderSchedule && r.Include3_75x35NailsInOrderSchedule
                && r.Include3_75x40NailsInOrderSchedule && r.Include3_75x50NailsInOrderSchedule);
    EXPECT_FALSE(r.UseTimberCostProfileSavedWithFile || r.UseBracketCostProfileSavedWithFile);
    EXPECT_EQ(r.OldBracketPriceList, -1);
    EXPECT_EQ(r.RafterDefaultMaterial.TreatmentClass, 2);
    EXPECT_EQ(r.RoofBeamDefaultMaterial.GlueLamFinishGrade, QStringLiteral("B"));
    EXPECT_TRUE(r.SpecifyIBeamHoles);
    EXPECT_FALSE(r.Copyright);
    EXPECT_TRUE(r.UseEuroCodeDynamicCheckEquations);
    EXPECT_TRUE(r.AutoSelectIBeamsToSaw);
    EXPECT_EQ(r.CutIBeamsTo, Stock_Length);
    EXPECT_EQ(r.StructureType, 0);
}

TEST(TakeoffJobHeader, AccessorsWithBehaviourOfTheirOwn)
{
    TLumoraClientdata header;
    header.Init(false);
    header.PutState(NSW);
    EXPECT_EQ(header.GetState(true), ALL);
    EXPECT_EQ(header.GetState(false), NSW);

    header.PutStructureType(0x103);
    EXPECT_EQ(header.GetStructureType(), 3);
    EXPECT_EQ(header.GetStructureTypeString_(), QStringLiteral("3"));
    EXPECT_EQ(header.GetJoistDefaultMaterial().StructuralCategory, 3);
    EXPECT_EQ(header.GetRoofBeamDefaultMaterial().StructuralCategory, 3);

    header.PutNailAndScrewList_({QStringLiteral("Nail A"), QStringLiteral("Screw B"), QStringLiteral("Nail C")});
    EXPECT_EQ(header.ClientdataRecord.IncludeNailsAndScrews, (QList<bool>{false, false, false}));
    EXPECT_EQ(header.GetNailAndScrewPosition(QStringLiteral("Nail C")), 2);
    EXPECT_EQ(header.GetNailAndScrewPosition(QStringLiteral("nail c")), 0);
    EXPECT_FALSE(header.NailAndScrewInList(QStringLiteral("screw b")));
    EXPECT_TRUE(header.NailAndScrewInList(QStringLiteral("Screw B")));
    header.PutIncludeNaleAndScrew(1, true);
    header.PutIncludeNaleAndScrew(7, true);
    EXPECT_TRUE(header.GetIncludeNailAndScrew(1));
    EXPECT_FALSE(header.GetIncludeNailAndScrew(7));

    header.PutSupportingDocumentsTitle(2, QStringLiteral("Plan"));
    header.PutSupportingDocumentsTitle(5, QStringLiteral("ignored"));
    EXPECT_EQ(header.GetSupportingDocumentsTitle(2), QStringLiteral("Plan"));
    EXPECT_TRUE(header.GetSupportingDocumentsTitle(5).isEmpty());

    header.GetDefaultJoistData()->DefaultSpacing = 600;
    header.GetDefaultFloorBeamData()->DefaultBearingDistance = 90;
    EXPECT_EQ(header.ClientdataRecord.DefaultJoistData.DefaultSpacing, 600);
    EXPECT_EQ(header.ClientdataRecord.DefaultFloorBeamData.DefaultBearingDistance, 90);
}

namespace {

const QString User = QStringLiteral("Ann");

// A program folder with the suite settings and a data-base folder "DB/"
// holding two cost profiles.
struct JobSetUp {
    TestFolder folder;
    QString db = folder.file(QStringLiteral("DB/"));
    QString jobs = folder.file(QStringLiteral("Jobs/"));
    TLumoraSystemData settings{folder.path(), nullptr};

    JobSetUp()
    {
        folder.write(QStringLiteral("DB/COST PROFILES/Pine.DTA"), "timber costs");
        folder.write(QStringLiteral("DB/COST PROFILES/BRACKET COSTS/Hang.DTA"), "bracket costs");
        folder.write(QStringLiteral("DB/COST PROFILES/ZIDUZAZU.DTA"), "fallback costs");
        QDir().mkpath(jobs);
        settings.PutDataBaseSystemPath(db);
        settings.PutUserDetailsUserStr(User);
    }

    bool load(TLumoraClientdata& header, int user = 0, bool checkUserName = true)
    {
        return header.Load(jobs, Job, folder.path(), settings, user, false, checkUserName);
    }
    bool save(TLumoraClientdata& header, int user = 0)
    {
        return header.Save(jobs, Job, db, db, folder.path(), user);
    }
    // Writes `rec` as the job's header.
    void given(const TClientdataRecord& rec)
    {
        TLumoraClientdata header;
        header.Init(false);
        header.ClientdataRecord = rec;
        ASSERT_TRUE(save(header));
    }
};

} // namespace

TEST(TakeoffJobOpening, NewJobStartsWithItsDefaults)
{
    JobSetUp set;
    ScriptedPrompts prompts;
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header));
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(r.TimberCostProfile, QStringLiteral("DEFAULT.DTA"));
    EXPECT_EQ(r.BracketCostProfile, QStringLiteral("DEFAULT.DTA"));
    EXPECT_EQ(r.NailAndScrewLabel, LumoraClientDataClass::OlderNailLabels);
    EXPECT_EQ(r.IncludeNailsAndScrews, (QList<bool>{false, false, false, false}));
    EXPECT_EQ(r.StructureType, 1);
    EXPECT_TRUE(r.UseMaximumStockLengths);
    EXPECT_EQ(r.State, ALL);
    EXPECT_EQ(r.OldBracketPriceList, -1);
    EXPECT_EQ(r.DetailerName, User);
    EXPECT_EQ(header.GetPrintDate(), DateTimeValue::fromDate(QDate::currentDate()));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TakeoffJobOpening, OlderBracketPriceListBecomesAStateForUserOne)
{
    struct Case { int user; TState expected; };
    const Case cases[] = {{1, QLD}, {0, ALL}, {2, ALL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        JobSetUp set;
        ScriptedPrompts prompts;
        set.folder.write(QStringLiteral("Jobs/Job.TCT"), JobFixtures::fixture(QStringLiteral("job_fixed.TCT")));
        TLumoraClientdata header;
        ASSERT_TRUE(set.load(header, c.user));
        EXPECT_EQ(header.ClientdataRecord.State, c.expected);
        EXPECT_EQ(header.ClientdataRecord.OldBracketPriceList, -1);
        EXPECT_EQ(header.GetClientName(), QStringLiteral("Old Client"));
    }
}

TEST(TakeoffJobOpening, KeptProfilesWithoutTheirJobCopiesAreDropped)
{
    JobSetUp set;
    TClientdataRecord rec;
    rec.DetailerName = User;
    rec.UseTimberCostProfileSavedWithFile = true;
    rec.TimberCostProfile = QStringLiteral("JobCost.DTA");
    rec.UseBracketCostProfileSavedWithFile = true;
    rec.BracketCostProfile = QStringLiteral("JobBracket Cost.DTA");
    set.given(rec);

    ScriptedPrompts prompts;
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header));
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("The timber costs saved with the file can not be found.\nPlease select "
                                          "another cost profile from the Client Details window.\n"),
                           QStringLiteral("The bracket costs saved with the file can not be found.\nPlease select "
                                          "another cost profile from the Client Details window.")}));
    EXPECT_FALSE(r.UseTimberCostProfileSavedWithFile);
    EXPECT_EQ(r.TimberCostProfile, QStringLiteral("ZIDUZAZU.DTA"));
    EXPECT_FALSE(r.UseBracketCostProfileSavedWithFile);
    EXPECT_TRUE(r.BracketCostProfile.isEmpty());
}

TEST(TakeoffJobOpening, AnotherDetailerIsAskedAboutAndYesSavesAtOnce)
{
    struct Case { TModalResult answer; bool checkUserName; const char* detailer; };
    const Case cases[] = {{mrYes, true, "Ann"}, {mrNo, true, "Bob"}, {mrYes, false, "Bob"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detailer);
        JobSetUp set;
        TClientdataRecord rec;
        rec.DetailerName = QStringLiteral("Bob");
        set.given(rec);

        ScriptedPrompts prompts({c.answer});
        TLumoraClientdata header;
        ASSERT_TRUE(set.load(header, 0, c.checkUserName));
        EXPECT_EQ(header.GetDetailerName(), QString::fromLatin1(c.detailer));
        if (c.checkUserName) {
            ASSERT_EQ(prompts.asked().size(), 1);
            EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("The person who was working on this job is Bob. Do you "
                                                               "wish to change this name to your name?"));
            EXPECT_EQ(prompts.asked()[0].buttons, mbYes | mbNo);
        } else {
            EXPECT_TRUE(prompts.asked().isEmpty());
        }
        // what is on disk
        TLumoraClientdata stored;
        bool errorReadingDefaults = false;
        ASSERT_TRUE(stored.QuickLoad(set.jobs, Job, errorReadingDefaults));
        EXPECT_EQ(stored.GetDetailerName(), QString::fromLatin1(c.detailer));
    }
}

TEST(TakeoffJobOpening, DefaultDataComeFromTheDefaultDataProfile)
{
    JobSetUp set;
    set.folder.write(QStringLiteral("Jobs/Job.TCT"), JobFixtures::fixture(QStringLiteral("job_head_only.TCT")));
    set.folder.write(QStringLiteral("DB/LoadProfile.dta"),
                     "[ALL DEFAULT PROFILES]\r\nStandard=1\r\n"
                     "[Standard]\r\n"
                     "DefaultJoistData.DefaultBearingDistance=55\r\n"
                     "DefaultJoistData.DefaultJoisthangerName=JH-9\r\n"
                     "DefaultJoistData.DefaultApplyInternalBlocking_=1\r\n"
                     "DefaultJoistData.DefaultAlignJoistFromOutSide=2\r\n"
                     "DefaultSubFloorData.DefaultExternalPierSpacing=1500\r\n"
                     "DefaultJoistData.DefaultExternalModel=Model X\r\n"
                     "GetDefaultRafterData.DefaultSpacing=900\r\n"
                     "GetDefaultRafterData.NewDefaultBlockingMaterialSelection=2\r\n");
    ScriptedPrompts prompts({mrNo});
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header));
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(r.DefaultJoistData.DefaultBearingDistance, 55);
    EXPECT_EQ(r.DefaultJoistData.DefaultJoisthangerName, QStringLiteral("JH-9"));
    EXPECT_TRUE(r.DefaultJoistData.DefaultApplyInternalBlocking);
    EXPECT_EQ(r.DefaultJoistData.DefaultAlignJoistFromOutSide, 2);
    EXPECT_EQ(r.DefaultJoistData.NewDefaultBlockingMaterialSelection, -1);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultExternalPierSpacing, 1500);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultExternalModel.toQString(), QStringLiteral("Model X"));
    EXPECT_EQ(r.DefaultRafterData.DefaultSpacing, 900);
    EXPECT_EQ(r.DefaultRafterData.NewDefaultBlockingMaterialSelection, 2);
    EXPECT_EQ(r.DefaultRafterData.DefaultBearingDistance, 0);
}

TEST(TakeoffJobOpening, WithoutTheProfileTheTakeoffSettingsGiveTheDefaultData)
{
    JobSetUp set;
    set.folder.write(QStringLiteral("Jobs/Job.TCT"), JobFixtures::fixture(QStringLiteral("job_head_only.TCT")));
    TTakeoffSystemdata takeoff;
    takeoff.Load(set.folder.path());
    TDefaultJoistData joist = takeoff.GetDefaultJoistData_();
    const TDefaultJoistData rafter = takeoff.GetDefaultRafterData_();
    const TDefaultSubFloorData subFloor = takeoff.GetDefaultSubFloorData_();
    ASSERT_NE(joist.DefaultSpacing, 0);

    ScriptedPrompts prompts({mrNo});
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header));
    const TClientdataRecord& r = header.ClientdataRecord;
    joist.BlockingLOSPTreated = false;
    joist.BlockingTreatmentClass = 0;
    EXPECT_EQ(r.DefaultJoistData, joist);
    EXPECT_EQ(r.DefaultRafterData.DefaultSpacing, rafter.DefaultSpacing);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultExternalPierSpacing, subFloor.DefaultExternalPierSpacing);
    EXPECT_EQ(r.DefaultSubFloorData.DefaultInternalModel, subFloor.DefaultInternalModel);
}

TEST(TakeoffJobSaving, CostProfilesAreKeptOnlyWhenTheirCopiesSucceed)
{
    JobSetUp set;
    TLumoraClientdata header;
    header.Init(false);
    header.PutTimberCostProfile_(QStringLiteral("Pine.DTA"));
    header.PutBracketCostProfile_(QStringLiteral("Missing.DTA"));

    {
        // only user 1 is asked
        ScriptedPrompts prompts;
        ASSERT_TRUE(set.save(header, 0));
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    ScriptedPrompts prompts({mrYes});
    ASSERT_TRUE(set.save(header, 1));
    ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you wish to save the cost profile with the current job?")});
    EXPECT_EQ(set.folder.read(QStringLiteral("Jobs/JobCost.DTA")), QByteArray("timber costs"));
    EXPECT_TRUE(header.GetUseTimberCostProfileSavedWithFile());
    EXPECT_EQ(header.GetTimberCostProfile_(), QStringLiteral("JobCost.DTA"));
    // the bracket profile could not be copied and is not marked as kept
    EXPECT_FALSE(header.GetUseBracketCostProfileSavedWithFile());
    EXPECT_EQ(header.GetBracketCostProfile_(), QStringLiteral("Missing.DTA"));
    EXPECT_FALSE(set.folder.exists(QStringLiteral("Jobs/JobBracket Cost.DTA")));
}

TEST(TakeoffJobSaving, JobThatFailedToLoadIsNotSavedOver)
{
    JobSetUp set;
    ScriptedPrompts prompts;
    TLumoraClientdata header;
    ASSERT_TRUE(QDir().mkpath(set.jobs + QStringLiteral("Job.TCT")));
    EXPECT_FALSE(set.load(header));
    EXPECT_FALSE(set.save(header));
    EXPECT_TRUE(header.lastError().contains(QStringLiteral("was not loaded"))) << header.lastError().toStdString();
    // another job can be saved, and a new header may replace this one
    EXPECT_TRUE(header.Save(set.jobs, QStringLiteral("Other"), set.db, set.db, set.folder.path(), 0));
    header.Init(false);
    EXPECT_FALSE(set.save(header));   // the folder in the way still fails, but it is tried
    EXPECT_TRUE(header.lastError().contains(QStringLiteral("could not be saved")));
}

TEST(TakeoffJobSaving, AHeaderThatFailedAQuickLoadIsNotSavedOverEither)
{
    JobSetUp set;
    ScriptedPrompts prompts;
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header)); // the object holds another job's header
    ASSERT_TRUE(QDir().mkpath(set.jobs + QStringLiteral("Broken.TCT")));
    bool errorReadingDefaults = false;
    EXPECT_FALSE(header.QuickLoad(set.jobs, QStringLiteral("Broken"), errorReadingDefaults));
    EXPECT_FALSE(header.Save(set.jobs, QStringLiteral("Broken"), set.db, set.db, set.folder.path(), 0));
    EXPECT_TRUE(header.lastError().contains(QStringLiteral("was not loaded"))) << header.lastError().toStdString();
}

TEST(TakeoffJob, OpenedChangedSavedAndOpenedAgainKeepsEveryValue)
{
    JobSetUp set;
    ScriptedPrompts prompts({mrYes});

    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header, 1));
    // the client-details dialog fills the header
    TClientdataRecord changed = everyFieldSet();
    changed.DetailerName = User;
    changed.OldBracketPriceList = -1;
    changed.UseTimberCostProfileSavedWithFile = false;
    changed.TimberCostProfile = QStringLiteral("Pine.DTA");
    changed.BracketCostProfile = QStringLiteral("Hang.DTA");
    header.ClientdataRecord = changed;
    ASSERT_TRUE(set.save(header, 1)) << header.lastError().toStdString();
    EXPECT_EQ(prompts.asked().size(), 1);

    changed.TimberCostProfile = QStringLiteral("JobCost.DTA");
    changed.BracketCostProfile = QStringLiteral("JobBracket Cost.DTA");
    changed.UseTimberCostProfileSavedWithFile = true;
    changed.UseBracketCostProfileSavedWithFile = true;
    EXPECT_EQ(header.ClientdataRecord, changed);

    TLumoraClientdata reopened;
    ASSERT_TRUE(set.load(reopened, 1));
    EXPECT_EQ(reopened.ClientdataRecord, changed);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(reopened.GetTimberCostProfileToUse(set.db, set.db, set.jobs, Job), set.jobs + QStringLiteral("JobCost.DTA"));
    EXPECT_EQ(reopened.GetBracketCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.jobs + QStringLiteral("JobBracket Cost.DTA"));
    EXPECT_EQ(set.folder.read(QStringLiteral("Jobs/JobBracket Cost.DTA")), QByteArray("bracket costs"));

    // changed again and saved with nothing left to offer: no question
    reopened.PutClientName(QStringLiteral("Second owner"));
    reopened.PutMetalCostIncrease(4.5);
    ASSERT_TRUE(set.save(reopened, 1));
    TLumoraClientdata third;
    ASSERT_TRUE(set.load(third, 1));
    changed.ClientName = QStringLiteral("Second owner");
    changed.MetalCostIncrease = 4.5;
    EXPECT_EQ(third.ClientdataRecord, changed);
    EXPECT_EQ(prompts.asked().size(), 1);
}

TEST(TakeoffJobCosts, DataBaseProfilesAndTheirFallback)
{
    JobSetUp set;
    ScriptedPrompts prompts;
    TLumoraClientdata header;
    header.Init(false);
    header.PutTimberCostProfile_(QStringLiteral("pine.dta"));
    header.PutBracketCostProfile_(QStringLiteral("Hang.DTA"));
    EXPECT_EQ(header.GetTimberCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.db + QStringLiteral("COST PROFILES/Pine.DTA"));
    EXPECT_EQ(header.GetBracketCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.db + QStringLiteral("COST PROFILES/BRACKET COSTS/Hang.DTA"));

    header.PutTimberCostProfile_(QStringLiteral("Gone.DTA"));
    header.PutBracketCostProfile_(QStringLiteral("Gone.DTA"));
    EXPECT_EQ(header.GetTimberCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.db + QStringLiteral("COST PROFILES/ZIDUZAZU.DTA"));
    EXPECT_EQ(header.GetTimberCostProfile_(), QStringLiteral("ZIDUZAZU.DTA"));
    // brackets have no fallback
    EXPECT_EQ(header.GetBracketCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.db + QStringLiteral("COST PROFILES/BRACKET COSTS/Gone.DTA"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TakeoffJobCostProfiles, ANameThatLeavesItsFolderIsNoProfile)
{
    JobSetUp set;
    ScriptedPrompts prompts({mrOk, mrOk, mrYes, mrOk, mrOk});
    set.folder.write(QStringLiteral("secret.DTA"), "not a cost profile");
    const QString outside = QStringLiteral("..\\..\\secret.DTA");
    TLumoraClientdata header;
    ASSERT_TRUE(set.load(header, 1));
    header.PutTimberCostProfile_(outside);
    header.PutBracketCostProfile_(QStringLiteral("..\\..\\..\\secret.DTA"));
    EXPECT_EQ(header.GetTimberCostProfileToUse(set.db, set.db, set.jobs, Job),
              set.db + QStringLiteral("COST PROFILES/ZIDUZAZU.DTA"));
    EXPECT_TRUE(header.GetBracketCostProfileToUse(set.db, set.db, set.jobs, Job).isEmpty());

    // nor is it copied into the job when the user keeps the profiles
    header.PutTimberCostProfile_(outside);
    ASSERT_TRUE(set.save(header, 1)) << header.lastError().toStdString();
    EXPECT_FALSE(header.GetUseTimberCostProfileSavedWithFile());
    EXPECT_EQ(header.GetTimberCostProfile_(), outside);

    // each refusal says which name was not used
    ASSERT_EQ(prompts.asked().size(), 5);
    EXPECT_EQ(prompts.unscripted(), 0);
    for (int i : {0, 1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prompts.asked()[i].buttons, mbOK);
        EXPECT_TRUE(prompts.texts()[i].contains(QStringLiteral("secret.DTA\" leads out of the folder")))
            << prompts.texts()[i].toStdString();
    }
    EXPECT_EQ(prompts.texts()[2], QStringLiteral("Do you wish to save the cost profile with the current job?"));
}

// Folders on another file system than the program folder, when the machine
// has one (a memory file system).
TEST(TakeoffJobOtherFileSystem, SavedThroughTheProgramFolderAndLocalDataBaseCopyEmptied)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/lumora-jobs-XXXXXX"));
    JobSetUp set;
    if (!other.isValid() || !LumoraSystemDataClass::OnAnotherFileSystem(other.path(), set.folder.path()))
        GTEST_SKIP() << "no second file system to put a job on";
    const QString jobs = other.path() + QLatin1Char('/');
    ScriptedPrompts prompts;

    TLumoraClientdata header;
    header.Init(false);
    header.PutClientName(QStringLiteral("far away"));
    ASSERT_TRUE(header.Save(jobs, Job, set.db, set.db, set.folder.path(), 0)) << header.lastError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(jobs + QStringLiteral("Job.TCT")));
    EXPECT_FALSE(set.folder.exists(QStringLiteral("Job.TCT")));

    // a shared data base there: its local copy is emptied by every Load
    QDir().mkpath(jobs + QStringLiteral("DB"));
    set.settings.PutDataBaseSystemPath(jobs + QStringLiteral("DB/"));
    set.folder.write(QStringLiteral("Temp Database/COST PROFILES/Old.DTA"), "stale");
    TLumoraClientdata opened;
    ASSERT_TRUE(opened.Load(jobs, Job, set.folder.path(), set.settings, 0, false, false));
    EXPECT_EQ(opened.GetClientName(), QStringLiteral("far away"));
    EXPECT_FALSE(set.folder.exists(QStringLiteral("Temp Database/COST PROFILES/Old.DTA")));

    // the default-data profile is fetched from the shared data base into the local copy
    QFile profile(jobs + QStringLiteral("DB/LoadProfile.dta"));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write("[ALL DEFAULT PROFILES]\r\nStandard=1\r\n[Standard]\r\nDefaultJoistData.DefaultSpacing=333\r\n");
    profile.close();
    QFile header2(jobs + QStringLiteral("Job.TCT"));
    ASSERT_TRUE(header2.open(QIODevice::WriteOnly));
    header2.write(JobFixtures::fixture(QStringLiteral("job_head_only.TCT")));
    header2.close();
    ASSERT_TRUE(opened.Load(jobs, Job, set.folder.path(), set.settings, 0, false, false));
    EXPECT_EQ(opened.ClientdataRecord.DefaultJoistData.DefaultSpacing, 333);
    EXPECT_TRUE(set.folder.exists(QStringLiteral("Temp Database/LoadProfile.dta")));
}

namespace {

// An encoder of the header stream written here from the documented value
// encoding, item by item, so that the writer's bytes are compared with an
// encoding that does not go through TKXWriter.
namespace Enc {

QByteArray integer(qint64 v)
{
    QByteArray b;
    if (v >= -128 && v <= 127) {
        b.append(char(2));
        b.append(char(static_cast<qint8>(v)));
    } else if (v >= -32768 && v <= 32767) {
        b.append(char(3));
        const quint16 u = static_cast<quint16>(static_cast<qint16>(v));
        b.append(char(u & 0xFF)).append(char(u >> 8));
    } else {
        b.append(char(4));
        const quint32 u = static_cast<quint32>(static_cast<qint32>(v));
        for (int i = 0; i < 4; ++i)
            b.append(char((u >> (8 * i)) & 0xFF));
    }
    return b;
}

QByteArray count32(quint32 u)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((u >> (8 * i)) & 0xFF));
    return b;
}

QByteArray boolean(bool v)
{
    return QByteArray(1, char(v ? 9 : 8));
}

// tag 5 and the 80-bit extended real: 64-bit significand with its leading
// one, then sign and 15-bit exponent (bias 16383)
QByteArray real(double v)
{
    QByteArray b(1, char(5));
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const quint64 sign = bits >> 63;
    int exponent = int((bits >> 52) & 0x7FF);
    quint64 fraction = bits & ((quint64(1) << 52) - 1);
    quint64 significand = 0;
    int e = 0;
    if (exponent == 0 && fraction == 0) {
        significand = 0;
        e = 0;
    } else if (exponent == 0) {
        // a subnormal double is a normal extended real
        e = 1 - 1023;
        while ((fraction & (quint64(1) << 52)) == 0) {
            fraction <<= 1;
            --e;
        }
        significand = fraction << 11;
        e += 16383;
    } else {
        significand = (quint64(1) << 63) | (fraction << 11);
        e = exponent - 1023 + 16383;
    }
    for (int i = 0; i < 8; ++i)
        b.append(char((significand >> (8 * i)) & 0xFF));
    const quint16 top = static_cast<quint16>((sign << 15) | quint64(e));
    b.append(char(top & 0xFF)).append(char(top >> 8));
    return b;
}

QByteArray string(const QString& s)
{
    if (s.isEmpty())
        return QByteArray(1, char(18)) + count32(0);
    bool ascii = true;
    for (const QChar c : s)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        const QByteArray data = s.toLatin1();
        if (data.size() < 256)
            return QByteArray(1, char(6)) + char(data.size()) + data;
        return QByteArray(1, char(12)) + count32(quint32(data.size())) + data;
    }
    const QByteArray utf8 = s.toUtf8();
    if (utf8.size() < 2 * s.size())
        return QByteArray(1, char(20)) + count32(quint32(utf8.size())) + utf8;
    QByteArray b = QByteArray(1, char(18)) + count32(quint32(s.size()));
    for (const QChar c : s)
        b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return b;
}

} // namespace Enc

// A header whose texts take every string form (7-bit short and long,
// UTF-8, UTF-16 with a surrogate pair), whose integers sit on the limits of
// each integer size, with reals down to a subnormal double and a flag list
// longer than an 8-bit count.
TClientdataRecord distinctiveHeader()
{
    TClientdataRecord r;
    r.ClientName = QStringLiteral("Zoë Ångström");
    r.ClientAddress = QStringLiteral("Ä");
    r.JobName = QStringLiteral("日本の家");
    r.JobAddress = QString(300, u'x');
    r.Reference = QStringLiteral("ref 😀");
    r.Notes = QStringLiteral("a\r\nb\tc");
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            r.SupportingDocuments[i][j] = QStringLiteral("Dok %1/%2 €").arg(i).arg(j);
    r.DefaultLoadProfile = QStringLiteral("Wohnhaus");
    r.DefaultExternalWall = QStringLiteral("Außenwand");
    r.DefaultInternalWall = QString();
    r.OldBracketPriceList = std::numeric_limits<qint32>::min();
    r.UseMaximumStockLengths = true;
    r.OverrideMaximumStockLength = std::numeric_limits<qint32>::max();
    r.TakeoffDefaultDataProfile = QStringLiteral("Profil ß");
    r.Include3_15x35NailsInOrderSchedule = false;
    r.Include3_75x35NailsInOrderSchedule = true;
    r.Include3_75x40NailsInOrderSchedule = false;
    r.Include3_75x50NailsInOrderSchedule = true;
    r.State = TAS;
    r.ClientNumber = QStringLiteral("№ 17");
    for (int i = 0; i < 300; ++i) {
        r.IncludeNailsAndScrews.append(i % 3 == 1);
        r.NailAndScrewLabel.append(QStringLiteral("Schraube %1 ø").arg(i));
    }
    r.StructureType = 255;
    r.PurchaseOrderNumber = QStringLiteral("PO-128");
    r.DeliverToJobAddress = true;
    r.DeliveryDate = -693593.5;
    r.TimberCostIncrease = 5e-324;
    r.Preliminary = true;
    r.Ammendment = true;
    r.AmmendmentNumber = QStringLiteral("Ä7");
    r.TimberCostProfile = QStringLiteral("Holz é.DTA");
    r.BracketCostProfile = QStringLiteral("Winkel.DTA");
    int n = 0;
    for (TTimberPropertiesRecord* m : {&r.JoistDefaultMaterial, &r.FloorBeamDefaultMaterial, &r.RafterDefaultMaterial,
                                       &r.RoofBeamDefaultMaterial}) {
        ++n;
        m->Material = QStringLiteral("Fichte %1 ü").arg(n);
        m->Grade = QStringLiteral("GL%1").arg(24 + n);
        m->Depth = QString::number(-32768 + n);
        m->Width = QString::number(32767 + n);
        m->NumberOf = n == 1 ? 127 : n == 2 ? 128 : n == 3 ? -129 : 32768;
        m->GlueLamFinishGrade = QStringLiteral("Ç");
        m->LOSPTreaded = n % 2 == 1;
        m->TreatmentClass = static_cast<quint8>(250 + n);
    }
    r.BuildersNotes = QString(256, u'n');
    for (TDefaultJoistData* d : {&r.DefaultJoistData, &r.DefaultRafterData}) {
        ++n;
        d->DefaultBearingDistance = -n;
        d->DefaultApplyEndBlocking = n % 2 == 0;
        d->NewDefaultBlockingMaterialSelection = 40000 + n;
        d->BlockingMaterial = QStringLiteral("Lärche");
        d->BlockingGrade_ = QStringLiteral("C%1").arg(n);
        d->BlockingDepth = QStringLiteral("9%1").arg(n);
        d->BlockingWidth = QStringLiteral("3%1").arg(n);
        d->DefaultJoisthangerName = QStringLiteral("Bügel %1").arg(n);
        d->DefaultSpacing = 600 + n;
        d->DefaultJoistOverSupport = n % 2 == 1;
        d->DefaultJoistOverSupportNumberOf = -40000 - n;
        d->DefaultAlignJoistFromOutSide = static_cast<quint8>(128 + n);
        d->DefaultApplyInternalBlocking = n % 2 == 0;
        d->DefaultBlockingAt1800 = n % 2 == 1;
        d->DefaultBlockingEvery2ndJoist = n % 2 == 0;
        d->DefaultFirstJoistAtJoistSpacing = n % 2 == 1;
        d->DefaultFirstJoistOffSetDistance = -128 - n;
        d->DefaultFirstJoistAlignment = 127 + n;
        d->DefaultSpecificBlockingMaterial = QStringLiteral("Spez 日 %1").arg(n);
    }
    TDefaultSubFloorData& s = r.DefaultSubFloorData;
    s.DefaultExternalIGWallSystem = false;
    s.DefaultExternalPlaceBearerAlongBoundary = true;
    s.DefaultExternalUseIGPier = false;
    s.DefaultInternalUseIGPier = true;
    s.DefaultExternalPierSpacing = 65536;
    s.DefaultInternalPierSpacing = -32769;
    s.DefaultExternalModel = QStringLiteral("Modèle extérieur");
    s.DefaultInternalModel = QString(100, u'i');
    r.SpecifyIBeamHoles = false;
    r.UseTimberCostProfileSavedWithFile = false;
    r.UseBracketCostProfileSavedWithFile = true;
    r.Blank = -1;
    r.DetailerName = QStringLiteral("Dëtailer");
    r.SupplyRandomBlockingLengths = 1;
    r.SupplyRandomBlockingLengthValue = 32767;
    r.AutoSelectIBeamsToSaw = false;
    r.CutIBeamsTo = Cut_To_Length;
    r.ClientContact = QStringLiteral("Con");
    r.ClientEmail = QStringLiteral("zoë@example.com");
    r.ClientFax = QString();
    r.BuilderName = QStringLiteral("Bauer 😀 GmbH");
    r.MetalCostIncrease = -1.7976931348623157e308;
    r.OverAllCostIncrease = 1.0 / 3.0;
    r.JobPropertyTitle = QStringLiteral("Lot Ω");
    r.BuildingClassification = QStringLiteral("Class 10b");
    r.BuildingType = QStringLiteral("Garage");
    r.MaterialCodeType = mct_NewZealand;
    r.DefaultFloorBeamData.DefaultBearingDistance = -32768;
    r.DefaultFloorBeamData.DefaultJoisthangerName = QStringLiteral("Träger");
    r.Copyright = true;
    r.UseEuroCodeDynamicCheckEquations = false;
    r.JobDataBaseNumber = QStringLiteral("DB-2147483648");
    return r;
}

QByteArray encodeMaterial(const TTimberPropertiesRecord& m)
{
    return Enc::string(m.Material) + Enc::string(m.Grade) + Enc::string(m.Depth) + Enc::string(m.Width)
        + Enc::integer(m.NumberOf) + Enc::string(m.GlueLamFinishGrade) + Enc::boolean(m.LOSPTreaded)
        + Enc::integer(m.TreatmentClass);
}

QByteArray encodeJoistData(const TDefaultJoistData& d)
{
    return Enc::integer(d.DefaultBearingDistance) + Enc::boolean(d.DefaultApplyEndBlocking)
        + Enc::integer(d.NewDefaultBlockingMaterialSelection) + Enc::string(d.BlockingMaterial)
        + Enc::string(d.BlockingGrade_) + Enc::string(d.BlockingDepth) + Enc::string(d.BlockingWidth)
        + Enc::string(d.DefaultJoisthangerName) + Enc::integer(d.DefaultSpacing)
        + Enc::boolean(d.DefaultJoistOverSupport) + Enc::integer(d.DefaultJoistOverSupportNumberOf)
        + Enc::integer(d.DefaultAlignJoistFromOutSide) + Enc::boolean(d.DefaultApplyInternalBlocking)
        + Enc::boolean(d.DefaultBlockingAt1800) + Enc::boolean(d.DefaultBlockingEvery2ndJoist)
        + Enc::boolean(d.DefaultFirstJoistAtJoistSpacing) + Enc::integer(d.DefaultFirstJoistOffSetDistance)
        + Enc::integer(d.DefaultFirstJoistAlignment) + Enc::string(d.DefaultSpecificBlockingMaterial);
}

// The header's items 1 to 37, one entry per item.
// Version 1 is that of files that may end after any item; the writer's own
// version holds every item.
QList<QByteArray> encodeItems(const TClientdataRecord& r, qint32 version = 1)
{
    QList<QByteArray> items;
    items << Enc::integer(version);
    items << Enc::string(r.ClientName) + Enc::string(r.ClientAddress) + Enc::string(r.JobName)
            + Enc::string(r.JobAddress) + Enc::string(r.Reference) + Enc::string(r.Notes);
    QByteArray docs;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            docs += Enc::string(r.SupportingDocuments[i][j]);
    items << docs;
    items << Enc::string(r.DefaultLoadProfile) + Enc::string(r.DefaultExternalWall)
            + Enc::string(r.DefaultInternalWall);
    items << Enc::integer(r.OldBracketPriceList) + Enc::boolean(r.UseMaximumStockLengths)
            + Enc::integer(r.OverrideMaximumStockLength);
    items << Enc::string(r.TakeoffDefaultDataProfile);
    items << Enc::boolean(r.Include3_15x35NailsInOrderSchedule) + Enc::boolean(r.Include3_75x35NailsInOrderSchedule)
            + Enc::boolean(r.Include3_75x40NailsInOrderSchedule) + Enc::boolean(r.Include3_75x50NailsInOrderSchedule);
    items << Enc::integer(r.State);
    items << Enc::string(r.ClientNumber);
    QByteArray nails = Enc::integer(r.IncludeNailsAndScrews.size());
    for (const bool b : r.IncludeNailsAndScrews)
        nails += Enc::boolean(b);
    nails += Enc::integer(r.NailAndScrewLabel.size());
    for (const QString& s : r.NailAndScrewLabel)
        nails += Enc::string(s);
    items << nails;
    items << Enc::integer(r.StructureType);
    items << Enc::string(r.PurchaseOrderNumber);
    items << Enc::boolean(r.DeliverToJobAddress);
    items << Enc::real(r.DeliveryDate);
    items << Enc::real(r.TimberCostIncrease);
    items << Enc::boolean(r.Preliminary);
    items << Enc::boolean(r.Ammendment) + Enc::string(r.AmmendmentNumber);
    items << Enc::string(r.TimberCostProfile) + Enc::string(r.BracketCostProfile);
    items << encodeMaterial(r.JoistDefaultMaterial) + encodeMaterial(r.FloorBeamDefaultMaterial)
            + encodeMaterial(r.RafterDefaultMaterial) + encodeMaterial(r.RoofBeamDefaultMaterial);
    items << Enc::string(r.BuildersNotes);
    const TDefaultSubFloorData& s = r.DefaultSubFloorData;
    items << encodeJoistData(r.DefaultJoistData) + encodeJoistData(r.DefaultRafterData)
            + Enc::boolean(s.DefaultExternalIGWallSystem) + Enc::boolean(s.DefaultExternalPlaceBearerAlongBoundary)
            + Enc::boolean(s.DefaultExternalUseIGPier) + Enc::boolean(s.DefaultInternalUseIGPier)
            + Enc::integer(s.DefaultExternalPierSpacing) + Enc::integer(s.DefaultInternalPierSpacing)
            + Enc::string(s.DefaultExternalModel.toQString()) + Enc::string(s.DefaultInternalModel.toQString());
    items << Enc::boolean(r.SpecifyIBeamHoles);
    items << Enc::boolean(r.UseTimberCostProfileSavedWithFile) + Enc::boolean(r.UseBracketCostProfileSavedWithFile);
    items << Enc::integer(r.Blank);
    items << Enc::string(r.DetailerName);
    items << Enc::integer(r.SupplyRandomBlockingLengths) + Enc::integer(r.SupplyRandomBlockingLengthValue);
    items << Enc::boolean(r.AutoSelectIBeamsToSaw) + Enc::integer(0);
    items << Enc::string(r.ClientContact) + Enc::string(r.ClientEmail) + Enc::string(r.ClientFax)
            + Enc::string(r.BuilderName);
    items << Enc::real(r.MetalCostIncrease);
    items << Enc::real(r.OverAllCostIncrease);
    items << Enc::integer(r.CutIBeamsTo);
    items << Enc::string(r.JobPropertyTitle) + Enc::string(r.BuildingClassification) + Enc::string(r.BuildingType);
    items << Enc::integer(r.MaterialCodeType);
    items << Enc::integer(r.DefaultFloorBeamData.DefaultBearingDistance)
            + Enc::string(r.DefaultFloorBeamData.DefaultJoisthangerName);
    items << Enc::boolean(r.Copyright);
    items << Enc::boolean(r.UseEuroCodeDynamicCheckEquations);
    items << Enc::string(r.JobDataBaseNumber);
    return items;
}

// What a reader holds when the stream of `full` ends after `items` items
// (9 to 37), with the default of every later item.
TClientdataRecord endingAfter(const TClientdataRecord& full, int items)
{
    TClientdataRecord r = full;
    auto missing = [&](int item) { return items < item; };
    if (missing(10)) {
        r.IncludeNailsAndScrews = {r.Include3_15x35NailsInOrderSchedule, r.Include3_75x35NailsInOrderSchedule,
                                   r.Include3_75x40NailsInOrderSchedule, r.Include3_75x50NailsInOrderSchedule};
        r.NailAndScrewLabel = LumoraClientDataClass::OlderNailLabels;
    }
    if (missing(11))
        r.StructureType = 1;
    if (missing(12))
        r.PurchaseOrderNumber.clear();
    if (missing(13))
        r.DeliverToJobAddress = false;
    if (missing(14))
        r.DeliveryDate = 0;
    if (missing(15))
        r.TimberCostIncrease = 0;
    if (missing(16))
        r.Preliminary = false;
    if (missing(17)) {
        r.Ammendment = false;
        r.AmmendmentNumber.clear();
    }
    if (missing(18)) {
        r.TimberCostProfile.clear();
        r.BracketCostProfile.clear();
    }
    if (missing(19)) {
        r.JoistDefaultMaterial = r.FloorBeamDefaultMaterial = r.RafterDefaultMaterial = r.RoofBeamDefaultMaterial =
            TTimberPropertiesRecord{};
    }
    if (missing(20))
        r.BuildersNotes.clear();
    if (missing(21)) {
        r.DefaultJoistData = r.DefaultRafterData = TDefaultJoistData{};
        r.DefaultSubFloorData = TDefaultSubFloorData{};
    }
    if (missing(22))
        r.SpecifyIBeamHoles = false;
    if (missing(23)) {
        // neither profile name holds the job's folder and name, and the job
        // has no copies
        r.UseTimberCostProfileSavedWithFile = false;
        r.UseBracketCostProfileSavedWithFile = false;
    }
    if (missing(24))
        r.Blank = 0;
    if (missing(25))
        r.DetailerName.clear();
    if (missing(26))
        r.SupplyRandomBlockingLengths = r.SupplyRandomBlockingLengthValue = 0;
    if (missing(27))
        r.AutoSelectIBeamsToSaw = false;
    if (missing(28))
        r.ClientContact = r.ClientEmail = r.ClientFax = r.BuilderName = QString();
    if (missing(29))
        r.MetalCostIncrease = 0;
    if (missing(30))
        r.OverAllCostIncrease = 0;
    if (missing(31))
        // item 27 holds 0, the place of "Cut To Length" in older files
        r.CutIBeamsTo = missing(27) ? Stock_Length : Cut_To_Length;
    if (missing(32))
        r.JobPropertyTitle = r.BuildingClassification = r.BuildingType = QString();
    if (missing(33))
        r.MaterialCodeType = mct_Australia;
    if (missing(34))
        r.DefaultFloorBeamData = TDefaultFloorBeamData{};
    if (missing(35))
        r.Copyright = false;
    if (missing(36))
        r.UseEuroCodeDynamicCheckEquations = true;
    if (missing(37))
        r.JobDataBaseNumber.clear();
    return r;
}

} // namespace

TEST(TakeoffJobHeader, WriterMatchesAnIndependentEncodingOfEveryItem)
{
    TestFolder folder;
    TLumoraClientdata header;
    header.ClientdataRecord = distinctiveHeader();
    ASSERT_TRUE(header.Save(folder.path(), Job, folder.path(), folder.path(), folder.path(), 0))
        << header.lastError().toStdString();
    const QList<QByteArray> items = encodeItems(distinctiveHeader(), LumoraClientDataClass::FileVersion);
    ASSERT_EQ(items.size(), 37);
    const QByteArray expected = items.join();
    const QByteArray written = folder.read(QStringLiteral("Job.TCT"));
    ASSERT_EQ(written.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (written[i] != expected[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            break;
        }
    }

    TLumoraClientdata again;
    bool errorReadingDefaults = true;
    ASSERT_TRUE(again.QuickLoad(folder.path(), Job, errorReadingDefaults));
    EXPECT_FALSE(errorReadingDefaults);
    EXPECT_EQ(again.ClientdataRecord, distinctiveHeader());
}

TEST(TakeoffJobHeader, StreamEndingAfterAnyItemGivesTheDefaultsOfEveryLaterItem)
{
    const TClientdataRecord full = distinctiveHeader();
    const QList<QByteArray> items = encodeItems(full);
    for (int n = 9; n <= 37; ++n) {
        SCOPED_TRACE(n);
        TestFolder folder;
        bool errorReadingDefaults = false;
        const TLumoraClientdata header = quickLoaded(folder, items.mid(0, n).join(), errorReadingDefaults);
        EXPECT_EQ(header.ClientdataRecord, endingAfter(full, n));
        EXPECT_EQ(errorReadingDefaults, n < 21);
    }
}

TEST(TakeoffJobHeader, StreamCutAtAnyByteOrWithAnyTagChangedIsReadWithoutHarmOrRefused)
{
    const QList<QByteArray> items = encodeItems(distinctiveHeader());
    const QByteArray whole = items.join();
    const qsizetype headEnd = items.mid(0, 9).join().size();
    QList<qsizetype> valueEnds;
    {
        TKXReader walk(whole);
        while (!walk.atEnd()) {
            walk.ReadVariant();
            valueEnds.append(qsizetype(walk.position()));
        }
    }
    // the long nail list of item 10 is skipped byte by byte
    const qsizetype nailsStart = items.mid(0, 9).join().size();
    const qsizetype nailsEnd = nailsStart + items[9].size();
    TestFolder folder;
    auto readsWithoutHarm = [&](const QByteArray& bytes) {
        folder.write(Job + QStringLiteral(".TCT"), bytes);
        bool errorReadingDefaults = false;
        TLumoraClientdata header;
        return header.QuickLoad(folder.path(), Job, errorReadingDefaults);
    };
    for (qsizetype n = 0; n < whole.size(); ++n) {
        if (n > nailsStart + 16 && n < nailsEnd - 16)
            continue;
        SCOPED_TRACE(n);
        // a file of the older version may end after any item of the later
        // ones (and then reads as written then); a value cut short by the
        // end leaves bytes no item takes, and the file is refused
        const bool afterAnItem = valueEnds.contains(n) && n >= headEnd;
        EXPECT_EQ(readsWithoutHarm(whole.left(n)), afterAnItem);
        // the byte replaced by each tag and by large counts: read or
        // refused, never more
        for (const char tag : {char(0), char(4), char(5), char(12), char(18), char(0xFF)}) {
            QByteArray damaged = whole;
            damaged[n] = tag;
            readsWithoutHarm(damaged);
        }
    }
}

TEST(TakeoffJobHeader, OlderFixedRecordFieldsThatFillTheirWidthEndAtTheirField)
{
    // every text fills its field without a NUL, so a wrong offset or width
    // shows as a text running into its neighbour
    QByteArray record(LumoraClientDataClass::FixedRecordSize, '\0');
    auto put = [&](int offset, int width, char16_t unit) {
        for (int i = 0; i < width; i += 2) {
            record[offset + i] = char(unit & 0xFF);
            record[offset + i + 1] = char(unit >> 8);
        }
    };
    struct Field { int offset; int width; char16_t unit; };
    const Field fields[] = {
        {0, 512, u'Ä'}, {512, 512, u'日'}, {1024, 512, u'b'}, {1536, 512, u'c'}, {2048, 202, u'€'},
        {2250, 512, u'n'}, {2762, 512, u'm'}, {9418, 512, u'L'}, {9930, 512, u'E'}, {10442, 512, u'I'},
        {10968, 512, u'P'},
    };
    for (const Field& f : fields)
        put(f.offset, f.width, f.unit);
    for (int d = 0; d < 12; ++d)
        put(3274 + 512 * d, 512, char16_t(u'0' + d));
    record[10954] = record[10955] = '\x7F';   // padding
    const qint32 priceList = -2;
    const qint32 stockLength = 0x01020304;
    std::memcpy(record.data() + 10956, &priceList, 4);
    record[10960] = 1;
    record[10961] = record[10962] = record[10963] = '\x7F';
    std::memcpy(record.data() + 10964, &stockLength, 4);
    record[11480] = 2;
    record[11481] = 0;
    record[11482] = 1;
    record[11483] = 0;
    record[11484] = 6;
    record[11485] = record[11486] = record[11487] = '\x7F';

    TestFolder folder;
    bool errorReadingDefaults = false;
    const TLumoraClientdata header = quickLoaded(folder, record, errorReadingDefaults);
    const TClientdataRecord& r = header.ClientdataRecord;
    EXPECT_EQ(r.ClientName, QString(256, QChar(u'Ä')));
    EXPECT_EQ(r.ClientAddress, QString(256, QChar(u'日')));
    EXPECT_EQ(r.JobName, QString(256, u'b'));
    EXPECT_EQ(r.JobAddress, QString(256, u'c'));
    EXPECT_EQ(r.Reference, QString(101, QChar(u'€')));
    EXPECT_EQ(r.Notes, QString(256, u'n') + QString(256, u'm'));
    for (int d = 0; d < 12; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(r.SupportingDocuments[d / 3 + 1][d % 3 + 1], QString(256, QChar(char16_t(u'0' + d))));
    }
    EXPECT_EQ(r.DefaultLoadProfile, QString(256, u'L'));
    EXPECT_EQ(r.DefaultExternalWall, QString(256, u'E'));
    EXPECT_EQ(r.DefaultInternalWall, QString(256, u'I'));
    EXPECT_EQ(r.OldBracketPriceList, -2);
    EXPECT_TRUE(r.UseMaximumStockLengths);
    EXPECT_EQ(r.OverrideMaximumStockLength, 0x01020304);
    EXPECT_EQ(r.TakeoffDefaultDataProfile, QString(256, u'P'));
    EXPECT_TRUE(r.Include3_15x35NailsInOrderSchedule);
    EXPECT_FALSE(r.Include3_75x35NailsInOrderSchedule);
    EXPECT_TRUE(r.Include3_75x40NailsInOrderSchedule);
    EXPECT_FALSE(r.Include3_75x50NailsInOrderSchedule);
    EXPECT_EQ(r.State, TAS);
    // what the older record did not hold
    EXPECT_TRUE(r.ClientNumber.isEmpty() && r.JobDataBaseNumber.isEmpty() && r.TimberCostProfile.isEmpty());
    EXPECT_EQ(r.StructureType, 1);
    EXPECT_TRUE(r.UseEuroCodeDynamicCheckEquations);
    EXPECT_FALSE(r.Copyright || r.Preliminary || r.Ammendment || r.DeliverToJobAddress || r.SpecifyIBeamHoles);
    EXPECT_TRUE(r.IncludeNailsAndScrews.isEmpty() && r.NailAndScrewLabel.isEmpty());
    EXPECT_EQ(r.DefaultJoistData, TDefaultJoistData{});
    EXPECT_FALSE(errorReadingDefaults);   // left as it was
}
