/*
 * Supplies a small house job and two substitutes for running the size search without real member
 * design. SearchJob builds the walls, lays out the joists and hands out the inputs from which
 * SearchRules is made. StubDesign takes the place of the design services while it lives and
 * answers each calculation with a failing member, so the search finds no size to stop at.
 * SearchRules fixes the lists of sizes and lengthens the list of spans. The inputs point into the
 * job, so the job has to be created before the rules and outlive them.
 */
#pragma once

// The joist dialog's automatic size search over a laid-out area of 60
// joists: 4 counts x 6 widths x 8 depths = 192 sizes, every size failing so
// that all are tried, with a stub calculation. The area's one span pattern
// is given four neighbours of other lengths so that each size designs five
// patterns.

#include "bench/BenchGuiApp.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/JoistPropertiesRules.h"
#include "takeoff/editor/TakeoffJobSession.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/tests/WallExtents.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

namespace JoistSearchFixture {

// Installs itself when constructed and puts the earlier services back when destroyed. Such objects
// must therefore be destroyed in the reverse order of their creation, as locals in one scope are.
class StubDesign final : public TakeoffDesignServices {
public:
    StubDesign() { m_previous = TakeoffDialogServices::install(this); }
    ~StubDesign() override { TakeoffDialogServices::install(m_previous); }
    bool LoadMasterMark(const TakeoffDialogContext&, TDesignData&, const QString& Mark, TKelvracompData& K,
                        bool) override
    {
        K.PutBM_Mark(Mark);
        return true;
    }
    bool VanrCalculateMark(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&, bool, int) override
    {
        // Only this path is counted; CalculateCurrentMember gives the same failing result without
        // adding to the number.
        ++Calculations;
        fail(D);
        return true;
    }
    bool CalculateCurrentMember(const TakeoffDialogContext&, TDesignData& D, TKelvracompData&,
                                DesignStatusLabels&) override
    {
        fail(D);
        return true;
    }
    int Calculations = 0;

private:
    // The callers still return true: the calculation itself succeeded, and it is the member that
    // fails, with a stress ratio of 1.2 and its OK flag off. Both reactions get a fixed value.
    static void fail(TDesignData& D)
    {
        D.PutMemberCalculated(true);
        D.PutStressRatio(1.2);
        D.PutMemberOK(false);
        D.PutReaction(1, 1, 3.0);
        D.PutReaction(2, 1, 3.0);
    }
    TakeoffDesignServices* m_previous = nullptr;
};

class SearchRules final : public JoistPropertiesRules {
public:
    using JoistPropertiesRules::JoistPropertiesRules;
    int Walks = 0;

protected:
    // Lets the real rules collect the spans, then adds four shorter ones made from the first. If
    // that is 4200, the extra spans are 4100, 4000, 3900 and 3800, numbered 2 to 5. Walks counts
    // how often the spans are asked for.
    void joistSpans(bool DesignSpansOnly, bool AddBearing, JoistSpanLists& Lists) override
    {
        ++Walks;
        JoistPropertiesRules::joistSpans(DesignSpansOnly, AddBearing, Lists);
        const int first = Lists.Spans.value(0).toInt();
        // An empty list gives 0 for the first span, and then nothing is added.
        for (int extra = 1; extra <= 4 && first > 0; ++extra) {
            Lists.Spans << QString::number(first - 100 * extra);
            Lists.Numbers << QString::number(extra + 1);
            // The lists are read side by side, so each must grow by one entry for every added
            // span.
            Lists.LeftBearings << Lists.LeftBearings.value(0);
            Lists.RightBearings << Lists.RightBearings.value(0);
            Lists.Coordinates << Lists.Coordinates.value(0);
        }
    }
    // Accepts every length, so no size is passed over on that ground.
    bool checkOrderLength(int) override { return true; }
    void setTimberDisplay() override
    {
        // Offers one timber and fixed widths in place of the base class's own choice, which keeps
        // the number of sizes the same whatever the data files hold.
        VanrSelectTimber.items = {QStringLiteral("Radiata Pine")};
        VanrSelectTimber.text = QStringLiteral("Radiata Pine");
        VanrLVLPanel.visible = true;
        VanrIBeamPanel.visible = false;
        VanrWidthEdit.items = {QStringLiteral("35"), QStringLiteral("45"), QStringLiteral("70"),
                               QStringLiteral("90"), QStringLiteral("140"), QStringLiteral("190")};
        VanrWidthEdit.text = VanrWidthEdit.items.first();
        // Both lists start at their first entry, width 35 and depth 90.
        setDepthList();
        VanrGradeEdit.text = QStringLiteral("MGP10");
    }
    void setDepthList() override
    {
        VanrDepthEdit.items = {QStringLiteral("90"),  QStringLiteral("120"), QStringLiteral("140"),
                               QStringLiteral("170"), QStringLiteral("190"), QStringLiteral("240"),
                               QStringLiteral("290"), QStringLiteral("300")};
        VanrDepthEdit.text = VanrDepthEdit.items.first();
    }
};

// A 26.55 x 4.2 m box of "BV" walls with one joist area over it: joists at
// 450 centres across the 4.2 m.
struct SearchJob {
    // The order of these members matters: the session is opened on the folder's path, and job is a
    // reference into the session.
    TestFolder folder;
    TakeoffJobSession session{folder.path()};
    TTakeoffData& job = session.TakeoffData;
    int area = 0;

    SearchJob()
    {
        ensureGuiApp();
        for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA", "VANR TIMBER LIST.SYS"}) {
            QFile shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name));
            if (shipped.open(QIODevice::ReadOnly))
                folder.write(QLatin1String(name), shipped.readAll());
        }
        // Defines the wall type "BV" by which the four walls below are added.
        folder.write(QStringLiteral("WallType.dta"), "[Wall Types]\nBV=1\n[BV]\nSingle Skin=0\nDouble External=110\n"
                                                     "Cavity=50\nDouble Internal=90\n");
        QDir().mkpath(folder.path() + QStringLiteral("Jobs/"));
        session.ClientData.Init(false);
        // The new model is started before the floors and walls go in, since job refers to the
        // session's own data.
        session.StartNewModel();
        job.PutNumberOfFloors_(1);
        job.PutFloorPlan(1, true);
        const QPoint corners[] = {{0, 0}, {26550, 0}, {26550, 4200}, {0, 4200}};
        for (int i = 0; i < 4; ++i)
            job.AddExternalData(corners[i], corners[(i + 1) % 4], 1, QStringLiteral("BV"), folder.path(),
                                folder.path(), folder.path(), QStringLiteral("L"), false);
        // The area is outlined from the external walls, so they must all be there by now.
        const QStringList extents = externalWallExtents(job, 1);
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        area = job.AddNewJoistArea(1, extents, defaults, material);
        TTakeJoistData& data = job.GetJoistData();
        // Selects the new area first, so that the pointer fetched next is the one for it.
        data.SetJoistData(area, 1);
        PJoistData a = data.GetJoistDataPtr();
        a->Spacing = 450;
        a->JoistAngle = 90;
        a->FirstJoistOffSetDistance = 225;
        a->Mark = QStringLiteral("J1");
        a->ModelMark = QStringLiteral("Floor joist");
        // Runs after the spacing, angle and offset are set, so that the search opens on joists
        // already laid out.
        CalculateJoistLayOut(mct_Australia, job, 1, folder.path(), folder.path(), QString(), defaults, a);
    }
    JoistPropertiesInputs inputs()
    {
        JoistPropertiesInputs in;
        TakeoffDialogContext& c = in.Context;
        c.SystemPath = c.DataBaseSystemPath = c.OrigionalDataBaseSystemPath = folder.path();
        c.FPath = folder.path() + QStringLiteral("Jobs/");
        c.FName = QStringLiteral("House");
        c.SystemData = session.SystemData.get();
        c.ClientData = &session.ClientData;
        c.TakeoffData = &job;
        c.TakeoffSettings = &session.TakeoffSettings;
        // The marks are a single entry holding a comma-separated list, paired with the single
        // description, which is the same text as the area's ModelMark.
        c.ModelMarks = {QStringLiteral("M1,M2,M3,M4,M5,M6,M7,M8,M9,")};
        c.ModelDescriptions = {QStringLiteral("Floor joist")};
        in.AreaMark = area;
        return in;
    }
};

} // namespace JoistSearchFixture
