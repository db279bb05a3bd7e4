#include "design/outputs/DesignOutPut1.h"
#include "design/outputs/printouttests/PrintoutFixture.h"

#include "dialogs/KXImageInput.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"

#include <algorithm>

using namespace DesignOutPut1;

namespace {

struct Printed {
    PrintoutRecordingCanvas canvas;
    PrintLocRec loc;
    QStringList lines;
    QString text;   // the lines joined by blanks: wrapped texts read whole
};

std::unique_ptr<Printed> print(MarkOnModel& m, const PrintDesignMarkOptions& options = {},
                               TTakeoffData* takeoff = nullptr, bool checkPenetrations = true, int wrap = 0)
{
    auto p = std::make_unique<Printed>();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    p->canvas.setFont(font);
    p->loc.TopX = 100;
    p->loc.TopY = 200;
    PrintDesignMark(p->canvas, nullptr, m.systemPath, false, takeoff, m.client, checkPenetrations, u'P', nullptr,
                    wrap, *m.system, m.K, m.D, p->loc, options);
    p->lines = printedLines(p->canvas);
    p->text = p->lines.join(u' ');
    return p;
}

int indexOf(const QStringList& lines, const QString& line) { return static_cast<int>(lines.indexOf(line)); }

bool anyStartsWith(const QStringList& lines, const QString& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
}

} // namespace

// The block of a passing mark on the shipped floor joist model: heading,
// length, geometry and loads, the size tried, the adopted size with its
// loading, and the deflection and limit lines of the dead and the live
// combination, in this order.
TEST(PrintDesignMark, PassingMarkPrintsItsGoldenLines)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) {
        R.Deflection_[0] = 4.4;    // dead
        R.Deflection_[1] = 11.6;   // live
    });
    auto p = print(m);
    const QStringList& L = p->lines;
    SCOPED_TRACE(L.join(u'|').toStdString());
    ASSERT_FALSE(L.isEmpty());
    EXPECT_EQ(L.first(), "B1, " + m.K.GetDescription());
    const QString adopt = QStringLiteral("ADOPT : 2/240x45 MGP10 Radiata Pine for Mark B1");
    const QStringList inOrder = {QStringLiteral("Member Length"),
                                 QStringLiteral("3600 at a spacing of 450 mm c/c"),
                                 QStringLiteral("Using a Structural Category of 1 (Area supported = 3.2m2 )"),
                                 QStringLiteral("Try 2/240x45 MGP10 Radiata Pine"),
                                 adopt,
                                 QStringLiteral("Member is loaded to 73% of its capacity"),
                                 QStringLiteral("Maximum Dead Load Deflection = 4 mm"),
                                 QStringLiteral("Maximum Live Load Deflection = 12 mm"),
                                 QStringLiteral("Dead Load Limits : Span/300 or 12.5 mm."),
                                 QStringLiteral("Live Load Limits : Span/300 or 9.0 mm."),
                                 QStringLiteral("Span/300 for every load duration, or the member's own limit in mm")};
    int last = -1;
    for (const QString& line : inOrder) {
        const int at = indexOf(L, line);
        EXPECT_GT(at, last) << line.toStdString();
        last = std::max(last, at);
    }
    // heading larger, bold, underlined; the ADOPT line two sizes up (black:
    // the print-colour setting is off at first start)
    const auto* head = p->canvas.firstText("B1, " + m.K.GetDescription());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->pointSize, 10);
    EXPECT_TRUE(head->bold && head->underline);
    const auto* adoptText = p->canvas.firstText(adopt);
    ASSERT_NE(adoptText, nullptr);
    EXPECT_EQ(adoptText->pointSize, 10);
    EXPECT_EQ(adoptText->colour, QColor(Qt::black));
    // the deflection lines stand on one "=" column, the limits on one ":"
    const auto dead = p->canvas.textsWith(QStringLiteral("= 4 mm"));
    const auto live = p->canvas.textsWith(QStringLiteral("= 12 mm"));
    ASSERT_EQ(dead.size(), 1);
    ASSERT_EQ(live.size(), 1);
    EXPECT_EQ(dead.first().x, live.first().x);
    // the block ends below its last line; nothing is drawn further down
    for (const auto& t : p->canvas.texts)
        EXPECT_LT(t.y, p->loc.TopY);
    EXPECT_EQ(p->loc.BotY, p->loc.TopY);

    // in colour the heading and the ADOPT line are maroon
    m.system->PutPrintInColor(true);
    auto coloured = print(m);
    EXPECT_EQ(coloured->canvas.firstText(adopt)->colour, QColor(128, 0, 0));
    EXPECT_EQ(coloured->canvas.firstText("B1, " + m.K.GetDescription())->colour, QColor(128, 0, 0));
}

// A mark over its capacity: the action and combination that failed, the
// over-stress (1.123 x 100 - 90 = 22) and the capacity note; the dynamic
// failure names no combination.
TEST(PrintDesignMark, FailedMarkNamesTheFailureAndTheOverStress)
{
    struct Case {
        ActType action;
        bool yy;
        const char* warning;
    };
    const Case cases[] = {
        {Moment, false, "WARNING : Selected member not suitable due to Moment loading from G+Q"},
        {LatBearing, false, "WARNING : Selected member not suitable due to Bearing failure from G+Q"},
        {Shear, true, "WARNING : Selected member not suitable due to Shear loading from G+Q about the Y-Y axis"},
        {StaticDeflection, false, "WARNING : Selected member not suitable due to Dynamic Loading"},
        {StaticDeflection, true, "WARNING : Selected member not suitable due to Dynamic Loading about the Y-Y axis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        MarkOnModel m;
        m.edit([&](TDesignRecord& R) {
            R.MemberOK = false;
            R.StressRatio_ = 1.123;
            R.DesignCapacity = 90;
            R.FailActionType = c.action;
            R.FailCaseNum = 2;
            R.FailYYAxis = c.yy;
        });
        auto p = print(m);
        SCOPED_TRACE(p->lines.join(u'|').toStdString());
        EXPECT_TRUE(p->text.contains(QString::fromLatin1(c.warning) + QStringLiteral(" Member is 22% over stressed")));
        EXPECT_TRUE(p->lines.contains(QStringLiteral("Note that member has been designed to 90% of its capacity.")));
        EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("ADOPT")));
    }
    // at the full capacity no note
    MarkOnModel m;
    m.edit([](TDesignRecord& R) {
        R.MemberOK = false;
        R.StressRatio_ = 1.05;
        R.FailActionType = Moment;
        R.FailCaseNum = 1;
    });
    auto p = print(m);
    EXPECT_TRUE(p->lines.contains(QStringLiteral("Member is 5% over stressed")));
    EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("Note that member")));
}

// Analyse-only prints its verdict without a size, notes or section; a mark
// not calculated says so; an empty mark prints nothing.
TEST(PrintDesignMark, AnalyseOnlyNotCalculatedAndEmptyMarks)
{
    MarkOnModel m;
    m.K.PutNotes(QStringLiteral("Model note"));
    m.edit([](TDesignRecord& R) { R.AnalyseMemberOnly = true; });
    auto p = print(m);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    EXPECT_TRUE(p->lines.contains(QStringLiteral("Member analysed ok")));
    EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("Try ")));
    EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("NOTE")));
    EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("ADOPT")));

    // with the size: the model's notes under their heading
    m.edit([](TDesignRecord& R) { R.AnalyseMemberOnly = false; });
    auto sized = print(m);
    const int note = indexOf(sized->lines, QStringLiteral("NOTE : "));
    ASSERT_GE(note, 0);
    EXPECT_EQ(sized->lines.value(note + 1), "Model note");

    m.edit([](TDesignRecord& R) { R.MemberCalculated = false; });
    EXPECT_TRUE(print(m)->lines.contains(QStringLiteral("Member not calculated")));

    m.edit([](TDesignRecord& R) { R.Mark.clear(); });
    auto none = print(m);
    EXPECT_TRUE(none->canvas.texts.isEmpty());
    EXPECT_EQ(none->loc.TopY, 200);
}

// A mark on hanging brackets: without a bracket or with one that is not in
// the catalogue the warning replaces the ADOPT line.
TEST(PrintDesignMark, BracketWarnings)
{
    struct Case {
        const char* bracket;
        const char* warning;
    };
    const Case cases[] = {
        {"", "WARNING : No bracket selected."},
        {"NO SUCH HANGER", "WARNING : Selected bracket : NO SUCH HANGER does not have enough capacity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        MarkOnModel m;
        m.edit([&](TDesignRecord& R) {
            R.EndsSupportedByBrackets = true;
            R.BracketName = QString::fromLatin1(c.bracket);
            R.Reaction1[0][1] = 4.2;
            R.Reaction1[1][1] = 4.2;
        });
        auto p = print(m);
        SCOPED_TRACE(p->lines.join(u'|').toStdString());
        EXPECT_TRUE(p->text.contains(QString::fromLatin1(c.warning)));
        EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("ADOPT")));
        // the printout leaves the mark as it was
        EXPECT_TRUE(m.D.GetMemberOK());
    }
}

// Reactions applied from other marks, in both editions.
TEST(PrintDesignMark, AppliedReactionsOfOtherMarks)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) { R.MarkToApplyString = QStringLiteral("P R B2 2 1200,a x C3 1 600,,p R D4 1 99,"); });
    auto p = print(m);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    const int head = indexOf(p->lines, QStringLiteral("The following Loads have been applied as part of this design;"));
    ASSERT_GE(head, 0);
    EXPECT_EQ(p->lines.value(head + 1), "Point load - Reaction 2 from B2 acting at 1200mm from the LHE");
    EXPECT_EQ(p->lines.value(head + 2), "Axial load - Axial Reaction from C3 acting at 600mm from the LHE");
    // the list ends at its first empty item
    EXPECT_FALSE(anyStartsWith(p->lines, QStringLiteral("Point load - Reaction 1 from D4")));
    EXPECT_TRUE(p->text.contains(
        QStringLiteral("Using a Structural Category of 1 (Area supported = 3.2m2 inc. area from applied reactions)")));

    MarkOnModel lib;
    lib.edit([](TDesignRecord& R) { R.MarkToApplyString = QStringLiteral("B2 2 1200,"); });
    PrintDesignMarkOptions library;
    library.LibraryEdition = true;
    auto q = print(lib, library);
    const int h = indexOf(q->lines, QStringLiteral("The following reactions have been applied as part of this design;"));
    ASSERT_GE(h, 0);
    EXPECT_EQ(q->lines.value(h + 1), "Reaction 2 from B2 acting at 1200mm from the LHE");
}

// A takeoff mark carrying other beams lists the reactions it was designed
// for; one carrying beams by others stops after the warning.
TEST(PrintDesignMark, SupportedBeamsFromTheTakeoff)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TElemenData beam;
    beam.Mark = QStringLiteral("B1");
    beam.AppliedReactions = QStringLiteral("J1,1,1200 J2,2,2400");
    beam.AppliedReactionsAtSupport_ = QStringLiteral("J3,1,0");
    TApplyReactionFromOtherLevelRecord other;
    other.Level = 2;
    other.ReactionNumber = 3;
    other.Location = 1800;
    other.MemberMark = QStringLiteral("U5");
    beam.ApplyReactionFromOtherLevel_ << other;
    other.Level = 0;
    other.MemberMark = QStringLiteral("K9");
    other.KelvraCompFile = QStringLiteral("/jobs/old/JOB7.KJX");
    beam.ApplyReactionFromOtherLevel_ << other;
    job.GetElementData().GetFloorBeamstartPtr(2)->push_back(beam);

    MarkOnModel m;
    m.edit([](TDesignRecord& R) { R.MarkFromTakeoff = true; });
    auto p = print(m, {}, &job);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    const QStringList expected = {
        QStringLiteral("Current member has been drawn in the Takeoff Program and is found to support other beams. The "
                       "following reactions are considered as part of the design of B1;"),
        QStringLiteral("Reaction 1 from J1 at 1200mm from LHE."),
        QStringLiteral("Reaction 2 from J2 at 2400mm from LHE."),
        QStringLiteral("Reaction 1 from J3 at 0mm from LHE."),
        QStringLiteral("Reaction 3 from U5 at 1800mm from LHE. Mark from L2"),
        QStringLiteral("Reaction 3 from K9 at 1800mm from LHE. Mark from KELVRAComp file JOB7.KJX"),
    };
    EXPECT_TRUE(p->text.contains(expected.join(u' '))) << expected.join(u' ').toStdString();

    // not a takeoff mark, or no element of that mark: no such block
    MarkOnModel plain;
    EXPECT_FALSE(anyStartsWith(print(plain, {}, &job)->lines, QStringLiteral("Current member")));
    MarkOnModel elsewhere(QStringLiteral("FJ1"), QStringLiteral("B7"));
    elsewhere.edit([](TDesignRecord& R) { R.MarkFromTakeoff = true; });
    EXPECT_FALSE(anyStartsWith(print(elsewhere, {}, &job)->lines, QStringLiteral("Current member")));
    // the library edition says when the element is missing
    elsewhere.edit([](TDesignRecord& R) { R.UnableToDesign = true; });
    PrintDesignMarkOptions library;
    library.LibraryEdition = true;
    EXPECT_TRUE(print(elsewhere, library, &job)->text.contains(
        QStringLiteral("Current member has been drawn in the Takeoff Program and is found to support other beams. An "
                       "error has occured")));

    MarkOnModel byOthers;
    byOthers.edit([](TDesignRecord& R) {
        R.MarkFromTakeoff = true;
        R.BeamSupportsBeamByOthers = true;
    });
    auto q = print(byOthers, {}, &job);
    EXPECT_TRUE(q->text.contains(QStringLiteral(
        "Current member has been drawn in the Takeoff Program and is found to support BEAMS BY OTHERS. Lumora is "
        "unable to design this member. Seek Engineering advice.")));
    EXPECT_FALSE(anyStartsWith(q->lines, QStringLiteral("ADOPT")));
    EXPECT_FALSE(anyStartsWith(q->lines, QStringLiteral("Using a Structural Category")));
}

// EMC above 15 only; geometry only when the model's first variable is a
// geometry variable; the wind line sets the column when it opens the load
// block.
TEST(PrintDesignMark, EmcGeometryAndWindLines)
{
    for (double emc : {15.0, 15.5}) {
        MarkOnModel m;
        m.edit([&](TDesignRecord& R) { R.EMC = static_cast<float>(emc); });
        const QStringList L = print(m)->lines;
        EXPECT_EQ(L.contains(QStringLiteral("EMC = 15.5%")), emc > 15.0) << emc;
        EXPECT_EQ(anyStartsWith(L, QStringLiteral("EMC")), emc > 15.0) << emc;
    }

    MarkOnModel m;
    m.K.PutVariableArrayCode(1, lw1);
    m.K.PutVariableArrayDescription(1, QStringLiteral("Floor load width"));
    m.K.PutVariableArrayUnits(1, TDimensionUnits::m);
    m.K.PutVariableArrayCode(2, larea);
    m.K.PutVariableArrayDescription(2, QStringLiteral("Area"));
    m.K.PutVariableArrayUnits(2, TDimensionUnits::m_2);
    m.K.PutVariableArrayCode(3, spc);
    m.edit([](TDesignRecord& R) {
        R.DimensionValues[0] = 2.26;
        R.DimensionValues[1] = 12.34;
    });
    auto p = print(m);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    const int geometry = indexOf(p->lines, QStringLiteral("Geometry Details"));
    ASSERT_GE(geometry, 0);
    // padded to the widest description, metres with one decimal below 10
    EXPECT_EQ(p->lines.value(geometry + 1).trimmed(), "Floor load width = 2.3 m");
    EXPECT_EQ(p->lines.value(geometry + 2), "Area = 12 m2");
    EXPECT_EQ(p->canvas.textsWith(QStringLiteral("= 2.3 m")).first().x,
              p->canvas.textsWith(QStringLiteral("= 12 m")).first().x);

    // a first variable that is not geometry: no block, even with later ones
    m.K.PutVariableArrayCode(1, spc);
    EXPECT_FALSE(print(m)->lines.contains(QStringLiteral("Geometry Details")));

    // wind alone opens the load block and sets its column
    MarkOnModel w;
    for (int i = 1; i <= 8; ++i)
        w.K.PutLoadVariableArrayCode(i, spc);
    w.edit([](TDesignRecord& R) { R.WindSpeedUltimate = 41; });
    auto q = print(w);
    SCOPED_TRACE(q->lines.join(u'|').toStdString());
    const int loads = indexOf(q->lines, QStringLiteral("Load Details"));
    ASSERT_GE(loads, 0);
    EXPECT_EQ(q->lines.value(loads + 1), TakeOffLookups::GetWindSpeedString(false, mct_Australia, 41));
    w.edit([](TDesignRecord& R) { R.WindSpeedUltimate = 0; });
    EXPECT_FALSE(print(w)->lines.contains(QStringLiteral("Load Details")));
}

// Holes are listed and drawn for an I-joist only; the note follows when
// the locations are not checked. The library edition measures from the LHE
// and prints no dynamics line.
TEST(PrintDesignMark, HolesOnlyForIJoistsAndTheLibraryEditionsLines)
{
    MarkOnModel solid;
    solid.edit([](TDesignRecord& R) { R.RoundHole = QStringLiteral("100,1200,"); });
    EXPECT_FALSE(print(solid)->lines.contains(QStringLiteral("Holes")));

    MarkOnModel joist;
    joist.edit([](TDesignRecord& R) {
        R.Timber = QStringLiteral("I-Joist");
        R.Grade = QStringLiteral("240x45");
        R.NumberOf = 1;
        R.RoundHole = QStringLiteral("100,1200,");
    });
    joist.K.GetTimberRecord().CheckDynamics_ = true;
    auto p = print(joist, {}, nullptr, false);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    const int holes = indexOf(p->lines, QStringLiteral("Holes"));
    ASSERT_GE(holes, 0);
    const QString round =
        QStringLiteral("Round hole located at 1200 mm from the face of the left-hand end support with a diameter of 100 mm");
    EXPECT_TRUE(p->text.contains(round)) << round.toStdString();
    EXPECT_TRUE(p->text.contains(QStringLiteral("NOTE: No check on the penetration locations")));
    EXPECT_TRUE(p->lines.contains(QStringLiteral("Dynamics checked to Spanza - Preferred Floor Dynamics")));
    EXPECT_TRUE(p->lines.contains(QStringLiteral("ADOPT : I-Joist 240x45 for Mark B1")));
    // the hole is drawn in the box under the heading: the joist and the hole
    EXPECT_EQ(p->canvas.ellipses.size(), 1);
    EXPECT_FALSE(print(joist, {}, nullptr, true)->lines.join(u'|').contains(QStringLiteral("NOTE: No check")));

    PrintDesignMarkOptions library;
    library.LibraryEdition = true;
    auto q = print(joist, library);
    EXPECT_TRUE(q->text.contains(QStringLiteral("Round hole located at 1200 mm from the LHE with a diameter of 100 mm")));
    EXPECT_FALSE(anyStartsWith(q->lines, QStringLiteral("Dynamics checked")));

    // a skipped penetration check prints no holes
    joist.edit([](TDesignRecord& R) { R.IgnoreIBeamPenetration = true; });
    EXPECT_FALSE(print(joist)->lines.contains(QStringLiteral("Holes")));
}

// On the screen an analyse-only mark (no cross-section) gets its picture
// as a square as high as the block, right of its widest line.
TEST(PrintDesignMark, ScreenPictureIsASquareBesideTheBlock)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) { R.AnalyseMemberOnly = true; });
    PrintoutRecordingCanvas c;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    c.setFont(font);
    PrintLocRec loc;
    loc.TopX = 100;
    loc.TopY = 200;
    PrintDesignMark(c, nullptr, m.systemPath, false, nullptr, m.client, true, u'S', nullptr, 0, *m.system, m.K, m.D,
                    loc);
    int widest = 0, bottom = 0;
    for (const auto& t : c.texts) {
        widest = std::max(widest, t.x + NewKelvraGraf::GetMyTextWidth(c, t.text));
        bottom = std::max(bottom, t.y);
    }
    const int left = widest + NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H"));
    const int height = loc.TopY - 200;
    EXPECT_GT(bottom, 200);
    EXPECT_GT(height, bottom - 200);
    EXPECT_EQ(loc.BotX, left + height);
}

// On a page the model's picture stands right of the cross-section and of
// every line of the block: a long line is not painted over.
TEST(PrintDesignMark, PagePictureKeepsClearOfTheText)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) {
        R.Description = QStringLiteral("Bearer carrying the long span of the north wall");
        // a word longer than the text column cannot be wrapped
        R.Notes = QStringLiteral("See vantree.example/installation/bearers/north-wall-doorway-packing-details-and-fixings");
    });
    TKXImageInput picture;
    ASSERT_TRUE(picture.Load(shippedData() + QStringLiteral("BMP/FJ1.PCT")));
    PrintoutRecordingCanvas c;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    c.setFont(font);
    PrintLocRec loc;
    loc.TopX = 100;
    loc.TopY = 200;
    PrintDesignMark(c, nullptr, m.systemPath, false, nullptr, m.client, true, u'P', &picture, 1200, *m.system, m.K,
                    m.D, loc);
    ASSERT_FALSE(c.pictures.isEmpty());
    const QRect box = c.pictures.first();
    int right = 0;
    for (const auto& t : c.texts)
        if (t.y >= 200 && t.y < box.bottom() && t.x < box.left())
            right = std::max(right, t.x + NewKelvraGraf::GetMyTextWidth(c, t.text));
    EXPECT_GT(right, 100);
    EXPECT_LE(right, box.left());
    // the block ends at the picture's bottom when that is lower
    EXPECT_GE(loc.TopY, box.bottom());
}

// The roof live load of a roof model is printed as picked, and beside it
// what the design takes for it: the loads naming it get 0.12 + 1.8 / A kPa
// (at least 0.25 kPa) from the area they load, not the value picked.
TEST(PrintDesignMark, RoofLiveLoadLineSaysWhatTheDesignTakes)
{
    for (const char* model : {"RF1", "LN1"}) {
        SCOPED_TRACE(model);
        MarkOnModel m(QString::fromLatin1(model));
        auto p = print(m);
        const QStringList& L = p->lines;
        SCOPED_TRACE(L.join(u'|').toStdString());
        const int live = static_cast<int>(std::find_if(L.begin(), L.end(), [](const QString& l) {
                                              return l.trimmed().startsWith(QStringLiteral("roof live load = "));
                                          }) - L.begin());
        ASSERT_LT(live, L.size());
        EXPECT_EQ(L.at(live).trimmed(), "roof live load = 0.2 kPa");
        EXPECT_EQ(L.value(live + 1).trimmed(), "designed for = max(1.8/A+0.12,0.25) kPa");
        // on the column of the load lines
        const auto note = p->canvas.textsWith(QStringLiteral("= max(1.8/A"));
        ASSERT_EQ(note.size(), 1);
        EXPECT_EQ(note.first().x, p->canvas.textsWith(QStringLiteral("= 0.2 kPa")).first().x);
        // and it leaves the cross-section beside the input lines its full
        // width: the box's left limit (the widest line + 2 W) stays left of
        // its right edge (35 W - 3 H from the block's left) less 6 text heights
        const KXCanvas& c = p->canvas;
        const int W = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("W"));
        const int H = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H"));
        const int textH = NewKelvraGraf::GetMyTextHeight(c, QStringLiteral("H"));
        const int right = note.first().x + NewKelvraGraf::GetMyTextWidth(c, note.first().text);
        EXPECT_LE(right + 2 * W, 100 + 35 * W - 3 * H - 6 * textH);
    }
    // other loads print no such line
    MarkOnModel floor;
    EXPECT_FALSE(print(floor)->text.contains(QStringLiteral("designed for")));
}

// The block's degree sign and square metres are raised: the small text
// stands at the top of its line, not on its baseline, and texts printed
// after the block have their superscripts on the baseline again.
TEST(PrintDesignMark, DegreeSignAndSquareMetresAreRaised)
{
    MarkOnModel m;
    m.edit([](TDesignRecord& R) { R.Pitch = 22.5; });
    auto p = print(m);
    SCOPED_TRACE(p->lines.join(u'|').toStdString());
    const int H = NewKelvraGraf::GetMyTextHeight(p->canvas, QStringLiteral("H"));
    // the small text written right of a line's text, within its line
    const auto smallAfter = [&](const QString& Line, const QString& Small) -> const PrintoutRecordingCanvas::Text* {
        const auto found = p->canvas.textsWith(Line);
        if (found.size() != 1)
            return nullptr;
        for (const auto& t : p->canvas.texts)
            if (t.text.startsWith(Small) && t.x > found.first().x && std::abs(t.y - found.first().y) < H
                && t.pointSize < found.first().pointSize)
                return &t;
        return nullptr;
    };
    const auto* degree = smallAfter(QStringLiteral(" at a pitch of 22.5"), QStringLiteral("o"));
    ASSERT_NE(degree, nullptr);
    EXPECT_EQ(degree->y, p->canvas.textsWith(QStringLiteral(" at a pitch of 22.5")).first().y)
        << "the degree sign at the top of its line";
    const auto* square = smallAfter(QStringLiteral("(Area supported = "), QStringLiteral("2"));
    ASSERT_NE(square, nullptr) << "the 2 of m^2";
    EXPECT_EQ(square->y, p->canvas.textsWith(QStringLiteral("(Area supported = ")).first().y);

    // after the block a superscript stands on the baseline again: its
    // bottom on the line's
    PrintoutRecordingCanvas after;
    after.setFont(p->canvas.font());
    PrintLocRec at;
    at.TopY = 1000;
    NewKelvraGraf::GotoTxy(after, at, QStringLiteral("m^2^"));
    ASSERT_EQ(after.texts.size(), 2);
    PrintoutRecordingCanvas small;
    QFont f = after.font();
    f.setPointSize(after.texts.at(1).pointSize);
    small.setFont(f);
    EXPECT_LT(after.texts.at(1).pointSize, after.font().pointSize());
    EXPECT_EQ(after.texts.at(1).y + NewKelvraGraf::GetMyTextHeight(small, QStringLiteral("H")),
              1000 + NewKelvraGraf::GetMyTextHeight(after, QStringLiteral("H")));
}
