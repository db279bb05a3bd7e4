// The beam by others dialog at the beam's supports: its length from the
// spans, the support pictures with their bracket names, the end support
// dialog of each end and the penetrations of an I-beam.

#include "takeoff/dialogs/TBeamByOthersDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "takeoff/dialogs/BeamByOthersRules.h"
#include "takeoff/dialogs/TEndSupportDlg.h"
#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A 12 x 9 m room of cavity walls, 110 mm brick, 50 mm cavity and a 90 mm
// load-bearing frame, every frame on the inside: the frame's inner faces
// lie at x = 250 and x = 11750, its outer faces at 160 and 11840.
struct Room {
    Room()
    {
        ensureGuiApp();
        j.job.PutNumberOfFloors_(1);
        j.job.PutFloorPlan(1, true);
        const QPoint corners[] = {{0, 0}, {12000, 0}, {12000, 9000}, {0, 9000}};
        // the side of the frame as the wall routine names it, going round
        const char* const side[] = {"L", "L", "R", "R"};
        for (int i = 0; i < 4; ++i)
            j.job.AddExternalData(corners[i], corners[(i + 1) % 4], 1, QStringLiteral("BV"), j.folder.path(),
                                  j.folder.path(), j.folder.path(), QString::fromLatin1(side[i]), false);
    }
    ScriptedPrompts prompts;
    DialogsJob j{0};
    TTakeoffElementData& elements() { return j.job.GetTakeoffElementData(); }

    // A beam by others drawn from Start to End, the approximate size.
    TElemenData& beam(const QPoint& Start, const QPoint& End)
    {
        TDefaultFloorBeamData defaults;
        const int lm = j.job.AddFloorBeamData(mct_Australia, QStringLiteral("BB1"), Start, End, QString(), QString(),
                                              QString(), QStringLiteral("300"), QStringLiteral("100"), QString(),
                                              QString(), QStringLiteral("L"), j.folder.path(), 1, -1, false, true,
                                              defaults);
        EXPECT_TRUE(elements().SetFloorBeam(lm, 1));
        TElemenData& b = *elements().GetFloorBeamPtr();
        b.DesignBeam = false;
        return b;
    }
    // Both ends set to bear as given; the actual ends worked out again.
    void bear(TElemenData& B, int Left, int Right, int RightOverhang = 0)
    {
        B.FullBearingLeft = Left;
        B.FullBearingRight = Right;
        B.AddOverHangRight = RightOverhang > 0;
        B.OHLengthRight = RightOverhang;
        elements().SetElementSkinValues(mct_Australia, nullptr, &B, j.folder.path(), 1, &j.job, false);
    }
    int length(const TElemenData& B)
    {
        return BeamByOthersRules::TotalLength(mct_Australia, j.job, B.SearchMark, 1, j.folder.path());
    }
    static int actualLength(const TElemenData& B)
    {
        const QPoint d = B.EndActualCo_ord - B.StartActualCo_ord;
        return int(std::lround(std::hypot(double(d.x()), double(d.y()))));
    }
    void shipData()
    {
        const QDir shipped(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.absoluteFilePath(name), j.folder.file(name));
        j.session.ClientData.PutState(VIC);
    }
};

void whenShown(std::function<void(TBeamByOthersDlg&)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        auto* dialog = qobject_cast<TBeamByOthersDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Act(*dialog);
    });
}

void whenEndSupportShown(std::function<void(TEndSupportDlg&)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        auto* dialog = qobject_cast<TEndSupportDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(15000, dialog, &QDialog::reject); // never hang
        Act(*dialog);
    });
}

void doubleClick(QWidget* W)
{
    const QPointF at(W->width() / 2.0, W->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, W->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(W, &event);
}

// Pixels of a support picture that are not its background.
int drawnPixels(const QLabel* Picture)
{
    const QImage image = Picture->pixmap().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != QColor(240, 240, 240);
    return n;
}

} // namespace

TEST(BeamByOthersLength, TheSpansWithTheirBearingsMeetTheBeamsEnds)
{
    Room r;
    // drawn from face to face of the frames: the beam butts into them, runs
    // to their middle or bears on them fully
    TElemenData& b = r.beam({250, 2000}, {11750, 2000});
    struct Case {
        int left, right, overhang, length;
    };
    for (const Case c : {Case{0, 0, 0, 12000 - 2 * 250}, Case{1, 1, 0, 12000 - 2 * (250 - 45)},
                         Case{2, 2, 0, 12000 - 2 * 160}, Case{0, 2, 0, 12000 - 250 - 160},
                         // full bearing with 500 mm past the right wall
                         Case{2, 2, 500, 12000 - 2 * 160 + 500}}) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.overhang);
        r.bear(b, c.left, c.right, c.overhang);
        EXPECT_EQ(Room::actualLength(b), c.length);
        EXPECT_EQ(r.length(b), c.length);
    }
    EXPECT_TRUE(BeamByOthersRules::LongBeam(r.length(b)));
}

TEST(BeamByOthersLength, ALineDrawnOnPastAWallIsNoOverhang)
{
    Room r;
    // drawn 500 mm past the right wall: the beam stops on that wall
    TElemenData& past = r.beam({250, 2000}, {12500, 2000});
    EXPECT_EQ(past.EndActualCo_ord.x(), 11750) << "the beam butts into the right frame";
    EXPECT_LT(r.length(past), 12000);
    // only an overhang set on the end reaches past the wall, by its length
    r.bear(past, 2, 2);
    const int bearing = r.length(past);
    r.bear(past, 2, 2, 500);
    EXPECT_EQ(past.EndActualCo_ord.x(), 11840 + 500);
    EXPECT_EQ(r.length(past), bearing + 500);
}

TEST(BeamByOthersDlg, TheSupportsAreDrawnNamedAndSetThroughTheEndSupportDialog)
{
    Room r;
    TElemenData& b = r.beam({250, 2000}, {11750, 2000});
    b.ConnectionsByOthersLeft = true;
    b.ConnectionsByOthersTypeLeft = ArchitecturalDetails;
    b.SupplyBracketRight = false;
    b.BracketByOthersRight = QStringLiteral("Steel cleat");
    const int lm = b.SearchMark;
    BeamByOthersInputs in;
    in.LineMark = lm;
    BeamByOthersOutputs out;
    int maximumBearing = -1;
    whenShown([&](TBeamByOthersDlg& d) {
        EXPECT_EQ(d.BeamLengthLabel->text(), QStringLiteral("Beam Length = 11500 mm"));
        EXPECT_TRUE(d.EndSupportPanel->isVisibleTo(&d));
        EXPECT_EQ(d.LeftBearCanvas->pixmap().size(), QSize(105, 105));
        EXPECT_GT(drawnPixels(d.LeftBearCanvas), 50) << "the wall and the beam's end are drawn";
        EXPECT_GT(drawnPixels(d.RightBearCanvas), 50);
        EXPECT_EQ(d.LeftBracketNameLabel->text(), QStringLiteral("as per architectural details"));
        EXPECT_EQ(d.RightBracketNameLabel->text(), QStringLiteral("Steel cleat"));
        // the right end set to bear fully and overhang 500 mm
        whenEndSupportShown([&](TEndSupportDlg& e) {
            maximumBearing = e.SpecificBearingLengthEdit->maximum();
            e.BearLengthSelect->button(EndSupportRules::FullBearing)->click();
            if (!e.Overhangedit->isChecked())
                e.Overhangedit->click();
            e.OHDistEdit->setValue(500);
            e.OKBtn->click();
        });
        doubleClick(d.RightBearCanvas);
        EXPECT_EQ(d.BeamLengthLabel->text(),
                  QStringLiteral("Beam Length = %1 mm").arg(12000 - 250 - 160 + 500));
        EXPECT_TRUE(d.LongBeamLabel->isVisibleTo(&d));
        // turned round: the overhanging end is now the beam's start
        EXPECT_EQ(d.LeftBracketNameLabel->text(), QString()) << "a bearing end has no bracket";
        EXPECT_EQ(d.RightBracketNameLabel->text(), QStringLiteral("as per architectural details"));
        // a cancelled end support dialog changes nothing
        whenEndSupportShown([](TEndSupportDlg& e) {
            e.BearLengthSelect->button(EndSupportRules::HalfBearOnto)->click();
            e.CancelBtn->click();
        });
        doubleClick(d.LeftBearCanvas);
        EXPECT_EQ(d.BeamLengthLabel->text(),
                  QStringLiteral("Beam Length = %1 mm").arg(12000 - 250 - 160 + 500));
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, r.j.context(1), in, out)) << r.prompts.texts().join('|').toStdString();
    // bounded by the right frame as drawn: 90 mm
    EXPECT_EQ(maximumBearing, 90);
    ASSERT_TRUE(r.elements().SetFloorBeam(lm, 1));
    const TElemenData& saved = *r.elements().GetFloorBeamPtr();
    // a beam whose overhang would come last is turned round, so that the
    // overhang is at its start; the pictures follow the record
    EXPECT_EQ(saved.FullBearingLeft, EndSupportRules::FullBearing);
    EXPECT_TRUE(saved.AddOverHangLeft);
    EXPECT_EQ(saved.OHLengthLeft, 500);
    EXPECT_EQ(saved.FullBearingRight, 0);
    EXPECT_EQ(saved.StartActualCo_ord.x(), 11840 + 500);
    EXPECT_EQ(saved.EndActualCo_ord.x(), 250);
    // the screen points follow the new ends
    TTakeoffData& job = r.j.job;
    const QPoint s = job.ConverttoScreen(saved.StartActualCo_ord, true);
    EXPECT_EQ(saved.StartScreenCo_ord_, QPoint(s.x() - job.ConvertPointtoScreen(job.GetMinX()),
                                               s.y() + job.ConvertPointtoScreen(job.GetMinY())));
}

TEST(BeamByOthersDlg, PenetrationsTooDeepForTheIBeamAreRefused)
{
    Room r;
    r.shipData();
    TElemenData& b = r.beam({250, 2000}, {11750, 2000});
    b.SpecifyByOthersSize = true;
    b.Material = QStringLiteral("I-Joist");
    b.Grade = QStringLiteral("200x45");
    b.NumberOf_ = 1;
    const int lm = b.SearchMark;
    // a 150 mm pipe across the beam at x = 5000
    r.j.job.AddNewServiceData({QStringLiteral("5000 1000"), QStringLiteral("5000 3000")}, 1);
    r.j.job.PutServiceDepth(150);
    r.j.job.PutServiceServiceWidth(150);
    r.j.job.PutServicePenetrationShape(0);
    r.j.job.PutServiceFlexible(true);
    BeamByOthersInputs in;
    in.LineMark = lm;
    BeamByOthersOutputs out;
    whenShown([&](TBeamByOthersDlg& d) {
        ASSERT_EQ(d.Timber.VanrSelectTimber->currentText(), QStringLiteral("I-Joist"));
        ASSERT_EQ(d.Timber.VanrIBeamCodeEdit->currentText(), QStringLiteral("200x45"));
        // 150 mm is deeper than the 128 mm web of a 200 mm I-joist
        EXPECT_TRUE(d.PenetrationToBigLabel->isVisibleTo(&d));
        d.OKBtn->click();
        EXPECT_TRUE(d.isVisible());
        const int deeper = d.Timber.VanrIBeamCodeEdit->findText(QStringLiteral("300x63"));
        ASSERT_GE(deeper, 0);
        d.Timber.VanrIBeamCodeEdit->setCurrentIndex(deeper);
        emit d.Timber.VanrIBeamCodeEdit->activated(deeper);
        EXPECT_FALSE(d.PenetrationToBigLabel->isVisibleTo(&d));
        d.OKBtn->click();
    });
    ASSERT_TRUE(ShowBeamByOthersDlg(nullptr, r.j.context(1), in, out));
    EXPECT_TRUE(r.prompts.texts().contains(BeamByOthersRules::PenetrationsTooBigMessage))
        << r.prompts.texts().join('|').toStdString();
    ASSERT_TRUE(r.elements().SetFloorBeam(lm, 1));
    const TElemenData& saved = *r.elements().GetFloorBeamPtr();
    EXPECT_EQ(saved.Grade, QStringLiteral("300x63"));
    // diameter and place along the beam from its actual start at x = 250
    EXPECT_EQ(saved.RoundHoleStr, QStringLiteral("150,4750,"));
    EXPECT_TRUE(saved.SquareHoleStr.isEmpty());
}
