// The joist area's picture in the real joist properties dialog, offscreen:
// what it paints, its zoom buttons and the area's line colour.

#include "takeoff/dialogs/TJoistPropertiesDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"
#include "takeoff/dialogs/TEndSupportDlg.h"
#include "takeoff/dialogs/TJoistAreaPictureBox.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/tests/WallExtents.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A joist area over the whole 12 x 9 m box, joists at 450 centres drawn
// green, the walls red.
struct PictureDialogJob {
    DialogsJob j{1};
    int area = 0;

    PictureDialogJob()
    {
        ensureGuiApp();
        const QStringList extents = externalWallExtents(j.job, 1);
        TDefaultJoistData defaults;
        TTimberPropertiesRecord material;
        area = j.job.AddNewJoistArea(1, extents, defaults, material);
        TTakeJoistData& joists = j.job.GetJoistData();
        joists.SetJoistData(area, 1);
        PJoistData a = joists.GetJoistDataPtr();
        a->Spacing = 450;
        a->JoistAngle = 90;
        a->FirstJoistOffSetDistance = 225;
        a->Mark = QStringLiteral("J1");
        a->LineColor = 0x008000;
        a->LineThickness = 1;
        CalculateJoistLayOut(mct_Australia, j.job, 1, j.folder.path(), j.folder.path(), QString(), defaults, a);
        TTakeoffSystemdata& s = j.session.TakeoffSettings;
        s.PutExtWallColor(0x0000FF);
        s.PutIntWallColor(0x0000FF);
        s.PutJoistColor(0x008000);
    }
    TJoistData& record()
    {
        j.job.GetJoistData().SetJoistData(area, 1);
        return *j.job.GetJoistData().GetJoistDataPtr();
    }
};

bool near(const QImage& Picture, QPoint At, const QColor& Colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Picture.pixelColor(At + QPoint(dx, dy)) == Colour)
                return true;
    return false;
}

} // namespace

TEST(TJoistAreaPictureBox, TheDialogsPanelShowsTheWallsAndJoistsAndZooms)
{
    PictureDialogJob f;
    ScriptedPrompts prompts;
    JoistPropertiesInputs in;
    in.Context = f.j.context(1);
    in.AreaMark = f.area;
    TJoistPropertiesDlg dialog(in);
    ASSERT_TRUE(dialog.FormShow());
    ASSERT_NE(dialog.PictureArea, nullptr);
    dialog.resize(900, 800);
    dialog.show();
    QApplication::processEvents();
    TJoistAreaPictureBox& box = *dialog.PictureArea;
    EXPECT_EQ(box.Image1->size(), box.ScrollBox1->size() - QSize(2, 2));
    EXPECT_EQ(box.LineColor->currentText(), "Green");
    EXPECT_EQ(box.SetoutSymbolBtn->text(), "Add Setout Symbol");

    const QImage picture = box.Image1->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    JoistAreaPictureRules& rules = *dialog.pictureRules();
    const double s = rules.frame().Scale;
    const int W = box.Image1->width(), H = box.Image1->height();
    EXPECT_NEAR(s, std::min((W - 16.0) / 12500, (H - 16.0) / 9500), 1e-12);
    // the bottom wall's face (y = 0) 500 mm above the bottom border,
    // a third of the way along; the picture shows the job as it is now
    const int x0 = 8 + rules.frame().Dx;
    const int yBottom = H - 8 - rules.frame().Dy - int(std::lround(s * 500));
    EXPECT_TRUE(near(picture, QPoint(x0 + int(std::lround(s * (500 + 4000))), yBottom), QColor(255, 0, 0)));
    // joist 3 a quarter of the way along (its number is written half way)
    const TJoistPointData& joist = f.record().StartJoistPointData[2];
    const QPoint mid = joist.StartScreenPoint + (joist.EndScreenPoint - joist.StartScreenPoint) / 4;
    EXPECT_NEAR(mid.x(), x0 + s * (500 + joist.StartActualDisplayPoint.x()), 1.5);
    EXPECT_TRUE(near(picture, mid, QColor(0, 128, 0)));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));

    // the area's line colour: the joists are drawn red
    box.LineColor->setCurrentIndex(12);
    EXPECT_EQ(f.record().LineColor, 0x0000FF);
    QApplication::processEvents();
    EXPECT_TRUE(near(box.Image1->grab().toImage(), mid, QColor(255, 0, 0)));

    // zoom: twice in to 4, scroll bars while zoomed, back out to 1
    const QSize start = box.Image1->size();
    EXPECT_FALSE(box.ZoomOutBtn->isEnabled());
    EXPECT_EQ(box.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    box.ZoomInBtn->click();
    box.ZoomInBtn->click();
    EXPECT_EQ(box.Image1->size(), start * 4);
    EXPECT_FALSE(box.ZoomInBtn->isEnabled());
    EXPECT_EQ(box.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(box.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QApplication::processEvents();
    // four times the picture, the same border
    EXPECT_NEAR(rules.frame().Scale, std::min((4 * W - 16.0) / 12500, (4 * H - 16.0) / 9500), 1e-12);
    box.ZoomOutBtn->click();
    box.ZoomOutBtn->click();
    EXPECT_EQ(box.Image1->size(), start);
    EXPECT_FALSE(box.ZoomOutBtn->isEnabled());
    EXPECT_EQ(box.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // a support picked and its menu: its bearing conditions open the end
    // support dialog on that support
    QApplication::processEvents();
    const TWallData& bottom = f.j.job.GetTakeoffWallData().GetStartExternalWall(1).first();
    const QList<TJoistPointData>& points = f.record().StartJoistPointData;
    const int between = (points[2].StartScreenPoint.x() + points[3].StartScreenPoint.x()) / 2;
    // a right click with nothing picked opens no menu (an empty one would
    // take the next click)
    ASSERT_EQ(rules.SelectedLine, -1);
    box.Image1MouseDown(Qt::RightButton, QPoint(between, bottom.StartScreenCo_ord.y()));
    EXPECT_EQ(box.lastMenu(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    box.Image1MouseDown(Qt::LeftButton, QPoint(between, bottom.StartScreenCo_ord.y()));
    EXPECT_EQ(rules.SelectedLine, bottom.SearchMark);
    box.Image1MouseDown(Qt::RightButton, QPoint(between, bottom.StartScreenCo_ord.y()));
    ASSERT_NE(box.lastMenu(), nullptr);
    QStringList items;
    QAction* bearing = nullptr;
    for (QAction* a : box.lastMenu()->actions()) {
        items << a->text();
        if (a->text() == "Joist Bearing Conditions")
            bearing = a;
    }
    EXPECT_EQ(items, QStringList({"Run Joist Perpendicular To This Element", "Run Joist Parallel To This Element",
                                  "Joist Bearing Conditions"}));
    ASSERT_NE(bearing, nullptr);
    box.lastMenu()->close();
    const qsizetype asked = prompts.texts().size();
    QString caption;
    QTimer::singleShot(0, [&caption] {
        auto* endSupport = qobject_cast<TEndSupportDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(endSupport, nullptr);
        caption = endSupport->windowTitle();
        endSupport->reject();
    });
    bearing->trigger();
    EXPECT_EQ(caption, "End Bearing Setup");
    EXPECT_EQ(prompts.texts().mid(asked), QStringList());
    EXPECT_EQ(rules.SelectedLine, -1);

    // the hint line follows the modes
    box.DefineSetoutPointBtn->click();
    EXPECT_EQ(box.ModeHint->text(), "Click onto a point to set out joists from.");
    EXPECT_FALSE(box.ModeHint->isHidden());
    dialog.done(QDialog::Rejected);
}
