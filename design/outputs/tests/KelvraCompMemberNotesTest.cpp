/*
 * Checks the exact text of a member's notes on treatment, weight, spans, column restraint and
 * named shortcuts. Each test builds its own records and compares whole strings, so a change of
 * wording or rounding fails here. The weight test changes one settings object between calls, so
 * its steps depend on their order.
 */
#include "design/outputs/KelvraCompMemberNotes.h"

#include "model/member/KelvraCompShortcutnotes.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace KelvraCompMemberNotes;

TEST(KelvraCompMemberNotes, TreatmentTextByTheMembersOwnClasses)
{
    struct Case {
        bool treated;
        int cls;
        const char* text;
    };
    // Classes 0 to 2 select the hazard class text; untreated timber or an unlisted class such as 7
    // gives an empty note.
    for (const Case k : {Case{true, 0, "Timber is LOSP Treated (H2S)."}, Case{true, 1, "Timber is LOSP Treated (H2)."},
                         Case{true, 2, "Timber is LOSP Treated (H3)."}, Case{false, 1, ""}, Case{true, 7, ""}}) {
        TBeamDetails d;
        d.TimberRecord.Treated = k.treated;
        d.TimberRecord.TreatementClass = k.cls;
        EXPECT_EQ(GetTreatmentStr(d), QString::fromLatin1(k.text)) << k.cls;
    }
}

TEST(KelvraCompMemberNotes, WeightIsTheAbsoluteSpanSumTimesTheMassPerMetre)
{
    TKelvracompData m;
    TSystemData s;
    s.PutShowWeights(true);
    s.PutMinWeight(54);
    // (0.6 + 3.0) m x 15.2 kg/m = 54.72 kg; 3.6 m x $12.50 = $45.00
    EXPECT_EQ(GetWeightNotes("-600 3000", 15.2, 12.5, s, m), "Total weight = 55 kg");
    s.PutShowSteelCost(true);
    EXPECT_EQ(GetWeightNotes("-600 3000", 15.2, 12.5, s, m), "Total weight = 55 kg, cost = $45.00");
    // 54.72 kg is under this limit, so the whole note goes, cost included, although the weight
    // would print as 55 kg.
    s.PutMinWeight(55);
    EXPECT_EQ(GetWeightNotes("-600 3000", 15.2, 12.5, s, m), "");
    // With no minimum left to hide the note, the empty result comes from the weights switch, even
    // with cost still on.
    s.PutMinWeight(0);
    s.PutShowWeights(false);
    EXPECT_EQ(GetWeightNotes("-600 3000", 15.2, 12.5, s, m), "");
}

TEST(KelvraCompMemberNotes, StandardNotesAndColumnRestraint)
{
    TKelvracompData m;
    EXPECT_EQ(GetStandardNotes("-600 3600", 450, m, QString()),
              "Span of 3600 mm with an overhang of 600 mm at a spacing of 450 mm c/c. max.");
    EXPECT_EQ(GetStandardNotes("", 450, m, QString()), "");
    TRestraintData r;
    r.XRestAxis = "SPN";
    r.YRestAxis = "600";
    m.PutRestraintsYAxis(r);
    EXPECT_EQ(SetColumnRestraintString(VariablesArray{}, LA_Yaxis_, m),
              "Column Restraint X-Axis at SPN mm c/c, Y-Axis at 600 mm c/c");
}

TEST(KelvraCompMemberNotes, ArrayNotesExpandNamesBetweenTildes)
{
    TestFolder folder;
    // The lookup below must use this same folder to find BRACE.
    KelvraCompShortcutnotes::PutNote(folder.path(), "BRACE", "Brace every third joist.");
    QString out;
    SetArrayNotes(folder.path(), "No names here\r\nat all", out);
    EXPECT_EQ(out, "No names here\r\nat all");
    // The lone \n becomes \r\n, the unknown name leaves nothing between its two spaces, and the
    // unpaired tilde stays.
    SetArrayNotes(folder.path(), "See ~BRACE~ now\nand ~MISSING~ then ~open", out);
    EXPECT_EQ(out, "See Brace every third joist. now\r\nand  then ~open");
}
