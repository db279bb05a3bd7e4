// Writes the sample job "Sample House" into the Jobs folder of the data
// folder given, with the take-off program's own model and design: a house
// of one storey walled by a 12 x 9 m outline with a step, one load-bearing
// internal wall across it, and a floor joist area on each side of that
// wall on the shipped "Floor joist" model at 450 centres, its joists laid
// out on the walls and designed with the shipped data by the design
// program's calculation. Header, model and design marks are saved as the
// program saves a job. Used by scripts/data/make_sample_job.sh.
#include "core/controls/PromptHandler.h"
#include "dialogs/ClientProfiles.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>

#include <cstdio>
#include <iterator>
#include <utility>

namespace {

const QString JobName = QStringLiteral("Sample House");
const QString ExternalWallType = QStringLiteral("Brick Veneer");
const QString InternalWallType = QStringLiteral("Internal 90");
const QString FloorJoistModel = QStringLiteral("Floor joist");
const QString ClientProfile = QStringLiteral("Standard House");
const QString JoistTimber = QStringLiteral("Radiata Pine");

// Every message of the program's code is a failure of the sample: it is
// printed and answered with the safest button, and the run fails.
class FailingPrompts final : public PromptHandler {
public:
    FailingPrompts() { m_previous = setPromptHandler(this); }
    ~FailingPrompts() override { setPromptHandler(m_previous); }
    TModalResult prompt(const PromptRequest& request) override
    {
        std::fprintf(stderr, "LumoraMakeSampleJob: %s\n", qPrintable(request.text));
        ++m_count;
        return safestAnswer(request.buttons);
    }
    int count() const { return m_count; }

private:
    PromptHandler* m_previous = nullptr;
    int m_count = 0;
};

// The member type the user picks in the joist dialog's model list.
class ModelChoice final : public DesignProgramDialogs {
public:
    explicit ModelChoice(QString Model) : m_model(std::move(Model))
    {
        m_previous = DesignProgramDialogServices::install(this);
    }
    ~ModelChoice() override { DesignProgramDialogServices::install(m_previous); }
    bool ShowLoadMasterMarkDlg2(const QString&, const QStringList&, const QStringList& Names, QString& ModelName, bool,
                                int) override
    {
        if (!Names.contains(m_model))
            return false;
        ModelName = m_model;
        return true;
    }

private:
    QString m_model;
    DesignProgramDialogs* m_previous = nullptr;
};

bool fail(const QString& Why)
{
    std::fprintf(stderr, "LumoraMakeSampleJob: %s\n", qPrintable(Why));
    return false;
}

// The data files of the data folder (not the notes on them, not the jobs)
// copied into a program folder of their own, so that the run writes no
// settings or work files into the data folder.
bool copyData(const QString& Data, const QString& Program)
{
    QDirIterator it(Data, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString name = QDir(Data).relativeFilePath(source);
        if (name.endsWith(QLatin1String(".md")) || name.startsWith(QLatin1String("Jobs/")))
            continue;
        const QString target = Program + name;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return fail(QStringLiteral("%1 could not be copied to %2.").arg(source, target));
    }
    return true;
}

// The job's files in Jobs (its header, model and design marks; not the note
// on them), so that a new sample keeps nothing of the one before.
void removeOldJob(const QString& Jobs)
{
    for (const QFileInfo& f : QDir(Jobs).entryInfoList({JobName + QStringLiteral(".*")}, QDir::Files))
        if (!f.fileName().endsWith(QLatin1String(".md")))
            QFile::remove(f.absoluteFilePath());
}

bool addJoistArea(TakeoffJobSession& Session, const QString& Mark, const QStringList& Boundary, const QString& Jobs);
bool saveJob(TakeoffJobSession& Session);

bool buildJob(TakeoffJobSession& Session, const QString& Jobs)
{
    // a new job on the shipped client profile, as the job dialog makes it:
    // its loads, walls, member defaults and timbers
    TLumoraClientdata& header = Session.ClientData;
    header.Init(false);
    const ClientProfiles::TDataFolders folders{Session.DataBaseSystemPath(), Session.OrigionalDataBaseSystemPath()};
    if (!ClientProfiles::FindProfileName(ClientProfiles::ReadProfileList(folders, header.GetMaterialCodeType()),
                                         ClientProfile))
        return fail(QStringLiteral("The client profile \"%1\" is not shipped.").arg(ClientProfile));
    TDefaultLoads loads;
    ClientProfiles::LoadClientProfile(folders, header.GetMaterialCodeType(), ClientProfile, header.ClientdataRecord,
                                      loads);
    header.PutDefaultLoadProfile(ClientProfile);
    header.PutJobName(JobName);
    header.PutReference(QStringLiteral("SAMPLE-1"));
    header.PutClientName(QStringLiteral("Sample Client"));
    header.PutJobAddress(QStringLiteral("1 Sample Street"));
    Session.MakeFileCurrent(Jobs + JobName + QStringLiteral(".TCT"));
    Session.LoadModelLists();
    if (!Session.ModelDescriptions.contains(FloorJoistModel))
        return fail(QStringLiteral("The model list has no model \"%1\".").arg(FloorJoistModel));
    Session.StartNewModel();

    TTakeoffData& job = Session.TakeoffData;
    if (!(job.GetDefaultLoads().FloorLL > 0 && job.GetDefaultLoads() == loads))
        return fail(QStringLiteral("The job does not have the loads of its client profile."));
    const QString program = Session.SystemPath;
    const QString db = Session.DataBaseSystemPath();
    const QString origional = Session.OrigionalDataBaseSystemPath();
    job.PutNumberOfFloors_(1);
    job.PutFloorPlan(1, true);
    // the outline as the plan editor draws it (its closing turns the wall
    // skins inside): 12 m along the front, 9 m deep, with a 3 x 3 m step
    // out of the back right corner
    const QPoint outline[] = {{0, 0}, {12000, 0}, {12000, 6000}, {9000, 6000}, {9000, 9000}, {0, 9000}};
    const int corners = int(std::size(outline));
    for (int i = 0; i < corners; ++i)
        job.AddExternalData(outline[i], outline[(i + 1) % corners], 1, ExternalWallType, program, db, origional,
                            QStringLiteral("L"), true);
    // the wall between the living rooms at the front and the bedrooms at the
    // back, from side wall to side wall, carries the floor
    job.AddInternalData(QPoint(0, 4800), QPoint(12000, 4800), 1, InternalWallType, program, db, origional,
                        QStringLiteral("L"));
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    if (!walls.SetInternalToStart(1))
        return fail(QStringLiteral("The internal wall was not made."));
    walls.PutInternalWallLoadBearing(true);

    // two floor joist areas, the joists spanning from the front to the
    // internal wall and from there to the back, each bounded as the plan
    // editor bounds an area: the walls picked round it, each cut where it
    // meets the next
    const QList<TWallData>& external = walls.GetStartExternalWall(1);
    if (external.size() != corners)
        return fail(QStringLiteral("The outline was not drawn whole."));
    const int internal = walls.GetStartInternalWall(1).first().SearchMark;
    auto edge = [](int Mark, QPoint Start, QPoint End) {
        return QStringLiteral("%1 %2 %3 %4 %5 0").arg(Mark).arg(Start.x()).arg(Start.y()).arg(End.x()).arg(End.y());
    };
    const QStringList front = {
        edge(external[0].SearchMark, {0, 0}, {12000, 0}),
        edge(external[1].SearchMark, {12000, 0}, {12000, 4800}),
        edge(internal, {12000, 4800}, {0, 4800}),
        edge(external[5].SearchMark, {0, 4800}, {0, 0}),
    };
    const QStringList back = {
        edge(internal, {0, 4800}, {12000, 4800}),
        edge(external[1].SearchMark, {12000, 4800}, {12000, 6000}),
        edge(external[2].SearchMark, {12000, 6000}, {9000, 6000}),
        edge(external[3].SearchMark, {9000, 6000}, {9000, 9000}),
        edge(external[4].SearchMark, {9000, 9000}, {0, 9000}),
        edge(external[5].SearchMark, {0, 9000}, {0, 4800}),
    };
    return addJoistArea(Session, QStringLiteral("J1"), front, Jobs) &&
           addJoistArea(Session, QStringLiteral("J2"), back, Jobs) && saveJob(Session);
}

// A floor joist area inside the boundary, its joists at 450 centres
// spanning front to back, and its properties as the user gives them in the
// joist dialog: Member Type "Floor joist" (its mark's loads), the timber,
// Design Member (the least size of that timber the run passes with), OK.
bool addJoistArea(TakeoffJobSession& Session, const QString& Mark, const QStringList& Boundary, const QString& Jobs)
{
    TTakeoffData& job = Session.TakeoffData;
    TLumoraClientdata& header = Session.ClientData;
    const QString db = Session.DataBaseSystemPath();
    const QString origional = Session.OrigionalDataBaseSystemPath();
    const TDefaultJoistData defaults = *header.GetDefaultJoistData();
    const int area = job.AddNewJoistArea(1, Boundary, defaults, header.GetJoistDefaultMaterial());
    TTakeJoistData& joists = job.GetJoistData();
    if (!joists.SetJoistData(area, 1))
        return fail(QStringLiteral("The joist area %1 was not made.").arg(Mark));
    PJoistData data = joists.GetJoistDataPtr();
    data->Spacing = 450;
    data->JoistAngle = 90;
    data->Mark = Mark;
    data->ModelMark = FloorJoistModel;
    CalculateJoistLayOut(header.GetMaterialCodeType(), job, 1, Session.SystemPath, db,
                         header.GetTimberCostProfileToUse(db, origional, Jobs, JobName), defaults, data);

    JoistPropertiesInputs in;
    in.Context = Session.DialogContext(1);
    in.Floor = 1;
    in.AreaMark = area;
    JoistPropertiesRules rules(in);
    if (!rules.FormShow())
        return fail(QStringLiteral("The properties of %1 could not be shown.").arg(Mark));
    {
        ModelChoice model(FloorJoistModel);
        rules.MemberTypeClick();
    }
    if (!rules.VanrSelectTimber.items.contains(JoistTimber))
        return fail(QStringLiteral("The joists cannot be %1.").arg(JoistTimber));
    rules.VanrSelectTimber.text = JoistTimber;
    rules.VanrSelectTimberClick();
    if (!rules.VanrAutoSelTimbClick())
        return fail(QStringLiteral("No size of %1 designs.").arg(rules.VanrSelectTimber.text));
    if (!rules.OKBtnClick())
        return fail(QStringLiteral("The properties of %1 were refused.").arg(Mark));
    const TDesignData& design = rules.designData();
    std::printf("%s: %s; %s %s %d x %d, spans %s\n", qPrintable(design.GetMark()),
                qPrintable(rules.CalcLabel[0].Text), qPrintable(design.GetTimber()), qPrintable(design.GetGrade()),
                design.GetDepth(), design.GetWidth(), qPrintable(design.GetSpanString().simplified()));
    if (!rules.RunAccepted() || !design.GetMemberCalculated())
        return fail(QStringLiteral("The joists of %1 did not design: %2 %3")
                        .arg(Mark, rules.CalcLabel[0].Text, rules.CalcLabel[1].Text));
    return true;
}

bool saveJob(TakeoffJobSession& Session)
{
    Session.TakeSnapshot();
    if (!Session.Save())
        return fail(QStringLiteral("The job was not saved."));
    // the marks file as it was before the last mark was saved, which the
    // design keeps beside it, is no part of the sample
    QFile::remove(Session.JobFile(QStringLiteral(".NVN_")));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // the design's layouts measure text on pages nobody sees
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: LumoraMakeSampleJob <data folder>\n");
        return 2;
    }
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const QString jobs = data + QStringLiteral("Jobs/");
    QTemporaryDir folder;
    if (!folder.isValid()) {
        fail(QStringLiteral("No temporary folder: %1").arg(folder.errorString()));
        return 1;
    }
    const QString program = folder.path() + QLatin1Char('/');
    if (!copyData(data, program) || !QDir().mkpath(jobs))
        return 1;
    removeOldJob(jobs);

    FailingPrompts prompts;
    TakeoffProgramSetup::SetUp();
    bool ok = false;
    {
        TakeoffJobSession session(program);
        ok = buildJob(session, jobs);
    }
    if (!ok || prompts.count() > 0) {
        removeOldJob(jobs);
        return 1;
    }
    return 0;
}
