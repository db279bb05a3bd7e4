/*
 * Checks the short texts built for a member's results (combination headings, web stiffener notes
 * and size descriptions) and the load elements handed to the load drawing. Each test fills a small
 * record by hand, calls one function and compares its output with literal text or numbers, so no
 * design calculation runs here. Most functions write into a string passed by the caller, and the
 * tests reuse such strings to show that old contents are replaced.
 */
#include "core/load/LoadLists.h"
#include "core/load/NewKelvraApld.h"
#include "design/outputs/KelvraResults1.h"
#include "engine/driver/tests/DriverMembers.h"
#include "model/member/TKelvracompData.h"

#include <gtest/gtest.h>

using namespace KelvraResults1;

TEST(GetHeading, CombinationOutsideTheRangeIsTheFirstAndAxesNeedLoads)
{
    // Combinations 1 and 2 carry loads about X and nothing is loaded about Y. Number 16 lies
    // outside the range and falls back to the first, giving "Dead", whereas 3 is inside the range
    // but unloaded and gives an empty heading, as do axes 2 and 3.
    TKelvracompData m;
    m.PutAppliedLoadCombHeading(1, QStringLiteral("Dead"));
    m.PutAppliedLoadCombHeading(2, QStringLiteral("Live"));
    TNumKelvraLCBoolArray x{}, y{};
    x[1] = true;
    x[2] = true;
    const struct {
        int LC;
        int axis;
        const char* expected;
    } cases[] = {{1, 1, "Dead"}, {2, 1, "Dead+Live"}, {0, 1, "Dead"}, {16, 1, "Dead"},
                 {2, 2, ""},     {2, 3, ""},          {3, 1, ""}};
    for (const auto& c : cases) {
        // The trace packs both inputs into one number: 161 is combination 16 about axis 1.
        SCOPED_TRACE(c.LC * 10 + c.axis);
        // The string starts filled so that the cases expecting an empty heading fail if the
        // function returns without writing to it.
        QString text = QStringLiteral("stale");
        GetHeading(x, y, c.LC, text, m, c.axis);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
}

TEST(GetBearingWebStiffnerString, EqualStiffenersShareOneEntry)
{
    TKelvracompData m;
    m.Putmat(u'S');
    m.PutBM_lengthXAxis(QStringLiteral("3000 3000 3000"));
    TSteelRecord& s = m.GetSteelRecord();
    s.SectionName = QStringLiteral("Universal Beams");
    // The first index picks the dimension, 1 for the width and 2 for the thickness, and the second
    // is the support number.
    auto set = [&](int support, int a, int b) {
        s.WebStiffners[1][support] = a;
        s.WebStiffners[2][support] = b;
    };
    set(2, 100, 10);
    set(3, 80, 8);
    set(4, 100, 10);
    // Supports 2 and 4 have the same 100x10 stiffener and are listed together as "2,4"; support 3
    // differs and gets an entry of its own, joined with ", a ".
    QString text;
    GetBearingWebStiffnerString(m, shippedData(), text);
    EXPECT_EQ(text, QStringLiteral("A 100x10 web stiffeners required for reaction 2,4 both sides of the web."
                                   ", a 80x8 web stiffeners required for reaction 3 both sides of the web."));
    // with a cantilever at the left the reactions are numbered one less
    m.PutBM_lengthXAxis(QStringLiteral("-600 3000 3000"));
    GetBearingWebStiffnerString(m, shippedData(), text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("A 100x10 web stiffeners required for reaction 1,3"))) << text.toStdString();
    // For timber the text has to be emptied, not left holding the steel sentence from the call
    // before.
    m.Putmat(u'T');
    GetBearingWebStiffnerString(m, shippedData(), text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(GetPointLoadWebStiffnerString, OneLinePerEntry)
{
    TKelvracompData m;
    m.Putmat(u'S');
    // Entries are separated by commas, and the one at the end adds no empty line. Within an entry
    // come width, thickness and number, then the positions: "100 10 1 1500 3000" is one 100x10
    // stiffener at two places, while a number of 2 adds "either side of the web".
    m.GetSteelRecord().InternalWebStiffners = QStringLiteral("100 10 1 1500 3000,80 8 2 2000,");
    QStringList lines;
    GetPointLoadWebStiffnerString(m, lines);
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("A 100x10 web stiffener is required at 1500, 3000 mm from the LHE."),
                         QStringLiteral("A 80x8 web stiffener is required at 2000 mm from the LHE either side of the web."),
                     }));
}

TEST(SetSizeString, TemplatesRoundTimberProductsAndSections)
{
    TBeamDetails d;
    d.mat = u'T';
    d.TimberRecord.Depth = 190;
    d.TimberRecord.Width = 45;
    d.TimberRecord.Grade = QStringLiteral("MGP10");
    d.TimberRecord.Timber = QStringLiteral("Radiata Pine");
    const struct {
        const char* species;
        const char* grade;
        int count;
        const char* expected;
    } timber[] = {
        {"Radiata Pine", "MGP10", 1, "190x45 MGP10 Radiata Pine"},   // the species' template
        {"Radiata Pine", "MGP10", 2, "2/190x45 MGP10 Radiata Pine"},
        {"Seasoned Hardwood", "F17", 1, "190x45 F17 Seasoned Hardwood"},
        {"Seasoned Hardwood", "F17", 2, "2/190x45 F17 Seasoned Hardwood"},
        {"Hardwood Pole", "F17", 1, "190-45 F17 Hardwood Pole"},      // round timber, no count
        {"I-Joist", "I-Joist", 1, "I-Joist"},                         // a product named by its grade alone
    };
    // The same record serves all cases, so species, grade and count are set afresh in each pass.
    for (const auto& c : timber) {
        SCOPED_TRACE(c.expected);
        d.TimberRecord.Timber = QString::fromLatin1(c.species);
        d.TimberRecord.Grade = QString::fromLatin1(c.grade);
        d.TimberRecord.NumberOf = c.count;
        QString text;
        SetSizeString(mct_Australia, d, shippedData(), text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
    TBeamDetails s;
    s.mat = u'S';
    s.SteelRecord.SectionName = QStringLiteral("Circular Hollow Sections");
    // "101.6 4.0" is a diameter and a wall. In "20 12" a wall of 12 leaves no bore in a diameter
    // of 20, and the text expected is a rod. A size without a blank comes back as it stands.
    const struct {
        const char* size;
        const char* expected;
    } tubes[] = {{"101.6 4.0", "101.6 x 4.0 CHS"}, {"20 12", "20 dia ROD"}, {"88.9x3.2", "88.9x3.2"}};
    for (const auto& c : tubes) {
        SCOPED_TRACE(c.size);
        s.SteelRecord.SectSize = QString::fromLatin1(c.size);
        QString text;
        SetSizeString(mct_Australia, s, shippedData(), text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
    s.SteelRecord.SectionName = QStringLiteral("Universal Beams");
    s.SteelRecord.SectSize = QStringLiteral("310UB40.4");
    s.SteelRecord.SectGrade = QStringLiteral("300");
    QString text;
    SetSizeString(mct_Australia, s, shippedData(), text);
    EXPECT_EQ(text, QStringLiteral("310UB40.4 300 Universal Beams"));
}

// The load drawing asks the load application for its own elements.
TEST(SetPTLoadsAndSetUDLoads, GiveTheApplicationsElements)
{
    // Spans are counted from 1, and the total length has to agree with the one span given, since
    // positions are measured against it.
    ContSpanRec spans;
    spans.Cont_span[1] = 4000;
    spans.TotLength = 4000;
    spans.NumSpans = 1;
    VariablesArray vars{};
    vars[spn] = 4000; // the design values name the span as SPN
    auto load = [](const char* typ, const char* mag, const char* loc) {
        TCurLoadRec l;
        l.Typ = QString::fromLatin1(typ);
        l.Mag = QString::fromLatin1(mag);
        l.MagnitudeText = QString::fromLatin1(mag);
        l.Loc = QString::fromLatin1(loc);
        l.Calculate = true;
        return l;
    };
    // Two positions in one location text give two elements of the same size. The pull back from
    // 4000 to 3999 applies to the point load; the axial load at the same end keeps 4000.
    const struct {
        const char* typ;
        const char* mag;
        const char* loc;
        std::vector<int> positions;
        double value;
    } points[] = {
        {"P", "10", "2000", {2000}, 10.0},
        {"P", "5", "1000 3000", {1000, 3000}, 5.0},
        {"P", "4", "4000", {3999}, 4.0},  // a point load at the right end is pulled back 1 mm
        {"M", "2.5", "1000", {1000}, 2.5},
        {"A", "-8", "4000", {4000}, -8.0},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.mag + " @ " + c.loc);
        TCurLoadRec l = load(c.typ, c.mag, c.loc);
        bool error = false;
        const std::vector<PtLrec> e = NewKelvraApld::SetPTLoads(l, error, spans, nullptr, 1, vars);
        EXPECT_FALSE(error);
        ASSERT_EQ(e.size(), c.positions.size());
        for (std::size_t k = 0; k < e.size(); ++k) {
            EXPECT_EQ(e[k].Ptloc, c.positions[k]);
            EXPECT_EQ(e[k].LTyp.toQString(), QString::fromLatin1(c.typ));
            // Each element has a separate field for force, moment and axial load, and the type
            // letter tells which one holds the value.
            const double v = c.typ[0] == 'P' ? e[k].PtL : c.typ[0] == 'M' ? e[k].PtM : e[k].PtA;
            EXPECT_DOUBLE_EQ(v, c.value);
        }
        // A load of a point type must give no distributed stretches, and the matching check below
        // demands the reverse for "U".
        EXPECT_TRUE(NewKelvraApld::SetUDLoads(l, error, spans, nullptr, 1, vars).empty());
    }
    // One magnitude is used at both ends of the stretch and two make it vary from start to end.
    // "SPN" is replaced by the 4000 set above, and an empty location means the whole span, 0 to
    // 4000.
    const struct {
        const char* mag;
        const char* loc;
        std::vector<TUDLSegment> stretches;
    } udls[] = {
        {"2", "0 SPN", {{2.0, 2.0, 0, 4000}}},
        {"1 3", "1000 3000", {{1.0, 3.0, 1000, 3000}}},
        {"2", "", {{2.0, 2.0, 0, 4000}}},
    };
    for (const auto& c : udls) {
        SCOPED_TRACE(std::string(c.mag) + " @ " + c.loc);
        TCurLoadRec l = load("U", c.mag, c.loc);
        bool error = false;
        const std::vector<TUDLSegment> e = NewKelvraApld::SetUDLoads(l, error, spans, nullptr, 1, vars);
        EXPECT_FALSE(error);
        ASSERT_EQ(e.size(), c.stretches.size());
        for (std::size_t k = 0; k < e.size(); ++k) {
            EXPECT_DOUBLE_EQ(e[k].StartMag, c.stretches[k].StartMag);
            EXPECT_DOUBLE_EQ(e[k].EndMag, c.stretches[k].EndMag);
            EXPECT_EQ(e[k].StartLoc, c.stretches[k].StartLoc);
            EXPECT_EQ(e[k].EndLoc, c.stretches[k].EndLoc);
        }
        EXPECT_TRUE(NewKelvraApld::SetPTLoads(l, error, spans, nullptr, 1, vars).empty());
    }
}
