// A sub-floor bearer designed by its dialog's rules through the program's
// real mark calculation, on the shipped bearer models, checked against the
// closed forms of a uniformly loaded beam.

#include "takeoff/dialogs/SubFloorBearerRules.h"

#include "takeoff/program/tests/FixedOrderCost.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/member/LumoraModelList.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

class PickBearerModel final : public DesignProgramDialogs {
public:
    PickBearerModel() { m_previous = DesignProgramDialogServices::install(this); }
    ~PickBearerModel() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList&, QString& ModelName, bool,
                                int) override
    {
        ModelName = QStringLiteral("Floor bearer");
        return true;
    }

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// The layout gives the bearer the pieces of the test.
class LaidOutBearer final : public SubFloorBearerRules {
public:
    using SubFloorBearerRules::SubFloorBearerRules;
    QStringList Pieces;

protected:
    void layout(int, bool) override
    {
        TSubFloorDataClass& s = subFloor();
        if (s.SetInternalBearerRecordSearchMark(inputs().SearchMark, inputs().Floor)) {
            s.GetInternalBearerRecordPtr()->DesignSpanStr = Pieces;
            s.GetInternalBearerRecordPtr()->StartBearOntoBearer = true;
            s.GetInternalBearerRecordPtr()->EndBearOntoBearer = true;
        }
    }
    void setDepthList() override {}
    void setTimberDisplay() override {}
};

double loadOf(const TKelvracompData& K, const TDesignData& D, Variables Code)
{
    for (int i = 1; i <= 8; ++i)
        if (K.GetLoadVariableArrayCode(i) == Code)
            return D.GetLoadValues(i);
    return 0;
}

TEST(SubFloorBearerDesign, ASingleAndATwoSpanBearerCarryTheirClosedFormReactions)
{
    TakeoffProgramSetup::SetUp();
    PickBearerModel picker;
    FixedCost cost;
    ScriptedPrompts prompts;
    DialogsJob job(1);
    job.job.PutSubFloorPlan(1, true);
    // the job's floor loads: G 45 kg/m^2 (0.441 kPa), Q 1.5 kPa
    job.job.PutDefaultLoad(ufdl, 45);
    job.job.PutDefaultLoad(fll, 1.5);
    TSubFloorDataClass& sub = job.job.GetSubFloorData();
    int last = 100, line = 0;
    ASSERT_TRUE(sub.AddInternalBearerRecord(QPoint(0, 4500), QPoint(3600, 4500), last, line, 1));

    SubFloorBearerInputs in;
    // the shipped data in the program folder (the work files it makes stay
    // there)
    const QDir data(shippedData());
    for (const QString& name : data.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".md")))
            QFile::copy(data.filePath(name), job.folder.path() + name);
    in.Context = job.context(1);
    ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(job.folder.path(), in.Context.ModelMarks,
                                                     in.Context.ModelDescriptions, mct_Australia,
                                                     in.Context.ModelLocations, in.Context.ModelPictures, nullptr));
    in.SearchMark = line;
    LaidOutBearer rules(in);
    rules.Pieces = {QStringLiteral("1800")};
    ASSERT_TRUE(rules.FormShow());
    // the geometry dialog the member type opens, accepted as the model has it
    int geometries = 0;
    rules.Dialogs.Geometry = [&](TKelvracompData& K, TDesignData& D) {
        ++geometries;
        TDesignRecord R = D.GetDesignDataRecord();
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
        R.Spacing = K.GetSpacing();
        D.PutDesignDataRecord(R);
        return true;
    };
    rules.MemberTypeClick();
    EXPECT_EQ(geometries, 1);
    // the model's member: 200 x 75 F17 seasoned hardwood
    rules.VanrSelectTimber.items = {QStringLiteral("Seasoned Hardwood")};
    rules.VanrSelectTimber.text = QStringLiteral("Seasoned Hardwood");
    rules.VanrLVLPanel.visible = true;
    rules.VanrDepthEdit.text = QStringLiteral("200");
    rules.VanrWidthEdit.text = QStringLiteral("75");
    rules.VanrGradeEdit.text = QStringLiteral("F17");
    rules.VanrNumberOfEdit.value = 1;
    ASSERT_TRUE(rules.DesignBearer()) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(rules.Passed());

    const TDesignData& D = rules.designData();
    const TKelvracompData& K = rules.member();
    const TDesignRecord& R = D.GetDesignDataRecord();
    EXPECT_EQ(R.MasterMark, "BR1");
    // the floor loads the job gives the model (the dead load in kg/m^2),
    // over its load width
    const double width = R.DimensionValues[0] / 1000.0;
    EXPECT_EQ(loadOf(K, D, ufdl), 45.0);
    EXPECT_EQ(loadOf(K, D, fll), 1.5);
    const double G = 0.441 * width, Q = 1.5 * width;
    ASSERT_GT(G, 0);
    ASSERT_GT(Q, 0);
    const double L = 1.8;
    const double w[] = {1.35 * G, 1.2 * G + 1.5 * Q};
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(testing::Message() << "combination " << c + 1 << " support " << s + 1);
            EXPECT_NEAR(R.Reaction1[s][c], w[c] * L / 2, 1e-6 * w[c] * L);
            EXPECT_NEAR(R.ElasticReaction[s][c], (c == 0 ? G : G + Q) * L / 2, 1e-6 * (G + Q) * L);
        }
    EXPECT_EQ(rules.CalcLabel.Text, "OK TO USE");
    EXPECT_EQ(rules.CostLabel, "Total Cost $1234.50");
    // the footing of the 2 x 1.8 m of floor the piers carry
    EXPECT_TRUE(rules.FootingTypeLabel.Shown);

    // two continuous spans (field 3, BR2): 3/8 wL at the ends, 10/8 wL at
    // the middle support
    rules.Pieces = {QStringLiteral("1800 1800")};
    sub.SetInternalBearerRecordSearchMark(line, 1);
    sub.GetInternalBearerRecordPtr()->DesignSpanStr = rules.Pieces;
    ASSERT_TRUE(rules.DesignBearer()) << prompts.texts().join(u'|').toStdString();
    const TDesignRecord& R2 = rules.designData().GetDesignDataRecord();
    EXPECT_EQ(R2.MasterMark, "BR2");
    const double w2 = 1.2 * G + 1.5 * Q;
    EXPECT_NEAR(R2.Reaction1[0][1], 3.0 / 8 * w2 * L, 1e-3 * w2 * L);
    EXPECT_NEAR(R2.Reaction1[1][1], 10.0 / 8 * w2 * L, 1e-3 * w2 * L);
    EXPECT_NEAR(R2.Reaction1[2][1], 3.0 / 8 * w2 * L, 1e-3 * w2 * L);
}


TEST(SubFloorBearerDesign, AStumpBearerOnPiersIsDesignedAsOneContinuousMemberOfTheShippedModel)
{
    TakeoffProgramSetup::SetUp();
    PickBearerModel picker;
    FixedCost cost;
    ScriptedPrompts prompts;
    DialogsJob job(1);
    const QDir data(shippedData());
    for (const QString& name : data.entryList(QDir::Files))
        if (!name.endsWith(QLatin1String(".md")))
            QFile::copy(data.filePath(name), job.folder.path() + name);
    job.job.PutSubFloorPlan(1, true);
    job.job.PutDefaultLoad(ufdl, 40);
    job.job.PutDefaultLoad(fll, 1.5);
    // a 6000 x 3600 outline of framed walls, a stump bearer along its middle
    const QString p = job.folder.path();
    TSubFloorDataClass& sub = job.job.GetSubFloorData();
    const QPoint corners[] = {{0, 0}, {6000, 0}, {6000, 3600}, {0, 3600}};
    // (true once the segment closes the outline)
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(job.job.AddSubFloorExternalData(mct_Australia, corners[i], corners[(i + 1) % 4], 1, 0, true,
                                                  QStringLiteral("Timber Frame"), p, p, p, false,
                                                  &job.session.ClientData),
                  i == 3);
    ASSERT_TRUE(sub.SubExternalBoundaryCloses(1));
    int last = 100, line = 0;
    ASSERT_TRUE(sub.AddInternalBearerRecord(QPoint(0, 1800), QPoint(6000, 1800), last, line, 1));

    SubFloorBearerInputs in;
    in.Context = job.context(1);
    ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(p, in.Context.ModelMarks, in.Context.ModelDescriptions,
                                                     mct_Australia, in.Context.ModelLocations,
                                                     in.Context.ModelPictures, nullptr));
    in.SearchMark = line;
    SubFloorBearerRules rules(in);
    ASSERT_TRUE(rules.FormShow());
    rules.Dialogs.Geometry = [](TKelvracompData& K, TDesignData& D) {
        TDesignRecord R = D.GetDesignDataRecord();
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
        D.PutDesignDataRecord(R);
        return true;
    };
    rules.MemberTypeClick();
    // piers at most 1800 apart, spaced equally
    rules.PierSpacingEdit = QStringLiteral("1800");
    rules.EquallySpacePiersSelect = true;
    rules.PierSpacingChange();
    ASSERT_TRUE(rules.DesignBearer()) << prompts.texts().join(u'|').toStdString();
    EXPECT_FALSE(prompts.texts().join(u'|').contains(QLatin1String("span conditions")));

    // the bearer between the walls' inner faces on its piers, in one piece
    ASSERT_TRUE(sub.SetInternalBearerRecordSearchMark(line, 1));
    const TInternalBearerRecord& bearer = *sub.GetInternalBearerRecordPtr();
    ASSERT_EQ(bearer.DesignSpanStr.size(), 1);
    const QStringList spans = bearer.DesignSpanStr.first().split(u' ', Qt::SkipEmptyParts);
    const int n = int(spans.size());
    ASSERT_GE(n, 3);
    const double L = spans.first().toDouble() / 1000.0;
    for (const QString& span : spans)
        EXPECT_NEAR(span.toDouble(), spans.first().toDouble(), 1.0);
    EXPECT_LE(L, 1.8);

    // designed with the model's continuous-span mark
    const TDesignRecord& R = rules.designData().GetDesignDataRecord();
    EXPECT_EQ(SubFloorBearerRules::PieceField(bearer.DesignSpanStr.first()), 5);
    EXPECT_EQ(R.MasterMark, "BR3");
    // 1.2 G + 1.5 Q over the load width, G 40 kg/m^2 (0.392 kPa)
    const double width = R.DimensionValues[0] / 1000.0;
    const double w = (1.2 * 0.392 + 1.5 * 1.5) * width;
    ASSERT_GT(w, 0);
    // a run of more than three spans is designed three spans at a time:
    // three equal continuous spans carry 0.4 wL at the ends and 1.1 wL at
    // the inner supports (three-moment equation)
    const double k[] = {0.4, 1.1, 1.1, 0.4};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(testing::Message() << "support " << s);
        EXPECT_NEAR(R.Reaction1[s][1], k[s] * w * L, 2e-3 * w * L);
    }

    // and "Design Member" gives it a size that passes
    rules.Search.Show = [](bool) {};
    rules.Search.Line = [](const QString&) {};
    rules.Search.Cancelled = [] { return false; };
    ASSERT_TRUE(rules.VanrAutoSelTimbClick()) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(rules.Passed());
    EXPECT_EQ(rules.CalcLabel.Text, "OK TO USE");
    EXPECT_GT(rules.designData().GetDepth(), 0);
    EXPECT_GT(rules.designData().GetWidth(), 0);

    // Seasoned hardwood: the search takes the first size that passes, one
    // 75 x 50 F17, the least the size list offers (dressed 68 x 45, the
    // species' undersize of the shipped timber file).
    rules.VanrSelectTimber.text = QStringLiteral("Seasoned Hardwood");
    rules.VanrSelectTimberClick(true);
    EXPECT_EQ(rules.VanrWidthEdit.items, QStringList({QStringLiteral("50"), QStringLiteral("75")}));
    EXPECT_EQ(rules.VanrDepthEdit.items.value(0), QStringLiteral("75"));
    ASSERT_TRUE(rules.VanrAutoSelTimbClick()) << prompts.texts().join(u'|').toStdString();
    const TDesignRecord& H = rules.designData().GetDesignDataRecord();
    EXPECT_EQ(H.Timber, "Seasoned Hardwood");
    EXPECT_EQ(H.Grade, "F17");
    EXPECT_EQ(H.Depth, 75);
    EXPECT_EQ(H.Width, 50);
    EXPECT_EQ(H.NumberOf, 1);
    // The governing check is bending over the inner supports of the window
    // of three equal continuous spans, M* = 0.1 w L^2 (1.2 G + 1.5 Q), against
    // Md = phi k1 f'b Z (AS 1720.1 3.2.1.1): phi 0.9 (structural category 1
    // of the shipped file's F-grades, AS 1720.1 Table 2.1), k1 0.8 (the live
    // load of the model's second combination), f'b 42 MPa (F17, limit
    // state), the other factors 1 for a single seasoned member held by the
    // joists at 450.
    const double Mstar = 0.1 * w * L * L;
    const auto Md = [](double d, double b) { return 0.9 * 0.8 * 42.0 * b * d * d / 6.0 / 1e6; };
    EXPECT_EQ(H.FailActionType, Moment);
    EXPECT_NEAR(rules.designData().GetStressRatio(), Mstar / Md(68, 45), 1e-4);
    EXPECT_LT(Mstar / Md(68, 45), 1.0);
    EXPECT_EQ(rules.CalcLabel2.Text, QStringLiteral("Member loaded to %1% of capacity")
                                         .arg(std::nearbyint(Mstar / Md(68, 45) * 100.0)));
}

} // namespace
