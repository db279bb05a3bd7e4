/*
 * Covers three readers of connection data: the bracket catalogue, the nail and screw list and the
 * bracket cost profiles. Each test lays its files in a TestFolder and checks the getters; in the
 * catalogue and the nail list a record has to be selected first, by Load or
 * SetCurrentNailAndScrew. A missing catalogue reads as empty and a missing nail list gives
 * built-in kinds, while a damaged file is reported and nothing of it is used. Saving is checked
 * byte for byte and with a write that fails.
 */
#include "model/takeoff/ConnectionsDataClass.h"

#include "core/files/AtomicSave.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Catalogue fixtures laid out from the documented record offsets by
// scripts/fixtures/make_connect_fixtures.py.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TConnectionDesignData, LoadFindsByPictureNameBracketNameOrPositionAndMendsTheLimits)
{
    TestFolder folder;
    folder.write(QStringLiteral("CONNECT DATA.SYS"), fixture("connect_two.sys"));
    ScriptedPrompts prompts;
    struct Case { const char* fname; const char* name; int pos; const char* expected; };
    // A picture or name matches whatever its case. Position -1 means none given, and a position
    // still finds its record when the picture is unknown, as in the fourth case. In the last one
    // every way misses, since the fixture has two records, at 0 and 1.
    const Case cases[] = {
        {"jh45.bmp", "", -1, "JH 45"},
        {"", "th 90", -1, "TH 90"},
        {"", "", 1, "TH 90"},
        {"NONE.BMP", "", 0, "JH 45"},
        {"", "", -1, nullptr},
        {"NONE.BMP", "nobody", 2, nullptr},
    };
    for (const Case& c : cases) {
        // The std::string has to come second: adding two plain C strings does not compile.
        SCOPED_TRACE(c.fname + std::string("|") + c.name + std::string("|") + std::to_string(c.pos));
        TConnectionDesignData data;
        const bool found = data.Load(folder.path(), c.fname, c.name, c.pos);
        EXPECT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(data.GetConnectName(), QString::fromLatin1(c.expected));
        } else {
            // After a miss the record equals a newly made one, so the getters give no parts of a
            // record passed over in the search.
            EXPECT_EQ(data.ConnectRec(), ConnectionsDataClass::TConnectRec());
        }
    }

    TConnectionDesignData hanger;
    ASSERT_TRUE(hanger.Load(folder.path(), "JH45.BMP", "", -1));
    EXPECT_EQ(hanger.GetFName(), "JH45.BMP");
    EXPECT_EQ(hanger.GetNotes(), "Face fixed joist hanger");
    EXPECT_EQ(hanger.GetBracketsPerBox(), 50);
    EXPECT_EQ(hanger.GetBracketDepthMin(), 140);
    EXPECT_EQ(hanger.GetBracketDepthMax(), 240);
    // a width maximum of 1 is no limit, then the minimum lifts it
    EXPECT_EQ(hanger.GetBracketWidthMin(), 45);
    EXPECT_EQ(hanger.GetBracketWidthMax(), 45);
    EXPECT_EQ(hanger.GetNail(2), "3.75x40 nails");
    EXPECT_EQ(hanger.GetNumberOfNails(1), 8);
    EXPECT_EQ(hanger.GetNail(5), "");
    QString product;
    hanger.GetKODRELProductNumber(product);
    EXPECT_EQ(product, "KD12345");
    // top mounted by the older flag until a mounting type is set
    EXPECT_EQ(hanger.GetBracketMountingType(), 1);

    TConnectionDesignData top;
    ASSERT_TRUE(top.Load(folder.path(), "", "TH 90", -1));
    EXPECT_EQ(top.GetBracketDepthMax(), 300);
    EXPECT_EQ(top.GetBracketWidthMax(), 120);
    EXPECT_EQ(top.GetCapacityFactor1(), 0.85);
    EXPECT_EQ(top.GetCapacityFactor2(), 0.8);
    EXPECT_EQ(top.GetCapacityFactor3(), 0.75);
    EXPECT_EQ(top.GetBracketMountingType(), 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST(TConnectionDesignData, CapacitiesScaleByTheFactorOfTheCase)
{
    TestFolder folder;
    folder.write(QStringLiteral("CONNECT DATA.SYS"), fixture("connect_two.sys"));
    TConnectionDesignData data;
    ASSERT_TRUE(data.Load(folder.path(), "JH45.BMP", "", -1));
    struct Case { int option, factorCase; double up, down; };
    // Loads are stored for case 1, whose factor is 0.85. Case 2 uses 0.8, so 10.0 becomes 10.0 *
    // 0.8 / 0.85, about 9.41, and case 3 with 0.75 gives about 8.82. Cases 0 and 4 have no factor
    // and return the stored load; options 0 and 3 have no load and give 0.
    const Case cases[] = {
        {1, 1, 10.0, 12.5},
        {1, 2, 10.0 * 0.8 / 0.85, 12.5 * 0.8 / 0.85},
        {1, 3, 10.0 * 0.75 / 0.85, 12.5 * 0.75 / 0.85},
        {2, 0, 6.0, 7.0},
        {2, 4, 6.0, 7.0},
        {3, 2, 0.0, 0.0},
        {0, 1, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option * 10 + c.factorCase);
        EXPECT_NEAR(data.GetMaxLoadUp_(c.option, c.factorCase), c.up, 1e-12);
        EXPECT_NEAR(data.GetMaxLoadDown(c.option, c.factorCase), c.down, 1e-12);
    }
    // a record never loaded has no case-1 factor: no division by zero
    TConnectionDesignData none;
    EXPECT_EQ(none.GetMaxLoadUp_(1, 2), 0.0);
}

TEST(TConnectionDesignData, DamagedCatalogueIsReportedAndNeverRewritten)
{
    for (const char* name : {"connect_cut.sys", "connect_short.sys"}) {
        SCOPED_TRACE(name);
        TestFolder folder;
        const QByteArray bytes = fixture(name);
        folder.write(QStringLiteral("CONNECT DATA.SYS"), bytes);
        ScriptedPrompts prompts;
        TConnectionDesignData data;
        EXPECT_FALSE(data.Load(folder.path(), "JH45.BMP", "", -1));
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains("ends inside a record"));
        // Loading must only read: the bytes are as before and no Temp.DTA is left in the folder.
        EXPECT_EQ(folder.read(QStringLiteral("CONNECT DATA.SYS")), bytes);
        EXPECT_FALSE(folder.exists(QStringLiteral("Temp.DTA")));
        // The old item shows that the list is emptied even when the catalogue cannot be read.
        QStringList list{"old"};
        data.LoadAll(folder.path(), list);
        EXPECT_TRUE(list.isEmpty());
    }
}

TEST(TConnectionDesignData, LoadAllListsNamesWithPositionsAndAMissingCatalogueReadsAsNone)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TConnectionDesignData data;
    QStringList list;
    EXPECT_FALSE(data.Load(folder.path(), "JH45.BMP", "", -1));
    data.LoadAll(folder.path(), list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(prompts.asked().isEmpty());

    folder.write(QStringLiteral("CONNECT DATA.SYS"), fixture("connect_two.sys"));
    // The same object now finds the file, so its earlier miss is not remembered.
    data.LoadAll(folder.path(), list);
    EXPECT_EQ(list, QStringList({"JH 45,0", "TH 90,1"}));
}

TEST(TNailAndScrewDataClass, BuiltInKindsWithoutAFile)
{
    TestFolder folder;
    TNailAndScrewDataClass nails(folder.path());
    QStringList list;
    nails.GetAllDescriptions(list);
    EXPECT_EQ(list, QStringList({"3.15x35 nails", "3.75x35 nails", "3.75x40 nails", "3.75x50 nails"}));
    // With -1 the kind is looked up by description; a valid position, as with 0 further down,
    // picks the kind and the description does not count.
    ASSERT_TRUE(nails.SetCurrentNailAndScrew("3.75x35 nails", -1));
    EXPECT_EQ(nails.GetNumberOfSizeofBox(), 1);
    EXPECT_EQ(nails.GetNumberPerBox(0), 100);
    EXPECT_EQ(nails.GetSizeofBox(0), "700 g Box of");
    EXPECT_EQ(nails.GetKODRELCODE(0), "");
    ASSERT_TRUE(nails.SetCurrentNailAndScrew("anything", 0));
    EXPECT_EQ(nails.GetNumberPerBox(1), 360);
    EXPECT_EQ(nails.GetSizeofBox(1), "1.0 kg Box of");
    EXPECT_FALSE(nails.SetCurrentNailAndScrew("3.75X35 NAILS", 9));
}

TEST(TNailAndScrewDataClass, ReadsTheListDroppingBlankKindsAndMissingBoxKeysReadEmpty)
{
    TestFolder folder;
    // NumberPerBox is both a count and the stem of the numbered keys. That count sets the length
    // of all three lists, whatever SizeofBox and KODRELCODE say: with 2, 1 and 0 here each list
    // gets two items, and the missing keys give empty texts.
    folder.write(QStringLiteral("Nail and Screw Data.DTA"),
                 "[General]\r\nArraySize=3\r\n"
                 "[0]\r\nDescription=Screw 10g\r\nNumberPerBox=2\r\nSizeofBox=1\r\nKODRELCODE=0\r\n"
                 "NumberPerBox0=50\r\nSizeofBox0=Pack of\r\nNumberPerBox1=500\r\n"
                 "[1]\r\nDescription=  \r\n"
                 "[2]\r\nDescription=Nail 2.8\r\nNumberPerBox=1\r\nKODRELCODE0=N28\r\n");
    ScriptedPrompts prompts;
    TNailAndScrewDataClass nails(folder.path());
    EXPECT_TRUE(nails.loaded());
    EXPECT_TRUE(prompts.asked().isEmpty());
    // Section 1 has only blanks for a description and is dropped, so section 2 becomes index 1:
    // positions in the object need not be those in the file.
    ASSERT_EQ(nails.NailAndScrewData().size(), 2);
    const auto& screw = nails.NailAndScrewData().at(0);
    EXPECT_EQ(screw.Description, "Screw 10g");
    EXPECT_EQ(screw.NumberPerBox, QList<qint32>({50, 500}));
    EXPECT_EQ(screw.SizeofBox, QStringList({"Pack of", ""}));
    EXPECT_EQ(screw.KODRELCODE, QStringList({"", ""}));
    const auto& nail = nails.NailAndScrewData().at(1);
    EXPECT_EQ(nail.Description, "Nail 2.8");
    // The box is counted but has no NumberPerBox0 key, which reads as 0; a negative number there
    // would make the list damaged.
    EXPECT_EQ(nail.NumberPerBox, QList<qint32>({0}));
    EXPECT_EQ(nail.KODRELCODE.value(0), "N28");
}

// A damaged list used to be read as far as it went, so a box count or kind
// count out of reach silently dropped or zeroed the boxes ordered.
TEST(TNailAndScrewDataClass, DamagedListIsReportedAndNothingOfItIsUsed)
{
    struct Case { const char* name; const char* text; const char* reason; };
    // The file must agree with itself before anything is taken from it. In the second case two
    // sections match the count of 2, yet they are numbered 0 and 5, so the gap at 1 has to be
    // found by number.
    const Case cases[] = {
        {"more kinds than sections", "[General]\r\nArraySize=2000000000\r\n[0]\r\nDescription=A\r\n",
         "lists 2000000000 kinds"},
        {"kind missing", "[General]\r\nArraySize=2\r\n[0]\r\nDescription=A\r\n[5]\r\nDescription=B\r\n",
         "kind 1 is missing"},
        {"no kind count", "[0]\r\nDescription=A\r\n", "ArraySize"},
        {"kind count no number", "[General]\r\nArraySize=two\r\n", "ArraySize is \"two\""},
        {"box count out of reach", "[General]\r\nArraySize=1\r\n[0]\r\nDescription=A\r\nNumberPerBox=99999\r\n",
         "lists 99999 box sizes"},
        {"negative number per box",
         "[General]\r\nArraySize=1\r\n[0]\r\nDescription=A\r\nNumberPerBox=1\r\nNumberPerBox0=-5\r\n",
         "NumberPerBox0 is \"-5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write(QStringLiteral("Nail and Screw Data.DTA"), c.text);
        ScriptedPrompts prompts;
        TNailAndScrewDataClass nails(folder.path());
        EXPECT_FALSE(nails.loaded());
        // Empty, and not the four built-in kinds that a missing file gives, so a damaged list
        // cannot pass for a fresh one.
        EXPECT_TRUE(nails.NailAndScrewData().isEmpty());
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains("is damaged")) << prompts.texts().first().toStdString();
        EXPECT_TRUE(prompts.texts().first().contains(QLatin1String(c.reason))) << prompts.texts().first().toStdString();
        EXPECT_FALSE(nails.SetCurrentNailAndScrew("A", -1));
    }
}

TEST(TNailAndScrewDataClass, SaveWritesTheDocumentedKeysAndReadsBack)
{
    TestFolder folder;
    TNailAndScrewDataClass nails(folder.path());
    // A new kind becomes the current one, and the calls that follow fill it: first the number of
    // boxes, then the values of box 0, the only one.
    nails.AddNewNailAndScrew("Screw 10g");
    nails.SetSizeofBoxandNumberPerBoxSize(1);
    nails.PutNumberPerBox(0, 50);
    nails.PutSizeofBox(0, "Pack of");
    nails.PutKODRELCODE(0, "S10");
    nails.AddNewNailAndScrew(" ");
    nails.DeleteNewNailAndScrew("3.75x35 nails");
    nails.DeleteNewNailAndScrew("3.75x40 nails");
    nails.DeleteNewNailAndScrew("3.75x50 nails");
    ASSERT_TRUE(nails.Save(folder.path()));
    // A successful save empties the object, so the check of the saved list below builds a new one;
    // a failed save keeps the kinds.
    EXPECT_TRUE(nails.NailAndScrewData().isEmpty());
    // The blank kind is left out and the rest are numbered afresh: Screw 10g was added behind four
    // kinds, and with three of them deleted it becomes section 1. All three counts carry the
    // number of boxes.
    EXPECT_EQ(folder.read(QStringLiteral("Nail and Screw Data.DTA")),
              "[General]\r\nArraySize=2\r\n"
              "[0]\r\nDescription=3.15x35 nails\r\nNumberPerBox=2\r\nSizeofBox=2\r\nKODRELCODE=2\r\n"
              "NumberPerBox0=180\r\nSizeofBox0=0.5 kg Box of\r\nKODRELCODE0=\r\n"
              "NumberPerBox1=360\r\nSizeofBox1=1.0 kg Box of\r\nKODRELCODE1=\r\n"
              "[1]\r\nDescription=Screw 10g\r\nNumberPerBox=1\r\nSizeofBox=1\r\nKODRELCODE=1\r\n"
              "NumberPerBox0=50\r\nSizeofBox0=Pack of\r\nKODRELCODE0=S10\r\n");
    TNailAndScrewDataClass again(folder.path());
    QStringList list;
    again.GetAllDescriptions(list);
    EXPECT_EQ(list, QStringList({"3.15x35 nails", "Screw 10g"}));
    ASSERT_TRUE(again.SetCurrentNailAndScrew("Screw 10g", -1));
    EXPECT_EQ(again.GetKODRELCODE(0), "S10");
}

TEST(TNailAndScrewDataClass, DeleteRemovesEveryKindOfThatNameAndAFullDiskKeepsTheList)
{
    TestFolder folder;
    TNailAndScrewDataClass nails(folder.path());
    // This kind is built in already, so the list now holds it twice and one delete has to take
    // both.
    nails.AddNewNailAndScrew("3.75x35 nails");
    nails.DeleteNewNailAndScrew("3.75x35 nails");
    QStringList list;
    nails.GetAllDescriptions(list);
    EXPECT_EQ(list, QStringList({"3.15x35 nails", "3.75x40 nails", "3.75x50 nails"}));

    // Written after the object was built, so the object still holds its three kinds, and a change
    // to this file could only come from Save.
    folder.write(QStringLiteral("Nail and Screw Data.DTA"), "[General]\r\nArraySize=0\r\n");
    ScriptedPrompts prompts;
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(nails.Save(folder.path()));
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(nails.NailAndScrewData().size(), 3);
    EXPECT_EQ(folder.read(QStringLiteral("Nail and Screw Data.DTA")), "[General]\r\nArraySize=0\r\n");
}

TEST(TConnectCostData, GetCostReadsTheProfileOfTheUser)
{
    TestFolder folder;
    const QString base = folder.path();
    folder.write(QStringLiteral("COST PROFILES/BRACKET COSTS/DEFAULT.DTA"),
                 "[Cost]\r\nJH 45=3.25\r\nTH 90=7.5\r\n[Cost Per Box]\r\nJH 45=150\r\n");
    folder.write(QStringLiteral("COST PROFILES/BRACKET COSTS/TRADE.DTA"), "[Cost]\r\nJH 45=2.95\r\n");
    struct Case { int user; const char* profile; const char* name; double cost, perBox; };
    // User 1 gets the named profile, or DEFAULT when the name is empty. A profile that does not
    // exist gives 0.0 and not the default price, and so does a bracket without a line: TRADE has
    // no box prices, and DEFAULT has none for TH 90.
    const Case cases[] = {
        {2, "TRADE", "jh 45", 3.25, 150.0},   // other users always get the default profile
        {1, "TRADE", "JH 45", 2.95, 0.0},
        {1, "", "TH 90", 7.5, 0.0},
        {1, "TRADE", "unknown", 0.0, 0.0},
        {1, "NOPROFILE", "JH 45", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TConnectCostData costs(base, base, QString(), QString(), c.profile, false, c.user);
        EXPECT_EQ(costs.GetCost(c.name), c.cost);
        EXPECT_EQ(costs.GetCostPerBox(c.name), c.perBox);
    }
    folder.write(QStringLiteral("own.DTA"), "[Cost]\r\nJH 45=1.1\r\n");
    // A cost file given by path goes before the profile name: the result is 1.1 from own.DTA, not
    // 2.95 from TRADE.
    const TConnectCostData own(base, base, QString(), folder.file(QStringLiteral("own.DTA")), "TRADE", false, 1);
    EXPECT_EQ(own.GetCost("JH 45"), 1.1);
    EXPECT_EQ(own.AltCostFile(), own.CostFile());
}

// A bracket cost profile named in a job is a file of the cost profile folder.
TEST(TConnectCostData, ProfileNameLeadingOutOfItsFolderReadsNoCosts)
{
    TestFolder folder;
    folder.write(QStringLiteral("base/COST PROFILES/BRACKET COSTS/DEFAULT.DTA"), "[Cost]\r\nJH 45=3.25\r\n");
    folder.write(QStringLiteral("evil.DTA"), "[Cost]\r\nJH 45=99\r\n");
    // The data folder sits one level down so that the profile name can lead to a real file: from
    // BRACKET COSTS three steps up pass COST PROFILES and base and end beside evil.DTA. If the
    // name were followed, the cost would be 99.
    const QString base = folder.file(QStringLiteral("base/"));
    for (const char* profile : {"../../../evil", "..\\..\\..\\evil"}) {
        SCOPED_TRACE(profile);
        ScriptedPrompts prompts;
        const TConnectCostData costs(base, base, QString(), QString(), profile, false, 1);
        // A refused name gives no cost at all; the 3.25 of DEFAULT does not step in.
        EXPECT_EQ(costs.GetCost("JH 45"), 0.0);
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().at(0).contains(QStringLiteral("so it is not used")));
    }
}
