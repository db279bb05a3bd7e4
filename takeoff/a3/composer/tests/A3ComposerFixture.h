#pragma once

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/a3/composer/A3ComposerRules.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"
#include "core/print/KXPainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <QDir>
#include <QFile>

#include <memory>

// Tables of fixed sizes, each a box with its name inside; a plan that
// fills what it is given; a legend; the heading.
class ComposerBlocks final : public A3BlockSource {
public:
    QSize DrawTable(TA3GraphicType kind, int part, KXCanvas& canvas) override
    {
        QSize size;
        switch (kind) {
        case Schedule1:
        case Schedule2: size = part == 0 ? QSize(800, 1200) : QSize(800, 600); break;
        case CuttingSchedule: size = QSize(500, 300); break;
        case JoistSpacing: size = QSize(400, 200); break;
        case LoadTable: size = QSize(600, 250); break;
        case BracketSchedule: size = QSize(500, 150); break;
        case PenetrationSchedule: size = QSize(500, 100); break;
        case WallLegend: size = QSize(300, 200); break;
        default: return QSize();
        }
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.textOut(10, 10, QStringLiteral("TABLE %1").arg(int(kind)));
        return size;
    }
    QSizeF PlanExtentMm() override { return QSizeF(12000, 9000); }
    void DrawPlan(KXCanvas& canvas, QSize size) override
    {
        canvas.rectangle(0, 0, size.width(), size.height());
        canvas.textOut(20, 20, QStringLiteral("PLAN J1"));
    }
    QSize DrawLegend(KXCanvas& canvas) override
    {
        canvas.textOut(0, 0, QStringLiteral("LEGEND"));
        return QSize(300, 400);
    }
    QString Heading() override { return QStringLiteral("FLOOR JOIST PLAN Ground"); }
    bool RafterCutsToIJoists() override { return false; }
};

// A two-floor job "Job" in a program folder with two detail drawings, and
// the composer's context over it. The composer gets the fixture blocks and
// lists with a cutting list, brackets and penetrations.
struct ComposerJob {
    ComposerJob()
    {
        ensureGuiApp();
        QDir(folder.path()).mkpath(QStringLiteral("DXF"));
        folder.write(QStringLiteral("DXF/F26.WMF"), "not a metafile");
        folder.write(QStringLiteral("DXF/F12.WMF"), "not a metafile");
        suite.PutLastFileName(folder.path(), QStringLiteral("Job"));
        client.PutJobName(QStringLiteral("Job12"));
        takeoff.PutNumberOfFloors_(2);
        context.SystemPath = folder.path();
        context.SystemData = &suite;
        context.ClientData = &client;
        context.TakeoffData = &takeoff;
        context.TakeoffSettings = &settings;
        context.CurrentFloor = 1;
    }

    static A3ComposerRules::SourceMaker blocks()
    {
        return [](int, const TA3PageLayoutRecord&, A3ComposerLists&) { return std::make_unique<ComposerBlocks>(); };
    }
    static A3ComposerRules::ListMaker lists()
    {
        return [](int, bool, A3ComposerLists& l) {
            l.CuttingLines = QStringList{QStringLiteral("line")};
            l.HasBrackets = true;
            l.PenetrationFound = true;
        };
    }
    std::unique_ptr<A3ComposerRules> composer(int floor = 1)
    {
        auto c = std::make_unique<A3ComposerRules>(context, floor, blocks(), lists());
        c->SetViewSize(1000, 800);
        c->Rebuild();
        return c;
    }
    QString layoutFile() const { return folder.file(QStringLiteral("Job.TA3")); }

    TestFolder folder;
    TLumoraSystemData suite{folder.path(), nullptr};
    TLumoraClientdata client;
    TTakeoffData takeoff;
    TTakeoffSystemdata settings;
    TakeoffDialogContext context;
};

inline const TA3ScreenGraphic* firstOf(const A3ComposerRules& c, TA3GraphicType kind)
{
    for (const TA3ScreenGraphic& g : c.Graphics())
        if (g.GraphicType == kind)
            return &g;
    return nullptr;
}

inline QList<const TA3ScreenGraphic*> allOf(const A3ComposerRules& c, TA3GraphicType kind)
{
    QList<const TA3ScreenGraphic*> out;
    for (const TA3ScreenGraphic& g : c.Graphics())
        if (g.GraphicType == kind)
            out << &g;
    return out;
}

// The screen centre of a graphic at the composer's scale and zoom.
inline QPoint screenCentre(const A3ComposerRules& c, const TA3ScreenGraphic& g)
{
    const TRect r = A3ComposerRules::SheetToScreen(g.DrawRect, c.ScreenScale(), c.Zoom());
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// Paints the sheet as the window does, which makes the select rectangles.
inline void paintSheet(A3ComposerRules& c)
{
    QImage image(std::max(1, c.PaintSize().width()), std::max(1, c.PaintSize().height()), QImage::Format_RGB32);
    QPainter painter(&image);
    KXPainterCanvas canvas(&image, &painter);
    c.PaintSheet(canvas);
}

// Puts a graphic at a free place of the sheet (the tables stand one over
// another at the top-right by default) and paints.
inline TA3ScreenGraphic* isolate(A3ComposerRules& c, TA3GraphicType kind, QPoint at = QPoint(2000, 1500))
{
    for (TA3ScreenGraphic& g : c.Graphics())
        if (g.GraphicType == kind) {
            g.DrawRect = TRect{at.x(), at.y(), at.x() + g.DrawRect.width(), at.y() + g.DrawRect.height()};
            paintSheet(c);
            return &g;
        }
    return nullptr;
}
