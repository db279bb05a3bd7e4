/*
 * Writes a small load model through the model classes and reads it back through LoadModelMarks, so
 * saving and loading are tested against each other. The writer is shared with the load transfer
 * tests, which depend on the same magnitudes.
 */
#include "engine/loads/LoadModelMarks.h"

#include "engine/tests/LoadModelFixture.h"
#include "testsupport/QStringPrint.h"
#include "model/loads/VeroziZadiModel.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

void writeRoofLoadModel(const QString& jobFile)
{
    VeroziZadiModel::registerObjectModelClasses();
    auto model = VeroziZadiModelClass::CreateVeroziZadiModel(nullptr, QString());
    VeroziZadiDataClass* roof = model->CreateAndAddLoadData();
    roof->setMark(QStringLiteral("ROOF"));
    roof->setLocation(ll_Floor);
    roof->CreateAndAddDeadLoad()->setMagnitude(0.5);
    roof->setLiveLoad(QStringLiteral("0.25"));
    // The middle case has magnitude "0" so that a stored case without load can be told from a
    // missing one.
    const struct { const char* magnitude; const char* location; bool apply; } cases[] = {
        {"1.2", "600", true}, {"0", "", false}, {"0.8 0.4", "  ", true}};
    for (const auto& c : cases) {
        LiveLoadClass* l = roof->CreateAndAddLiveLoad();
        l->setMagnitude(QString::fromLatin1(c.magnitude));
        l->setLocation(QString::fromLatin1(c.location));
        l->setApplyLocation(c.apply);
    }
    // A failed assertion leaves only this helper; the calling test carries on without a saved
    // model.
    ASSERT_TRUE(model->SaveToFile(jobFile, nullptr));
}

TEST(LoadModelMarks, MarksAreTakenFromTheJobsLoadModel)
{
    TestFolder folder;
    writeRoofLoadModel(folder.file("JOB"));
    QString error;
    const auto marks = LoadModelMarks::LoadFromFile(folder.file("JOB"), folder.path(), &error);
    ASSERT_TRUE(marks) << error.toStdString();
    // Marks are matched case-sensitively.
    EXPECT_FALSE(marks->GetLoadDataByMark("roof"));
    const LoadMarkData* roof = marks->GetLoadDataByMark("ROOF");
    ASSERT_TRUE(roof);
    EXPECT_EQ(roof->GetDeadLoadMagnitudeSum(), 0.5);
    EXPECT_TRUE(roof->GetHasLiveLoad());
    ASSERT_EQ(roof->GetNumberOfLiveLoadCases(), 3);
    EXPECT_TRUE(roof->GetHasLiveLoadCase(1));
    // Cases are numbered from 1. Case 2 counts towards the three but holds no load; asking about
    // case 4 answers false, whereas fetching case 0 throws.
    EXPECT_FALSE(roof->GetHasLiveLoadCase(2));
    EXPECT_TRUE(roof->GetHasLiveLoadCase(3));
    EXPECT_FALSE(roof->GetHasLiveLoadCase(4));
    EXPECT_EQ(roof->GetLiveLoadCase(1).Location, "600");
    EXPECT_TRUE(roof->GetLiveLoadCase(3).ApplyLocation);
    EXPECT_THROW(roof->GetLiveLoadCase(0), std::out_of_range);
    EXPECT_TRUE(roof->GetHasLoad());
    EXPECT_FALSE(LoadMarkData().GetHasLoad());
}
