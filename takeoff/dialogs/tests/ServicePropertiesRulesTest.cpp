/*
 * Lays a service line over a floor of beams and joist areas, accepts its fields, and checks what
 * is stored, what is asked and which members need their design checked again. For a new service or
 * a changed size, Accept looks for crossed members of manufactured material, names them in a
 * prompt and clears MemberOK on such beams. An edit works on the job's current service, which is
 * why the tests select it before building the rules.
 */
#include "takeoff/dialogs/ServicePropertiesRules.h"

#include "model/materials/KelvraCompTimber.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A floor with a manufactured beam FB1 across y = 4000 and a solid one FB2
// across y = 6000, an I-joist area J1 over the left half and a solid one J2
// over the right half.
struct ServiceJob : DialogsJob {
    ServiceJob() : DialogsJob(1)
    {
        // The Manufactured flags in this file are what sets FB1 and J1 apart from FB2 and J2.
        QFile file(KelvraCompTimber::timberFilePath(folder.path()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[I-Joist]\nManufactured=1\n[Pine]\nManufactured=0\n");
        file.close();
        TDefaultFloorBeamData defaults;
        for (auto [mark, y, material] : {std::tuple{"FB1", 4000, "I-Joist"}, std::tuple{"FB2", 6000, "Pine"}}) {
            job.AddFloorBeamData(mct_Australia, QLatin1String(mark), QPoint(0, y), QPoint(12000, y), QString(),
                                 QString(), QLatin1String(material), QString(), QString(), QString(), QString(),
                                 QString(), folder.path(), 1, -1, false, true, defaults);
        }
        // Beams start as OK, so a false seen later must come from Accept.
        for (TElemenData& beam : *job.GetElementData().GetFloorBeamstartPtr(1))
            beam.MemberOK = true;
        area("J1", "I-Joist", 0, 6000);
        area("J2", "Pine", 6000, 12000);
    }
    // Fills the new record directly, as a rectangle from y = 0 to 9000 between left and right. The
    // job's last mark passes through a local and is put back, so that a value changed by the call
    // carries over to the next element.
    void area(const char* mark, const char* material, int left, int right)
    {
        qint32 last = job.LastMark;
        PJoistData a = job.GetJoistData().AddJoistData(1, -1, last, nullptr, nullptr);
        job.LastMark = last;
        a->Mark = QLatin1String(mark);
        a->Material = QLatin1String(material);
        a->MemberOK = true;
        const QPoint corners[] = {{left, 0}, {right, 0}, {right, 9000}, {left, 9000}};
        for (int i = 0; i < 4; ++i) {
            TJoistBoundaryRecord r;
            r.StartExtent = corners[i];
            // The modulo closes the outline: for i = 3 the end is corner 0 again.
            r.EndExtent = corners[(i + 1) % 4];
            a->StartJoistBoundaryRecord.append(r);
        }
    }
    // The notes hold a line break on purpose, because the tests check that it is gone once stored.
    ServiceFields round(int diameter)
    {
        ServiceFields f;
        f.Name = QStringLiteral("Duct");
        f.Notes = QStringLiteral("Kitchen\nexhaust");
        f.Shape = 0;
        f.Diameter = diameter;
        return f;
    }
    // Picks by position in the list, so 0 is FB1 and 1 is FB2. The index must be below the number
    // of beams.
    const TElemenData& beam(int i) { return *std::next(job.GetElementData().GetFloorBeamstartPtr(1)->begin(), i); }
};

// At x = 3000 the line runs from y = 1000 to 8000. It crosses both beams, so FB2 is left out by
// its material alone, and it stays inside J1, which ends at x = 6000.
const QStringList Vertical = {QStringLiteral("3000 1000"), QStringLiteral("3000 8000")};

} // namespace

TEST(ServicePropertiesRules, ANewServiceIsStoredAndMarksTheManufacturedMembersItCrosses)
{
    ServiceJob j;
    ServicePropertiesRules rules(j.job, 1, true, Vertical, j.folder.path(), mct_Australia);
    ScriptedPrompts prompts;
    ASSERT_TRUE(rules.Accept(j.round(200)));
    EXPECT_EQ(rules.CheckedJoists(), QStringList({QStringLiteral("J1")}));
    EXPECT_EQ(rules.CheckedBeams(), QStringList({QStringLiteral("FB1")}));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Check the design of the following joists areas;\nJ1\n"
                                                           "Check the design of the following beams;\nFB1")}));
    EXPECT_FALSE(j.beam(0).MemberOK);
    EXPECT_TRUE(j.beam(1).MemberOK) << "solid timber is not re-checked";

    ASSERT_TRUE(j.job.SetServicedataToStart(1));
    EXPECT_EQ(j.job.GetServicedataServiceName(), QStringLiteral("Duct"));
    // The line break is dropped without a space in its place, which joins the two words.
    EXPECT_EQ(j.job.GetServicedataNotes(), QStringLiteral("Kitchenexhaust"));
    // A round service stores its diameter as both depth and width.
    EXPECT_EQ(j.job.GetServiceDepth(), 200);
    EXPECT_EQ(j.job.GetServiceServiceWidth(), 200);
    EXPECT_EQ(*j.job.GetServiceActualCo_Ord_CL(), Vertical);
}

TEST(ServicePropertiesRules, OkChecksNameNotesAndHolesOver450)
{
    ServiceJob j;
    ServicePropertiesRules rules(j.job, 1, true, Vertical, j.folder.path(), mct_Australia);
    {
        ScriptedPrompts prompts;
        ServiceFields f = j.round(100);
        f.Name.clear();
        EXPECT_FALSE(rules.Accept(f));
        f = j.round(100);
        // Notes made of nothing but a line break count as empty.
        f.Notes = QStringLiteral("\n");
        EXPECT_FALSE(rules.Accept(f));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("No Service name has been entered."),
                                                QStringLiteral("No notes for the service has been entered.")}));
    }
    struct Case { int shape; int width; bool asks; const char* what; };
    // Shape 0 is round, 1 oval and 2 rectangular. The limit itself is still allowed: 450 raises no
    // question, 451 does.
    const Case cases[] = {
        {0, 450, false, "diameter"}, {0, 460, true, "diameter"},
        {1, 450, false, "oval width"}, {1, 455, true, "oval width"},
        {2, 451, true, "width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ServiceFields f = j.round(c.width);
        f.Shape = c.shape;
        // Every size field gets the same width, so the shape alone decides which one is tested and
        // named in the question.
        f.OvalWidth = f.RectangleWidth = c.width;
        ScriptedPrompts prompts({mrNo});
        EXPECT_EQ(rules.Accept(f), !c.asks);
        ASSERT_GE(prompts.asked().size(), c.asks ? 1 : 0);
        if (c.asks)
            EXPECT_EQ(prompts.texts().first(),
                      QStringLiteral("The %1 is greater than 450mm. LUMORA will not design penetration through "
                                     "I-Joists greater than 450mm. DO you wish to continue with this %1?")
                          .arg(QLatin1String(c.what)));
        else
            EXPECT_FALSE(prompts.texts().join(u' ').contains(QStringLiteral("450mm")));
    }
}

TEST(ServicePropertiesRules, AnEditOfNameOrNotesOnlyChecksNothing)
{
    ServiceJob j;
    {
        ServicePropertiesRules rules(j.job, 1, true, Vertical, j.folder.path(), mct_Australia);
        ScriptedPrompts prompts;
        ServiceFields f = j.round(200);
        f.Flexible = 1;
        ASSERT_TRUE(rules.Accept(f));
    }
    // The first Accept cleared FB1's flag. Setting it again lets the edit below show that it
    // leaves the flag alone.
    for (TElemenData& beam : *j.job.GetElementData().GetFloorBeamstartPtr(1))
        beam.MemberOK = true;
    ASSERT_TRUE(j.job.SetServicedataToStart(1));
    // The line is passed empty for an edit. The crossing with FB1 found further down therefore
    // comes from the line stored with the service.
    ServicePropertiesRules edit(j.job, 1, false, {}, j.folder.path(), mct_Australia);
    EXPECT_EQ(edit.Initial().Diameter, 200);
    EXPECT_EQ(edit.Initial().Flexible, 1);
    EXPECT_EQ(edit.MinimumSize(), 50);
    ServiceFields f = edit.Initial();
    f.Name = QStringLiteral("Renamed");
    f.Notes = QStringLiteral("New notes");
    ScriptedPrompts prompts;
    ASSERT_TRUE(edit.Accept(f));
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(edit.CheckedBeams().isEmpty());
    EXPECT_TRUE(j.beam(0).MemberOK);
    EXPECT_EQ(j.job.GetServicedataServiceName(), QStringLiteral("Renamed"));

    // Going from 200 to 250 changes the size, so the crossed members are looked up again, unlike
    // for the new name and notes.
    f.Diameter = 250;
    ASSERT_TRUE(edit.Accept(f));
    EXPECT_EQ(edit.CheckedBeams(), QStringList({QStringLiteral("FB1")}));
}

TEST(ServicePropertiesRules, ANewServiceWithoutAShapeKeepsShapeMinusOneAndNoSize)
{
    ServiceJob j;
    // At x = 9000 the line lies in the solid area J2 and ends at y = 3000, short of both beams.
    ServicePropertiesRules rules(j.job, 1, true, {QStringLiteral("9000 1000"), QStringLiteral("9000 3000")},
                                 j.folder.path(), mct_Australia);
    ServiceFields f = j.round(300);
    f.Shape = -1;
    ScriptedPrompts prompts;
    ASSERT_TRUE(rules.Accept(f));
    EXPECT_TRUE(prompts.asked().isEmpty()) << "only solid timber is crossed";
    // Read without selecting a service first, since Accept leaves the new one current. The
    // diameter of 300 is not stored, because no shape says how to use it.
    EXPECT_EQ(j.job.GetServicePenetrationShape(), -1);
    EXPECT_EQ(j.job.GetServiceDepth(), 0);
}

TEST(ServicePropertiesRules, ABeamIsCrossedWhenASegmentMeetsItsLine)
{
    struct Case { QStringList line; bool crosses; };
    // The beam runs from (0, 0) to (2000, 0). The third line stays on one side of it. The fourth
    // meets it with its last segment only, at x = 500, so every segment has to be tried. The fifth
    // passes through y = 0 at x = 2100, beyond the beam's end.
    const Case cases[] = {
        {{"100 -500", "100 500"}, true},
        {{"100 500", "100 -500"}, true},
        {{"100 100", "100 900"}, false},
        {{"-900 -900", "-100 -100", "500 -100", "500 300"}, true},
        {{"2100 -500", "2100 500"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.join(u',').toStdString());
        EXPECT_EQ(ServicePropertiesRules::CrossesBeam(c.line, QPoint(0, 0), QPoint(2000, 0)), c.crosses);
    }
}
