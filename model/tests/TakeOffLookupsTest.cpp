#include "model/takeoff/TakeOffLookups.h"

#include "testsupport/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace TakeOffLookups;

namespace {

QByteArray shipped(const QString& name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the shipped timber tables and order lengths.
void givenShippedTables(const TestFolder& folder)
{
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
        folder.write(QString::fromLatin1(name), shipped(QString::fromLatin1(name)));
}

} // namespace

TEST(TakeOffLookups, VanrGetCostBuildsSectionAndKeyFromTheItem)
{
    TestFolder folder;
    givenShippedTables(folder);
    folder.write("cost.dta",
                 "[Floor Sheets]\r\nParticleboard 19=32.5\r\n"
                 "[Cut to Length Blocking]\r\nMGP10=1.25\r\n"
                 "[H2]\r\nMGP10=1.5\r\nI-Joist 240x45=21\r\n"
                 "[I-Joist]\r\n240x45=18.75\r\n"
                 "[Radiata Pine]\r\n90=2.2\r\n"
                 "[Radiata Pine H3]\r\n90=2.6\r\n"
                 "[100x38]\r\nSeasoned Hardwood F17=6.1\r\nSeasoned Hardwood F17 H3=7.4\r\n"
                 "[150x50]\r\nSeasoned Hardwood F17=-3\r\n");
    const QString cost = folder.file("cost.dta");
    struct Case { const char* name; const char* material; const char* grade; const char* depth; const char* width;
                  int treatment; bool treated; double expected; };
    const Case cases[] = {
        {"floor sheets by grade", "Floor Sheets", "Particleboard 19", "", "", 0, false, 32.5},
        {"cut blocking untreated", "Cut to Length Blocking", "MGP10", "", "", 0, false, 1.25},
        {"cut blocking treated H2", "Cut to Length Blocking", "MGP10", "", "", 0, true, 1.5},
        {"manufactured untreated", "I-Joist", "240x45", "240", "45", 1, false, 18.75},
        {"manufactured treated", "I-Joist", "240x45", "240", "45", 0, true, 21.0},
        {"blocking timber by depth", "Radiata Pine", "MGP10", "90", "45", 0, false, 2.2},
        {"blocking timber treated", "Radiata Pine", "MGP10", "90", "45", 1, true, 2.6},
        {"sawn: size section, material and grade", "Seasoned Hardwood", "F17", "100", "38", 1, false, 6.1},
        {"sawn H3 adds the treatment", "Seasoned Hardwood", "F17", "100", "38", 1, true, 7.4},
        {"size with blanks", "Seasoned Hardwood", "F17", "100 ", " 38", 0, false, 6.1},
        {"negative cost", "Seasoned Hardwood", "F17", "150", "50", 0, false, 0.0},
        {"treatment class 3 is untreated", "Seasoned Hardwood", "F17", "100", "38", 3, true, 6.1},
        {"not priced", "Seasoned Hardwood", "F22", "100", "38", 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VanrGetCost(mct_Australia, folder.path(), c.material, c.grade, c.depth, c.width, cost, c.treatment,
                              c.treated),
                  c.expected);
    }
    EXPECT_EQ(VanrGetCost(mct_Australia, folder.path(), "Floor Sheets", "Particleboard 19", "", "",
                          folder.file("missing.dta"), 0, false),
              0.0);
}

TEST(TakeOffLookups, MaximumStockLengthIsTheLongestListedElseTheSizeData)
{
    TestFolder folder;
    givenShippedTables(folder);
    folder.write("ORDER LENGTHS.DTA",
                 "[Radiata Pine MGP10]\r\n90x45=4.8 6.0 5.4\r\n140x45=0\r\n"
                 "[I-Joist]\r\n240x45=6.0 12.0 9.6\r\n");
    struct Case { const char* name; const char* material; const char* grade; int depth, width; double expected; };
    const Case cases[] = {
        {"largest of the listed", "Radiata Pine", "MGP10", 90, 45, 6.0},
        {"manufactured by its size", "I-Joist", "240x45", 240, 45, 12.0},
        {"listed as 0: size data", "Radiata Pine", "MGP10", 140, 45, 7.2},
        {"not listed: size data", "Radiata Pine", "F7", 90, 45, 7.2},
        {"unknown everywhere", "Oregon", "F8", 90, 45, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), c.material, c.grade, c.depth, c.width,
                                               false, 0),
                  c.expected);
    }
}

TEST(TakeOffLookups, ShippedOrderLengthsServeTheShippedSizes)
{
    TestFolder folder;
    givenShippedTables(folder);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 90, 45, false, 0),
              7.2);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "Radiata Pine", "MGP10", 70, 35, false, 0),
              6.0);
    EXPECT_EQ(GetTimberMaxiumumStockLength(mct_Australia, folder.path(), "I-Joist", "300x63", 300, 63, false, 0),
              12.0);
}
