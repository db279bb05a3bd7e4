/*
 * Runs the element dialogs' timber, size and treatment lists against the shipped reference data.
 * Each test builds a ShippedTimber, which copies that data into a temporary folder, so sizes or
 * grades can be withdrawn there without touching the source. The boxes are TimberSelection values
 * with items, text and flags; Controls bundles one dialog's set, and its fill hands them to
 * VanrSetTimberDisplay. What is offered follows from the stock, the timber and the client's state,
 * while the selection comes from design data, the element or the defaults.
 */
#include "model/takeoff/TakeoffUtilities.h"

#include "core/files/TKXIniFile.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace TakeoffUtilities;

namespace {

// The shipped reference data as the program and database folders, with
// the "Standard" size list loaded.
struct ShippedTimber {
    // The order of the members matters. The initialiser of sizes calls copy(folder), and members
    // are built in declaration order, so folder has to come first; the files are then in place
    // before sizes is constructed.
    TestFolder folder;
    ScriptedPrompts prompts;
    TNewLumoraTimberSize sizes;
    TLumoraClientdata client;
    ShippedTimber() : sizes(mct_Australia, copy(folder))
    {
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), path());
        client.PutState(VIC);
    }
    // Static, as it runs while the object is still being built and must not use members that do
    // not exist yet.
    static QString copy(const TestFolder& folder)
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        return folder.path();
    }
    QString path() const { return folder.path(); }
};

// The controls of one element dialog.
struct Controls {
    TimberSelection timber, category, treatment, losp, finishC, finishOther, finishA, solidNumber, ibeamNumber,
        finishPanel, solidPanel, ibeamPanel, depth, width, grade, size;
    Controls() { category.items = {"1", "2", "3"}; }
    // A null design, defaults or job means that source is left out, and kind tells which element
    // of the job may be read. Calling it again on the same Controls leaves the earlier contents in
    // the boxes as the starting point, and several tests rely on that.
    void fill(ShippedTimber& data, const QString& timberName, TDesignData* design,
              const TTimberPropertiesRecord* defaults = nullptr, const TTakeoffData* job = nullptr,
              int kind = tdkFloorBeam)
    {
        timber.text = timberName;
        VanrSetTimberDisplay(mct_Australia, timber, &category, &treatment, &losp, defaults, data.client, job,
                             data.sizes, design, data.path(), data.path(), data.path(), 1, kind, finishC, finishOther,
                             finishA, &solidNumber, &ibeamNumber, &finishPanel, solidPanel, ibeamPanel, depth, width,
                             grade, size);
    }
};

} // namespace

TEST(TakeoffTimberDisplay, DepthListFollowsTheWidthAndKeepsTheDepthShown)
{
    ShippedTimber data;
    TimberSelection timber, grade, width, depth;
    timber.text = "Radiata Pine";
    grade.text = "MGP12";
    struct Case {
        const char* width;
        const char* depth;
        bool keep;
        const char* widthShown;
        const char* depthShown;
    };
    // A width or depth that is in stock is kept, and one that is not gives way to the first entry:
    // 50 becomes 35, 200 becomes 70. With keep false even the valid 190 is dropped for 70.
    for (const Case& c : {Case{"45", "190", true, "45", "190"}, Case{"45", "190", false, "45", "70"},
                          Case{"50", "190", true, "35", "190"}, Case{"45", "200", true, "45", "70"}}) {
        SCOPED_TRACE(std::string(c.width) + " " + c.depth);
        width.text = c.width;
        depth.text = c.depth;
        SetDepthList(mct_Australia, c.keep, timber, grade, width, depth, data.sizes, data.path(), data.path(),
                     data.path(), VIC, false, 0);
        EXPECT_EQ(width.items, (QStringList{"35", "45"}));
        EXPECT_EQ(width.text, c.widthShown);
        EXPECT_EQ(depth.items, (QStringList{"70", "90", "120", "140", "190", "240", "290"}));
        EXPECT_EQ(depth.text, c.depthShown);
    }

    // Seasoned hardwood is not sold in WA (state 5 reads the sixth flag) but
    // is in TAS (state 6 reads the fifth); with no stock size left the depth
    // list is the timber's own.
    timber.text = "Seasoned Hardwood";
    grade.text = "F17";
    depth.text = "150";
    // Clears the 45 left by the last case, so that an empty width afterwards and the first width
    // in the TAS call come from the list itself.
    width.text.clear();
    SetDepthList(mct_Australia, true, timber, grade, width, depth, data.sizes, data.path(), data.path(), data.path(),
                 WA, false, 0);
    EXPECT_TRUE(width.items.isEmpty());
    EXPECT_EQ(width.text, "");
    EXPECT_EQ(depth.items, (QStringList{"75", "100", "125", "150", "175", "200", "225", "250", "300"}));
    EXPECT_EQ(depth.text, "150");
    SetDepthList(mct_Australia, true, timber, grade, width, depth, data.sizes, data.path(), data.path(), data.path(),
                 TAS, false, 0);
    EXPECT_FALSE(width.items.isEmpty());
    EXPECT_EQ(width.text, width.items.value(0));
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(TakeoffTimberDisplay, IBeamSizesAreThoseAvailableInTheClientsState)
{
    ShippedTimber data;
    using namespace KelvraComp_LumoraTimberSize;
    const QString p = data.path();
    // The six flags stand for states, the first one for VIC. 200x45 is sold everywhere, 240x45 in
    // VIC alone.
    PutSizeAvaliable(mct_Australia, p, "I-Joist", "200x45", "200x45", false, 0, {true, true, true, true, true, true});
    PutSizeAvaliable(mct_Australia, p, "I-Joist", "240x45", "240x45", false, 0,
                     {true, false, false, false, false, false});
    // Empty flags mean no state stocks the size, which takes the other two shipped sizes off the
    // list.
    for (const char* gone : {"300x63", "360x63"})
        PutSizeAvaliable(mct_Australia, p, "I-Joist", gone, gone, false, 0, {});

    TimberSelection timber, size, treatment, losp;
    timber.text = "I-Joist";
    size.text = "240x45";
    SetIBeamSizeList(mct_Australia, p, p, p, timber, size, treatment, &losp, data.client);
    EXPECT_EQ(size.items, (QStringList{"200x45", "240x45"}));
    EXPECT_EQ(size.text, "240x45");

    // 240x45 is still the selected text when the state changes. It is not replaced by the first
    // entry, as a solid timber's depth would be. The losp box may be null in this call.
    data.client.PutState(NSW);
    SetIBeamSizeList(mct_Australia, p, p, p, timber, size, treatment, nullptr, data.client);
    EXPECT_EQ(size.items, QStringList{"200x45"});
    EXPECT_EQ(size.text, "");  // gone: nothing selected
}

// A job of every state (ALL) is offered whatever the supplier stocks, in
// the element dialogs' lists as in the pickers: every I-joist code, every
// treatment class the timber takes and the choice of no treatment, also
// where no single state has them.
TEST(TakeoffTimberDisplay, AJobOfEveryStateIsOfferedEverythingStocked)
{
    ShippedTimber data;
    using namespace KelvraComp_LumoraTimberSize;
    const QString p = data.path();
    data.client.PutState(ALL);
    QStringList stocked;
    GetLumoraUserTimberGrades(mct_Australia, p, p, p, "I-Joist", &stocked, nullptr, true);
    ASSERT_EQ(stocked.size(), 4);
    // one code no state has any more
    PutSizeAvaliable(mct_Australia, p, "I-Joist", stocked.at(1), stocked.at(1), false, 0, {});
    Controls ijoist;
    ijoist.fill(data, "I-Joist", nullptr);
    EXPECT_TRUE(ijoist.ibeamPanel.visible);
    EXPECT_EQ(ijoist.size.items, stocked);
    data.client.PutState(VIC);
    // The same dialog refilled for VIC has four codes less the withdrawn one, so the list is
    // rebuilt and not added to.
    ijoist.fill(data, "I-Joist", nullptr);
    EXPECT_EQ(ijoist.size.items.size(), 3);
    data.client.PutState(ALL);

    // the classes the timber takes, in the list's order H2S, H2, H3
    QStringList classes;
    // Class numbers are 0 for H2, 1 for H3 and 2 for H2S, so they are asked in the order 2, 0, 1.
    for (const int cls : {2, 0, 1}) {
        const bool takes = cls == 2   ? GetH2STreatment(mct_Australia, p, "Radiata Pine", "MGP10")
                           : cls == 0 ? GetH2Treatment_(mct_Australia, p, "Radiata Pine", "MGP10")
                                      : GetH3Treatment(mct_Australia, p, "Radiata Pine", "MGP10");
        if (takes)
            classes.append(GetTreatmentStr(cls));
    }
    // Were the list empty, the later comparisons with it would pass without showing anything.
    ASSERT_FALSE(classes.isEmpty());
    // untreated pine no state sells any more, and H3 neither
    PutTreatmentClassAvaliable(mct_Australia, p, "Radiata Pine", "MGP10", -1, {});
    PutTreatmentClassAvaliable(mct_Australia, p, "Radiata Pine", "MGP10", 1, {});
    TimberSelection losp, treatment;
    SetTreatementDisplay(mct_Australia, p, "Radiata Pine", "MGP10", losp, treatment, ALL);
    EXPECT_TRUE(treatment.visible);
    EXPECT_EQ(treatment.items, classes);
    EXPECT_TRUE(losp.enabled);   // untreated may still be chosen
    SetTreatementDisplay(mct_Australia, p, "Radiata Pine", "MGP10", losp, treatment, VIC);
    EXPECT_FALSE(treatment.items.contains("H3"));
    EXPECT_FALSE(losp.enabled);   // a Victorian job must treat it
    EXPECT_TRUE(losp.checked);

    Controls pine;
    // The client has been back on ALL since the I-joist part, so the dialog offers every class the
    // timber takes, withdrawn ones included.
    pine.fill(data, "Radiata Pine", nullptr);
    EXPECT_TRUE(pine.solidPanel.visible);
    EXPECT_EQ(pine.grade.items, (QStringList{"MGP10", "MGP12", "MGP15"}));
    EXPECT_FALSE(pine.width.items.isEmpty());
    EXPECT_EQ(pine.treatment.items, classes);
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(TakeoffTimberDisplay, NoTimberHidesTheSizePanels)
{
    ShippedTimber data;
    Controls c;
    // Checked beforehand, so that the call has something to clear.
    c.losp.checked = true;
    c.fill(data, QString(), nullptr);
    EXPECT_FALSE(c.solidPanel.visible);
    EXPECT_FALSE(c.ibeamPanel.visible);
    EXPECT_FALSE(c.losp.checked);
    EXPECT_FALSE(c.losp.enabled);
    EXPECT_FALSE(c.treatment.enabled);
}

TEST(TakeoffTimberDisplay, SolidTimberTakesTheDesignDataThenTheElementThenTheDefaults)
{
    ShippedTimber data;
    TDesignData design;
    design.InitDesignRecord();
    design.PutTimber("Radiata Pine");
    design.PutGrade("MGP12");
    design.PutDepth(240);
    design.PutWidth(35);
    design.PutNumberOf(9);
    // The category is set through the whole record. The copy is taken after the Put calls, because
    // putting it back replaces everything, and an earlier copy would undo them.
    TDesignRecord record = design.GetDesignDataRecord();
    record.StructuralCategory = 2;
    design.PutDesignDataRecord(record);

    Controls c;
    c.fill(data, "Radiata Pine", &design);
    EXPECT_TRUE(c.solidPanel.visible);
    EXPECT_FALSE(c.ibeamPanel.visible);
    EXPECT_FALSE(c.finishPanel.visible);  // not glued-laminated
    EXPECT_EQ(c.grade.items, (QStringList{"MGP10", "MGP12", "MGP15"}));
    EXPECT_EQ(c.grade.text, "MGP12");
    EXPECT_EQ(c.width.items, (QStringList{"35", "45"}));
    EXPECT_EQ(c.width.text, "35");
    EXPECT_EQ(c.depth.text, "240");
    EXPECT_TRUE(c.depth.items.contains("240"));
    EXPECT_EQ(c.solidNumber.maxValue, 6);
    EXPECT_EQ(c.solidNumber.value, 6);  // never above 6
    EXPECT_EQ(c.category.text, "2");

    // no design data: the floor beam under the cursor, then the defaults
    TTakeoffData job;
    TTakeoffElementData& elements = job.GetElementData();
    PElementData beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    beam->Grade = "MGP10";
    beam->Depth = "190";
    beam->NumberOf_ = 2;
    const int beamMark = beam->SearchMark;
    // Makes the new beam current by its mark, since that is the element the floor beam dialog
    // reads.
    ASSERT_TRUE(elements.SetFloorBeam(beamMark, 1));
    // The defaults differ from the beam in grade, depth and count, so each value shown tells its
    // source. The fallback works field by field: the beam supplies what it has, and its missing
    // width alone is filled with 45 from here.
    TTimberPropertiesRecord defaults;
    defaults.Grade = "MGP12";
    defaults.Depth = "90";
    defaults.Width = "45";
    defaults.NumberOf = 1;
    defaults.StructuralCategory = 3;
    Controls e;
    e.fill(data, "Radiata Pine", nullptr, &defaults, &job, tdkFloorBeam);
    EXPECT_EQ(e.grade.text, "MGP10");
    EXPECT_EQ(e.depth.text, "190");
    EXPECT_EQ(e.width.text, "45");  // from the defaults: the beam has none
    EXPECT_EQ(e.solidNumber.value, 2);
    EXPECT_EQ(e.category.text, "3");
    // a lintel dialog does not read the floor beam
    Controls l;
    l.fill(data, "Radiata Pine", nullptr, &defaults, &job, tdkLintel);
    EXPECT_EQ(l.grade.text, "MGP12");
    EXPECT_EQ(l.depth.text, "90");
    EXPECT_EQ(l.solidNumber.value, 1);
    // a grade sold only from next year is not offered
    KelvraComp_LumoraTimberSize::PutTimberAvaliableFrom(mct_Australia, data.path(), "Radiata Pine", "MGP12",
                                                        DateTimeValue::fromDate(QDate::currentDate().addYears(1)));
    l.fill(data, "Radiata Pine", nullptr, &defaults, &job, tdkLintel);
    EXPECT_EQ(l.grade.items, (QStringList{"MGP10", "MGP15"}));
    EXPECT_EQ(l.grade.text, "MGP10");  // the timber's default grade
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(TakeoffTimberDisplay, LVLFallsBackToGrade13AndGlulamShowsItsFinish)
{
    ShippedTimber data;
    {
        // The inner block ends the ini object's life before the dialog code needs the file. The
        // edit goes to the copied data: a grade "13" for LVL, with a flag set for each of the six
        // states.
        TKXIniFile ini(data.path() + "ZODURUDIV.IVA");
        ini.WriteString("LVL", "13", "");
        ini.WriteString("Avaliable Timbers", "LVL13", "1 1 1 1 1 1");
        ini.UpdateFile();
    }
    // sizes was loaded before the file was edited, so its grade list has to be given the new grade
    // separately.
    data.sizes.PutGrades("LVL", {"LVL13", "13"});
    TDesignData design;
    design.InitDesignRecord();
    // LVL11 is not among the grades just put, so the box settles on "13" instead of the design's
    // choice.
    design.PutGrade("LVL11");
    Controls c;
    c.fill(data, "LVL", &design);
    ASSERT_TRUE(c.grade.items.contains("13"));
    EXPECT_EQ(c.grade.text, "13");

    // glued-laminated timber shows its finish grade, "C" when none is stored
    Controls g;
    TTimberPropertiesRecord defaults;
    defaults.GlueLamFinishGrade = "A";
    g.fill(data, "Glulam", nullptr, &defaults);
    EXPECT_TRUE(g.finishPanel.visible);
    EXPECT_TRUE(g.finishA.checked);
    EXPECT_FALSE(g.finishC.checked || g.finishOther.checked);
    // The same controls are used again with finishA still checked, so this also shows that the old
    // choice is taken off.
    defaults.GlueLamFinishGrade.clear();
    g.fill(data, "Glulam", nullptr, &defaults);
    EXPECT_TRUE(g.finishC.checked);
    EXPECT_FALSE(g.finishA.checked || g.finishOther.checked);
    EXPECT_EQ(g.grade.text, "GL13");  // the timber's default grade
}

TEST(TakeoffTimberDisplay, ManufacturedProductShowsItsSizeAndCount)
{
    ShippedTimber data;   // every shipped I-joist size is stocked in every state
    TTakeoffData job;
    TDefaultJoistData joistDefaults;
    TTimberPropertiesRecord material;
    material.Material = "I-Joist";
    material.Grade = "240x45";
    material.NumberOf = 2;
    const int before = job.LastMark;
    // Four sides of a 4000 by 3000 rectangle. Each text has the start point after the leading -1,
    // then the end point, and every side begins where the one before it ended, so the outline
    // closes at 0 0.
    const int area = job.AddNewJoistArea(
        1, {"-1 0 0 4000 0 0", "-1 4000 0 4000 3000 0", "-1 4000 3000 0 3000 0", "-1 0 3000 0 0 0"}, joistDefaults,
        material);
    EXPECT_GT(area, before);
    TTakeJoistData& joists = job.GetJoistData();
    ASSERT_NE(joists.GetJoistDataPtr(), nullptr);
    EXPECT_EQ(joists.GetJoistDataPtr()->SearchMark, area);
    joists.GetJoistDataPtr()->Grade = "240x45";
    joists.GetJoistDataPtr()->NumberOf = 2;

    TDesignData design;
    design.InitDesignRecord();  // no size of its own yet
    // A count of 0 leaves the number open, so the 2 of the joist area is shown.
    design.PutNumberOf(0);
    Controls c;
    // An entry left from another timber: a manufactured product has its size codes in the size
    // box, and the grade list must end up empty.
    c.grade.items = {"stale"};
    c.fill(data, "I-Joist", &design, nullptr, &job, tdkJoistArea);
    EXPECT_TRUE(c.ibeamPanel.visible);
    EXPECT_FALSE(c.solidPanel.visible);
    EXPECT_TRUE(c.grade.items.isEmpty());
    EXPECT_EQ(c.size.items, (QStringList{"200x45", "240x45", "300x63", "360x63"}));
    EXPECT_EQ(c.size.text, "240x45");
    EXPECT_EQ(c.ibeamNumber.maxValue, 6);
    EXPECT_EQ(c.ibeamNumber.value, 2);
}

TEST(TakeoffTimberDisplay, EveryShippedTimberSizeTextNamesItsSizeGradeAndSpecies)
{
    ShippedTimber data;
    int checked = 0;
    for (MaterialCodeTypeSet mct : {mct_Australia, mct_NewZealand}) {
        QStringList species;
        KelvraCompTimber::GetAllTimberSpecies(mct, data.path(), species);
        ASSERT_FALSE(species.isEmpty());
        for (const QString& timber : std::as_const(species)) {
            const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, data.path(), timber);
            QStringList grades, depths, widths;
            // For a manufactured product the size code takes the place of the grade, so the same
            // loop below serves both kinds.
            if (manufactured)
                KelvraCompTimber::GetTimberIBeamSizeList(mct, data.path(), timber, grades);
            else
                KelvraCompTimber::GetTimberGradeList(mct, data.path(), timber, grades);
            KelvraCompTimber::GetTimberDepthList(mct, data.path(), timber, depths);
            KelvraCompTimber::GetTimberWidthList(mct, data.path(), timber, widths);
            for (const QString& grade : std::as_const(grades)) {
                const QString depth = depths.value(0), width = widths.value(0);
                SCOPED_TRACE((timber + " " + grade).toStdString());
                // A manufactured product reads "240x45 I-Joist", its code already naming the size;
                // solid timber puts depth and width first.
                const QString expected =
                    manufactured ? grade + " " + timber : depth + "x" + width + " " + grade + " " + timber;
                EXPECT_EQ(SetSizeStr(mct, timber, depth, width, grade, data.path(), 1).toStdString(),
                          expected.toStdString());
                EXPECT_EQ(SetSizeStr(mct, timber, depth, width, grade, data.path(), 2).toStdString(),
                          ("2/" + expected).toStdString());
                ++checked;
            }
        }
    }
    // Guards against loops that found next to nothing and so checked nothing.
    EXPECT_GT(checked, 10);
    EXPECT_EQ(SetSizeStr(mct_Australia, "Radiata Pine", "240", "45", "MGP10", data.path(), 1), "240x45 MGP10 Radiata Pine");
}
