/*
 * Checks how a job's default timbers are shown, read back and stored, using a private copy of the
 * shipped data. ShippedJob prepares the folder, the job and the recorded prompts, and hands out
 * rules objects that work on that same job. A test puts timbers into the job, sets the state list,
 * shows the groups, and then reads the controls back or clicks a timber. The timbers shown reach
 * the job through StoreMaterials, while the job's state already changes without it.
 */
#include "dialogs/DefaultTimberRules.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using G = DefaultTimberRules;

// Every record gets treatment class 2, so the reading test can expect that class from each group
// whatever timber it shows. Without a finish argument the finish grade is empty, which leaves the
// rules to supply one.
TTimberPropertiesRecord timber(const char* material, const char* grade, const char* depth, const char* width,
                               int numberOf, const char* finish = "")
{
    TTimberPropertiesRecord r;
    r.Material = QString::fromLatin1(material);
    r.Grade = QString::fromLatin1(grade);
    r.Depth = QString::fromLatin1(depth);
    r.Width = QString::fromLatin1(width);
    r.NumberOf = numberOf;
    r.GlueLamFinishGrade = QString::fromLatin1(finish);
    r.TreatmentClass = 2;
    return r;
}

// The shipped reference data as the program and database folders and a
// Victorian job; the groups offer the shipped "Standard" size list, the
// rafters "Framing Only" (Radiata Pine alone).
struct ShippedJob {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    // The data is copied because SaveMark writes the changed defaults back, which must land in the
    // test's folder and not in the source tree. The four defaults are set after LoadMark and
    // before SaveMark: the rules are given folder paths, not this object, so they see only what
    // was saved.
    ShippedJob()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
        TNewLumoraTimberSize sizes(mct_Australia, folder.path());
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), folder.path());
        sizes.PutDefaultJoist(QStringLiteral("Standard"));
        sizes.PutDefaultBeams(QStringLiteral("Standard"));
        sizes.PutDefaultRafters(QStringLiteral("Framing Only"));
        sizes.PutDefaultRoofBeams(QStringLiteral("Standard"));
        sizes.SaveMark(mct_Australia, folder.path(), true);
    }
    // The rules work on this struct's client and not on a copy, as the checks through job.client
    // after StoreMaterials show. The ShippedJob must therefore outlive the object returned.
    DefaultTimberRules rules() { return DefaultTimberRules(client, folder.path(), folder.path(), folder.path()); }
};

} // namespace

TEST(DefaultTimbers, ShippedTimbersShowAndReadBackPerKind)
{
    ShippedJob job;
    job.client.PutJoistDefaultMaterial(timber("Radiata Pine", "MGP12", "240", "45", 2));
    job.client.PutFloorBeamDefaultMaterial(timber("I-Joist", "240x45", "", "", 1));
    job.client.PutRafterDefaultMaterial(timber("Glulam", "", "", "", 3));
    job.client.PutRoofBeamDefaultMaterial(timber("Glulam", "", "", "", 1));
    DefaultTimberRules rules = job.rules();
    // The list index is the state's value less one, so VIC - 1 selects VIC. An index of -1 means
    // that no state is chosen.
    rules.SetStateList(mct_Australia, true, VIC - 1);
    rules.ShowGroups();
    EXPECT_EQ(rules.group(G::Rafter).VanrSelectTimber.items, QStringList{"Radiata Pine"});
    EXPECT_TRUE(rules.group(G::RoofBeam).VanrSelectTimber.items.contains("Glulam"));

    struct Case {
        G::Group group;
        bool solid;
        bool ibeam;
        TTimberPropertiesRecord out;
    };
    const Case cases[] = {
        // not laminated: finish grade "B"
        {G::Joist, true, false, timber("Radiata Pine", "MGP12", "240", "45", 2, "B")},
        // an I-beam: the code as grade, no sizes
        {G::FloorBeam, false, true, timber("I-Joist", "240x45", "", "", 1)},
        // a timber the rafters' list does not hold: nothing chosen
        {G::Rafter, false, false, timber("", "", "", "", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.group));
        const auto& g = rules.group(c.group);
        EXPECT_EQ(g.VanrLVLPanel.visible, c.solid);
        EXPECT_EQ(g.VanrIBeamPanel.visible, c.ibeam);
        // In the rafter case 3 Glulam were put into the job, but the Framing Only list lacks
        // Glulam. Material, grade and sizes then read empty and the number reads 1 instead of 3,
        // while the treatment class is still 2.
        TTimberPropertiesRecord got = rules.GetTimberPropertiesFromControls(c.group);
        got.StructuralCategory = 0;
        EXPECT_EQ(got.Material, c.out.Material);
        EXPECT_EQ(got.Grade, c.out.Grade);
        EXPECT_EQ(got.Depth, c.out.Depth);
        EXPECT_EQ(got.Width, c.out.Width);
        EXPECT_EQ(got.NumberOf, c.out.NumberOf);
        EXPECT_EQ(got.GlueLamFinishGrade, c.out.GlueLamFinishGrade);
        EXPECT_FALSE(got.LOSPTreaded);
        EXPECT_EQ(got.TreatmentClass, 2);
    }
    // a laminated timber without a finish grade shows "C"
    const auto& roof = rules.group(G::RoofBeam);
    EXPECT_EQ(roof.VanrSelectTimber.text, QStringLiteral("Glulam"));
    EXPECT_TRUE(roof.FinishGradePanel.visible);
    EXPECT_EQ(rules.GetTimberPropertiesFromControls(G::RoofBeam).GlueLamFinishGrade, QStringLiteral("C"));

    // OK stores what the groups show, in the job header
    rules.StoreMaterials();
    EXPECT_EQ(job.client.GetJoistDefaultMaterial().Grade, QStringLiteral("MGP12"));
    EXPECT_EQ(job.client.GetFloorBeamDefaultMaterial().Grade, QStringLiteral("240x45"));
    // Storing a group that shows nothing overwrites the job: the Glulam rafter set at the start is
    // gone afterwards.
    EXPECT_TRUE(job.client.GetRafterDefaultMaterial().Material.isEmpty());
    EXPECT_TRUE(job.prompts.asked().isEmpty());
}

TEST(DefaultTimbers, ChoosingATimberResetsTheNumberAndNeedsTheState)
{
    ShippedJob job;
    job.client.PutJoistDefaultMaterial(timber("Radiata Pine", "MGP12", "240", "45", 3));
    DefaultTimberRules rules = job.rules();
    rules.SetStateList(mct_Australia, true, NSW - 1);
    rules.ShowGroups();
    auto& joist = rules.group(G::Joist);
    EXPECT_EQ(joist.VanrNumberOfEdit.value, 3);
    EXPECT_EQ(job.client.GetState(false), NSW);
    joist.VanrSelectTimber.text = QStringLiteral("Radiata Pine");
    // The text is the timber the group already showed, so the number drops from 3 to 1 even though
    // the timber is unchanged.
    EXPECT_TRUE(rules.TimberClick(G::Joist));
    EXPECT_EQ(joist.VanrNumberOfEdit.value, 1);
    EXPECT_EQ(rules.GetTimberPropertiesFromControls(G::Joist).NumberOf, 1);

    // no state chosen: the message, the choice cleared
    rules.SetStateList(mct_Australia, true, -1);
    EXPECT_FALSE(rules.TimberClick(G::Joist));
    ASSERT_EQ(job.prompts.texts(), QStringList{DefaultTimberRules::SelectStateFirst});
    EXPECT_TRUE(joist.VanrSelectTimber.text.isEmpty());

    // New Zealand never asks and the job's state becomes VIC
    rules.SetStateList(mct_NewZealand, false, -1);
    job.client.PutState(QLD);
    // The refused click emptied the text, so a timber has to be chosen again. value(0) takes the
    // first one offered and gives an empty string if the list is empty.
    joist.VanrSelectTimber.text = joist.VanrSelectTimber.items.value(0);
    EXPECT_TRUE(rules.TimberClick(G::Joist));
    EXPECT_EQ(job.client.GetState(false), VIC);
    EXPECT_EQ(job.prompts.asked().size(), 1);
}
