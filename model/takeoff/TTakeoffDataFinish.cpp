#include "model/takeoff/TTakeoffData.h"

#include "core/controls/PromptHandler.h"
#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/TakeOffUpdatedTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffFloorCopy.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "model/takeoff/TakeoffMemberChecks.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QFile>
#include <QHash>

#include <optional>

namespace {

using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;

UpdatedTimberChooser* installedChooser = nullptr;

// The first record of that search mark and blocking search mark.
const UpDatedTimberRecord* findRecord(const TUpDatedTimberRecordArray& list, qint32 searchMark, qint32 blockingMark)
{
    for (const UpDatedTimberRecord& r : list)
        if (r.SearchMark == searchMark && r.BlockingMaterialSearchMark == blockingMark)
            return &r;
    return nullptr;
}

bool sameSize(const TimberRecord& t, const QString& material, const QString& grade, const QString& depth,
              const QString& width)
{
    return t.Timber == material && t.Grade == grade && t.Depth == depth && t.Width == width;
}

// Every sheeting area of the floor laid out again on its supports.
void layoutFloorSheets(TTakeoffData& job, int floor, const QString& SystemPath, const QString& DataBaseSystemPath,
                       const QString& OrigionalDataBaseSystemPath)
{
    TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
    for (bool a = sheeting.SetSheetingAreaToStart(floor); a; a = sheeting.SetNextSheetingArea()) {
        sheeting.GenerateSheetingSupportList(job, floor, true);
        sheeting.LayoutFloorSheets(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, job, floor);
    }
}

} // namespace

UpdatedTimberChooser* updatedTimberChooser() { return installedChooser; }

UpdatedTimberChooser* setUpdatedTimberChooser(UpdatedTimberChooser* chooser)
{
    UpdatedTimberChooser* previous = installedChooser;
    installedChooser = chooser;
    return previous;
}

bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                          MaterialCodeTypeSet MaterialCodeType, const TLumoraSystemData* LumoraSystemData)
{
    return installedChooser
           && installedChooser->ShowUpdatedTimberDlg(List, SystemPath, MaterialCodeType, LumoraSystemData);
}


bool TTakeoffData::Load(const QString& FPath, const QString& FName, const QString& SystemPath,
                        const TLumoraSystemData* LumoraSystemData, int Hid, int Wid, int ScreenOffsetDist,
                        bool AskForAutoSave, const TakeoffLoadFinish* Finish)
{
    const TakeoffLoadFinish none;
    const TakeoffLoadFinish& finish = Finish ? *Finish : none;
    // what the element readers are given
    PutWallTypeFolders(finish.Context.DataBaseSystemPath, finish.Context.OrigionalDataBaseSystemPath,
                       finish.Showerror);
    ReadDataOnly = finish.LoadDataOnly;
    TSubFloorDataClass::JobSettings& subFloor = SubFloorData.jobSettings();
    subFloor.DataBaseSystemPath = finish.Context.DataBaseSystemPath;
    subFloor.OrigionalDataBaseSystemPath = finish.Context.OrigionalDataBaseSystemPath;
    subFloor.ShowError = finish.Showerror;
    subFloor.LoadDataOnly = finish.LoadDataOnly;
    bool read = false;
    {
        // every member read looks up the same few files (its design file,
        // the timber file): each name is found on disk once for the job
        const SuitePaths::ResolveScope names;
        // and the design file and the timber work file are looked for once
        const TakeoffUtilities::JobFilesScope files;
        read = ReadJobFiles(FPath, FName, SystemPath, LumoraSystemData, Hid, Wid, ScreenOffsetDist, AskForAutoSave);
    }
    // a job that failed to read still goes through the same steps; its save
    // is refused later
    FinishLoad(FPath, FName, SystemPath, finish);
    return read;
}

bool TTakeoffData::ReadToCheck(const QString& FPath, const QString& FName, const QString& SystemPath)
{
    PutWallTypeFolders(SystemPath, SystemPath, false);
    ReadDataOnly = true;
    TSubFloorDataClass::JobSettings& subFloor = SubFloorData.jobSettings();
    subFloor.DataBaseSystemPath = subFloor.OrigionalDataBaseSystemPath = SystemPath;
    subFloor.ShowError = false;
    subFloor.LoadDataOnly = true;
    const SuitePaths::ResolveScope names;
    const TakeoffUtilities::JobFilesScope files;
    return ReadJobFiles(FPath, FName, SystemPath, nullptr, 0, 0, 0, false);
}

void TTakeoffData::FinishLoad(const QString& FPath, const QString& FName, const QString& SystemPath,
                              const TakeoffLoadFinish& Finish)
{
    const TakeoffOutputContext& context = Finish.Context;
    // 1. the end blocking of jobs older than cut-to-length blocking
    if (UpgradeJob && InitCutToLength) {
        PromptRequest q;
        q.type = mtInformation;
        q.text = QString::fromLatin1(CutToLengthBlockingQuestion);
        q.buttons = mbYes | mbNo;
        if (showPrompt(q) == mrYes) {
            for (int f = 1; f <= NumberOfFloors; ++f)
                for (bool a = JoistData.SetJoistAreaToStart(f); a; a = JoistData.SetNextJoist())
                    for (bool b = JoistData.SetJoistBoundaryToStart(); b; b = JoistData.SetNextJoistBoundary())
                        if (JoistData.GetNewBlockingMaterialSelection() == 0)
                            JoistData.PutNewBlockingMaterialSelection(3);
        }
    }
    // 2. the autosave pair; kept when the job did not read whole, since it
    // may then be the only sound copy of the work
    if (!LoadError) {
        QFile::remove(FPath + FName + QStringLiteral(".ASV"));
        QFile::remove(FPath + FName + QStringLiteral(".ASVN"));
    }
    // 3. layouts
    if (Finish.Layouts && !Finish.LoadDataOnly) {
        for (int f = 1; f <= NumberOfFloors; ++f) {
            QList<int> areas;
            for (bool a = JoistData.SetJoistAreaToStart(f); a; a = JoistData.SetNextJoist())
                areas.append(JoistData.GetJoistDataPtr()->SearchMark);
            for (int i = 0; i < areas.size(); ++i)
                LayoutJoistArea(context, f, areas.at(i), i == 0);
            layoutFloorSheets(*this, f, SystemPath, context.DataBaseSystemPath, context.OrigionalDataBaseSystemPath);
        }
    }
    // 4. the job's marks
    if (Finish.AllMarkList)
        GetAllMarks(*Finish.AllMarkList);
    if (!Finish.CheckUpdatedTimbers)
        return;

    // 6.-9. the supplier's updated timbers
    const MaterialCodeTypeSet mct = context.mct;
    TUpdatedTimberDataClass updates(SystemPath, mct);
    TUpDatedTimberRecordArray list;
    // The decision depends on the timber alone (the supplier's lists and
    // the reference files stay as they are while the job is checked), so
    // each timber is looked up once: members of one size share its answer.
    QHash<QString, std::optional<UpDatedTimberRecord>> decided;
    auto check = [&](const QString& material, const QString& grade, const QString& depth, const QString& width,
                     bool losp, int treatment, const QString& markStr, qint32 searchMark, qint32 blockingMark) {
        const QString key = material + QChar(0) + grade + QChar(0) + depth + QChar(0) + width + QChar(0) +
                            QChar(losp ? u'1' : u'0') + Int_to_Str(treatment);
        auto known = decided.constFind(key);
        if (known == decided.constEnd()) {
            TUpDatedTimberRecordArray one;
            std::optional<UpDatedTimberRecord> answer;
            if (TakeoffUtilities::CheckForUpdateTimber(mct, updates, SystemPath, one, Finish.ClientState, treatment,
                                                       losp, width, depth, grade, material,
                                                       context.OrigionalDataBaseSystemPath,
                                                       context.DataBaseSystemPath) &&
                !one.isEmpty())
                answer = one.last();
            known = decided.insert(key, answer);
        }
        if (!known->has_value())
            return;
        UpDatedTimberRecord r = **known;
        r.MarkStr = markStr;
        r.SearchMark = searchMark;
        r.BlockingMaterialSearchMark = blockingMark;
        list.append(r);
    };
    auto offered = [](const TElemenData& e) {
        return e.DesignBeam || (e.SpecifyByOthersSize && !e.BeamSuppliedByOthers);
    };
    // Walks the members in the order of the check; visit(member, designed)
    // for members, block(area, boundary, overhang) for blocking timbers.
    auto walk = [&](int f, auto&& member, auto&& block) {
        for (bool ok = ElementData.SetFloorBeamToStart(f); ok; ok = ElementData.SetNextFloorBeam()) {
            TElemenData& e = *ElementData.GetFloorBeamPtr();
            if (offered(e))
                member(e.Material, e.Grade, e.Depth, e.Width, e.LOSPTreaded, e.TreatmentClass, e.MemberOK, e.Mark,
                       e.SearchMark, e.DesignBeam);
        }
        for (bool ok = ElementData.SetLintelsToStart(f); ok; ok = ElementData.SetNextLintels()) {
            TElemenData& e = *ElementData.GetLintelsPtr();
            if (offered(e))
                member(e.Material, e.Grade, e.Depth, e.Width, e.LOSPTreaded, e.TreatmentClass, e.MemberOK, e.Mark,
                       e.SearchMark, e.DesignBeam);
        }
        for (bool a = JoistData.SetJoistAreaToStart(f); a; a = JoistData.SetNextJoist()) {
            TJoistData& j = *JoistData.GetJoistDataPtr();
            member(j.Material, j.Grade, j.Depth, j.Width, j.LOSPTreaded, j.TreatmentClass, j.MemberOK, j.Mark,
                   j.SearchMark, true);
            for (bool b = JoistData.SetJoistBoundaryToStart(); b; b = JoistData.SetNextJoistBoundary()) {
                TJoistBoundaryRecord& r = *JoistData.GetJoistBoundaryPtr();
                if (r.ApplyEndBlocking && r.NewBlockingMaterialSelection == 2 && !r.JBMaterial_.isEmpty())
                    block(j, r, false);
                if (r.ApplyOHEndEndBlocking && r.NewOHEndBlockingMaterialSelection == 2)
                    block(j, r, true);
            }
        }
        for (bool ok = SubFloorData.SetSubExternalBoundaryToStart(f); ok;
             ok = SubFloorData.SetNextSubExternalBoundary()) {
            TSubExternalBoundary& b = *SubFloorData.GetSubExternalBoundaryPtr();
            if (b.PlaceBearerAlongBoundary)
                member(b.Material, b.Grade_, b.Depth, b.Width, b.LOSPTreated, b.TreatmentClass, b.MemberOK, b.Mark,
                       b.SearchMark, true);
        }
        for (bool ok = SubFloorData.SetInternalBearerRecordToStart(f); ok;
             ok = SubFloorData.SetNextInternalBearerRecord()) {
            TInternalBearerRecord& b = *SubFloorData.GetInternalBearerRecordPtr();
            member(b.Material, b.Grade_, b.Depth, b.Width, b.LOSPTreated, b.TreatmentClass, b.MemberOK_, b.Mark,
                   b.SearchMark, true);
        }
    };
    for (int f = 1; f <= NumberOfFloors; ++f)
        walk(
            f,
            [&](QString& m, QString& g, QString& d, QString& w, bool& losp, auto& treatment, bool&, QString& mark,
                qint32 searchMark, bool) { check(m, g, d, w, losp, int(treatment), mark, searchMark, -1); },
            [&](TJoistData& j, TJoistBoundaryRecord& r, bool overhang) {
                if (overhang)
                    check(r.OHEndJBMaterial, r.OHEndJBGrade_, r.OHEndJBDepth, r.OHEndJBWidth, r.OHEndJBLOSPTreated,
                          r.OHEndJBTreatmentClass, j.Mark + QStringLiteral("-OH End Blocking"), j.SearchMark,
                          r.SearchMark);
                else
                    check(r.JBMaterial_, r.JBGrade_, r.JBDepth, r.JBWidth, r.JBLOSPTreated, r.JBTreatmentClass,
                          j.Mark + QStringLiteral("-End Blocking"), j.SearchMark, r.SearchMark);
            });

    if (!list.isEmpty() && ShowUpdatedTimberDlg(list, SystemPath, mct, context.LumoraSystemData)) {
        TDesignData design;
        for (int f = 1; f <= NumberOfFloors; ++f)
            walk(
                f,
                [&](QString& m, QString& g, QString& d, QString& w, bool& losp, auto& treatment, bool& ok,
                    QString& mark, qint32 searchMark, bool designed) {
                    const UpDatedTimberRecord* r = findRecord(list, searchMark, -1);
                    if (!r)
                        return;
                    // a designed member whose mark the design file does not
                    // hold is left as it is: its timber would no longer be
                    // the one its design was made for, and saving would
                    // write a blank record under its name
                    if (designed && !design.LoadMark(mct, FPath, FName, SystemPath, mark))
                        return;
                    const TimberRecord& u = r->UpdatedTimber;
                    ok = ok && sameSize(u, m, g, d, w);
                    m = u.Timber;
                    g = u.Grade;
                    d = u.Depth;
                    w = u.Width;
                    losp = u.LOSPTreated;
                    treatment = u.TreatmentClass;
                    if (designed) {
                        design.PutTimber(u.Timber);
                        design.PutGrade(u.Grade);
                        design.PutDepth(Str_to_Int(u.Depth));
                        design.PutWidth(Str_to_Int(u.Width));
                        design.PutLOSPTreated(u.LOSPTreated);
                        design.PutTreatmentclass(u.TreatmentClass);
                        design.PutMemberOK(ok);
                        design.SaveMark(FPath, FName, SystemPath);
                    }
                },
                [&](TJoistData& j, TJoistBoundaryRecord& b, bool overhang) {
                    const UpDatedTimberRecord* r = findRecord(list, j.SearchMark, b.SearchMark);
                    if (!r)
                        return;
                    const TimberRecord& u = r->UpdatedTimber;
                    QString& m = overhang ? b.OHEndJBMaterial : b.JBMaterial_;
                    QString& g = overhang ? b.OHEndJBGrade_ : b.JBGrade_;
                    QString& d = overhang ? b.OHEndJBDepth : b.JBDepth;
                    QString& w = overhang ? b.OHEndJBWidth : b.JBWidth;
                    m = u.Timber;
                    g = u.Grade;
                    d = u.Depth;
                    w = u.Width;
                    (overhang ? b.OHEndJBLOSPTreated : b.JBLOSPTreated) = u.LOSPTreated;
                    (overhang ? b.OHEndJBTreatmentClass : b.JBTreatmentClass) = u.TreatmentClass;
                });
    }

    // 10. the member schedule
    StartMemberSchedule.clear();
    RebuildMemberSchedule(context);
    // 11. the size warning
    if (Finish.CheckSizesAreOK) {
        for (const TSchedulePointer& e : StartMemberSchedule) {
            if (!e.ByOthers && !e.SizeOK) {
                PromptRequest q;
                q.type = mtInformation;
                q.text = QString::fromLatin1(UnsuitableSizesMessage);
                q.buttons = mbOK;
                showPrompt(q);
                break;
            }
        }
    }
}

bool TTakeoffData::CopyFloorData(int CurrFloor, int FromFloor, int ClientDataOverrideMaximumStockLength,
                                 const QString& SystemPath, const QString& DataBaseSystemPath,
                                 const QString& OrigionalDataBaseSystemPath, const QString& FPath,
                                 const QString& FName, const TTakeoffSystemdata& TakeoffSystemdata,
                                 const TakeoffFloorCopyKinds& Kinds, bool ClientDataUseMaximumStockLengths,
                                 const TakeoffOutputContext& Context)
{
    if (!validFloor(CurrFloor) || !validFloor(FromFloor) || CurrFloor == FromFloor)
        return false;
    const MaterialCodeTypeSet mct = Context.mct;

    DisposeCurrentFloor(CurrFloor, FPath, FName, true);
    QStringList marks;
    auto record = [&marks](qint32 from, qint32 to) {
        marks.append(Int_to_Str(from) + QLatin1Char(' ') + Int_to_Str(to));
    };
    if (Kinds.CopyLeaders)
        TextData.CopyLeaderData(CurrFloor, FromFloor);
    if (Kinds.CopyConstruction)
        ConstructData.CopyAllConstructdata(CurrFloor, FromFloor, LastMark, this, marks);
    TakeoffWallData.CopyAllWallData(mct, CurrFloor, FromFloor, ClientDataOverrideMaximumStockLength, LastMark,
                                    SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, this,
                                    Kinds.CopyExternal, Kinds.CopyInternal, ClientDataUseMaximumStockLengths, marks);
    // the source lists are read from copies: the target lists grow meanwhile
    if (Kinds.CopyPosts) {
        const QList<TPosts> posts = StartData.at(FromFloor).StartPosts;
        for (const TPosts& p : posts) {
            const QString mark = SetMark(6, CurrFloor, TakeoffSystemdata, FPath, FName, false);
            record(p.SearchMark, AddPostsData(p.ActualCo_ord, mark, -1, CurrFloor, p.Description, p.Notes, p.Depth,
                                              p.Width));
        }
    }
    if (Kinds.CopyToilets) {
        const QList<TToilet> toilets = StartData.at(FromFloor).StartToilets;
        for (const TToilet& t : toilets)
            AddToiletsData(t.ActualCo_ord, -1, CurrFloor);
    }
    if (Kinds.CopyServices) {
        const QList<TServiceData> services = StartData.at(FromFloor).StartServiceData;
        for (const TServiceData& s : services)
            record(s.SearchMark, CopyCurrentServiceData(CurrFloor, s));
    }
    if (Kinds.CopyDimensionLines) {
        const QList<TDimensionLine> lines = StartData.at(FromFloor).StartDimensionLine;
        for (const TDimensionLine& d : lines) {
            AddDimensionLineData(d.StartActual, d.EndActual, d.TextLineActual, d.SearchMark, CurrFloor, d.Alignment,
                                 &d.PointsActual);
            record(d.SearchMark, d.SearchMark);
        }
    }
    // the sub-floor bearers lie on the floor beams: copying them copies the beams
    const bool beams = Kinds.CopyFloorBeam || Kinds.CopySubFloorBearers;
    ElementData.CopyAllElementData(mct, CurrFloor, FromFloor, LastMark, TakeoffSystemdata, SystemPath, FPath, FName,
                                   *this, beams, Kinds.CopyLintels, marks);
    SubFloorData.CopyAllSubFloorData(mct, CurrFloor, FromFloor, ClientDataOverrideMaximumStockLength, LastMark,
                                     SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, FPath, FName, this,
                                     Kinds.CopySubFloorExtents, Kinds.CopySubFloorBearers,
                                     ClientDataUseMaximumStockLengths, marks, TakeoffSystemdata);
    if (Kinds.CopyFloorJoists)
        JoistData.CopyFloorJoistData(mct, CurrFloor, FromFloor, LastMark, marks, *this, TakeoffSystemdata, FPath,
                                     FName, SystemPath);
    if (Kinds.CopyFloorSheets)
        TakeoffSheetingData.CopyFloorSheetsToFloor(FromFloor, CurrFloor, LastMark, marks);
    marks.clear();

    if (Kinds.CopyFloorJoists) {
        QList<int> areas;
        for (bool a = JoistData.SetJoistAreaToStart(CurrFloor); a; a = JoistData.SetNextJoist())
            areas.append(JoistData.GetJoistDataPtr()->SearchMark);
        for (int i = 0; i < areas.size(); ++i)
            LayoutJoistArea(Context, CurrFloor, areas.at(i), i == 0);
        if (Kinds.CopyFloorSheets)
            layoutFloorSheets(*this, CurrFloor, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath);
    }
    StartMemberSchedule.clear();
    RebuildMemberSchedule(Context);
    return true;
}
