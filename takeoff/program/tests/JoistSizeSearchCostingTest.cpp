// The joist dialog's automatic size search as the take-off window runs it:
// every candidate size is put into the area's member schedule and the job's
// order costed through the program's outputs and order costing, on the
// shipped reference files and cost profiles. The search reads those files
// once for its whole length; each candidate's schedule entry and cost, and
// the size chosen, are checked against the candidates designed one by one
// outside a search, each reading the files afresh.

#include "takeoff/dialogs/JoistPropertiesRules.h"

#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/program/tests/FrontJoistArea.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A calculation that passes only 2/190x70: every smaller candidate is tried
// and fails first. Counts come before widths, widths before depths.
class SizedDesign final : public TakeoffDesignServices {
public:
    SizedDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~SizedDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return true;
    }
    bool VanrCalculateMark(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&, bool, int) override
    {
        judge(D);
        return true;
    }
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels&) override
    {
        judge(D);
        return true;
    }

private:
    static void judge(TDesignData& D)
    {
        const TDesignRecord& R = D.GetDesignDataRecord();
        const bool ok = R.NumberOf == 2 && R.Depth == 190 && R.Width == 70;
        D.PutMemberCalculated(true);
        D.PutStressRatio(ok ? 0.8 : 1.2);
        D.PutMemberOK(ok);
        D.PutReaction(1, 1, 3.0);
        D.PutReaction(2, 1, 3.0);
    }
    TakeoffDesignServices* m_previous = nullptr;
};

// What one candidate left: the area's schedule entry as the order costing
// found it, and the cost it gave.
struct Candidate {
    QString Entry;
    double Cost = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

QString digest(const TSchedulePointer& e)
{
    QStringList parts{e.Mark, e.SizeStr, e.Description, e.Description2, e.Notes, e.Material, e.Grade,
                      e.KodrelProductCode, QString::number(e.UnitCost_, 'g', 17), QString::number(e.SizeOK),
                      QString::number(e.ItemToBeCutBySaw), e.ProgramGeneratedSupplyList_.join(u',')};
    for (const TSupplyListRecord& s : e.NewSupplyList)
        parts << s.SupplyLength + u'/' + s.ActualLength1 + u'/' + s.StockLength_ + u'/' + QString::number(s.Count)
                     + u'/' + QString::number(s.Cost, 'g', 17);
    return parts.join(u'|');
}

// The program's order costing, recording each candidate.
class RecordedCosting final : public TakeoffOrderCosting {
public:
    explicit RecordedCosting(int AreaMark) : m_area(AreaMark) { m_previous = TakeoffDialogServices::install(this); }
    ~RecordedCosting() override { TakeoffDialogServices::install(m_previous); }
    std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context) override
    {
        const std::optional<double> cost = TakeoffOrderCosting::GetOverAllCost(Context);
        Candidate c;
        for (const TSchedulePointer& e : Context.TakeoffData->GetStartMemberSchedule())
            if (e.SearchMark == m_area && e.FloorSheetingSearchMark == 0)
                c.Entry = digest(e);
        c.Cost = cost.value_or(-1);
        Candidates << c;
        return cost;
    }
    QList<Candidate> Candidates;

private:
    int m_area = 0;
    TakeoffOrderDialogs* m_previous = nullptr;
};

class SearchedJoists final : public JoistPropertiesRules {
public:
    using JoistPropertiesRules::JoistPropertiesRules;

protected:
    bool checkOrderLength(int) override { return true; }
    void setTimberDisplay() override
    {
        VanrSelectTimber.items = {QStringLiteral("Radiata Pine")};
        VanrSelectTimber.text = QStringLiteral("Radiata Pine");
        VanrLVLPanel.visible = true;
        VanrIBeamPanel.visible = false;
        VanrWidthEdit.items = {QStringLiteral("35"), QStringLiteral("45"), QStringLiteral("70")};
        VanrWidthEdit.text = VanrWidthEdit.items.first();
        setDepthList();
        VanrGradeEdit.text = QStringLiteral("MGP10");
    }
    void setDepthList() override
    {
        VanrDepthEdit.items = {QStringLiteral("140"), QStringLiteral("190"), QStringLiteral("240")};
        VanrDepthEdit.text = VanrDepthEdit.items.first();
    }
};

// The shipped data, cost profiles and all, in the job's program folder.
void copyShippedData(const QString& Into)
{
    const QDir from(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Into + from.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

// The order costing lays its schedule out with fonts: an application for
// the rest of the run (a widget one, as the program's other tests need).
class CostingApp final : public ::testing::Environment {
public:
    explicit CostingApp(QApplication* App) : m_app(App) {}
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app;
};

void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "takeoff_program_tests";
    static char* argv[] = {name, nullptr};
    ::testing::AddGlobalTestEnvironment(new CostingApp(new QApplication(argc, argv)));
}

// The sample house's joist area J1, laid out, with the program's services.
struct SearchJob {
    struct ProgramServices {
        ProgramServices()
        {
            ensureGuiApp();
            TakeoffProgramSetup::SetUp();
        }
    } services;
    DialogsJob job{1};
    int area = 0;
    SizedDesign design;
    std::unique_ptr<RecordedCosting> costing;
    std::unique_ptr<SearchedJoists> rules;

    SearchJob()
    {
        area = addFrontJoistArea(job);
        copyShippedData(job.folder.path());
        TTakeJoistData& joists = job.job.GetJoistData();
        joists.SetJoistData(area, 1);
        PJoistData a = joists.GetJoistDataPtr();
        a->JoistAngle = 90;
        a->FirstJoistOffSetDistance = 225;
        a->ModelMark = QStringLiteral("Floor joist");
        TDefaultJoistData defaults;
        CalculateJoistLayOut(mct_Australia, job.job, 1, job.folder.path(), job.folder.path(), QString(), defaults, a);
        costing = std::make_unique<RecordedCosting>(area);
        JoistPropertiesInputs in;
        in.Context = job.context(1);
        in.Context.CurrentFloor = 1;
        in.Context.ModelMarks = {QStringLiteral("M1,M2,M3,M4,M5,M6,M7,M8,M9,")};
        in.Context.ModelDescriptions = {QStringLiteral("Floor joist")};
        in.Floor = 1;
        in.AreaMark = area;
        rules = std::make_unique<SearchedJoists>(in);
    }
    QString chosen() const
    {
        return QString::number(rules->VanrNumberOfEdit.value) + u'/' + rules->VanrDepthEdit.text + u'x'
               + rules->VanrWidthEdit.text;
    }
};

TEST(JoistSizeSearchCosting, EveryCandidateIsScheduledAndCostedAsWhenDesignedAlone)
{
    // the search, reading the files once for all its candidates
    SearchJob searched;
    ASSERT_TRUE(searched.rules->FormShow());
    searched.costing->Candidates.clear();
    ASSERT_TRUE(searched.rules->VanrAutoSelTimbClick());

    // the same candidates in the search's order, each designed on its own
    SearchJob alone;
    ASSERT_TRUE(alone.rules->FormShow());
    alone.costing->Candidates.clear();
    SearchedJoists& r = *alone.rules;
    bool found = false;
    for (int count = 1; count <= 4 && !found; ++count) {
        r.VanrNumberOfEdit.value = count;
        const QStringList widths = r.VanrWidthEdit.items;
        for (int w = 0; w < widths.size() && !found; ++w) {
            r.VanrWidthEdit.text = widths.at(w);
            const QStringList depths = r.VanrDepthEdit.items;
            for (const QString& d : depths) {
                r.VanrDepthEdit.text = d;
                if ((found = r.DesignJoistRun(nullptr, count == 1 && w == 0)))
                    break;
            }
        }
    }
    ASSERT_TRUE(found);

    EXPECT_EQ(searched.chosen(), QStringLiteral("2/190x70"));
    EXPECT_EQ(alone.chosen(), searched.chosen());
    // 9 sizes of one member fail, then 2/140x35 .. 2/190x70
    ASSERT_EQ(searched.costing->Candidates.size(), 9 + 8);
    ASSERT_EQ(alone.costing->Candidates.size(), searched.costing->Candidates.size());
    for (qsizetype i = 0; i < searched.costing->Candidates.size(); ++i) {
        EXPECT_EQ(searched.costing->Candidates.at(i).Entry.toStdString(),
                  alone.costing->Candidates.at(i).Entry.toStdString())
            << "candidate " << i;
        EXPECT_DOUBLE_EQ(searched.costing->Candidates.at(i).Cost, alone.costing->Candidates.at(i).Cost)
            << "candidate " << i;
    }
    // each size gives its own entry
    EXPECT_NE(searched.costing->Candidates.at(0).Entry, searched.costing->Candidates.at(1).Entry);
    EXPECT_NE(searched.costing->Candidates.at(0).Entry, searched.costing->Candidates.at(9).Entry);
    // the size that passed is in the order, at a price
    EXPECT_GT(searched.costing->Candidates.last().Cost, 0.0);
    EXPECT_EQ(searched.rules->CostLabel, alone.rules->CostLabel);
    EXPECT_FALSE(searched.rules->CostLabel.isEmpty());
}

} // namespace
