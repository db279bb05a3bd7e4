#include "legacy/KelvraCompOutput/KelvraCompPrintUnit.h"

#include "core/print/NewKelvraGraf.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/PrintoutRecordingCanvas.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

// A plane frame of four joints at Z = 0 and one at Z = 500, drawn in a
// 1000 x 1000 box: joint i at x = 100 i, y = 200 (joint 4 at y = 600).
struct FrameMember {
    TKelvracompData member;

    FrameMember()
    {
        member.GetFrameJointsList() = {QString(), "0 0 0", "1000 0 0", "2000 0 0", "3000 -3000 10", "0 0 500"};
        member.GetFrameDisplayCo_OrdinatesList() = {
            QString(),
            "100 200 200 200 1 2",    // member 1
            "200 200 300 200 2 3",    // member 2
            "300 200 400 600 3 4",    // member 3
            "100 200 100 900 1 5",    // member 4: joint 5 is in another plane
        };
        member.GetFrameZCo_Ordinates() = {"0", "500"};
    }

    void restrain(const QString& entry) { member.GetJointRestraints().append(entry); }
};

TRect box() { return TRect{0, 0, 1000, 1000}; }

// Text is measured at the 6 points the frame drawing writes in.
int width6(const QString& text)
{
    PrintoutRecordingCanvas m;
    QFont f = m.font();
    f.setPointSize(6);
    m.setFont(f);
    return NewKelvraGraf::GetMyTextWidth(m, text);
}

int height6(const QString& text)
{
    PrintoutRecordingCanvas m;
    QFont f = m.font();
    f.setPointSize(6);
    m.setFont(f);
    return NewKelvraGraf::GetMyTextHeight(m, text);
}

void draw(FrameMember& f, PrintoutRecordingCanvas& c, const QStringList* highlight = nullptr,
          const QStringList* analysed = nullptr, bool numbers = false, bool notes = false)
{
    KelvraCompPrintUnit::DrawTruss(c, nullptr, f.member, highlight, analysed, box(), notes, numbers, true, false,
                                   QString(), 0);
}

// The lines drawn apart from the members' own.
QList<PrintoutRecordingCanvas::Line> symbolLines(const PrintoutRecordingCanvas& c, int members)
{
    return c.lines.mid(members);
}

} // namespace

TEST(NodeWithInZValue, TakesTheTenMillimetreBandAndRefusesUnknownJoints)
{
    FrameMember f;
    f.member.GetFrameJointsList() = {QString(), "0 0 110", "0 0 111", "0 0 90", "0 0 89", "0 0"};
    EXPECT_TRUE(KelvraCompPrintUnit::NodeWithInZValue(1, 100, f.member));
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(2, 100, f.member));
    EXPECT_TRUE(KelvraCompPrintUnit::NodeWithInZValue(3, 100, f.member));
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(4, 100, f.member));
    // a joint without a Z, joint 0 and joints past the list are in no plane
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(5, 0, f.member));
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(0, 0, f.member));
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(6, 110, f.member));
    EXPECT_FALSE(KelvraCompPrintUnit::NodeWithInZValue(-1, 110, f.member));
}

TEST(DrawTruss, DrawsTheMembersOfThePlaneOnly)
{
    FrameMember f;
    PrintoutRecordingCanvas c;
    draw(f, c);
    ASSERT_EQ(c.lines.size(), 3);
    EXPECT_EQ(c.lines[0].from, QPoint(100, 200));
    EXPECT_EQ(c.lines[0].to, QPoint(200, 200));
    EXPECT_EQ(c.lines[2].to, QPoint(400, 600));
    for (const auto& l : c.lines) {
        EXPECT_EQ(l.pen.style(), Qt::SolidLine);
        EXPECT_EQ(l.pen.width(), 1);
    }
}

TEST(DrawTruss, DrawsEachSupportSymbolByTheRestraintFlags)
{
    // 6 points at 300 dpi: W is 26 wide; s = min(26, 1000 div 10) = 26,
    // d = round(52/3) = 17, q = 6, r = 13, f = 8; the support at (100, 200)
    const int X = 100, Y = 200, s = 26, d = 17, q = 6, r = 13, fr = 8;
    struct Case {
        const char* flags;
        int lines;
        int ellipses;
    };
    const Case cases[] = {
        {"1 1 1 1 1 1 1", 5, 0},  // fixed
        {"1 1 1 1 0 0 1", 3, 1},  // pin
        {"1 0 1 0 0 0 0", 3, 2},  // roller on a horizontal surface
        {"1 1 0 0 0 0 0", 3, 2},  // roller against a vertical surface
        {"1 0 1 0 1 0 0", 3, 2},  // fixed, free in x
        {"1 1 0 0 0 1 0", 3, 2},  // fixed, free in y
        {"1 0 0 0 1 1 0", 8, 0},  // fixed in rotation only
        {"1 1 1 1 0 1 0", 0, 0},  // F1, F2, F3, F5: no symbol
        {"1 1 1 0 0 0 1", 3, 1},  // words 4 and 7 do not matter: pin
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        FrameMember f;
        f.restrain(QString::fromLatin1(k.flags));
        PrintoutRecordingCanvas c;
        draw(f, c);
        EXPECT_EQ(symbolLines(c, 3).size(), k.lines);
        EXPECT_EQ(c.ellipses.size(), k.ellipses);
    }

    FrameMember pin;
    pin.restrain("1 1 1 0 0 0 0");
    PrintoutRecordingCanvas c;
    draw(pin, c);
    ASSERT_EQ(c.ellipses.size(), 1);
    EXPECT_EQ(c.ellipses[0], QRect(QPoint(X - q, Y), QPoint(X + q, Y + r)));
    const auto l = symbolLines(c, 3);
    EXPECT_EQ(l[0].from, QPoint(X, Y + r));
    EXPECT_EQ(l[0].to, QPoint(X - d, Y + r + d));
    EXPECT_EQ(l[1].to, QPoint(X + d, Y + r + d));
    EXPECT_EQ(l[2].to, QPoint(X, Y + r));

    FrameMember roller;
    roller.restrain("1 0 1 0 0 0 0");
    PrintoutRecordingCanvas rc;
    draw(roller, rc);
    ASSERT_EQ(rc.ellipses.size(), 2);
    EXPECT_EQ(rc.ellipses[0], QRect(QPoint(X - fr - q, Y + d), QPoint(X - fr + q, Y + d + r)));
    EXPECT_EQ(rc.ellipses[1], QRect(QPoint(X + fr - q, Y + d), QPoint(X + fr + q, Y + d + r)));

    FrameMember fixed;
    fixed.restrain("1 1 1 1 1 1 0");
    PrintoutRecordingCanvas fc;
    draw(fixed, fc);
    const auto fl = symbolLines(fc, 3);
    const int t = s / 6, h = 9;   // round(26/3)
    EXPECT_EQ(fl[0].from, QPoint(X + d, Y + t));
    EXPECT_EQ(fl[0].to, QPoint(X - d, Y + t));
    EXPECT_EQ(fl[0].pen.width(), 2);
    EXPECT_EQ(fl[4].from, QPoint(X + d - 3 * h, Y + t));
    EXPECT_EQ(fl[4].to, QPoint(X + d - 4 * h, Y + t + h));
    EXPECT_EQ(fl[4].pen.width(), 1);
}

TEST(DrawTruss, ThickensTheHighlightedMembersAndDashesTheOthers)
{
    FrameMember f;
    f.member.GetFrameDisplayCo_OrdinatesList() = {QString()};
    for (int i = 1; i <= 8; ++i)
        f.member.GetFrameDisplayCo_OrdinatesList().append(QString("%1 100 %1 300 1 2").arg(100 * i));
    const QStringList highlight = {"7", "3~5", "0"};
    const QStringList analysed = {"2", "3"};
    PrintoutRecordingCanvas c;
    draw(f, c, &highlight, &analysed);
    ASSERT_EQ(c.lines.size(), 8);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const bool thick = i == 3 || i == 5 || i == 7;
        EXPECT_EQ(c.lines[i - 1].pen.width(), thick ? 6 : 1);   // SetPixelValue(300 dpi, 6)
        EXPECT_EQ(c.lines[i - 1].pen.style(), i == 2 || i == 3 ? Qt::SolidLine : Qt::DashLine);
    }
}

TEST(DrawTruss, NumbersMembersBoxedAndJointsClearOfTheMembers)
{
    FrameMember f;
    f.restrain("1 1 1 0 0 0 0");
    PrintoutRecordingCanvas c;
    draw(f, c, nullptr, nullptr, true);
    // member numbers boxed at the midpoints
    ASSERT_EQ(c.rectangles.size(), 3);
    const PrintoutRecordingCanvas::Text* one = c.firstText("1");
    ASSERT_NE(one, nullptr);
    // the supported joint 1 numbered under its symbol (s = 26): its left
    // edge at X - width div 2, its top at Y + s
    const auto ones = c.textsWith("1");
    bool underSymbol = false;
    for (const auto& t : ones)
        if (t.y == 200 + 26 && t.x == 100 - width6("1") / 2)
            underSymbol = true;
    EXPECT_TRUE(underSymbol);
    // joints 2, 3, 4 numbered once each, joint 1 only under its symbol
    for (const char* n : {"1", "2", "3"})
        EXPECT_EQ(c.textsWith(n).size(), 2) << n;   // member and joint
    EXPECT_EQ(c.textsWith("4").size(), 1);           // member 4 lies outside the plane
}

TEST(DrawTruss, ALabelWithEveryCandidateCrossedStaysAtItsAnchor)
{
    // a grid of lines every 10 units crosses every candidate rectangle
    FrameMember f;
    QStringList& d = f.member.GetFrameDisplayCo_OrdinatesList();
    d = {QString(), "500 500 600 500 1 2"};
    for (int k = 0; k <= 100; ++k) {
        d.append(QString("%1 0 %1 1000 6 6").arg(10 * k));
        d.append(QString("0 %1 1000 %1 6 6").arg(10 * k));
    }
    PrintoutRecordingCanvas c;
    draw(f, c, nullptr, nullptr, true);
    const int w = width6("2");
    const int h = height6("2");
    // joint 2 at (600, 500): anchor at x - w div 2, y - h, shrunk to 2/3
    const int x = 600 - w / 2, y = 500 - h;
    const PrintoutRecordingCanvas::Text* two = nullptr;
    for (const auto& t : c.texts)
        if (t.text == "2")
            two = &t;
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->x, x - w / 3);
    EXPECT_EQ(two->y, y - h / 3);
}

TEST(DrawTruss, WritesTheNotesAndTheSourceFileNote)
{
    FrameMember f;
    PrintoutRecordingCanvas c;
    draw(f, c, nullptr, nullptr, false, true);
    QString all;
    for (const auto& t : c.texts)
        all += t.text + u' ';
    EXPECT_TRUE(all.contains("critical members,")) << qPrintable(all);
    EXPECT_TRUE(all.contains("elememt")) << qPrintable(all);
    EXPECT_TRUE(all.contains("(Z plane of 0)")) << qPrintable(all);

    FrameMember none;
    none.member.GetFrameDisplayCo_OrdinatesList().clear();
    none.member.PutFrameSourceFile("frame.txt");
    PrintoutRecordingCanvas n;
    draw(none, n, nullptr, nullptr, true, true);
    EXPECT_TRUE(n.lines.isEmpty());
    QString said;
    for (const auto& t : n.texts)
        said += t.text + u' ';
    EXPECT_TRUE(said.contains("Source")) << qPrintable(said);
    EXPECT_TRUE(said.contains("found.")) << qPrintable(said);
}

TEST(DrawTruss, FrameNumbersOutsideTheirListsDrawNothingAndReadNothing)
{
    FrameMember f;
    f.member.GetFrameDisplayCo_OrdinatesList() = {
        QString(), "100 200 200 200 1 99", "100 200 200 200 -4 2", "1 2", "", "100 200 200 200 2147483647 1",
        "100 200 300 200 1 2"};
    f.restrain("500 1 1 1 1 1 1");
    f.restrain("-1 1 1 1 1 1 1");
    f.restrain("");
    f.member.GetFrameElementDesignStressFactors() = {QString()};   // shorter than the members
    const QStringList highlight = {"~~", "99999999999", "-3"};
    PrintoutRecordingCanvas c;
    KelvraCompPrintUnit::DrawTruss(c, nullptr, f.member, &highlight, &highlight, box(), true, true, false, true,
                                   QString(), 0);
    ASSERT_EQ(c.lines.size(), 1);
    EXPECT_EQ(c.lines[0].to, QPoint(300, 200));
    EXPECT_EQ(c.lines[0].pen.color(), QColor(Qt::black));
}

TEST(DrawTruss, ColoursByTheDesignStressFactor)
{
    FrameMember f;
    f.member.GetFrameElementDesignStressFactors() = {QString(), "0.79", "1.0", "0.8"};
    PrintoutRecordingCanvas c;
    KelvraCompPrintUnit::DrawTruss(c, nullptr, f.member, nullptr, nullptr, box(), false, false, false, true,
                                   QString(), 0);
    ASSERT_EQ(c.lines.size(), 3);
    EXPECT_EQ(c.lines[0].pen.color(), QColor(Qt::green));
    EXPECT_EQ(c.lines[1].pen.color(), QColor(Qt::red));
    EXPECT_EQ(c.lines[2].pen.color(), QColor(Qt::blue));
}
