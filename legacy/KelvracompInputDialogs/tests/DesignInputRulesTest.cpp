/*
 * Checks the rules for wind speed, notches, dynamics and the member action key without any
 * widgets. Wind and notch rules share a pattern: FromMember turns stored data into entries, and
 * Accept either writes the entries to the member or gives one message and leaves the member as it
 * was. The tables run in both directions, because what OK stores must open again as the choice it
 * stands for. The dynamics rules do the same on a single text, with Parse and Build.
 */
#include "legacy/KelvracompInputDialogs/DesignInputRules.h"

#include "model/member/TKelvracompData.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// Takes the serviceability, permissible and ultimate speeds in the same order as the first three
// fields of the Case rows below.
void speeds(TKelvracompData& m, double s, double p, double u, bool cyclonic)
{
    m.PutWSS(s);
    m.PutWSP(p);
    m.PutWSU(u);
    m.PutCyclonic(cyclonic);
}

} // namespace

TEST(WindSpeedRules, ClassesOpenOnTheirRegionsItem)
{
    using namespace WindSpeedRules;
    struct Case {
        double s, p, u;
        bool cyclonic;
        const char* item;
    };
    // The speeds alone do not settle the item: 32/41/50 is N3 without the cyclonic flag and C1
    // with it. The number in brackets is the permissible speed, the middle value of the row.
    const Case cases[] = {{26, 28, 34, false, "N1 (W28)"}, {26, 33, 40, false, "N2 (W33)"},
                          {32, 41, 50, false, "N3 (W41)"}, {32, 41, 50, true, "C1 (W41)"},
                          {39, 50, 61, false, "N4 (W50)"}, {39, 50, 61, true, "C2 (W50)"},
                          {47, 60, 74, true, "C3 (W60)"},  {55, 70, 86, true, "C4 (W70)"},
                          {26, 28, 34, true, "C1 (W41)"}};   // class 1 cyclonic: the first C item
    for (const Case& c : cases) {
        TKelvracompData m;
        speeds(m, c.s, c.p, c.u, c.cyclonic);
        const WindEntries e = FromMember(m);
        EXPECT_TRUE(e.FromList) << c.item;
        EXPECT_EQ(e.RegionCD, c.cyclonic) << c.item;
        EXPECT_EQ(e.Item, QString::fromLatin1(c.item));
        // OK stores the class's speeds and the region's flag
        TKelvracompData out;
        ASSERT_TRUE(Accept(e, out));
        const WindClass* k = ClassOfItem(e.Item);
        ASSERT_NE(k, nullptr);
        // This matters for the last row: the member came in with 28 but opened on C1 (W41), so OK
        // stores that class's speed and the 28 is lost.
        EXPECT_EQ(out.GetWSP(), k->Permissible);
        EXPECT_EQ(out.GetCyclonic(), c.cyclonic);
    }
    // no class: user defined with the permissible speed
    TKelvracompData m;
    // These speeds fit none of the rows above, so the form falls back on user entry and keeps 45
    // as it is.
    speeds(m, 30, 45, 55, true);
    const WindEntries e = FromMember(m);
    EXPECT_FALSE(e.FromList);
    EXPECT_EQ(e.Speed, 45);
    EXPECT_EQ(e.Type, SpeedType::Permissible);
    EXPECT_TRUE(e.Cyclonic);
}

TEST(WindSpeedRules, UserSpeedsConvertAndReopenOnTheList)
{
    using namespace WindSpeedRules;
    struct Case {
        SpeedType type;
        double v;
    };
    // One class entered in three ways: 70, 86 and 55 must each give all three speeds. The region
    // is not cyclonic here, so they open again as N6; with the flag set, the same speeds open as
    // C4.
    for (const Case& c : {Case{SpeedType::Permissible, 70}, Case{SpeedType::Ultimate, 86},
                          Case{SpeedType::Servicibility, 55}}) {
        TKelvracompData m;
        WindEntries e;
        e.FromList = false;
        e.Speed = c.v;
        e.Type = c.type;
        ASSERT_TRUE(Accept(e, m));
        EXPECT_NEAR(m.GetWSP(), 70, 1e-9);
        EXPECT_NEAR(m.GetWSU(), 86, 1e-9);
        EXPECT_NEAR(m.GetWSS(), 55, 1e-9);
        const WindEntries again = FromMember(m);
        EXPECT_TRUE(again.FromList) << int(c.type);
        EXPECT_EQ(again.Item, QStringLiteral("N6 (W70)"));
    }
    TKelvracompData m;
    WindEntries e;
    e.Speed = 0;
    ScriptedPrompts prompts;
    EXPECT_FALSE(Accept(e, m));
    e.Speed = 40;
    e.Type = SpeedType::None;
    EXPECT_FALSE(Accept(e, m));
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Enter a Wind Speed before continuing."),
                                            QStringLiteral("Select Wind Speed Type before continuing.")}));
    // A fresh member supplies the default speed, so equality shows that neither refusal wrote to
    // this one.
    EXPECT_EQ(m.GetWSP(), TKelvracompData().GetWSP());
}

TEST(NotchRules, StorageAndReadBack)
{
    using namespace NotchRules;
    struct Case {
        NotchKind kind;
        double value;
        double depth;
        int length;
        NotchKind readKind;
        double readValue;
    };
    // NotchDepth serves two kinds: 25% is stored as 0.25 and 12 mm as 12, so a value of up to 1 is
    // read back as a fraction. Length has a whole-number field of its own, which cuts 85.7 to 85.
    // With both fields zero, the notch reads as 0%.
    const Case cases[] = {
        {NotchKind::PercentDepth, 25, 0.25, 0, NotchKind::PercentDepth, 25},
        {NotchKind::ActualDepth, 12, 12, 0, NotchKind::ActualDepth, 12},
        {NotchKind::Length, 85.7, 0, 85, NotchKind::Length, 85},
        {NotchKind::PercentDepth, 0, 0, 0, NotchKind::PercentDepth, 0},
    };
    for (const Case& c : cases) {
        const StoredNotch s = Store(c.kind, c.value);
        EXPECT_DOUBLE_EQ(s.NotchDepth, c.depth);
        EXPECT_EQ(s.NotchLength, c.length);
        NotchKind k;
        // Starts at -1 so that a ReadBack which sets nothing cannot pass for the row that expects
        // 0.
        double v = -1;
        ReadBack(s, k, v);
        EXPECT_EQ(k, c.readKind);
        EXPECT_NEAR(v, c.readValue, 1e-9);
    }
}

TEST(NotchRules, OkChecks)
{
    using namespace NotchRules;
    const QStringList grades = {QStringLiteral("F5"), QStringLiteral("F7"), QStringLiteral("F17")};
    TKelvracompData m;
    m.GetTimberRecord().FaciaDepth = QStringLiteral("190");
    m.GetTimberRecord().FaciaWidth = QStringLiteral("19");
    m.GetTimberRecord().FaciaGrade = QStringLiteral("F7");
    m.PutDesignInfoChanged(false);
    NotchEntries e = FromMember(m, grades);
    EXPECT_EQ(e.FaciaDepth, 190);
    EXPECT_EQ(e.FaciaGrade, QStringLiteral("F7"));

    ScriptedPrompts prompts;
    // The member holds no notch, so the kind is still percentage. Besides refusing 40, Accept
    // changes the entry itself to 33.
    e.Value = 40;
    EXPECT_FALSE(Accept(e, m));
    EXPECT_EQ(e.Value, 33);
    // a depth of up to 1 mm would read back as a percentage: refused
    e.Kind = NotchKind::ActualDepth;
    // Stored as they are, 1 and 0.5 would come back as 100% and 50%.
    e.Value = 1;
    EXPECT_FALSE(Accept(e, m));
    e.Value = 0.5;
    EXPECT_FALSE(Accept(e, m));
    // A depth of 12 mm passes, so the facia checks are reached. The facia depth is then put back
    // to 190 to leave the thickness as the only thing wrong.
    e.Value = 12;
    e.FaciaDepth = 0;
    EXPECT_FALSE(Accept(e, m));
    e.FaciaDepth = 190;
    e.FaciaThickness = 0;
    EXPECT_FALSE(Accept(e, m));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Notch depth can only be set to a maximum of 33% of the depth."),
                           QStringLiteral("An actual notch depth must be greater than 1 mm."),
                           QStringLiteral("An actual notch depth must be greater than 1 mm."),
                           QStringLiteral("No facia depth has been entered."),
                           QStringLiteral("No facia thickness has been entered.")}));
    EXPECT_EQ(m.GetTimberRecord().NotchDepth, 0.0);
    EXPECT_FALSE(m.GetDesignInfoChanged());

    e.FaciaThickness = 25;
    ASSERT_TRUE(Accept(e, m));
    EXPECT_EQ(m.GetTimberRecord().NotchDepth, 12.0);
    EXPECT_EQ(m.GetTimberRecord().FaciaWidth, QStringLiteral("25"));
    EXPECT_TRUE(m.GetDesignInfoChanged());
    const NotchEntries back = FromMember(m, grades);
    EXPECT_EQ(back.Kind, NotchKind::ActualDepth);
    EXPECT_EQ(back.Value, 12);

    // an unchanged OK flags nothing; an unknown grade shows the first
    m.PutDesignInfoChanged(false);
    NotchEntries same = FromMember(m, grades);
    ASSERT_TRUE(Accept(same, m));
    EXPECT_FALSE(m.GetDesignInfoChanged());
    m.GetTimberRecord().FaciaGrade = QStringLiteral("MGP10");
    EXPECT_EQ(FromMember(m, grades).FaciaGrade, QStringLiteral("F5"));
}

TEST(NaturalFrequencyRules, TextAndReset)
{
    using namespace NaturalFrequencyRules;
    const QString text = QStringLiteral("1 1 0.5 4 9.5 0.4 0.6 200 40 1.2 2.0 1.2 0");
    DynamicsEntries e = Parse(text);
    EXPECT_TRUE(e.CheckNaturalFrequency);
    EXPECT_TRUE(e.UseToCheckImpactVelocity);
    EXPECT_FALSE(e.CheckStaticPointLoad);
    // Values begins at the third item, because the three flags are held apart from the ten
    // numbers.
    EXPECT_EQ(e.Values.first(), QStringLiteral("0.5"));
    EXPECT_EQ(Build(e), text);
    EXPECT_EQ(Build(e).split(u' ').size(), ItemCount);
    Reset(e);
    EXPECT_EQ(Build(e), QStringLiteral("1 0 0.3 3 8.0 0.4 0.6 200 40 1.2 2.0 1.2 0"));
    // Even an empty text builds all the items, so anything that reads them by position finds each
    // in its place.
    EXPECT_EQ(Build(Parse(QString())).split(u' ').size(), ItemCount);
}

TEST(MemberActionKey, FifteenEntries)
{
    const auto& key = MemberActionKey::Entries();
    ASSERT_EQ(key.size(), 15);
    // Joining the codes into one string pins their order as well as their letters.
    QString codes;
    for (const auto& e : key)
        codes += e.Code;
    EXPECT_EQ(codes, QStringLiteral("asmdcvpgxbyznth"));
    EXPECT_EQ(key.last().Name, QStringLiteral("Timber I Beam Hole"));
}
