#include "model/materials/KelvraComp_LumoraTimberSize.h"

#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace KelvraComp_LumoraTimberSize;

TEST(OrderLength, RoundsUpInRangesWithAnAllowance)
{
    const QString s = QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.2");
    struct Case { const char* s; int required; int allowance; int expected; double step; };
    const Case cases[] = {
        {"1.8,0.3,6.0,0.6,7.2,7.2", 1500, 100, 1800, 0},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 2350, 100, 2700, 0.3},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 2500, 100, 2700, 0.3},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 2400, 100, 2700, 0.3},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 6500, 100, 7200, 0.6},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 8000, 100, 7200, 0},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 2350, 10, 2400, 0.3},
        {"1.8,0.3,6.0,0.6,7.2,7.2", 2400, 10, 2700, 0.3},
        {"0", 2350, 100, 2350, 0},
        {"", 2350, 100, 2700, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.required << " " << c.allowance);
        double step = -1;
        EXPECT_EQ(orderLengthFor(QLatin1String(c.s), c.required, step, c.allowance), c.expected);
        EXPECT_DOUBLE_EQ(step, c.step);
    }
    Q_UNUSED(s);
}

TEST(LumoraTimberSize, SizesAvailabilityAndOrderLengths)
{
    TestFolder folder;
    folder.write(QStringLiteral("TimbProp.dta"), "[Species List]\r\nPine=0\r\nJoist=0\r\n[Joist]\r\nManufactured=1\r\n");
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\nJoist=0\r\n"
        "[Pine]\r\nMGP10=\r\n"
        "[Pine MGP10]\r\n90x45=1.8,0.3,6.0,0.6,7.2,7.2\r\n70x35=0\r\n140x35=0\r\n90X45=0\r\n"
        "[Pine MGP10H3]\r\n90x45=2.4,0.6,6.0,0,0,6.0\r\n"
        "[UseDifferentOrderLengthsForTreatment]\r\nMGP10 Pine=1\r\n"
        "[Length]\r\nF17 Pine=6.0\r\n"
        "[Avaliable Timbers]\r\nPineMGP10=1 0 1 0 1 0\r\n"
        "[Avaliable Sizes PineMGP10]\r\n90x45=1 1 1 1 1 1\r\n"
        "[H3Avaliable Sizes PineMGP10]\r\n90x45=0 0 0 0 0 1\r\n"
        "[PineMGP10]\r\nAvaliable From=31/12/20\r\n");
    const QString p = folder.path();
    QStringList list;
    GetLumoraTimberDepthAndWidthList(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), list, true);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90X45"), QStringLiteral("70x35"), QStringLiteral("90x45"), QStringLiteral("140x35")}));
    GetLumoraTimberDepthAndWidthList(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), list, false);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90X45"), QStringLiteral("70x35"), QStringLiteral("140x35"), QStringLiteral("90x45")}));

    const StateFlags t = GetTimberAvaliable(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"));
    EXPECT_TRUE(availableIn(t, VIC));
    EXPECT_FALSE(availableIn(t, NSW));
    EXPECT_TRUE(availableIn(t, TAS));  // fifth word
    EXPECT_FALSE(availableIn(t, WA));  // sixth word
    EXPECT_TRUE(availableIn(t, ALL));
    EXPECT_EQ(GetTimberAvaliable(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("F5")), StateFlags {});
    EXPECT_EQ(GetTreatmentClassAvaliable(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), 1),
        (StateFlags {true, true, true, true, true, true}));
    // treated sizes: the user list says nothing, so one selection serves all treatments
    EXPECT_TRUE(availableIn(GetSizeAvaliable(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"),
                                QStringLiteral("90x45"), true, 1),
        VIC));
    folder.write(QStringLiteral("UserTimberList.DTA"), "[MGP10 Pine]\r\nUseSameSizesforAllTreatments=0\r\n");
    EXPECT_FALSE(availableIn(GetSizeAvaliable(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"),
                                 QStringLiteral("90x45"), true, 1),
        VIC));

    EXPECT_EQ(GetOrderLengthStr(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), QStringLiteral("90x45"), true, 1),
        QStringLiteral("2.4,0.6,6.0,0,0,6.0"));
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), QStringLiteral("90x45"), true, 0),
        QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.2"));
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("F17"), QStringLiteral("90x45"), false, 0),
        QStringLiteral("0,0.3,6.0,0,0,6.0"));
    double step = 0;
    EXPECT_EQ(GetOrderLength(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), QStringLiteral("90x45"), 2350,
                  step, false, 0),
        2400); // sawn timber in the newer programs: 10 mm allowance
    EXPECT_DOUBLE_EQ(GetMinTimberRoundingLength(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"),
                         QStringLiteral("70x35"), false, 0),
        0.3);
    EXPECT_EQ(GetIBeamEndBlockingMaterial(mct_Australia, p, QStringLiteral("Joist"), QStringLiteral("J240")),
        QStringLiteral("J240"));
    EXPECT_EQ(DateTimeValue::toDate(GetTimberAvaliableFrom(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"))),
        QDate(2020, 12, 31));

    PutLumoraTimberDepthAndWidth(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), QStringLiteral("90x45"), true);
    GetLumoraTimberDepthAndWidthList(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), list, true);
    EXPECT_EQ(list, QStringList {QStringLiteral("90x45")});
    EXPECT_EQ(GetOrderLengthStr(mct_Australia, p, QStringLiteral("Pine"), QStringLiteral("MGP10"), QStringLiteral("90x45"), false, 0),
        QStringLiteral("1.8,0.3,6.0,0.6,7.2,7.2"));
}

TEST(LumoraTimberSize, UserTimberListIsSeededAndFilters)
{
    TestFolder folder;
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\nOak=0\r\n[Pine]\r\nMGP10=\r\n[Pine MGP10]\r\n90x35=0\r\n90x45=0\r\n140x45=0\r\n90x 45=0\r\n");
    folder.write(QStringLiteral("source/UserTimberList.DTA"), "[Timber]\r\nOak=0\r\n");
    const QString p = folder.path();
    const QString user = folder.file(QStringLiteral("user/"));
    const QString source = folder.file(QStringLiteral("source/"));
    QStringList list;
    GetLumoraUserTimber(mct_Australia, p, user, source, &list, nullptr, true);
    EXPECT_EQ(list, QStringList {QStringLiteral("Pine")});
    EXPECT_TRUE(folder.exists(QStringLiteral("user/UserTimberList.DTA")));
    CheckList box;
    GetLumoraUserTimber(mct_Australia, p, user, source, nullptr, &box, true);
    EXPECT_EQ(box, (CheckList {{QStringLiteral("Pine"), true}, {QStringLiteral("Oak"), false}}));
    GetLumoraUserTimberWidths(mct_Australia, p, user, source, QStringLiteral("Pine"), QStringLiteral("MGP10"), list, true);
    EXPECT_EQ(list, (QStringList {QStringLiteral("35"), QStringLiteral("45")}));
    GetLumoraUserTimberDepths(mct_Australia, p, user, source, QStringLiteral("Pine"), QStringLiteral("MGP10"),
        QStringLiteral("45"), list, true);
    EXPECT_EQ(list, (QStringList {QStringLiteral("90"), QStringLiteral("140")}));

    WriteLumoraUserTimber_(user, source, {{QStringLiteral("Pine"), false}, {QStringLiteral("Oak"), true}});
    WriteLumoraUserTimberSizes(user, source, QStringLiteral("Pine"), QStringLiteral("MGP10"),
        {{QStringLiteral("90x35"), false}});
    EXPECT_EQ(folder.read(QStringLiteral("source/UserTimberList.DTA")), folder.read(QStringLiteral("user/UserTimberList.DTA")));
    GetLumoraUserTimber(mct_Australia, p, source, source, &list, nullptr, true);
    EXPECT_EQ(list, QStringList {QStringLiteral("Oak")});
}

// A member record's treatment class (its picker's order H2S, H2, H3) names
// the same treatment in the timber-size database once translated, and reads
// that treatment's sizes.
TEST(LumoraTimberSize, MemberTreatmentClassesTranslateToTheSizeDatabase)
{
    struct Case { int member; const char* name; };
    const Case cases[] = {{0, "H2S"}, {1, "H2"}, {2, "H3"}};
    TestFolder folder;
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Avaliable Sizes PineMGP10]\r\n90x45=1 1 1 1 1 1\r\n"
        "[H2Avaliable Sizes PineMGP10]\r\n90x45=1 0 0 0 0 0\r\n"
        "[H3Avaliable Sizes PineMGP10]\r\n90x45=0 1 0 0 0 0\r\n"
        "[H2SAvaliable Sizes PineMGP10]\r\n90x45=0 0 1 0 0 0\r\n");
    folder.write(QStringLiteral("UserTimberList.DTA"), "[MGP10 Pine]\r\nUseSameSizesforAllTreatments=0\r\n");
    const TState only[] = {VIC, NSW, QLD}; // the state each treatment's entry offers
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int size = MemberTreatmentToSizeClass(c.member);
        EXPECT_EQ(GetTreatmentStr(size), QLatin1String(c.name));
        EXPECT_EQ(SizeClassToMemberTreatment(size), c.member);
        const StateFlags flags = GetSizeAvaliable(mct_Australia, folder.path(), QStringLiteral("Pine"),
            QStringLiteral("MGP10"), QStringLiteral("90x45"), true, size);
        const int expected = QStringList {QStringLiteral("H2"), QStringLiteral("H3"), QStringLiteral("H2S")}.indexOf(QLatin1String(c.name));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(availableIn(flags, only[s]), s == expected) << s;
    }
    EXPECT_EQ(MemberTreatmentToSizeClass(-1), -1); // untreated
    EXPECT_EQ(SizeClassToMemberTreatment(-1), -1);
}
